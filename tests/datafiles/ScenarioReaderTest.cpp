/*
 * Checks how scenario files are read, either as a whole file through LoadScenario or as the bare
 * table stream through ReadTableStream. Most input is built in memory: a small scenario is written
 * to a stream, wrapped as an uncompressed file and then patched at known offsets. Reading stores
 * its results step by step, so a rejected file can leave the file kind, the header, the literal
 * table or whole tables already replaced. Many tests therefore put marker values into the data
 * first and check which of them survive. The rest cover the values given to records and input cut
 * short at many lengths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "ScenarioTestSupport.h"
#include "database/ByteAccess.h"
#include "database/FieldTable.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"

namespace {

using namespace scenariotest;
using namespace tavrin;
using namespace tavrin::scenario;

constexpr uint32_t kChinese = 1;

uint8_t* Rec(CGameDataMgr& mgr, uint32_t table, uint32_t index) { return mgr.Database().Record(table, index); }
uint32_t FileKindOf(CGameDataMgr& mgr) { return Word(mgr.Database().Member(DbMember::ScenarioFileKind)); }

// A small scenario: a few names and marked fields, everything else zero.
std::unique_ptr<CGameDataMgr> SmallScenario(uint32_t kind) {
    auto mgr = NewScenario(kind);
    PutText(Rec(*mgr, kGlobalInfo, 0) + 4, 23, "Tenka");
    PutText(Rec(*mgr, kGeneral, 0) + 4, 11, "Oda");
    PutText(Rec(*mgr, kGeneral, 0) + 15, 11, "Nobunaga");
    PutText(Rec(*mgr, kGeneral, 1) + 4, 11, "Akechi");
    PutText(Rec(*mgr, kRename, 2) + 4, 11, "Hashiba");
    PutText(Rec(*mgr, kRename, 2) + 15, 11, "Hideyoshi");
    // Marks bytes 356 to 375 with the words 100 to 104. The full-name test expects the reader to
    // copy them to 336 onwards.
    for (uint32_t w = 0; w < 5; ++w) SetWord(Rec(*mgr, kGeneral, 0) + 356 + 4 * w, 100 + w);
    return mgr;
}

Bytes SmallFile(uint32_t kind) {
    auto mgr = SmallScenario(kind);
    return StoredFile(*mgr, TableStream(*mgr));
}

// Position of a block: its tag followed by its count.
size_t FindBlock(const Bytes& stream, uint32_t tag, uint32_t count) {
    // The tag's value can also occur as ordinary data, so a hit counts only if the next word is
    // the expected count. Otherwise the search goes on one byte further, and it answers npos when
    // nothing fits.
    for (size_t at = FindWord(stream, tag); at != std::string::npos; at = FindWord(stream, tag, at + 1)) {
        if (at + 8 <= stream.size() && Word(stream.data() + at + 4) == count) return at;
    }
    return std::string::npos;
}

// Takes the same path as a file on disk but reads from memory, which lets a test load thousands of
// variants.
int Load(CGameDataMgr& mgr, const Bytes& file) {
    MemoryScenarioSource source(file);
    return LoadScenario(mgr, source, kChinese);
}

// ---- Result codes --------------------------------------------------------------------------

struct ResultCase {
    const char* name;
    // A function rather than ready bytes, so a file is built only when its case runs. Some
    // builders contain expectations, which belong inside a running test.
    std::function<Bytes()> file;
    int result;
    uint32_t fileKindAfter;  // ScenarioFileKind after the load (0x77: not written)
};

// Works on its own copy, so calls can be nested to patch two words. The four bytes at the position
// must lie inside the file.
Bytes Patched(Bytes file, size_t at, uint32_t word) {
    SetWord(file.data() + at, word);
    return file;
}

Bytes SaveFileStart(uint32_t kind) {
    // Eleven bytes reach just far enough to hold the save mark at offset 10.
    Bytes file(11, 0);
    SetWord(file.data(), kind);
    file[10] = 'X';
    return file;
}

Bytes WrongCountAtTag27() {
    auto mgr = SmallScenario(kExpansionKind);
    Bytes stream = TableStream(*mgr);
    const size_t at = FindBlock(stream, 27, 32);
    EXPECT_NE(at, std::string::npos);
    // The count is the word after the tag. Only that word changes from 32 to 31, and the block's
    // data keep their full length, so the count alone causes the rejection.
    SetWord(stream.data() + at + 4, 31);
    return StoredFile(*mgr, stream);
}

Bytes EditionMismatch() {
    auto base = SmallScenario(kBaseKind);
    auto expansion = SmallScenario(kExpansionKind);
    // The file's header comes from the expansion scenario and its tables from the base one. Each
    // part is valid, and only the combination is refused.
    return StoredFile(*expansion, TableStream(*base));
}

Bytes FailedExpansion() {
    Bytes file = SmallFile(kBaseKind);
    SetWord(file.data() + kContainerOffset + 8, 16);  // C < U: the first bytes are taken as a bit stream
    std::memset(file.data() + kPayloadOffset, 0xFF, 16);
    return file;
}

// The kind word is stored as soon as it is recognised, before the later checks. Only the empty
// file and the unknown kind 33 therefore leave the marker 0x77. The six-byte file is rejected for
// having no byte at offset 10, yet its kind 50 has already been stored.
const ResultCase kResultCases[] = {
    {"base scenario", [] { return SmallFile(kBaseKind); }, kBaseScenario, kBaseKind},
    {"expansion scenario", [] { return SmallFile(kExpansionKind); }, kExpansionScenario, kExpansionKind},
    {"empty file", [] { return Bytes(); }, kNotAScenario, 0x77},
    {"wrong kind word", [] { return Patched(SmallFile(kBaseKind), 0, 33); }, kNotAScenario, 0x77},
    {"base save file", [] { return SaveFileStart(kBaseKind); }, kBaseSaveFile, kBaseKind},
    {"expansion save file", [] { return SaveFileStart(kExpansionKind); }, kExpansionSaveFile, kExpansionKind},
    {"file ends before the save mark", [] { return Bytes{50, 0, 0, 0, 'T', 'A'}; }, kNotAScenario, kExpansionKind},
    {"wrong scenario magic", [] { return Patched(SmallFile(kBaseKind), kHeaderOffset + 20, 0x30303030); },
     kNotAScenario, kBaseKind},
    {"wrong LW magic", [] { return Patched(SmallFile(kBaseKind), kContainerOffset, 0x1A43574D); }, kNotAScenario,
     kBaseKind},
    {"failed expansion", FailedExpansion, kNotAScenario, kBaseKind},
    {"payload shorter than its size", [] { return Patched(SmallFile(kBaseKind), kContainerOffset + 4, 1u << 24); },
     kNotAScenario, kBaseKind},
    {"empty payload", [] { return Patched(Patched(SmallFile(kBaseKind), kContainerOffset + 4, 0), kContainerOffset + 8, 0); },
     kNotAScenario, kBaseKind},
    {"payload beyond the limit",
     [] { return Patched(Patched(SmallFile(kBaseKind), kContainerOffset + 4, kMaxPayloadSize + 1), kContainerOffset + 8, 7); },
     kNotAScenario, kBaseKind},
    {"edition mismatch", EditionMismatch, kNotAScenario, kExpansionKind},
    {"wrong count", WrongCountAtTag27, kNotAScenario, kExpansionKind},
};

TEST(ScenarioReader, AnswersTheResultOfEachKindOfFile) {
    for (const ResultCase& c : kResultCases) {
        SCOPED_TRACE(c.name);
        auto mgr = std::make_unique<CGameDataMgr>();
        // The marker is not one of the kinds, so it remains visible when the reader writes
        // nothing.
        SetWord(mgr->Database().Member(DbMember::ScenarioFileKind), 0x77);
        EXPECT_EQ(Load(*mgr, c.file()), c.result);
        EXPECT_EQ(FileKindOf(*mgr), c.fileKindAfter);
    }
}

TEST(ScenarioReader, AnUnopenableFileIsRejected) {
    TempFolder folder;
    CGameDataMgr mgr;
    EXPECT_EQ(LoadScenario(mgr, folder / "missing.tvd", kChinese), kNotAScenario);
    // The folder's path exists but is not a file, and it has to give the same answer as a missing
    // one.
    EXPECT_EQ(LoadScenario(mgr, folder.Path(), kChinese), kNotAScenario);
}

TEST(ScenarioReader, ReadsAFileFromTheDisk) {
    TempFolder folder;
    WriteFile(folder / "sceda01.tvd", SmallFile(kExpansionKind));
    CGameDataMgr mgr;
    EXPECT_EQ(LoadScenario(mgr, folder / "sceda01.tvd", kChinese), kExpansionScenario);
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::GeneralFamilyName, 0)), u"Oda");
}

TEST(ScenarioReader, ASaveFileChangesOnlyTheFileKind) {
    Bytes file = SmallFile(kExpansionKind);
    // The rest is a complete, valid scenario, so the mark alone makes it a save file.
    file[kSaveMarkOffset] = 'X';
    CGameDataMgr mgr;
    // If the reader went on to the header, the file's bytes would replace this fill.
    std::memset(mgr.Database().Member(DbMember::ScenarioHeader), 0xAB, kHeaderSize);
    EXPECT_EQ(Load(mgr, file), kExpansionSaveFile);
    EXPECT_EQ(mgr.Database().Member(DbMember::ScenarioHeader)[0], 0xAB);
    EXPECT_EQ(FileKindOf(mgr), kExpansionKind);
}

// ---- Payload forms and the state after a rejection -----------------------------------------

TEST(ScenarioReader, AStoredPayloadIsReadWithoutDecompression) {
    Bytes file = SmallFile(kBaseKind);
    // Multiplying by 7 and keeping the low byte gives a table unlike the plain 0, 1, 2 order:
    // entry 40 is 280 - 256 = 24. A stored payload does not use the table, so the names still read
    // correctly, but the table is copied into the data all the same.
    for (uint32_t i = 0; i < kLiteralTableSize; ++i) file[kLiteralTableOffset + i] = static_cast<uint8_t>(i * 7);
    CGameDataMgr mgr;
    ASSERT_EQ(Load(mgr, file), kBaseScenario);
    EXPECT_EQ(std::memcmp(mgr.Database().Member(DbMember::CompressedHeader), file.data() + kLiteralTableOffset, 256), 0);
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::ScenarioName, 0)), u"Tenka");
}

TEST(ScenarioReader, AWrongMagicLeavesTheHeaderReadAndTheLiteralTableAsItWas) {
    Bytes file = SmallFile(kBaseKind);
    file[kHeaderOffset + 3] = 'X';
    CGameDataMgr mgr;
    // The header is copied before its magic is checked, and the literal table comes only after
    // that check. So the header matches the file while this fill stays.
    std::memset(mgr.Database().Member(DbMember::CompressedHeader), 0xCD, 256);
    EXPECT_EQ(Load(mgr, file), kNotAScenario);
    EXPECT_EQ(std::memcmp(mgr.Database().Member(DbMember::ScenarioHeader), file.data() + kHeaderOffset, kHeaderSize), 0);
    EXPECT_EQ(mgr.Database().Member(DbMember::CompressedHeader)[0], 0xCD);
}

TEST(ScenarioReader, AFailedExpansionHasReplacedTheLiteralTable) {
    Bytes file = FailedExpansion();
    // Changes one entry of the file's table, to show that the table is stored before the expansion
    // is tried and is not put back when that fails.
    file[kLiteralTableOffset] = 0x5A;
    CGameDataMgr mgr;
    EXPECT_EQ(Load(mgr, file), kNotAScenario);
    EXPECT_EQ(mgr.Database().Member(DbMember::CompressedHeader)[0], 0x5A);
}

TEST(ScenarioReader, AWrongCountKeepsTheTablesBeforeItAndLeavesTheRest) {
    CGameDataMgr mgr;
    // These three tables come after the faulty block in the stream, or are that block, so their
    // markers must survive.
    SetWord(Rec(mgr, kGlobalInfo, 0) + 584, 0x1234);
    SetWord(Rec(mgr, kCulture, 0) + 76, 0x4321);
    SetWord(Rec(mgr, kMapTile, 5) + 4, 0x777);
    mgr.Pool().SetSlot(TextSegment::CultureName, 0, u"kept");
    EXPECT_EQ(Load(mgr, WrongCountAtTag27()), kNotAScenario);
    // The general table precedes the faulty block, and its full names are built even though the
    // load is rejected.
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::GeneralFullName, 0)), u"OdaNobunaga");
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::CultureName, 0)), u"") << "the pool holds only the texts read";
    // The name "Tenka" belongs to the global info, which is not reached.
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::ScenarioName, 0)), u"");
    EXPECT_EQ(Word(Rec(mgr, kGlobalInfo, 0) + 584), 0x1234u);
    EXPECT_EQ(Word(Rec(mgr, kCulture, 0) + 76), 0x4321u);
    EXPECT_EQ(Word(Rec(mgr, kMapTile, 5) + 4), 0x777u);
}

// ---- What the records receive --------------------------------------------------------------

TEST(ScenarioReader, BaseFilesGiveTheExpansionFieldsTheirDefaults) {
    auto written = SmallScenario(kBaseKind);
    const Bytes stream = TableStream(*written);
    auto mgr = NewScenario(kExpansionKind);
    // Random contents make sure that each default checked below was written by the reader and was
    // not there already.
    FillRandomly(*mgr, 3);
    uint8_t* general = Rec(*mgr, kGeneral, 0);
    // A base file carries 2370 generals, numbered 0 to 2369. Record 2370 is the first beyond them
    // and must keep its 504 random bytes.
    const Bytes beyondCount(Rec(*mgr, kGeneral, 2370), Rec(*mgr, kGeneral, 2370) + 504);
    const Bytes culture(Rec(*mgr, kCulture, 0), Rec(*mgr, kCulture, 0) + 108 * 32);
    ASSERT_TRUE(ReadTableStream(*mgr, stream, kBaseKind, kChinese));

    EXPECT_EQ(Word(general + 472), 0u);
    EXPECT_EQ(Word(general + 476), 0u);
    EXPECT_TRUE(std::equal(beyondCount.begin(), beyondCount.end(), Rec(*mgr, kGeneral, 2370)));
    EXPECT_TRUE(std::equal(culture.begin(), culture.end(), Rec(*mgr, kCulture, 0)));
    EXPECT_EQ(Rec(*mgr, kTechnology, 4)[146], 0);
    // Not all defaults are zero: this word and the one at 332 in the force record become 0xFFFF.
    EXPECT_EQ(Word(Rec(*mgr, kFacility, 50) + 144), 0xFFFFu);
    // Item 352 is the last one a base file carries, so the whole of its description field must be
    // cleared.
    const uint8_t* item = Rec(*mgr, kItem, 352);
    EXPECT_TRUE(std::all_of(item + 52, item + 52 + 153, [](uint8_t b) { return b == 0; }));
    const uint8_t* force = Rec(*mgr, kForce, 65);
    EXPECT_TRUE(std::all_of(force + 216, force + 232, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(force + 336, force + 348, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(Word(force + 332), 0xFFFFu);
    EXPECT_TRUE(mgr->Database().ListAt(force + 308)->Empty());
    EXPECT_TRUE(mgr->Database().ListAt(force + 320)->Empty());

    const uint8_t* global = Rec(*mgr, kGlobalInfo, 0);
    const uint32_t offsets[] = {588, 592, 596, 600, 604, 608, 612, 616, 620, 624};
    // Matches offsets entry by entry: 592 gets 0xFFFF, the words at 600, 604, 616 and 620 get 1,
    // and the others get 0.
    const uint32_t defaults[] = {0, 0xFFFF, 0, 1, 1, 0, 0, 1, 1, 0};
    for (size_t i = 0; i < std::size(offsets); ++i) EXPECT_EQ(Word(global + offsets[i]), defaults[i]) << offsets[i];
}

TEST(ScenarioReader, WidensTheBuildingByteWithTheMask0x50) {
    struct Case {
        uint8_t byte;
        uint32_t word;
    };
    // If the byte has bit 0x10 or 0x40 set, the upper three bytes are filled with ones, otherwise
    // with zeros. This is not sign extension: 0x8F has its top bit set but shares no bit with 0x50
    // and stays 0x8F, while 0x40 becomes 0xFFFFFF40.
    const Case cases[] = {{0x10, 0xFFFFFF10}, {0x8F, 0x8F}, {0x40, 0xFFFFFF40}, {0x20, 0x20}, {0x00, 0}, {0xD0, 0xFFFFFFD0}};
    auto written = NewScenario(kBaseKind);
    for (uint32_t i = 0; i < std::size(cases); ++i) SetWord(Rec(*written, kBuilding, i) + 20, cases[i].byte);
    CGameDataMgr mgr;
    ASSERT_TRUE(ReadTableStream(mgr, TableStream(*written), kBaseKind, kChinese));
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Word(Rec(mgr, kBuilding, i) + 20), cases[i].word) << std::hex << int{cases[i].byte};
    }
}

TEST(ScenarioReader, BuildsFullNamesAndCopiesTheGeneralWords) {
    CGameDataMgr mgr;
    ASSERT_EQ(Load(mgr, SmallFile(kExpansionKind)), kExpansionScenario);
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::GeneralFullName, 0)), u"OdaNobunaga");
    // General 1 has no given name, so the full name is the family name with nothing added.
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::GeneralFullName, 1)), u"Akechi");
    EXPECT_EQ(std::u16string(mgr.Pool().Slot(TextSegment::RenameFullName, 2)), u"HashibaHideyoshi");
    for (uint32_t w = 0; w < 5; ++w) EXPECT_EQ(Word(Rec(mgr, kGeneral, 0) + 336 + 4 * w), 100 + w);
}

TEST(ScenarioReader, SpreadsTheTileFlagsByteOverSevenBytes) {
    auto written = NewScenario(kBaseKind);
    Bytes stream = TableStream(*written);
    const size_t tag26 = FindWord(stream, 26);
    // Confirms the position: after tag 26 come 112 bytes and then tag 27. A chance hit on the
    // value 26 would stop the test here and not patch some other byte.
    ASSERT_EQ(Word(stream.data() + tag26 + 4 + 112), 27u);
    const size_t tile0 = tag26 + 4 + 112 + 4;
    // 0x41 has bits 0 and 6 set. Bit 0 goes to byte 17 of the record and bit 6 to byte 23, so the
    // lowest bit comes first.
    stream[tile0 + 7] = 0x41;
    CGameDataMgr mgr;
    ASSERT_TRUE(ReadTableStream(mgr, stream, kBaseKind, kChinese));
    const uint8_t expected[7] = {1, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(std::memcmp(Rec(mgr, kMapTile, 0) + 17, expected, 7), 0);
}

// Written, any flag but 0 becomes the byte 1; read, any byte but 1 is a clear flag.
TEST(ScenarioReader, TakesOnlyTheByte1AsASetFlag) {
    auto written = NewScenario(kBaseKind);
    FlagVector* flags = written->Database().SlotAs<FlagVector>(Rec(*written, kTechnology, 0) + 184);
    ASSERT_NE(flags, nullptr);
    flags->Values() = {0, 1, 2, 0xFF, 0x80};
    Bytes stream = TableStream(*written);
    // The count 5 as a little-endian word, then one byte per flag. The values 2, 0xFF and 0x80
    // have already become 1 in writing.
    const uint8_t carried[] = {5, 0, 0, 0, 0, 1, 1, 1, 1};
    const auto at = std::search(stream.begin(), stream.end(), std::begin(carried), std::end(carried));
    ASSERT_NE(at, stream.end());
    const uint8_t patched[] = {0, 1, 2, 0xFF, 0x80};
    // Skips the four count bytes and puts the raw values into the stream itself, since the writer
    // would never produce them.
    std::copy(std::begin(patched), std::end(patched), at + 4);
    CGameDataMgr mgr;
    ASSERT_TRUE(ReadTableStream(mgr, stream, kBaseKind, kChinese));
    const FlagVector* read = mgr.Database().SlotAs<FlagVector>(Rec(mgr, kTechnology, 0) + 184);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Values(), (std::vector<uint8_t>{0, 1, 0, 0, 0}));
}

// ---- Truncated input ------------------------------------------------------------------------

// Prefixes to try: all of the first bytes, then a stride through the rest, then the full size.
std::vector<size_t> PrefixLengths(size_t size, size_t dense, size_t stride) {
    std::vector<size_t> lengths;
    for (size_t n = 0; n < std::min(size, dense); ++n) lengths.push_back(n);
    for (size_t n = dense; n < size; n += stride) lengths.push_back(n);
    // Adds the last 17 lengths, size - 16 up to size. For size 10000, dense 300 and stride 4093
    // the list is 0 to 299, then 300, 4393 and 8486, then 9984 to 10000. The condition keeps the
    // unsigned subtraction from wrapping for a small size, and a length may appear twice.
    for (size_t n = size > 16 ? size - 16 : 0; n <= size; ++n) lengths.push_back(n);
    return lengths;
}

TEST(ScenarioReader, EveryPrefixOfAFileIsRejectedOrReadWhole) {
    const Bytes file = SmallFile(kBaseKind);
    // One manager serves all prefixes, so the final complete load must also succeed on top of what
    // the rejected ones left behind.
    auto mgr = std::make_unique<CGameDataMgr>();
    for (size_t n : PrefixLengths(file.size(), kPayloadOffset + 64, 4093)) {
        const Bytes prefix(file.begin(), file.begin() + static_cast<ptrdiff_t>(n));
        EXPECT_EQ(Load(*mgr, prefix), n == file.size() ? kBaseScenario : kNotAScenario) << n;
    }
}

TEST(ScenarioReader, EveryPrefixOfAPayloadIsRejectedOrReadWhole) {
    auto written = SmallScenario(kExpansionKind);
    // Random contents give the stream data other than zeros, so a prefix is not judged on empty
    // records alone.
    FillRandomly(*written, 11);
    const Bytes stream = TableStream(*written);
    auto mgr = std::make_unique<CGameDataMgr>();
    for (size_t n : PrefixLengths(stream.size(), 3000, 49999)) {
        const std::span<const uint8_t> prefix(stream.data(), n);
        // Only the full length may succeed. A stream lacking just its last byte must already be
        // refused.
        EXPECT_EQ(ReadTableStream(*mgr, prefix, kExpansionKind, kChinese), n == stream.size()) << n;
    }
}

TEST(ScenarioReader, ABlockThatRunsPastThePayloadIsLeftAsItWas) {
    auto written = SmallScenario(kBaseKind);
    const Bytes stream = TableStream(*written);
    const size_t generals = FindBlock(stream, 20, 2370);
    ASSERT_NE(generals, std::string::npos);
    CGameDataMgr mgr;
    PutText(Rec(mgr, kGeneral, 0) + 4, 11, "Kept");
    // The prefix ends 600 bytes into the block, after its tag and count. Record 0 still keeps its
    // name, so the block's length is checked before its first record is stored.
    EXPECT_FALSE(ReadTableStream(mgr, std::span(stream.data(), generals + 8 + 600), kBaseKind, kChinese));
    EXPECT_STREQ(reinterpret_cast<const char*>(Rec(mgr, kGeneral, 0) + 4), "Kept");
}

}  // namespace
