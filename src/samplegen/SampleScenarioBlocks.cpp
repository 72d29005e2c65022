// The global record, the scenario header and the side blocks that only scenario files carry.
#include <cstring>
#include <string>

#include "database/FieldAccess.h"
#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

constexpr std::string_view kScenarioMagic = "TAVRINSCENARIOVERSION00";
constexpr uint32_t kBaseFileKind = 32;
constexpr uint32_t kExpansionFileKind = 50;

using GI = GlobalInfoLayout;
using GIF = GlobalInfoField;

// Expansion-only GlobalInfo words; a base-edition file gives them these values.
struct EditionWord {
    uint16_t offset;
    uint32_t baseValue;
    uint32_t most;  // the expansion sample's values are below this
};
constexpr EditionWord kExpansionWords[] = {
    {GI::ExpansionWord(0), 0, 100}, {GI::ExpansionWord(1), 0xFFFF, 1000}, {GI::ExpansionWord(2), 0, 1000},
    {GI::ExpansionWord(3), 1, 10},  {GI::ExpansionWord(4), 1, 10},        {GI::ExpansionWord(5), 0, 10},
    {GI::ExpansionWord(6), 0, 1000}, {GI::ExpansionWord(7), 1, 10},       {GI::ExpansionWord(8), 1, 10},
    {GI::ExpansionWord(9), 0, 10},
};
// Ties the rows to the layout's word count, so a word added there without a row here stops the
// build.
static_assert(std::size(kExpansionWords) == GI::kExpansionWordCount);

// The do-while runs at least once, so 0 gives "0" and not an empty text. Digits come out lowest
// first and are inserted at the front: 1560 grows as "0", "60", "560", "1560".
std::u16string Decimal(uint32_t value) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

// PlaceName draws from the shared generator, so the scenario name affects every value drawn after
// it.
std::u16string ScenarioName(SampleWorld& w, SampleRandom& rng) {
    return FitToWidth(Decimal(w.start.year) + u"年" + PlaceName(rng) + u"風雲", GI::kNameBytes);
}

// Needs the start date, the forces and their clan names from earlier stages. The text draws no
// random values.
std::u16string ScenarioDescription(SampleWorld& w) {
    std::u16string text = Decimal(w.start.year) + u"年" + Decimal(w.start.month) + u"月。諸州之群雄、天下統一之志。";
    // Names at most the first eight forces, while the count that follows covers them all: ten
    // forces give eight names and then "10". clanNames is indexed by force record, hence the step
    // through w.forces.
    for (size_t k = 0; k < w.forces.size() && k < 8; ++k) text += (k > 0 ? u"、" : u"") + w.clanNames[w.forces[k]] + u"家";
    text += u"等" + Decimal(static_cast<uint32_t>(w.forces.size())) + u"家之大名、" +
            Decimal(static_cast<uint32_t>(w.Count(kBase))) + u"城之主。";
    return FitToWidth(text, GI::kDescriptionBytes);
}

// Needs at least one force in use, a daimyo for each and at least one corps per force, so politics
// and people must be built before it. Names, description and the two main dates go through the
// manager's setters; the other words are written straight into the record.
void BuildGlobalInfo(SampleWorld& w, SampleRandom& rng) {
    // Copies the 23 characters without a terminator; the bytes behind them keep what ClearDatabase
    // left there, which is 0.
    std::memcpy(w.db.Member(DbMember::ScenarioHeader), kScenarioMagic.data(), kScenarioMagic.size());
    SetText(w, kGlobalInfo, 0, GIF::Name, ScenarioName(w, rng));
    SetText(w, kGlobalInfo, 0, GIF::Description, ScenarioDescription(w));
    w.mgr.SetFieldValue(kGlobalInfo, 0, GIF::StartDate, DateBytes(w.start));
    w.mgr.SetFieldValue(kGlobalInfo, 0, GIF::CurrentDate, DateBytes(w.start));
    w.mgr.SetFieldValue(kGlobalInfo, 0, GIF::ScenarioNumber, static_cast<int32_t>(rng.Between(1, 99)));

    uint8_t* r = w.Record(kGlobalInfo, 0);
    // The flag lists get one entry per record of the table, in use or not, so a flag's position is
    // the record's index.
    FillFlags(FlagsAt(w, r, GI::kLp1C4), rng, w.Count(kForce), 30);
    FillFlags(FlagsAt(w, r, GI::kSecondForceFlags), rng, w.Count(kForce), 10);
    FillFlags(FlagsAt(w, r, GI::kRegionFlags), rng, w.Count(kRegion), 50);
    Put(r, GI::kLp204, kNone16);
    // Drawn from the forces in use, never from all records, because the target's daimyo is looked
    // up below and must exist.
    const uint32_t target = w.forces[rng.Below(static_cast<uint32_t>(w.forces.size()))];
    Put(r, GI::kEncirclementTarget, target);
    Put(r, GI::kLp20C, kNone16);
    Put(r, GI::kLp214, rng.Below(100));
    for (const uint16_t at : {GI::kLp21C, GI::kLp220, GI::kLp224}) Put(r, at, rng.Below(100));
    Put(r, GI::kEncirclementPeriod, rng.Below(37));
    Put(r, GI::kLp22C, rng.Below(100));
    // Only the expansion draws here, ten values in all. The base edition takes fixed values and
    // leaves the generator where it was, so from here on the same seed gives the two editions
    // different values.
    for (const EditionWord& word : kExpansionWords) Put(r, word.offset, w.expansion ? rng.Below(word.most) : word.baseValue);
    for (const uint16_t at : {GI::kLp25C, GI::kLp278, GI::kLp28C, GI::kLp2A8}) PutDate(r, at, w.start);
    Put(r, GI::kLp288, w.daimyos[target]);
    IndexList& corps = ListAt(w, r, GI::kCorpsList);
    // Up to three forces, possibly none, each represented by its first corps; front() relies on a
    // force in use having one.
    for (const uint32_t f : PickSome(rng, w.forces, 3)) corps.PushBack(w.forceCorps[f].front());
    for (uint16_t n = 0; n < GI::kLateWordCount; ++n) Put(r, GI::kLateWords + 4 * n, rng.Below(1000));
    Put(r, GI::kSecondCorps, kNone16);
    FillBytes(rng, r + GI::kLateBytes, GI::kLateByteCount);
    Put(r, GI::kLastWord, rng.Below(1000));
    Put(r, GI::kLastDate + DateLayout::kYear, rng.Below(1000));
    for (const uint16_t at : {DateLayout::kMonth, DateLayout::kDay, DateLayout::kWord}) {
        Put(r, GI::kLastDate + at, rng.Below(100));
    }

    uint8_t* words = w.db.Member(DbMember::ScenarioBlock39);
    for (const uint16_t at : {Block39Layout::kFirstWord, Block39Layout::kSecondWord, Block39Layout::kThirdWord}) {
        Put(words, at, static_cast<uint32_t>(rng.Next()));
    }
}

// Fills the words and lists of a block's records with values of the widths the file carries them in.
void BuildBlock24(SampleWorld& w, SampleRandom& rng) {
    // 1500 records of 40 bytes. The random bytes cover 4 to 19 and stop short of the list slot at
    // 24, which holds the container's handle and must not be overwritten.
    uint8_t* block = w.db.Member(DbMember::ScenarioBlock24);
    for (uint32_t i = 0; i < 1500; ++i) {
        uint8_t* r = block + i * 40;
        FillBytes(rng, r + 4, 16);
        Put(r, 20, static_cast<uint32_t>(rng.Next()));
        IndexList& values = ListAt(w, r, 24);
        // The count is drawn once, in the loop's initialiser, so a list gets 0 to 2 values. The
        // lists of the other blocks are filled the same way.
        for (uint32_t n = rng.Below(3); n > 0; --n) values.PushBack(static_cast<uint32_t>(rng.Next()));
        // A value below 0x10000 leaves the upper half of the word 0, so nothing is lost where only
        // 16 bits are carried.
        Put(r, 36, rng.Below(0x10000));
    }
}

// These records hold no containers or texts, so the bare block is enough. Words are drawn in three
// widths: full 32 bits, below 0x10000 and below 0x100. The random bytes at 44 end at 82, leaving
// the last byte of the 84 untouched.
void BuildBlock25(SampleRandom& rng, uint8_t* block) {
    for (uint32_t i = 0; i < 120; ++i) {
        uint8_t* r = block + i * 84;
        for (const uint16_t at : {4, 28, 36, 40}) Put(r, at, static_cast<uint32_t>(rng.Next()));
        for (const uint16_t at : {8, 24, 32}) Put(r, at, rng.Below(0x10000));
        for (const uint16_t at : {12, 16, 20}) Put(r, at, rng.Below(0x100));
        FillBytes(rng, r + 44, 39);
    }
}

void BuildBlock28(SampleWorld& w, SampleRandom& rng) {
    uint8_t* block = w.db.Member(DbMember::ScenarioBlock28);
    for (uint32_t i = 0; i < 6; ++i) {
        uint8_t* r = block + i * 64;
        // The name takes 9 bytes from 4, the random bytes run from 13 to 31, and the list slot
        // starts at 32. Changing one length means moving its neighbours.
        StoreGameText(w.mgr, r + 4, 9, TextSegment::Block28Name, i, PlaceName(rng));
        FillBytes(rng, r + 13, 19);
        IndexList& list = ListAt(w, r, 32);
        for (uint32_t n = rng.Below(4); n > 0; --n) list.PushBack(rng.Below(0x10000));
        IndexVector& values = VectorAt(w, r, 44);
        for (uint32_t n = rng.Below(4); n > 0; --n) values.PushBack(static_cast<uint32_t>(rng.Next()));
        Put(r, 60, rng.Below(0x10000));
    }
}

void BuildBlock29(SampleWorld& w, SampleRandom& rng) {
    // The records start 4 bytes into the member; those leading bytes are not written here.
    uint8_t* block = w.db.Member(DbMember::ScenarioBlock29) + 4;
    for (uint32_t i = 0; i < 4; ++i) {
        uint8_t* r = block + i * 20;
        // The record number selects the text within the segment, so each of the four records has a
        // text of its own.
        StoreGameText(w.mgr, r, 9, TextSegment::Block29Name, i, PlaceName(rng));
        Put(r, 12, static_cast<uint32_t>(rng.Next()));
    }
}

void BuildBlock30(SampleWorld& w, SampleRandom& rng) {
    uint8_t* block = w.db.Member(DbMember::ScenarioBlock30);
    for (uint32_t i = 0; i < 364; ++i) {
        uint8_t* r = block + i * 160;
        for (const uint16_t at : {4, 8, 12, 28, 136}) Put(r, at, rng.Below(0x10000));
        for (const uint16_t at : {16, 132}) Put(r, at, rng.Below(0x100));
        for (const uint16_t list : {32, 44}) {
            IndexList& values = ListAt(w, r, list);
            for (uint32_t n = rng.Below(3); n > 0; --n) values.PushBack(rng.Below(0x10000));
        }
        // Both ends are included: 56 to 128 in steps of 4 makes 19 full words. The words at 132
        // and 136 are filled above with narrower values.
        for (uint16_t at = 56; at <= 128; at += 4) Put(r, at, static_cast<uint32_t>(rng.Next()));
    }
}

void BuildBlock37And38(SampleWorld& w, SampleRandom& rng) {
    uint8_t* block37 = w.db.Member(DbMember::ScenarioBlock37);
    for (const uint16_t at : {8, 12, 16}) Put(block37, at, static_cast<uint32_t>(rng.Next()));
    block37[20] = rng.Byte();
    uint8_t* block38 = w.db.Member(DbMember::ScenarioBlock38);
    // Six list slots, 12 bytes apart, each receiving 0 to 4 values.
    for (const uint16_t list : {4, 16, 28, 40, 52, 64}) {
        IndexList& values = ListAt(w, block38, list);
        for (uint32_t n = rng.Below(5); n > 0; --n) values.PushBack(static_cast<uint32_t>(rng.Next()));
    }
}

// Blocks the file carries as raw bytes; members 20 and 34 carry the part of the edition only.
void BuildRawBlocks(SampleWorld& w, SampleRandom& rng) {
    GameDatabase& db = w.db;
    // The editions use separate spans of the same members. In member 20 the base part is the first
    // 700 * 224 = 156800 bytes and the expansion part starts right behind it; in member 34 the
    // split is at 112. The other edition's span keeps the zeros of ClearDatabase.
    if (w.expansion) {
        FillBytes(rng, db.Member(DbMember::ScenarioBlock20) + 700 * 224, 700 * 225);
        FillBytes(rng, db.Member(DbMember::ScenarioBlock34) + 112, 76 + 58246);
    } else {
        FillBytes(rng, db.Member(DbMember::ScenarioBlock20), 700 * 224);
        FillBytes(rng, db.Member(DbMember::ScenarioBlock34), 112);
    }
    FillBytes(rng, db.Member(DbMember::ScenarioBlock21), 54 * 10);
    FillBytes(rng, db.Member(DbMember::ScenarioBlock22), 122 * 9);
    FillBytes(rng, db.Member(DbMember::ScenarioBlock23), 4304);
}

}  // namespace

// Runs as the last stage, since the global record refers to forces, corps and daimyos. All
// builders share one generator, so adding, removing or moving a draw changes every block after it;
// other stages fork their own generators from the seed and are not affected.
void BuildScenarioBlocks(SampleWorld& w) {
    SampleRandom rng = w.Random(901);
    BuildGlobalInfo(w, rng);
    BuildBlock24(w, rng);
    BuildBlock25(rng, w.db.Member(DbMember::ScenarioBlock25));
    BuildBlock28(w, rng);
    BuildBlock29(w, rng);
    BuildBlock30(w, rng);
    BuildBlock37And38(w, rng);
    BuildRawBlocks(w, rng);
    StoreU32(w.db.Member(DbMember::ScenarioFileKind), w.expansion ? kExpansionFileKind : kBaseFileKind);
}

}  // namespace tavrin::samplegen
