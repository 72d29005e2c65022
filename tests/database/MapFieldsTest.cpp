/*
 * Checks the fields of the map tables, from bases, districts, regions and provinces to buildings
 * and map tiles: what they read, show as text and accept as a new value. Most tests walk a table
 * of cases, put raw values into a record, go through Get, Text or Set with a field identifier, and
 * compare the result with the record, the text pool or a linked list. The rows of one test share
 * one manager, so a row sees what earlier rows left behind. That matters where a field depends on
 * another table, as a base does on its corps and a building on its tile.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "support/FieldFixture.h"
#include "support/GameVersions.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

using Ba = BaseLayout;
using BF = BaseField;
using Bu = BuildingLayout;
using BuF = BuildingField;
using Co = CorpsLayout;
using Di = DistrictLayout;
using DF = DistrictField;
using Pr = ProvinceLayout;
using PF = ProvinceField;
using Rg = RegionLayout;
using RF = RegionField;
using Ti = MapTileLayout;
using TF = MapTileField;

// Two raw values mean "nothing" in a record. They look alike in the list, where both are blank,
// but Get returns -1 for this one and 65535 for the 16-bit one when a field is read as stored.
constexpr uint32_t kNoRef = 0xFFFFFFFFu;
constexpr uint32_t kNone16 = 0xFFFFu;

// The list's text of a number: blank for -1.
std::u16string Digits(int32_t value) {
    if (value == -1) return u"";
    const std::string digits = std::to_string(value);
    // Digits are plain ASCII, so widening each char to char16_t already gives the right text.
    return {digits.begin(), digits.end()};
}

class MapFieldsTest : public FieldFixture {
protected:
    // Names just the slots that the text checks need. Some checks rely on the other slots being
    // empty: district 567, for example, is expected to read as blank when a building's tile points
    // to it.
    MapFieldsTest() {
        pool().SetSlot(TextSegment::ForceName, 12, u"武田家");
        pool().SetSlot(TextSegment::ForceName, 5, u"上杉家");
        pool().SetSlot(TextSegment::BaseName, 5, u"春日山城");
        pool().SetSlot(TextSegment::DistrictName, 40, u"甲府");
        pool().SetSlot(TextSegment::ProvinceName, 9, u"甲斐");
        pool().SetSlot(TextSegment::RegionName, 5, u"中部");
        pool().SetSlot(TextSegment::FacilityName, 3, u"鍛冶屋");
        pool().SetSlot(TextSegment::TacticName, 12, u"鉄砲三段");
        pool().SetSlot(TextSegment::GeneralFullName, 42, u"武田信玄");
    }

    TextPool& pool() { return mgr.Pool(); }
    // Writes past the checks of Set, which lets a test store values that Set would refuse, such as
    // corps 100 in a base. It updates no linked list and always writes four bytes, so on a
    // one-byte field it also changes the three bytes behind it.
    void Put(uint32_t table, uint32_t index, uint16_t offset, uint32_t value) {
        StoreU32(Record(table, index) + offset, value);
    }
    std::vector<uint32_t> Values(uint32_t table, uint32_t index, uint16_t offset) {
        return List(table, index, offset).Values();
    }
};

// Fields that only answer: unknown identifiers, read-only rows, and values of the wrong kind.
TEST_F(MapFieldsTest, RefusedSetsChangeNothing) {
    struct Case {
        uint32_t table;
        uint32_t id;
        FieldValue value;
    };
    // Three kinds of refusal are mixed here: identifiers that name no field, such as base 100;
    // fields that can be read but not set, such as Index; and a value of the wrong kind, such as a
    // text for Troops or a number for Name.
    const Case cases[] = {
        {kBase, BF::Index, 1}, {kBase, BF::Reading, 1}, {kBase, BF::MediumShips, 1}, {kBase, BF::FirstTacticColumn, 1},
        {kBase, BF::Lp78, 1}, {kBase, BF::MoraleLevel, 1}, {kBase, BF::Force, 1}, {kBase, BF::CorpsForce, 1},
        {kBase, BF::FirstTactic, 1}, {kBase, BF::FirstTactic + 1, 1}, {kBase, 100, 1}, {kBase, BF::Troops, u"山"},
        {kBase, BF::Name, 7}, {kDistrict, DF::Index, 1}, {kDistrict, DF::Blank, 1}, {kDistrict, DF::Province, 1},
        {kDistrict, DF::Buildings, 1}, {kDistrict, DF::Buildings + 1, 1}, {kDistrict, DF::Name, 7},
        {kRegion, RF::Index, 1}, {kRegion, RF::Reading, 1}, {kRegion, RF::Lp28 + 1, 1}, {kRegion, RF::Name, 3},
        {kProvince, PF::Index, 1}, {kProvince, PF::Reading, 1}, {kProvince, PF::Events, 1},
        {kProvince, PF::Events + 1, 1}, {kProvince, PF::Lp44, u"1"}, {kBuilding, BuF::Index, 1},
        {kBuilding, BuF::Facility, u"山"}, {kBuilding, BuF::X, 1}, {kBuilding, BuF::Y, 1}, {kBuilding, BuF::District, 1},
        {kBuilding, BuF::OwnerKind, 1}, {kBuilding, BuF::Owner, 1}, {kBuilding, BuF::Owner + 1, 1},
        {kMapTile, TF::Index, 1}, {kMapTile, TF::X, 1}, {kMapTile, TF::Y, 1}, {kMapTile, TF::Y + 1, 1},
        {kMapTile, TF::Base, Bytes12{}},
    };
    for (const Case& c : cases) {
        // The whole record is kept, not just the field, so a refused set that touched a
        // neighbouring field would fail as well.
        const auto before = Bytes(c.table, 3);
        EXPECT_EQ(Set(c.table, 3, c.id, c.value), 0) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Bytes(c.table, 3), before) << "table " << c.table << " id " << c.id;
    }
}

TEST_F(MapFieldsTest, UnlistedIdentifiersAnswerByTable) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int32_t value;
        std::u16string text;
    };
    // The tables differ in how they answer an unlisted identifier. Bases, districts and map tiles
    // give -1 and a blank text, while regions, provinces and buildings give the record index.
    // Record 7 is used because its index cannot be mistaken for an untouched zero.
    const Case cases[] = {
        {kBase, BF::FirstTactic + 1, -1, u""}, {kBase, 1000, -1, u""}, {kBase, BF::MediumShips, -1, u""},
        {kBase, BF::Lp78, -1, u""}, {kDistrict, DF::Buildings + 1, -1, u""}, {kDistrict, DF::Blank, -1, u""},
        {kRegion, RF::Lp28 + 1, 7, u"7"}, {kRegion, 99, 7, u"7"}, {kProvince, PF::Events + 1, 7, u"7"},
        {kProvince, PF::Reading, -1, u""}, {kBuilding, BuF::Owner + 1, 7, u"7"}, {kBuilding, 500, 7, u"7"},
        {kMapTile, TF::Y + 1, -1, u""}, {kMapTile, 200, -1, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.table, 7, c.id), c.value) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Text(c.table, 7, c.id), c.text) << "table " << c.table << " id " << c.id;
    }
}

// Every storing field writes exactly its own bytes.
TEST_F(MapFieldsTest, StoringFieldsWriteTheirOwnBytes) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint16_t width;  // 4 for a word, 1 for a byte
    };
    const Case cases[] = {
        {kBase, BF::Troops, Ba::kTroops, 4}, {kBase, BF::Wounded, Ba::kWounded, 4}, {kBase, BF::Horses, Ba::kHorses, 4},
        {kBase, BF::Guns, Ba::kGuns, 4}, {kBase, BF::Rams, Ba::kRams, 4}, {kBase, BF::SiegeTowers, Ba::kSiegeTowers, 4},
        {kBase, BF::Cannons, Ba::kCannons, 4}, {kBase, BF::Morale, Ba::kMorale, 4},
        {kBase, BF::NameIndex, Ba::kName, 4}, {kBase, BF::Building, Ba::kBuilding, 4},
        {kBase, BF::District, Ba::kDistrict, 4}, {kBase, BF::Keep, Ba::kKeep, 4}, {kBase, BF::Gate, Ba::kGate, 4},
        {kBase, BF::Wall, Ba::kWall, 4}, {kDistrict, DF::Building, Di::kBuilding, 4}, {kRegion, RF::Lp24, Rg::kLp24, 4},
        {kRegion, RF::Lp28, Rg::kLp28, 4}, {kProvince, PF::Lp44, Pr::kLp44, 1}, {kProvince, PF::Lp45, Pr::kLp45, 1},
        {kProvince, PF::Lp64, Pr::kLp64, 4}, {kBuilding, BuF::Tile, Bu::kTile, 4},
        {kBuilding, BuF::Durability, Bu::kDurability, 4}, {kBuilding, BuF::Lp10, Bu::kLp10, 4},
        {kBuilding, BuF::Lp14, Bu::kLp14, 4}, {kBuilding, BuF::Lp18, Bu::kLp18, 4}, {kMapTile, TF::Base, Ti::kBase, 4},
        {kMapTile, TF::Building, Ti::kBuilding, 4}, {kMapTile, TF::District, Ti::kDistrict, 4},
        {kMapTile, TF::Terrain, Ti::kTerrain, 1}, {kMapTile, TF::FirstFlag, Ti::kFlags, 1},
        {kMapTile, TF::FirstFlag + 1, Ti::kFlags + 1, 1}, {kMapTile, TF::FirstFlag + 2, Ti::kFlags + 2, 1},
        {kMapTile, TF::FirstFlag + 3, Ti::kFlags + 3, 1}, {kMapTile, TF::FirstFlag + 4, Ti::kFlags + 4, 1},
        {kMapTile, TF::FirstFlag + 5, Ti::kFlags + 5, 1}, {kMapTile, TF::LastFlag, Ti::kFlags + 6, 1},
    };
    // Four different bytes with the top bit set, so a store of the wrong width or at the wrong
    // offset shows up. On a little-endian host the first byte is 0xEF, and that is the byte a
    // one-byte field keeps.
    const int32_t value = static_cast<int32_t>(0x89ABCDEFu);
    for (const Case& c : cases) {
        auto expected = Bytes(c.table, 9);
        // Only these bytes may differ from the record as it was, so the comparison below also
        // covers every other byte of the record.
        std::memcpy(expected.data() + c.offset, &value, c.width);
        // The number lies far outside the tables, so its acceptance shows that fields such as
        // Building, District and Keep are stored without a range check.
        ASSERT_EQ(Set(c.table, 9, c.id, value), 1) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Bytes(c.table, 9), expected) << "table " << c.table << " id " << c.id;
        // A one-byte field reads back unsigned: 0xEF gives 239, not -17.
        EXPECT_EQ(Get(c.table, 9, c.id), c.width == 4 ? value : 0xEF) << "table " << c.table << " id " << c.id;
    }
}

TEST_F(MapFieldsTest, RangeAndReferenceChecksFollowTheEdition) {
    struct Case {
        uint32_t version;
        uint32_t table;
        uint32_t id;
        int32_t value;
        bool accepted;
    };
    // Lord takes -1 for nobody and otherwise an index below the number of generals in the edition,
    // 2600 in the expansion and 2370 in the base game. Weather takes 0 to 3 and has no "nothing"
    // value. A province's Region goes up to 12, one more than the last region named in these
    // tests, and 12 is shown as blank.
    const Case cases[] = {
        {kJapaneseExpansion, kRegion, RF::Weather, 0, true}, {kJapaneseExpansion, kRegion, RF::Weather, 3, true},
        {kJapaneseExpansion, kRegion, RF::Weather, 4, false}, {kJapaneseExpansion, kRegion, RF::Weather, -1, false},
        {kJapaneseExpansion, kProvince, PF::Region, 0, true}, {kJapaneseExpansion, kProvince, PF::Region, 11, true},
        {kJapaneseExpansion, kProvince, PF::Region, 12, true}, {kJapaneseExpansion, kProvince, PF::Region, 13, false},
        {kJapaneseExpansion, kProvince, PF::Region, -1, false}, {kJapaneseExpansion, kBase, BF::Lord, -1, true},
        {kJapaneseExpansion, kBase, BF::Lord, 2599, true}, {kJapaneseExpansion, kBase, BF::Lord, 2600, false},
        {kJapaneseExpansion, kBase, BF::Lord, -2, false}, {kJapaneseBase, kBase, BF::Lord, 2369, true},
        {kJapaneseBase, kBase, BF::Lord, 2370, false}, {kJapaneseExpansion, kBase, BF::Corps, 100, false},
        {kJapaneseExpansion, kBase, BF::Corps, -2, false}, {kJapaneseBase, kBase, BF::Corps, 99, true},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        // Stores 1 first, which each of these fields accepts, so that a refused value can be seen
        // to leave a known number in place.
        Set(c.table, 2, c.id, 1);
        const int32_t before = Get(c.table, 2, c.id);
        EXPECT_EQ(Set(c.table, 2, c.id, c.value), c.accepted ? 1 : 0)
            << "table " << c.table << " id " << c.id << " value " << c.value;
        EXPECT_EQ(Get(c.table, 2, c.id), c.accepted ? c.value : before)
            << "table " << c.table << " id " << c.id << " value " << c.value;
    }
}

// What the list shows: numbers blank for both "nothing" values, labels through their slots.
TEST_F(MapFieldsTest, ListTexts) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint32_t raw;
        std::u16string text;
    };
    // Only 65535 and 0xFFFFFFFF are blank as numbers: 65534 is printed, and 70000 shows that the
    // value is not cut to 16 bits. Label columns are also blank for a value their list has no
    // entry for, such as weather 7 or wall 2.
    const Case cases[] = {
        {kBase, BF::Troops, Ba::kTroops, kNone16, u""}, {kBase, BF::Troops, Ba::kTroops, kNoRef, u""},
        {kBase, BF::Troops, Ba::kTroops, 65534, u"65534"}, {kBase, BF::Troops, Ba::kTroops, 70000, u"70000"},
        {kBase, BF::NameIndex, Ba::kName, 5, u"春日山城"}, {kBase, BF::NameIndex, Ba::kName, kNone16, u""},
        {kBase, BF::Lord, Ba::kLord, 42, u"武田信玄"}, {kBase, BF::Lord, Ba::kLord, kNoRef, u""},
        {kBase, BF::Building, Ba::kBuilding, kNone16, u""}, {kBase, BF::District, Ba::kDistrict, 40, u"甲府"},
        {kBase, BF::Keep, Ba::kKeep, 2, u"三層天守"}, {kBase, BF::Gate, Ba::kGate, 1, u"棟門"},
        {kBase, BF::Wall, Ba::kWall, 1, u"石垣"}, {kBase, BF::Wall, Ba::kWall, 2, u""},
        {kDistrict, DF::Province, Di::kProvince, 9, u"甲斐"}, {kDistrict, DF::Building, Di::kBuilding, kNoRef, u""},
        {kRegion, RF::Weather, Rg::kWeather, 3, u"雪"}, {kRegion, RF::Weather, Rg::kWeather, 7, u""},
        {kProvince, PF::Region, Pr::kRegion, 5, u"中部"}, {kProvince, PF::Region, Pr::kRegion, 12, u""},
        {kProvince, PF::Lp64, Pr::kLp64, 255, u"255"}, {kBuilding, BuF::Facility, Bu::kFacility, 3, u"鍛冶屋"},
        {kBuilding, BuF::Facility, Bu::kFacility, kNone16, u""},
        {kBuilding, BuF::OwnerKind, Bu::kOwnerKind, kNoRef, u""}, {kMapTile, TF::Base, Ti::kBase, 5, u"春日山城"},
        {kMapTile, TF::Building, Ti::kBuilding, kNoRef, u""}, {kMapTile, TF::District, Ti::kDistrict, 40, u"甲府"},
        {kMapTile, TF::District, Ti::kDistrict, kNone16, u""}, {kMapTile, TF::FirstFlag, Ti::kFlags, 1, u"○"},
        {kMapTile, TF::LastFlag, Ti::kFlags + 6, 0, u"×"},
    };
    for (const Case& c : cases) {
        // Put is needed because Set would refuse some of these values, weather 7 among them.
        // Record 4 is not cleared between rows; each row rewrites the field it reads.
        Put(c.table, 4, c.offset, c.raw);
        EXPECT_EQ(Text(c.table, 4, c.id), c.text) << "table " << c.table << " id " << c.id << " raw " << c.raw;
    }
}

TEST_F(MapFieldsTest, CorpsColumnShowsTheCommander) {
    Put(kCorps, 3, Co::kCommander, 42);
    Put(kCorps, 3, Co::kForce, 12);
    // The text takes three steps: base 0 points to corps 3, the corps to commander 42, and the
    // general's name is what the column shows.
    Put(kBase, 0, Ba::kCorps, 3);
    EXPECT_EQ(Text(kBase, 0, BF::Corps), u"武田信玄");
    Put(kBase, 0, Ba::kCorps, kNone16);
    EXPECT_EQ(Text(kBase, 0, BF::Corps), u"");
}

TEST_F(MapFieldsTest, BaseMovesBetweenCorpsLists) {
    constexpr uint32_t kBaseIndex = 7;
    Put(kBase, kBaseIndex, Ba::kCorps, 3);
    // The base's corps field and the corps' list of bases are two sides of one link. Put wrote
    // only the field, so the list entry has to be added by hand before Set can move it.
    List(kCorps, 3, Co::kBases).PushBack(2);
    List(kCorps, 3, Co::kBases).PushBack(kBaseIndex);
    List(kCorps, 5, Co::kBases).PushBack(2);
    // With 2 and 9 already in the list, base 7 has to land between them. Simply appending it would
    // give 2, 9, 7 and fail, so this fixes the ascending order.
    List(kCorps, 5, Co::kBases).PushBack(9);

    ASSERT_EQ(Set(kBase, kBaseIndex, BF::Corps, 5), 1);
    EXPECT_EQ(Values(kCorps, 3, Co::kBases), (std::vector<uint32_t>{2}));
    EXPECT_EQ(Values(kCorps, 5, Co::kBases), (std::vector<uint32_t>{2, 7, 9}));
    EXPECT_EQ(Get(kBase, kBaseIndex, BF::Corps), 5);

    // Setting the corps the base already has must succeed without adding it a second time.
    ASSERT_EQ(Set(kBase, kBaseIndex, BF::Corps, 5), 1);
    EXPECT_EQ(Values(kCorps, 5, Co::kBases), (std::vector<uint32_t>{2, 7, 9}));

    // 100 is one past the last corps. The check has to come before the base is taken off its old
    // list, or a refused set would leave the base in no list at all.
    EXPECT_EQ(Set(kBase, kBaseIndex, BF::Corps, 100), 0);
    EXPECT_EQ(Values(kCorps, 5, Co::kBases), (std::vector<uint32_t>{2, 7, 9}));
    EXPECT_EQ(Get(kBase, kBaseIndex, BF::Corps), 5);

    // -1 takes the base out of its corps: it leaves the list of corps 5, joins no other, and the
    // field holds the 32-bit "nothing" value.
    ASSERT_EQ(Set(kBase, kBaseIndex, BF::Corps, -1), 1);
    EXPECT_EQ(Values(kCorps, 5, Co::kBases), (std::vector<uint32_t>{2, 9}));
    EXPECT_EQ(LoadU32(Record(kBase, kBaseIndex) + Ba::kCorps), kNoRef);
    EXPECT_EQ(Text(kBase, kBaseIndex, BF::Corps), u"");
}

TEST_F(MapFieldsTest, BaseWithoutCorpsJoinsOnlyTheNewList) {
    Put(kBase, 8, Ba::kCorps, kNone16);
    List(kCorps, 0, Co::kBases).PushBack(8);  // stale entry of corps 0 stays
    // 65535 means there is no old corps, so no list may be searched for the base. Treating it as
    // corps 0 would remove the entry placed there above.
    ASSERT_EQ(Set(kBase, 8, BF::Corps, 1), 1);
    EXPECT_EQ(Values(kCorps, 0, Co::kBases), (std::vector<uint32_t>{8}));
    EXPECT_EQ(Values(kCorps, 1, Co::kBases), (std::vector<uint32_t>{8}));
}

TEST_F(MapFieldsTest, HereditaryForceComesFromTheCorps) {
    Put(kCorps, 3, Co::kForce, 12);
    // Corps 99 is the last one and is given no force, so its -1 comes from the record. Corps 100
    // and the two "nothing" values have no record at all and must give the same -1, which means
    // the index is checked before the corps is read.
    Put(kCorps, 99, Co::kForce, kNoRef);
    struct Case {
        uint32_t corps;
        int32_t force;
        std::u16string text;
    };
    const Case cases[] = {
        {3, 12, u"武田家"}, {99, -1, u""}, {100, -1, u""}, {kNone16, -1, u""}, {kNoRef, -1, u""},
    };
    for (const Case& c : cases) {
        Put(kBase, 6, Ba::kCorps, c.corps);
        EXPECT_EQ(Get(kBase, 6, BF::CorpsForce), c.force) << "corps " << c.corps;
        EXPECT_EQ(Text(kBase, 6, BF::CorpsForce), c.text) << "corps " << c.corps;
    }
}

TEST_F(MapFieldsTest, SecondBaileySetsOnlyBitZero) {
    struct Case {
        uint8_t before;
        int32_t value;
        uint8_t after;
        std::u16string text;
    };
    // 0xAC has bit 0 clear and several other bits set, so losing one of those shows at once. Only
    // the lowest bit of the value counts: 2 clears the flag, while 3 and -1 set it.
    const Case cases[] = {
        {0xAC, 1, 0xAD, u"○"}, {0xAD, 0, 0xAC, u"×"}, {0xAD, 2, 0xAC, u"×"}, {0xAC, 3, 0xAD, u"○"},
        {0xAC, -1, 0xAD, u"○"}, {0x00, 1, 0x01, u"○"},
    };
    for (const Case& c : cases) {
        // The flag shares byte 329 of the base record with seven other bits, which Set has to
        // carry over.
        Record(kBase, 1)[329] = c.before;
        EXPECT_EQ(Set(kBase, 1, BF::SecondBailey, c.value), 1) << "value " << c.value;
        EXPECT_EQ(Record(kBase, 1)[329], c.after) << "value " << c.value;
        EXPECT_EQ(Get(kBase, 1, BF::SecondBailey), c.after & 1) << "value " << c.value;
        EXPECT_EQ(Text(kBase, 1, BF::SecondBailey), c.text) << "value " << c.value;
    }
}

TEST_F(MapFieldsTest, TacticColumnShowsTheFirstListElement) {
    // A base with an empty tactic list reads as -1 and blank instead of failing.
    EXPECT_EQ(Get(kBase, 2, BF::FirstTactic), -1);
    EXPECT_EQ(Text(kBase, 2, BF::FirstTactic), u"");
    List(kBase, 2, Ba::kTactics).PushBack(12);
    // 3 is added after 12 so that the result tells the first element apart from the smallest and
    // the last one.
    List(kBase, 2, Ba::kTactics).PushBack(3);
    EXPECT_EQ(Get(kBase, 2, BF::FirstTactic), 12);
    EXPECT_EQ(Text(kBase, 2, BF::FirstTactic), u"鉄砲三段");
}

TEST_F(MapFieldsTest, RenamingABaseRenamesItsSharedName) {
    constexpr uint32_t kName = 17;
    Put(kBase, 4, Ba::kName, kName);
    Put(kBase, 9, Ba::kName, kName);
    // Base names do not sit in the base record but in a shared table of 13-byte entries, found by
    // the base's name index. Entry 17 starts at byte 221, and both bases above point to it, so
    // renaming one renames the other.
    const uint8_t* stored = mgr.Database().Member(DbMember::BaseNames) + kName * 13;

    ASSERT_EQ(Set(kBase, 4, BF::Name, std::u16string_view(u"山田城")), 1);
    EXPECT_EQ(Text(kBase, 9, BF::Name), u"山田城");
    EXPECT_EQ(Text(kBase, 9, BF::NameIndex), u"山田城");
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::BaseName, kName)), u"山田城");
    EXPECT_EQ(stored[0], 0x8E);  // 山 in Shift-JIS
    // Three two-byte characters fill bytes 0 to 5, which puts the terminator at byte 6.
    EXPECT_EQ(stored[6], 0);
    // Read as a number, the name field gives the name index, not anything taken from the text.
    EXPECT_EQ(Get(kBase, 4, BF::Name), static_cast<int32_t>(kName));
}

TEST_F(MapFieldsTest, RenameNeedsANameIndexBelowTheNameCount) {
    // Copies the whole table of 264 names, so that a write through a bad index is noticed
    // whichever entry it hits.
    const auto names = [&] {
        const uint8_t* b = mgr.Database().Member(DbMember::BaseNames);
        return std::vector<uint8_t>(b, b + 264 * 13);
    };
    const auto before = names();
    // 264 is the first index past the table; the other two are the "nothing" values. Without the
    // check the write would land outside the table's 3432 bytes.
    for (uint32_t name : {264u, kNone16, kNoRef}) {
        Put(kBase, 4, Ba::kName, name);
        EXPECT_EQ(Set(kBase, 4, BF::Name, std::u16string_view(u"山")), 0) << name;
    }
    EXPECT_EQ(names(), before);
    Put(kBase, 4, Ba::kName, 263);
    EXPECT_EQ(Set(kBase, 4, BF::Name, std::u16string_view(u"山")), 1);
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::BaseName, 263)), u"山");
}

// Names are stored only when they fit their field with the terminator; the pool shows what is stored.
TEST_F(MapFieldsTest, NamesFitTheirFieldInBothLanguages) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint32_t width;
        std::u16string fits;  // exactly width bytes with the terminator
    };
    // Each name fills its field to the last byte. Six two-byte characters and the terminator make
    // 13 bytes, five make 11 and three make 7; ten ASCII letters and the terminator also make 11.
    const Case cases[] = {
        {kBase, BF::Name, 13, u"山田川中本大"}, {kDistrict, DF::Name, 11, u"山田川中本"}, {kRegion, RF::Name, 7, u"山田川"},
        {kProvince, PF::Name, 11, u"山田川中本"}, {kDistrict, DF::Name, 11, u"abcdefghij"},
    };
    struct Language {
        uint32_t version;
        uint8_t lead;  // first byte of 山
    };
    const Language languages[] = {{kJapaneseExpansion, 0x8E}, {kChineseExpansion, 0xA4}};
    // Finds the stored bytes of record 3's name. A base's name is in the shared table, where the
    // Put below ties base 3 to entry 3; a province has its own name offset, and districts and
    // regions keep theirs at byte 4.
    const auto field = [&](uint32_t table) -> const uint8_t* {
        switch (table) {
            case kBase: return mgr.Database().Member(DbMember::BaseNames) + 3 * 13;
            case kProvince: return Record(kProvince, 3) + Pr::kName;
            default: return Record(table, 3) + 4;
        }
    };
    Put(kBase, 3, Ba::kName, 3);
    for (const Language& lang : languages) {
        // The edition has to be switched before the names are set, because it decides the encoding
        // they are stored in.
        mgr.SetVersion(lang.version);
        for (const Case& c : cases) {
            const std::u16string over = c.fits + u"x";
            SCOPED_TRACE(testing::Message() << "version " << lang.version << " table " << c.table);
            // Puts a short name in first, so the check cannot pass on bytes left by an earlier row
            // or by the other language.
            ASSERT_EQ(Set(c.table, 3, c.id, std::u16string_view(u"本")), 1);
            ASSERT_EQ(Set(c.table, 3, c.id, std::u16string_view(c.fits)), 1);
            EXPECT_EQ(Text(c.table, 3, c.id), c.fits);
            EXPECT_EQ(field(c.table)[c.width - 1], 0);
            // The byte before the terminator is in use, which proves that the longest allowed name
            // really reaches the end of the field.
            EXPECT_NE(field(c.table)[c.width - 2], 0);
            // ASCII letters have the same bytes in both encodings, so the lead byte tells the
            // languages apart only for names that begin with this character.
            if (c.fits[0] == u'山') {
                EXPECT_EQ(field(c.table)[0], lang.lead);
            }

            // One byte too many still returns 1, although text and terminator stay as they were.
            // The return value therefore does not tell a caller that the name was taken in full.
            EXPECT_EQ(Set(c.table, 3, c.id, std::u16string_view(over)), 1);
            EXPECT_EQ(Text(c.table, 3, c.id), c.fits);
            EXPECT_EQ(field(c.table)[c.width - 1], 0);
        }
    }
}

TEST_F(MapFieldsTest, PoolSlotFollowsTheRecordIndex) {
    ASSERT_EQ(Set(kDistrict, 567, DF::Name, std::u16string_view(u"甲府")), 1);
    ASSERT_EQ(Set(kRegion, 11, RF::Name, std::u16string_view(u"九州")), 1);
    ASSERT_EQ(Set(kProvince, 65, PF::Name, std::u16string_view(u"薩摩")), 1);
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::DistrictName, 567)), u"甲府");
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::RegionName, 11)), u"九州");
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::ProvinceName, 65)), u"薩摩");
    // Unlike bases, these tables have no name index: the record's own index picks the pool slot.
    // The neighbouring slot must stay empty, which rules out a shift by one.
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::DistrictName, 566)), u"");
}

TEST_F(MapFieldsTest, DistrictWithEmptyNameIsNotInUse) {
    ASSERT_EQ(Set(kDistrict, 10, DF::Name, std::u16string_view(u"甲府")), 1);
    EXPECT_TRUE(mgr.IsRecordValid(kDistrict, 10));
    // An empty name is accepted and has an effect beyond the text: it takes the district out of
    // use, so IsRecordValid changes its answer.
    ASSERT_EQ(Set(kDistrict, 10, DF::Name, std::u16string_view(u"")), 1);
    EXPECT_FALSE(mgr.IsRecordValid(kDistrict, 10));
    EXPECT_EQ(Text(kDistrict, 10, DF::Name), u"");
}

TEST_F(MapFieldsTest, BuildingKindChangesOnlyBetweenFacilitiesOfOneSize) {
    struct Size {
        uint32_t facility;
        int32_t x;
        int32_t y;
    };
    // Facilities 3, 4 and 55 are all 2 by 2. Facility 5 differs from them only in x and 6 only in
    // y, so a check that compared one side alone would let one of them through.
    for (const Size& s : {Size{3, 2, 2}, Size{4, 2, 2}, Size{5, 3, 2}, Size{6, 2, 3}, Size{55, 2, 2}}) {
        Put(kFacility, s.facility, FacilityLayout::kSizeX, static_cast<uint32_t>(s.x));
        Put(kFacility, s.facility, FacilityLayout::kSizeY, static_cast<uint32_t>(s.y));
    }
    struct Case {
        uint32_t version;
        uint32_t current;
        int32_t wanted;
        bool accepted;
    };
    // Both the current and the wanted facility must exist in the edition, and their sizes must
    // match. Facility 55 counts only in the expansion, so the base game refuses it in either role,
    // and a building without a valid facility cannot be given one.
    const Case cases[] = {
        {kJapaneseExpansion, 3, 4, true},      {kJapaneseExpansion, 3, 3, true},
        {kJapaneseExpansion, 3, 55, true},     {kJapaneseExpansion, 3, 5, false},
        {kJapaneseExpansion, 3, 6, false},     {kJapaneseExpansion, 3, 59, false},
        {kJapaneseExpansion, 3, -1, false},    {kJapaneseExpansion, kNone16, 4, false},
        {kJapaneseExpansion, 59, 4, false},    {kJapaneseBase, 3, 55, false},
        {kJapaneseBase, 55, 3, false},         {kJapaneseBase, 3, 4, true},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        Put(kBuilding, 0, Bu::kFacility, c.current);
        EXPECT_EQ(Set(kBuilding, 0, BuF::Facility, c.wanted), c.accepted ? 1 : 0) << c.current << " to " << c.wanted;
        EXPECT_EQ(LoadU32(Record(kBuilding, 0) + Bu::kFacility), c.accepted ? static_cast<uint32_t>(c.wanted) : c.current)
            << c.current << " to " << c.wanted;
    }
}

TEST_F(MapFieldsTest, BuildingPositionAndDistrictComeFromItsTile) {
    Put(kMapTile, 793, Ti::kDistrict, 40);
    Put(kMapTile, 0, Ti::kDistrict, kNoRef);
    Put(kMapTile, 304127, Ti::kDistrict, 567);
    struct Case {
        uint32_t tile;
        int32_t x;
        int32_t y;
        int32_t district;
        std::u16string districtText;
    };
    // The map is 792 tiles wide and 384 high. Tile 793 is one full row plus 1, so x and y are both
    // 1; 304127 is the last tile and 304128 the first index past it. A tile index outside the map
    // gives -1 for all three fields.
    const Case cases[] = {
        {0, 0, 0, -1, u""}, {793, 1, 1, 40, u"甲府"}, {791, 791, 0, 0, u""}, {304127, 791, 383, 567, u""},
        {304128, -1, -1, -1, u""}, {kNoRef, -1, -1, -1, u""},
    };
    for (const Case& c : cases) {
        Put(kBuilding, 20, Bu::kTile, c.tile);
        EXPECT_EQ(Get(kBuilding, 20, BuF::X), c.x) << "tile " << c.tile;
        EXPECT_EQ(Get(kBuilding, 20, BuF::Y), c.y) << "tile " << c.tile;
        EXPECT_EQ(Get(kBuilding, 20, BuF::District), c.district) << "tile " << c.tile;
        EXPECT_EQ(Text(kBuilding, 20, BuF::District), c.districtText) << "tile " << c.tile;
        EXPECT_EQ(Text(kBuilding, 20, BuF::X), Digits(c.x)) << "tile " << c.tile;
        EXPECT_EQ(Text(kBuilding, 20, BuF::Y), Digits(c.y)) << "tile " << c.tile;
    }
}

TEST_F(MapFieldsTest, BuildingOwnerIsNamedByItsKind) {
    struct Case {
        uint32_t kind;
        uint32_t owner;
        std::u16string text;
    };
    // Kind 1 makes the owner a base and kind 2 a force; index 5 has a different name in each
    // table, so mixing them up would show. With kinds 0 and 3 the plain number appears. Force 66
    // has no name and is blank.
    const Case cases[] = {
        {1, 5, u"春日山城"}, {2, 5, u"上杉家"}, {2, 12, u"武田家"}, {0, 5, u"5"}, {3, 5, u"5"}, {1, kNoRef, u""}, {2, 66, u""},
        {0, kNone16, u""},
    };
    for (const Case& c : cases) {
        Put(kBuilding, 30, Bu::kOwnerKind, c.kind);
        Put(kBuilding, 30, Bu::kOwner, c.owner);
        EXPECT_EQ(Get(kBuilding, 30, BuF::Owner), static_cast<int32_t>(c.owner)) << c.kind << "/" << c.owner;
        EXPECT_EQ(Text(kBuilding, 30, BuF::Owner), c.text) << c.kind << "/" << c.owner;
        EXPECT_EQ(Get(kBuilding, 30, BuF::OwnerKind), static_cast<int32_t>(c.kind));
    }
}

TEST_F(MapFieldsTest, TileCoordinatesComeFromTheIndex) {
    struct Case {
        uint32_t tile;
        int32_t x;
        int32_t y;
    };
    // x is the index modulo 792 and y the index divided by 792, so 791 ends the first row and 792
    // starts the second.
    const Case cases[] = {{0, 0, 0}, {791, 791, 0}, {792, 0, 1}, {793, 1, 1}, {304127, 791, 383}};
    for (const Case& c : cases) {
        EXPECT_EQ(Get(kMapTile, c.tile, TF::X), c.x) << c.tile;
        EXPECT_EQ(Get(kMapTile, c.tile, TF::Y), c.y) << c.tile;
        EXPECT_EQ(Get(kMapTile, c.tile, TF::Index), static_cast<int32_t>(c.tile)) << c.tile;
    }
    EXPECT_EQ(Text(kMapTile, 793, TF::X), u"1");
    EXPECT_EQ(Text(kMapTile, 793, TF::Y), u"1");
    // An index past the last tile gives 0 here, while a building that points to the same tile
    // reads -1.
    EXPECT_EQ(Get(kMapTile, 304128, TF::X), 0);
}

TEST_F(MapFieldsTest, RecordIndexAndContainerFields) {
    EXPECT_EQ(Get(kBase, 263, BF::Index), 263);
    EXPECT_EQ(Text(kBase, 263, BF::Index), u"263");
    EXPECT_EQ(Get(kBuilding, 8191, BuF::Index), 8191);
    const ContainerStore& store = mgr.Database().Containers();
    // The number in such a field is the key under which the store finds the container. It has to
    // lead to the right type, an index list for a district's buildings and a flag vector for a
    // province's events.
    EXPECT_NE(store.As<IndexList>(static_cast<uint32_t>(Get(kDistrict, 3, DF::Buildings))), nullptr);
    EXPECT_EQ(Get(kDistrict, 3, DF::Buildings), static_cast<int32_t>(LoadU32(Record(kDistrict, 3) + Di::kBuildings)));
    EXPECT_NE(store.As<FlagVector>(static_cast<uint32_t>(Get(kProvince, 3, PF::Events))), nullptr);
    // A field can be registered without a caption, so code that shows captions has to expect null.
    EXPECT_EQ(FindField(kProvince, 7)->caption, nullptr);
}

}  // namespace
