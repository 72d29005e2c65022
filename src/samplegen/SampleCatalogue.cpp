// Catalogue tables: technologies, tactics, troop types, castle styles, facilities, cultures.
#include <string>

#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

using CT = CastleTypeLayout;
using Cu = CultureLayout;
using Fa = FacilityLayout;
using Ta = TacticLayout;
using Te = TechnologyLayout;
using TT = TroopTypeLayout;

// Technologies: every topic in five levels; the topic gives the technology kind (labels "TechField").
struct TechTopic {
    // The kind is written to the record and also indexes kTechAims, so it must stay within 0 to 6.
    std::u16string_view name;
    uint32_t kind;
};
constexpr TechTopic kTechTopics[] = {
    {u"槍術", 0}, {u"足兵", 0}, {u"騎馬", 1}, {u"馬術", 1}, {u"弓術", 2}, {u"速射", 2},
    {u"砲術", 3}, {u"火計", 3}, {u"車懸", 4}, {u"築城", 4}, {u"開墾", 5}, {u"農業", 5},
    {u"牧場", 5}, {u"商業", 6}, {u"造船", 6}, {u"植林", 6}, {u"兵法", 6},
};
constexpr uint32_t kTechTopicCount = std::size(kTechTopics);
// A technology's number is level * 17 + topic, so these levels and the topics together must cover
// the whole technology table.
constexpr std::u16string_view kTechLevels[] = {u"初伝", u"心得", u"妙技", u"極意", u"秘伝"};
constexpr std::u16string_view kTechAims[] = {u"足兵之強化", u"騎兵之強化", u"弓兵之強化", u"砲兵之強化",
                                             u"兵器之強化", u"農業之振興", u"治世之振興"};
static_assert(kTechTopicCount * std::size(kTechLevels) == 85, "one technology per topic and level");

// Tactics: name from a prefix and a suffix; the kind (labels "TacticKind") picks the note.
constexpr std::u16string_view kTacticPrefixes = u"猛疾神天地風火水山林雷雲月星龍虎鷹鶴魚雁剛烈迅閃";
// With 24 prefixes and 3 suffixes the names repeat after 72 tactics. Tactic 50 takes prefix 50 %
// 24 = 2 and suffix 50 / 24 = 2, which gives 神陣.
constexpr std::u16string_view kTacticSuffixes = u"襲射陣";
// Indexed by tactic kind; the number of notes also sets how many kinds BuildTactics draws from, so
// adding a note adds a kind.
constexpr std::u16string_view kTacticNotes[] = {
    u"足兵之突", u"騎兵之突", u"弓兵之射", u"砲兵之射", u"敵之足止", u"兵之治療", u"兵科之強化", u"全体之強化",
    u"城之攻", u"諸勢力之技",
};
constexpr uint32_t kTacticsInUse = 60;

// The odd count of 31 matters: troop types t and t + 31 share a prefix but differ in parity, so
// one ends in 兵 and the other in 隊. Type 0 is 槍兵 and type 31 is 槍隊, and names stay distinct for
// the first 62.
constexpr std::u16string_view kTroopPrefixes = u"槍弓騎砲刀忍僧船車盾矢鋼剛精強新古老若山海野鷹龍虎雷風火水雲月";
constexpr std::u16string_view kTroopNotes[] = {u"機動力高", u"守備堅固", u"攻防兼備", u"射程長",
                                               u"破城力高", u"連動自在"};

// Names and terrains are parallel tables read with the same castle type number, so they must keep
// the same length and order: entry 1 is 山城 with 山上.
constexpr std::u16string_view kCastleNames[] = {u"平城", u"山城", u"水城", u"岩城", u"島城", u"湖城",
                                                u"川城", u"森城", u"雲城", u"石城", u"堅城"};
constexpr std::u16string_view kCastleTerrains[] = {u"平野", u"山上", u"河川", u"岩山", u"島嶼", u"湖沼",
                                                   u"川沿", u"森林", u"山間", u"石垣", u"要害"};
constexpr std::u16string_view kCastleQualities[] = {u"守備堅固", u"攻防兼備", u"難攻不落", u"築城容易"};
constexpr uint32_t kCastleTypesInUse = 9;

// Facility kinds: name, category (labels "FacilityKind") and footprint size.
struct FacilityKind {
    // The category indexes kFacilityNotes and sorts the facility into one of the building lists;
    // the size is the side of a square in tiles.
    std::u16string_view name;
    uint32_t category;
    uint32_t size;
};
constexpr uint32_t kStronghold = 0;
constexpr uint32_t kOtherForcePlace = 5;
constexpr FacilityKind kFacilityKinds[] = {
    {u"本城", 0, 3}, {u"支城", 0, 3}, {u"城館", 0, 3}, {u"市", 1, 2},     {u"商館", 1, 2}, {u"宿場", 1, 2},
    {u"町屋", 1, 1}, {u"寺院", 2, 2}, {u"神社", 2, 2}, {u"茶室", 2, 1},   {u"庭園", 2, 2}, {u"道場", 2, 1},
    {u"倉庫", 2, 1}, {u"砦", 3, 2},   {u"陣屋", 3, 2}, {u"矢倉", 3, 1},   {u"水田", 4, 2}, {u"牧場", 4, 2},
    {u"鍛冶場", 4, 1}, {u"植林地", 4, 2}, {u"忍屋", 5, 1}, {u"海賊館", 5, 1}, {u"港", 6, 2},  {u"名所", 7, 1},
    {u"書院", 8, 1}, {u"能舞台", 8, 2},
};
constexpr uint32_t kFacilityKindCount = std::size(kFacilityKinds);
// One prefix for each round through the 26 kinds. Facility 30 is kind 30 % 26 = 4 with prefix 30 /
// 26 = 1, so it is called 大商館; the first round has no prefix.
constexpr std::u16string_view kFacilityPrefixes[] = {u"", u"大", u"新"};
constexpr std::u16string_view kFacilityNotes[] = {u"城之要", u"町並", u"施設", u"軍事施設", u"資源",
                                                  u"諸勢力之所", u"其他", u"名所", u"文化之所"};
// Without this, f / kFacilityKindCount in BuildFacilities could run past the prefixes.
static_assert(kFacilityKindCount * std::size(kFacilityPrefixes) >= kTables[kFacility].expansionCount,
              "a kind for every facility");

constexpr std::u16string_view kCultureFirst = u"茶香詩歌書花能舞";
// Eight first characters and four second ones give 32 names before a repeat. Culture 10 takes 10 %
// 8 = 2 and 10 / 8 = 1, which gives 詩芸.
constexpr std::u16string_view kCultureSecond = u"道芸術流";
constexpr std::u16string_view kCultureNotes[] = {u"武家之雅", u"公家之雅", u"寺社之伝", u"異域之風"};

// Fills the table level by level, one round through the topics for each level. The random draws
// are taken in sequence, so a draw added in the middle changes the values that follow it in this
// builder.
void BuildTechnologies(SampleWorld& w) {
    SampleRandom rng = w.Random(101);
    const uint32_t troopTypes = w.Count(kTroopType);
    for (uint32_t t = 0; t < w.Count(kTechnology); ++t) {
        const TechTopic& topic = kTechTopics[t % kTechTopicCount];
        // Technology 20 is topic 20 % 17 = 3 at level 20 / 17 = 1, so its note begins 馬術之心得.
        const uint32_t level = t / kTechTopicCount;
        std::u16string name(topic.name);
        name += chars::kNumerals[level];
        SetText(w, kTechnology, t, TechnologyField::Name, name);
        std::u16string note(topic.name);
        note += u"之";
        note += kTechLevels[level];
        note += u"。";
        note += kTechAims[topic.kind];
        SetText(w, kTechnology, t, TechnologyField::Description, FitToWidth(note, Te::kDescriptionBytes));

        uint8_t* r = w.Record(kTechnology, t);
        Put(r, Te::kField, topic.kind);
        // Each level needs the one below it in the same topic, which lies 17 records earlier:
        // technology 20 requires 3. The first level requires nothing, marked by kNone16.
        Put(r, Te::kRequired, level > 0 ? t - kTechTopicCount : kNone16);
        Put(r, Te::kLevel, level);
        // The level steps are wider than the random part, so a higher level is harder and dearer
        // than a lower one: difficulty runs from 10-19 at level 0 to 90-99 at level 4.
        Put(r, Te::kDifficulty, 10 + level * 20 + rng.Below(10));
        Put(r, Te::kCost, 500 + level * 1000 + rng.Below(500));
        // Walks the layout as one run of four-byte values with both ends included, so a field
        // moved into this range would be filled too.
        for (uint16_t at = Te::kAttack; at <= Te::kLinkChance; at += 4) {
            Put(r, at, rng.Percent(40) ? rng.Between(1, 20) : 0);
        }
        // These are single-byte flags, hence the step of one byte and the direct store.
        for (uint16_t at = Te::kHalvedDamage; at <= Te::kPreventsWaver; ++at) r[at] = rng.Percent(20) ? 1 : 0;
        if (w.expansion) r[Te::kWord92] = rng.Percent(30) ? 1 : 0;
        for (uint16_t at = Te::kMarketIncome; at <= Te::kRanchHorses; at += 4) {
            Put(r, at, rng.Percent(30) ? rng.Between(1, 50) : 0);
        }
        FillFlags(FlagsAt(w, r, Te::kTroopTypes), rng, troopTypes, 30);
        if (rng.Percent(10)) {
            IndexList& crests = ListAt(w, r, Te::kCrests);
            for (uint32_t n = rng.Between(1, 2); n > 0; --n) crests.PushBack(rng.Below(400));
        }
    }
}

// Leaves its picks in w.tactics, which BuildTroopTypes draws from, so it has to run first.
void BuildTactics(SampleWorld& w) {
    SampleRandom rng = w.Random(102);
    const uint32_t troopTypes = w.Count(kTroopType);
    w.tactics = PickIndices(rng, w.Count(kTactic), kTacticsInUse);
    for (const uint32_t t : w.tactics) {
        const uint32_t kind = rng.Below(static_cast<uint32_t>(std::size(kTacticNotes)));
        std::u16string name;
        name += kTacticPrefixes[t % kTacticPrefixes.size()];
        // The second modulo starts the suffixes over once all 72 combinations are used.
        name += kTacticSuffixes[t / kTacticPrefixes.size() % kTacticSuffixes.size()];
        SetText(w, kTactic, t, TacticField::Name, name);
        SetText(w, kTactic, t, TacticField::Description,
                FitToWidth(name + u"。" + std::u16string(kTacticNotes[kind]), Ta::kDescriptionBytes));

        uint8_t* r = w.Record(kTactic, t);
        Put(r, Ta::kKind, kind);
        Put(r, Ta::kSpirit, rng.Between(20, 100));
        Put(r, Ta::kPower, rng.Between(10, 200));
        Put(r, Ta::kLp7C, rng.Below(100));
        for (uint16_t at = Ta::Flag(1); at < Ta::kFlagsTail; ++at) r[at] = rng.Percent(30) ? 1 : 0;
        // This flag follows the kind and not a draw: it is 1 for kind 8, whose note is 城之攻, and 0
        // for the others.
        r[Ta::kAgainstBase] = kind == 8 ? 1 : 0;
        IndexVector& troops = VectorAt(w, r, Ta::kTroopTypes);
        for (const uint32_t troop : PickIndices(rng, troopTypes, rng.Between(1, 3))) troops.PushBack(troop);
        if (rng.Percent(30)) VectorAt(w, r, Ta::kTroopList2).PushBack(rng.Below(troopTypes));
        // This table is only partly filled, so each record used has to be marked; the builders
        // that fill their table from end to end do not do this.
        w.MarkInUse(kTactic, t);
    }
}

void BuildTroopTypes(SampleWorld& w) {
    SampleRandom rng = w.Random(103);
    for (uint32_t t = 0; t < w.Count(kTroopType); ++t) {
        std::u16string name(1, kTroopPrefixes[t % kTroopPrefixes.size()]);
        // Taken before the ending is added to the name, so the note reads 槍之兵 and not 槍兵之兵.
        std::u16string note = name + u"之兵。";
        name += t % 2 == 0 ? u"兵" : u"隊";
        note += kTroopNotes[rng.Below(static_cast<uint32_t>(std::size(kTroopNotes)))];
        SetText(w, kTroopType, t, TroopTypeField::Name, name);
        SetText(w, kTroopType, t, TroopTypeField::Description, FitToWidth(note, TT::kDescriptionBytes));

        uint8_t* r = w.Record(kTroopType, t);
        IndexList& tactics = ListAt(w, r, TT::kTactics);
        // Draws from the tactics in use, so a troop type does not refer to an empty tactic record.
        for (const uint32_t tactic : PickSome(rng, w.tactics, 3)) tactics.PushBack(tactic);
        // Lower and upper bound for each stat, in the order of the record's four-byte fields from
        // kMobility on. Row 2, for example, puts a value between 20 and 100 at kMobility + 8, so a
        // row moved here changes a different stat.
        constexpr uint32_t kStatRanges[TT::kStatCount][2] = {
            {10, 30}, {1, 5},  {20, 100}, {0, 80}, {10, 100}, {20, 100},
            {0, 50},  {0, 50}, {0, 30},   {0, 30}, {10, 60},  {0, 10},
        };
        for (uint16_t i = 0; i < TT::kStatCount; ++i) {
            Put(r, TT::kMobility + 4 * i, rng.Between(kStatRanges[i][0], kStatRanges[i][1]));
        }
    }
}

void BuildCastleTypes(SampleWorld& w) {
    SampleRandom rng = w.Random(104);
    for (const uint32_t c : PickIndices(rng, w.Count(kCastleType), kCastleTypesInUse)) {
        // The number c also indexes the name and terrain tables, which have 11 entries, so the
        // castle type table must not be larger than that.
        SetText(w, kCastleType, c, CastleTypeField::Name, kCastleNames[c]);
        std::u16string note(kCastleTerrains[c]);
        note += u"之城。";
        note += kCastleQualities[rng.Below(static_cast<uint32_t>(std::size(kCastleQualities)))];
        SetText(w, kCastleType, c, CastleTypeField::Description, FitToWidth(note, CT::kDescriptionBytes));

        uint8_t* r = w.Record(kCastleType, c);
        Put(r, CT::kPart, rng.Below(4));
        Put(r, CT::kDifficulty, rng.Between(1, 10));
        Put(r, CT::kCost, rng.Between(1000, 5000));
        // About half of the castle types need a technology; the others carry kNone16.
        Put(r, CT::kTechnology, rng.Percent(50) ? rng.Below(w.Count(kTechnology)) : kNone16);
        w.MarkInUse(kCastleType, c);
    }
}

// Besides the records, this fills the three facility lists of the world that later builders choose
// buildings from.
void BuildFacilities(SampleWorld& w) {
    SampleRandom rng = w.Random(105);
    for (uint32_t f = 0; f < w.Count(kFacility); ++f) {
        const FacilityKind& kind = kFacilityKinds[f % kFacilityKindCount];
        const std::u16string name = std::u16string(kFacilityPrefixes[f / kFacilityKindCount]) + std::u16string(kind.name);
        SetText(w, kFacility, f, FacilityField::Name, name);
        SetText(w, kFacility, f, FacilityField::Description,
                FitToWidth(name + u"。" + std::u16string(kFacilityNotes[kind.category]), Fa::kDescriptionBytes));

        uint8_t* r = w.Record(kFacility, f);
        Put(r, Fa::kKind, kind.category);
        // Durability grows with the area: size 1 gives 300 to 799 and size 3 gives 2700 to 3199.
        Put(r, Fa::kMaxDurability, kind.size * kind.size * 300 + rng.Below(500));
        Put(r, Fa::kCostKind, rng.Below(4));
        Put(r, Fa::kCost, rng.Between(100, 3000));
        Put(r, Fa::kProduction, rng.Below(500));
        Put(r, Fa::kLp80, rng.Below(10));
        Put(r, Fa::kSizeX, kind.size);
        Put(r, Fa::kSizeY, kind.size);
        Put(r, Fa::kTechnology, rng.Percent(40) ? rng.Below(w.Count(kTechnology)) : kNone16);
        // Without the expansion the chance is not even drawn, so the later values of this builder
        // differ between the two settings.
        Put(r, Fa::kCulture, w.expansion && rng.Percent(30) ? rng.Below(w.Count(kCulture)) : kNone16);
        r[Fa::kRemovable] = rng.Percent(50) ? 1 : 0;
        r[Fa::kLp91] = rng.Percent(20) ? 1 : 0;
        FillFlags(FlagsAt(w, r, Fa::kTownKinds), rng, 8, 25);

        // BuildBases and BuildTowns pick from the castle and town lists by size, so neither may
        // end up empty. Category 5 is kept apart so that such places do not appear among the town
        // buildings.
        if (kind.category == kStronghold) w.castleFacilities.push_back(f);
        else if (kind.category == kOtherForcePlace) w.hideoutFacilities.push_back(f);
        else w.townFacilities.push_back(f);
    }
}

void BuildCultures(SampleWorld& w) {
    SampleRandom rng = w.Random(106);
    for (uint32_t c = 0; c < w.Count(kCulture); ++c) {
        std::u16string name;
        name += kCultureFirst[c % kCultureFirst.size()];
        name += kCultureSecond[c / kCultureFirst.size() % kCultureSecond.size()];
        const uint32_t family = rng.Below(4);
        SetText(w, kCulture, c, CultureField::Name, name);
        SetText(w, kCulture, c, CultureField::Description,
                FitToWidth(name + u"之文化。" + std::u16string(kCultureNotes[family]), Cu::kDescriptionBytes));

        uint8_t* r = w.Record(kCulture, c);
        Put(r, Cu::kFamily, family);
        Put(r, Cu::kLp50, rng.Below(100));
        Put(r, Cu::kCost, rng.Between(100, 2000));
        Put(r, Cu::kFacilityCount, rng.Between(1, 5));
        r[Cu::kLp5C] = rng.Percent(50) ? 1 : 0;
        r[Cu::kLp5D] = rng.Percent(20) ? 1 : 0;
        IndexList& required = ListAt(w, r, Cu::kRequired);
        // A culture requires only lower-numbered ones, so requirements cannot form a circle;
        // culture 0 has none to choose from.
        if (c > 0) {
            for (const uint32_t earlier : PickIndices(rng, c, rng.Below(3))) required.PushBack(earlier);
        }
    }
}

}  // namespace

// Tactics must come before troop types. The whole catalogue must be built before BuildMap, which
// places buildings from the facility lists filled here.
void BuildCatalogue(SampleWorld& w) {
    BuildTechnologies(w);
    BuildTactics(w);
    BuildTroopTypes(w);
    BuildCastleTypes(w);
    BuildFacilities(w);
    BuildCultures(w);
}

}  // namespace tavrin::samplegen
