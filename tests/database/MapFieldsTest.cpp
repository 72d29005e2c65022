#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"

using namespace tavrin;

namespace {

constexpr uint32_t kJapanese = 7;  // Shift-JIS expansion edition
constexpr uint32_t kChinese = 8;   // Big5 expansion edition
constexpr uint32_t kBaseEdition = 1;

constexpr uint32_t kNoRef = 0xFFFFFFFFu;
constexpr uint32_t kNone16 = 0xFFFFu;

// The list's text of a number: blank for -1.
std::u16string Digits(int32_t value) {
    if (value == -1) return u"";
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

class MapFieldsTest : public ::testing::Test {
protected:
    MapFieldsTest() {
        mgr.SetVersion(kJapanese);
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
    uint8_t* Record(uint32_t table, uint32_t index) { return mgr.GetRecord(table, index); }
    void Put(uint32_t table, uint32_t index, uint16_t offset, uint32_t value) {
        StoreU32(Record(table, index) + offset, value);
    }
    int32_t Get(uint32_t table, uint32_t index, uint32_t id) { return mgr.GetFieldValue(table, index, id); }
    std::u16string Text(uint32_t table, uint32_t index, uint32_t id) {
        const char16_t* text = nullptr;
        mgr.GetFieldText(table, index, id, nullptr, text);
        return text != nullptr ? std::u16string(text) : u"(null)";
    }
    int Set(uint32_t table, uint32_t index, uint32_t id, const FieldValue& value) {
        return mgr.SetFieldValue(table, index, id, value);
    }
    IndexList& List(uint32_t table, uint32_t index, uint16_t offset) {
        return *mgr.Database().ListAt(Record(table, index) + offset);
    }
    std::vector<uint32_t> Values(uint32_t table, uint32_t index, uint16_t offset) {
        return List(table, index, offset).Values();
    }
    std::vector<uint8_t> Snapshot(uint32_t table, uint32_t index) {
        const uint8_t* r = Record(table, index);
        return {r, r + kTables[table].imageRecordSize};
    }

    CGameDataMgr mgr;
};

// Fields that only answer: unknown identifiers, read-only rows, and values of the wrong kind.
TEST_F(MapFieldsTest, RefusedSetsChangeNothing) {
    struct Case {
        uint32_t table;
        uint32_t id;
        FieldValue value;
    };
    const Case cases[] = {
        {kBase, 0, 1},           {kBase, 2, 1},           {kBase, 10, 1},         {kBase, 14, 1},
        {kBase, 20, 1},          {kBase, 29, 1},          {kBase, 41, 1},         {kBase, 42, 1},
        {kBase, 44, 1},          {kBase, 45, 1},          {kBase, 100, 1},        {kBase, 3, u"山"},
        {kBase, 1, 7},           {kDistrict, 0, 1},       {kDistrict, 2, 1},      {kDistrict, 3, 1},
        {kDistrict, 5, 1},       {kDistrict, 6, 1},       {kDistrict, 1, 7},      {kRegion, 0, 1},
        {kRegion, 2, 1},         {kRegion, 6, 1},         {kRegion, 1, 3},        {kProvince, 0, 1},
        {kProvince, 2, 1},       {kProvince, 7, 1},       {kProvince, 8, 1},      {kProvince, 4, u"1"},
        {kBuilding, 0, 1},       {kBuilding, 1, u"山"},    {kBuilding, 7, 1},      {kBuilding, 8, 1},
        {kBuilding, 9, 1},       {kBuilding, 10, 1},      {kBuilding, 11, 1},     {kBuilding, 12, 1},
        {kMapTile, 0, 1},        {kMapTile, 12, 1},       {kMapTile, 13, 1},      {kMapTile, 14, 1},
        {kMapTile, 1, Bytes12{}},
    };
    for (const Case& c : cases) {
        const auto before = Snapshot(c.table, 3);
        EXPECT_EQ(Set(c.table, 3, c.id, c.value), 0) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Snapshot(c.table, 3), before) << "table " << c.table << " id " << c.id;
    }
}

TEST_F(MapFieldsTest, UnlistedIdentifiersAnswerByTable) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int32_t value;
        std::u16string text;
    };
    const Case cases[] = {
        {kBase, 45, -1, u""},      {kBase, 1000, -1, u""},   {kBase, 10, -1, u""},     {kBase, 20, -1, u""},
        {kDistrict, 6, -1, u""},   {kDistrict, 2, -1, u""},  {kRegion, 6, 7, u"7"},    {kRegion, 99, 7, u"7"},
        {kProvince, 8, 7, u"7"},   {kProvince, 2, -1, u""},  {kBuilding, 12, 7, u"7"}, {kBuilding, 500, 7, u"7"},
        {kMapTile, 14, -1, u""},   {kMapTile, 200, -1, u""},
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
        {kBase, 3, 40, 4},      {kBase, 4, 44, 4},      {kBase, 5, 52, 4},      {kBase, 6, 56, 4},
        {kBase, 7, 60, 4},      {kBase, 8, 64, 4},      {kBase, 9, 68, 4},      {kBase, 13, 72, 4},
        {kBase, 21, 260, 4},    {kBase, 24, 272, 4},    {kBase, 25, 276, 4},    {kBase, 26, 280, 4},
        {kBase, 27, 284, 4},    {kBase, 28, 288, 4},    {kDistrict, 4, 56, 4},  {kRegion, 4, 36, 4},
        {kRegion, 5, 40, 4},    {kProvince, 4, 68, 1},  {kProvince, 5, 69, 1},  {kProvince, 6, 100, 4},
        {kBuilding, 2, 8, 4},   {kBuilding, 3, 12, 4},  {kBuilding, 4, 16, 4},  {kBuilding, 5, 20, 4},
        {kBuilding, 6, 24, 4},  {kMapTile, 1, 4, 4},    {kMapTile, 2, 8, 4},    {kMapTile, 3, 12, 4},
        {kMapTile, 4, 16, 1},   {kMapTile, 5, 17, 1},   {kMapTile, 6, 18, 1},   {kMapTile, 7, 19, 1},
        {kMapTile, 8, 20, 1},   {kMapTile, 9, 21, 1},   {kMapTile, 10, 22, 1},  {kMapTile, 11, 23, 1},
    };
    const int32_t value = static_cast<int32_t>(0x89ABCDEFu);
    for (const Case& c : cases) {
        auto expected = Snapshot(c.table, 9);
        std::memcpy(expected.data() + c.offset, &value, c.width);
        ASSERT_EQ(Set(c.table, 9, c.id, value), 1) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Snapshot(c.table, 9), expected) << "table " << c.table << " id " << c.id;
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
    const Case cases[] = {
        {kJapanese, kRegion, 3, 0, true},        {kJapanese, kRegion, 3, 3, true},
        {kJapanese, kRegion, 3, 4, false},       {kJapanese, kRegion, 3, -1, false},
        {kJapanese, kProvince, 3, 0, true},      {kJapanese, kProvince, 3, 11, true},
        {kJapanese, kProvince, 3, 12, true},     {kJapanese, kProvince, 3, 13, false},
        {kJapanese, kProvince, 3, -1, false},    {kJapanese, kBase, 23, -1, true},
        {kJapanese, kBase, 23, 2599, true},      {kJapanese, kBase, 23, 2600, false},
        {kJapanese, kBase, 23, -2, false},       {kBaseEdition, kBase, 23, 2369, true},
        {kBaseEdition, kBase, 23, 2370, false},  {kJapanese, kBase, 22, 100, false},
        {kJapanese, kBase, 22, -2, false},       {kBaseEdition, kBase, 22, 99, true},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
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
    const Case cases[] = {
        {kBase, 3, 40, kNone16, u""},         {kBase, 3, 40, kNoRef, u""},
        {kBase, 3, 40, 65534, u"65534"},      {kBase, 3, 40, 70000, u"70000"},
        {kBase, 21, 260, 5, u"春日山城"},     {kBase, 21, 260, kNone16, u""},
        {kBase, 23, 268, 42, u"武田信玄"},    {kBase, 23, 268, kNoRef, u""},
        {kBase, 24, 272, kNone16, u""},       {kBase, 25, 276, 40, u"甲府"},
        {kBase, 26, 280, 2, u"三層天守"},     {kBase, 27, 284, 1, u"棟門"},
        {kBase, 28, 288, 1, u"石垣"},         {kBase, 28, 288, 2, u""},
        {kDistrict, 3, 52, 9, u"甲斐"},       {kDistrict, 4, 56, kNoRef, u""},
        {kRegion, 3, 32, 3, u"雪"},           {kRegion, 3, 32, 7, u""},
        {kProvince, 3, 4, 5, u"中部"},        {kProvince, 3, 4, 12, u""},
        {kProvince, 6, 100, 255, u"255"},     {kBuilding, 1, 4, 3, u"鍛冶屋"},
        {kBuilding, 1, 4, kNone16, u""},      {kBuilding, 10, 28, kNoRef, u""},
        {kMapTile, 1, 4, 5, u"春日山城"},     {kMapTile, 2, 8, kNoRef, u""},
        {kMapTile, 3, 12, 40, u"甲府"},       {kMapTile, 3, 12, kNone16, u""},
        {kMapTile, 5, 17, 1, u"○"},           {kMapTile, 11, 23, 0, u"×"},
    };
    for (const Case& c : cases) {
        Put(c.table, 4, c.offset, c.raw);
        EXPECT_EQ(Text(c.table, 4, c.id), c.text) << "table " << c.table << " id " << c.id << " raw " << c.raw;
    }
}

TEST_F(MapFieldsTest, CorpsColumnShowsTheCommander) {
    Put(kCorps, 3, CorpsLayout::kCommander, 42);
    Put(kCorps, 3, CorpsLayout::kForce, 12);
    Put(kBase, 0, 264, 3);
    EXPECT_EQ(Text(kBase, 0, 22), u"武田信玄");
    Put(kBase, 0, 264, kNone16);
    EXPECT_EQ(Text(kBase, 0, 22), u"");
}

TEST_F(MapFieldsTest, BaseMovesBetweenCorpsLists) {
    constexpr uint32_t kBaseIndex = 7;
    Put(kBase, kBaseIndex, 264, 3);
    List(kCorps, 3, CorpsLayout::kBases).PushBack(2);
    List(kCorps, 3, CorpsLayout::kBases).PushBack(kBaseIndex);
    List(kCorps, 5, CorpsLayout::kBases).PushBack(2);
    List(kCorps, 5, CorpsLayout::kBases).PushBack(9);

    ASSERT_EQ(Set(kBase, kBaseIndex, 22, 5), 1);
    EXPECT_EQ(Values(kCorps, 3, CorpsLayout::kBases), (std::vector<uint32_t>{2}));
    EXPECT_EQ(Values(kCorps, 5, CorpsLayout::kBases), (std::vector<uint32_t>{2, 7, 9}));
    EXPECT_EQ(Get(kBase, kBaseIndex, 22), 5);

    ASSERT_EQ(Set(kBase, kBaseIndex, 22, 5), 1);
    EXPECT_EQ(Values(kCorps, 5, CorpsLayout::kBases), (std::vector<uint32_t>{2, 7, 9}));

    EXPECT_EQ(Set(kBase, kBaseIndex, 22, 100), 0);
    EXPECT_EQ(Values(kCorps, 5, CorpsLayout::kBases), (std::vector<uint32_t>{2, 7, 9}));
    EXPECT_EQ(Get(kBase, kBaseIndex, 22), 5);

    ASSERT_EQ(Set(kBase, kBaseIndex, 22, -1), 1);
    EXPECT_EQ(Values(kCorps, 5, CorpsLayout::kBases), (std::vector<uint32_t>{2, 9}));
    EXPECT_EQ(LoadU32(Record(kBase, kBaseIndex) + 264), kNoRef);
    EXPECT_EQ(Text(kBase, kBaseIndex, 22), u"");
}

TEST_F(MapFieldsTest, BaseWithoutCorpsJoinsOnlyTheNewList) {
    Put(kBase, 8, 264, kNone16);
    List(kCorps, 0, CorpsLayout::kBases).PushBack(8);  // stale entry of corps 0 stays
    ASSERT_EQ(Set(kBase, 8, 22, 1), 1);
    EXPECT_EQ(Values(kCorps, 0, CorpsLayout::kBases), (std::vector<uint32_t>{8}));
    EXPECT_EQ(Values(kCorps, 1, CorpsLayout::kBases), (std::vector<uint32_t>{8}));
}

TEST_F(MapFieldsTest, HereditaryForceComesFromTheCorps) {
    Put(kCorps, 3, CorpsLayout::kForce, 12);
    Put(kCorps, 99, CorpsLayout::kForce, kNoRef);
    struct Case {
        uint32_t corps;
        int32_t force;
        std::u16string text;
    };
    const Case cases[] = {
        {3, 12, u"武田家"}, {99, -1, u""}, {100, -1, u""}, {kNone16, -1, u""}, {kNoRef, -1, u""},
    };
    for (const Case& c : cases) {
        Put(kBase, 6, 264, c.corps);
        EXPECT_EQ(Get(kBase, 6, 42), c.force) << "corps " << c.corps;
        EXPECT_EQ(Text(kBase, 6, 42), c.text) << "corps " << c.corps;
    }
}

TEST_F(MapFieldsTest, SecondBaileySetsOnlyBitZero) {
    struct Case {
        uint8_t before;
        int32_t value;
        uint8_t after;
        std::u16string text;
    };
    const Case cases[] = {
        {0xAC, 1, 0xAD, u"○"}, {0xAD, 0, 0xAC, u"×"}, {0xAD, 2, 0xAC, u"×"},
        {0xAC, 3, 0xAD, u"○"}, {0xAC, -1, 0xAD, u"○"}, {0x00, 1, 0x01, u"○"},
    };
    for (const Case& c : cases) {
        Record(kBase, 1)[329] = c.before;
        EXPECT_EQ(Set(kBase, 1, 43, c.value), 1) << "value " << c.value;
        EXPECT_EQ(Record(kBase, 1)[329], c.after) << "value " << c.value;
        EXPECT_EQ(Get(kBase, 1, 43), c.after & 1) << "value " << c.value;
        EXPECT_EQ(Text(kBase, 1, 43), c.text) << "value " << c.value;
    }
}

TEST_F(MapFieldsTest, TacticColumnShowsTheFirstListElement) {
    EXPECT_EQ(Get(kBase, 2, 44), -1);
    EXPECT_EQ(Text(kBase, 2, 44), u"");
    List(kBase, 2, 200).PushBack(12);
    List(kBase, 2, 200).PushBack(3);
    EXPECT_EQ(Get(kBase, 2, 44), 12);
    EXPECT_EQ(Text(kBase, 2, 44), u"鉄砲三段");
}

TEST_F(MapFieldsTest, RenamingABaseRenamesItsSharedName) {
    constexpr uint32_t kName = 17;
    Put(kBase, 4, 260, kName);
    Put(kBase, 9, 260, kName);
    const uint8_t* stored = mgr.Database().Member(DbMember::BaseNames) + kName * 13;

    ASSERT_EQ(Set(kBase, 4, 1, std::u16string_view(u"山田城")), 1);
    EXPECT_EQ(Text(kBase, 9, 1), u"山田城");
    EXPECT_EQ(Text(kBase, 9, 21), u"山田城");
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::BaseName, kName)), u"山田城");
    EXPECT_EQ(stored[0], 0x8E);  // 山 in Shift-JIS
    EXPECT_EQ(stored[6], 0);
    EXPECT_EQ(Get(kBase, 4, 1), static_cast<int32_t>(kName));
}

TEST_F(MapFieldsTest, RenameNeedsANameIndexBelowTheNameCount) {
    const auto names = [&] {
        const uint8_t* b = mgr.Database().Member(DbMember::BaseNames);
        return std::vector<uint8_t>(b, b + 264 * 13);
    };
    const auto before = names();
    for (uint32_t name : {264u, kNone16, kNoRef}) {
        Put(kBase, 4, 260, name);
        EXPECT_EQ(Set(kBase, 4, 1, std::u16string_view(u"山")), 0) << name;
    }
    EXPECT_EQ(names(), before);
    Put(kBase, 4, 260, 263);
    EXPECT_EQ(Set(kBase, 4, 1, std::u16string_view(u"山")), 1);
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
    const Case cases[] = {
        {kBase, 1, 13, u"山田川中本大"},
        {kDistrict, 1, 11, u"山田川中本"},
        {kRegion, 1, 7, u"山田川"},
        {kProvince, 1, 11, u"山田川中本"},
        {kDistrict, 1, 11, u"abcdefghij"},
    };
    struct Language {
        uint32_t version;
        uint8_t lead;  // first byte of 山
    };
    const Language languages[] = {{kJapanese, 0x8E}, {kChinese, 0xA4}};
    const auto field = [&](uint32_t table) -> const uint8_t* {
        switch (table) {
            case kBase: return mgr.Database().Member(DbMember::BaseNames) + 3 * 13;
            case kProvince: return Record(kProvince, 3) + 70;
            default: return Record(table, 3) + 4;
        }
    };
    Put(kBase, 3, 260, 3);
    for (const Language& lang : languages) {
        mgr.SetVersion(lang.version);
        for (const Case& c : cases) {
            const std::u16string over = c.fits + u"x";
            SCOPED_TRACE(testing::Message() << "version " << lang.version << " table " << c.table);
            ASSERT_EQ(Set(c.table, 3, c.id, std::u16string_view(u"本")), 1);
            ASSERT_EQ(Set(c.table, 3, c.id, std::u16string_view(c.fits)), 1);
            EXPECT_EQ(Text(c.table, 3, c.id), c.fits);
            EXPECT_EQ(field(c.table)[c.width - 1], 0);
            EXPECT_NE(field(c.table)[c.width - 2], 0);
            if (c.fits[0] == u'山') {
                EXPECT_EQ(field(c.table)[0], lang.lead);
            }

            EXPECT_EQ(Set(c.table, 3, c.id, std::u16string_view(over)), 1);
            EXPECT_EQ(Text(c.table, 3, c.id), c.fits);
            EXPECT_EQ(field(c.table)[c.width - 1], 0);
        }
    }
}

TEST_F(MapFieldsTest, PoolSlotFollowsTheRecordIndex) {
    ASSERT_EQ(Set(kDistrict, 567, 1, std::u16string_view(u"甲府")), 1);
    ASSERT_EQ(Set(kRegion, 11, 1, std::u16string_view(u"九州")), 1);
    ASSERT_EQ(Set(kProvince, 65, 1, std::u16string_view(u"薩摩")), 1);
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::DistrictName, 567)), u"甲府");
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::RegionName, 11)), u"九州");
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::ProvinceName, 65)), u"薩摩");
    EXPECT_EQ(std::u16string(pool().Slot(TextSegment::DistrictName, 566)), u"");
}

TEST_F(MapFieldsTest, DistrictWithEmptyNameIsNotInUse) {
    ASSERT_EQ(Set(kDistrict, 10, 1, std::u16string_view(u"甲府")), 1);
    EXPECT_TRUE(mgr.IsRecordValid(kDistrict, 10));
    ASSERT_EQ(Set(kDistrict, 10, 1, std::u16string_view(u"")), 1);
    EXPECT_FALSE(mgr.IsRecordValid(kDistrict, 10));
    EXPECT_EQ(Text(kDistrict, 10, 1), u"");
}

TEST_F(MapFieldsTest, BuildingKindChangesOnlyBetweenFacilitiesOfOneSize) {
    struct Size {
        uint32_t facility;
        int32_t x;
        int32_t y;
    };
    for (const Size& s : {Size{3, 2, 2}, Size{4, 2, 2}, Size{5, 3, 2}, Size{6, 2, 3}, Size{55, 2, 2}}) {
        Put(kFacility, s.facility, 132, static_cast<uint32_t>(s.x));
        Put(kFacility, s.facility, 136, static_cast<uint32_t>(s.y));
    }
    struct Case {
        uint32_t version;
        uint32_t current;
        int32_t wanted;
        bool accepted;
    };
    const Case cases[] = {
        {kJapanese, 3, 4, true},       {kJapanese, 3, 3, true},       {kJapanese, 3, 55, true},
        {kJapanese, 3, 5, false},      {kJapanese, 3, 6, false},      {kJapanese, 3, 59, false},
        {kJapanese, 3, -1, false},     {kJapanese, kNone16, 4, false}, {kJapanese, 59, 4, false},
        {kBaseEdition, 3, 55, false},  {kBaseEdition, 55, 3, false},  {kBaseEdition, 3, 4, true},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        Put(kBuilding, 0, 4, c.current);
        EXPECT_EQ(Set(kBuilding, 0, 1, c.wanted), c.accepted ? 1 : 0) << c.current << " to " << c.wanted;
        EXPECT_EQ(LoadU32(Record(kBuilding, 0) + 4), c.accepted ? static_cast<uint32_t>(c.wanted) : c.current)
            << c.current << " to " << c.wanted;
    }
}

TEST_F(MapFieldsTest, BuildingPositionAndDistrictComeFromItsTile) {
    Put(kMapTile, 793, 12, 40);
    Put(kMapTile, 0, 12, kNoRef);
    Put(kMapTile, 304127, 12, 567);
    struct Case {
        uint32_t tile;
        int32_t x;
        int32_t y;
        int32_t district;
        std::u16string districtText;
    };
    const Case cases[] = {
        {0, 0, 0, -1, u""},           {793, 1, 1, 40, u"甲府"},       {791, 791, 0, 0, u""},
        {304127, 791, 383, 567, u""}, {304128, -1, -1, -1, u""},      {kNoRef, -1, -1, -1, u""},
    };
    for (const Case& c : cases) {
        Put(kBuilding, 20, 8, c.tile);
        EXPECT_EQ(Get(kBuilding, 20, 7), c.x) << "tile " << c.tile;
        EXPECT_EQ(Get(kBuilding, 20, 8), c.y) << "tile " << c.tile;
        EXPECT_EQ(Get(kBuilding, 20, 9), c.district) << "tile " << c.tile;
        EXPECT_EQ(Text(kBuilding, 20, 9), c.districtText) << "tile " << c.tile;
        EXPECT_EQ(Text(kBuilding, 20, 7), Digits(c.x)) << "tile " << c.tile;
        EXPECT_EQ(Text(kBuilding, 20, 8), Digits(c.y)) << "tile " << c.tile;
    }
}

TEST_F(MapFieldsTest, BuildingOwnerIsNamedByItsKind) {
    struct Case {
        uint32_t kind;
        uint32_t owner;
        std::u16string text;
    };
    const Case cases[] = {
        {1, 5, u"春日山城"}, {2, 5, u"上杉家"}, {2, 12, u"武田家"}, {0, 5, u"5"},
        {3, 5, u"5"},        {1, kNoRef, u""},  {2, 66, u""},        {0, kNone16, u""},
    };
    for (const Case& c : cases) {
        Put(kBuilding, 30, 28, c.kind);
        Put(kBuilding, 30, 32, c.owner);
        EXPECT_EQ(Get(kBuilding, 30, 11), static_cast<int32_t>(c.owner)) << c.kind << "/" << c.owner;
        EXPECT_EQ(Text(kBuilding, 30, 11), c.text) << c.kind << "/" << c.owner;
        EXPECT_EQ(Get(kBuilding, 30, 10), static_cast<int32_t>(c.kind));
    }
}

TEST_F(MapFieldsTest, TileCoordinatesComeFromTheIndex) {
    struct Case {
        uint32_t tile;
        int32_t x;
        int32_t y;
    };
    const Case cases[] = {{0, 0, 0}, {791, 791, 0}, {792, 0, 1}, {793, 1, 1}, {304127, 791, 383}};
    for (const Case& c : cases) {
        EXPECT_EQ(Get(kMapTile, c.tile, 12), c.x) << c.tile;
        EXPECT_EQ(Get(kMapTile, c.tile, 13), c.y) << c.tile;
        EXPECT_EQ(Get(kMapTile, c.tile, 0), static_cast<int32_t>(c.tile)) << c.tile;
    }
    EXPECT_EQ(Text(kMapTile, 793, 12), u"1");
    EXPECT_EQ(Text(kMapTile, 793, 13), u"1");
    EXPECT_EQ(Get(kMapTile, 304128, 12), 0);
}

TEST_F(MapFieldsTest, RecordIndexAndContainerFields) {
    EXPECT_EQ(Get(kBase, 263, 0), 263);
    EXPECT_EQ(Text(kBase, 263, 0), u"263");
    EXPECT_EQ(Get(kBuilding, 8191, 0), 8191);
    const ContainerStore& store = mgr.Database().Containers();
    EXPECT_NE(store.As<IndexList>(static_cast<uint32_t>(Get(kDistrict, 3, 5))), nullptr);
    EXPECT_EQ(Get(kDistrict, 3, 5), static_cast<int32_t>(LoadU32(Record(kDistrict, 3) + 60)));
    EXPECT_NE(store.As<FlagVector>(static_cast<uint32_t>(Get(kProvince, 3, 7))), nullptr);
    EXPECT_EQ(FindField(kProvince, 7)->caption, nullptr);
}

}  // namespace
