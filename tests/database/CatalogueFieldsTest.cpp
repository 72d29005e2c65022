#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"
#include "textenc/CodeTableSet.h"
#include "textenc/DataPaths.h"

using namespace tavrin;

namespace {

constexpr uint32_t kJapaneseExpansion = 7;
constexpr uint32_t kChineseExpansion = 8;
constexpr uint32_t kChineseBase = 4;
constexpr uint32_t kJapaneseBase = 1;

class CatalogueFieldsTest : public ::testing::Test {
protected:
    CatalogueFieldsTest() {
        mgr.SetVersion(kJapaneseExpansion);
        mgr.Pool().Clear();
    }

    int32_t Get(uint32_t table, uint32_t index, uint32_t id) { return mgr.GetFieldValue(table, index, id); }
    int Set(uint32_t table, uint32_t index, uint32_t id, FieldValue v) { return mgr.SetFieldValue(table, index, id, v); }
    std::u16string Text(uint32_t table, uint32_t index, uint32_t id) {
        const char16_t* text = nullptr;
        mgr.GetFieldText(table, index, id, nullptr, text);
        return text != nullptr ? std::u16string(text) : u"(null)";
    }
    uint8_t* Record(uint32_t table, uint32_t index) { return mgr.GetRecord(table, index); }
    std::vector<uint8_t> Bytes(uint32_t table, uint32_t index) {
        const uint8_t* record = Record(table, index);
        return {record, record + kTables[table].imageRecordSize};
    }
    IndexList& ForceList(uint32_t force, uint16_t offset) { return *mgr.Database().ListAt(Record(kForce, force) + offset); }

    CGameDataMgr mgr;
};

using Values = std::vector<uint32_t>;

std::string Where(uint32_t table, uint32_t id) {
    return std::string(kTables[table].name) + " id " + std::to_string(id);
}

}  // namespace

// Every field that stores what it is given: the value lands at its offset and nowhere else.
TEST_F(CatalogueFieldsTest, StoredFieldsLandAtTheirOffsetOnly) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint8_t width;  // 4: int32, 1: the low byte
    };
    const Case cases[] = {
        {kCastleType, 5, 92, 4},  {kCastleType, 6, 96, 4},

        {kFacility, 4, 108, 4},   {kFacility, 5, 112, 4},   {kFacility, 6, 116, 4},   {kFacility, 7, 120, 4},
        {kFacility, 8, 124, 4},   {kFacility, 9, 132, 4},   {kFacility, 10, 136, 4},  {kFacility, 12, 128, 4},
        {kFacility, 13, 148, 1},  {kFacility, 14, 149, 1},

        {kTroopType, 4, 92, 4},   {kTroopType, 5, 96, 4},   {kTroopType, 6, 100, 4},  {kTroopType, 7, 104, 4},
        {kTroopType, 8, 88, 4},   {kTroopType, 9, 84, 4},   {kTroopType, 10, 108, 4}, {kTroopType, 11, 112, 4},
        {kTroopType, 12, 116, 4}, {kTroopType, 13, 120, 4}, {kTroopType, 14, 124, 4}, {kTroopType, 15, 128, 4},

        {kTactic, 4, 112, 4},     {kTactic, 5, 116, 4},     {kTactic, 6, 120, 4},     {kTactic, 7, 124, 4},
        {kTactic, 8, 127, 1},     {kTactic, 9, 128, 1},     {kTactic, 10, 129, 1},    {kTactic, 11, 130, 1},
        {kTactic, 12, 131, 1},    {kTactic, 13, 132, 1},    {kTactic, 14, 133, 1},    {kTactic, 15, 134, 1},
        {kTactic, 16, 135, 1},    {kTactic, 17, 136, 1},    {kTactic, 18, 137, 1},    {kTactic, 19, 138, 1},
        {kTactic, 20, 139, 1},    {kTactic, 21, 141, 1},

        {kTechnology, 4, 80, 4},  {kTechnology, 6, 88, 4},  {kTechnology, 7, 92, 4},  {kTechnology, 8, 96, 4},
        {kTechnology, 9, 100, 4}, {kTechnology, 10, 104, 4}, {kTechnology, 11, 108, 4}, {kTechnology, 12, 112, 4},
        {kTechnology, 13, 116, 4}, {kTechnology, 14, 120, 4}, {kTechnology, 15, 124, 4}, {kTechnology, 16, 128, 4},
        {kTechnology, 17, 132, 4}, {kTechnology, 18, 136, 4}, {kTechnology, 19, 140, 1}, {kTechnology, 20, 141, 1},
        {kTechnology, 21, 142, 1}, {kTechnology, 22, 143, 1}, {kTechnology, 23, 144, 1}, {kTechnology, 24, 145, 1},
        {kTechnology, 25, 148, 4}, {kTechnology, 26, 152, 4}, {kTechnology, 27, 156, 4}, {kTechnology, 28, 160, 4},
        {kTechnology, 29, 164, 4}, {kTechnology, 30, 168, 4}, {kTechnology, 31, 172, 4}, {kTechnology, 32, 176, 4},
        {kTechnology, 33, 180, 4},

        {kOtherForce, 4, 4, 4},   {kOtherForce, 5, 8, 4},   {kOtherForce, 6, 12, 4},  {kOtherForce, 7, 16, 1},
        {kOtherForce, 8, 108, 4}, {kOtherForce, 9, 112, 4}, {kOtherForce, 10, 128, 4}, {kOtherForce, 11, 132, 4},
        {kOtherForce, 12, 136, 4}, {kOtherForce, 13, 140, 4}, {kOtherForce, 14, 144, 4}, {kOtherForce, 15, 148, 4},

        {kCulture, 4, 76, 4},     {kCulture, 5, 80, 4},     {kCulture, 6, 84, 4},     {kCulture, 7, 88, 4},
        {kCulture, 8, 92, 1},     {kCulture, 9, 93, 1},
    };
    constexpr int32_t kValue = 0x5A6B7C8D;
    for (const Case& c : cases) {
        std::vector<uint8_t> expected = Bytes(c.table, 3);
        if (c.width == 4) {
            StoreI32(expected.data() + c.offset, kValue);
        } else {
            expected[c.offset] = static_cast<uint8_t>(kValue);
        }
        EXPECT_EQ(Set(c.table, 3, c.id, kValue), 1) << Where(c.table, c.id);
        EXPECT_EQ(Bytes(c.table, 3), expected) << Where(c.table, c.id);
        EXPECT_EQ(Get(c.table, 3, c.id), c.width == 4 ? kValue : 0x8D) << Where(c.table, c.id);
    }
}

TEST_F(CatalogueFieldsTest, ReadOnlyFieldsRefuseAndReadTheirSource) {
    enum Source { kIndex, kNone, kSlot };
    struct Case {
        uint32_t table;
        uint32_t id;
        Source source;
        uint16_t slot = 0;
    };
    const Case cases[] = {
        {kCastleType, 0, kIndex}, {kCastleType, 2, kNone},
        {kOffice, 0, kIndex},     {kOffice, 2, kNone},     {kOffice, 6, kSlot, 52},
        {kCourtRank, 0, kIndex},  {kCourtRank, 2, kNone},
        {kFacility, 0, kIndex},   {kFacility, 2, kNone},   {kFacility, 15, kSlot, 88},
        {kTroopType, 0, kIndex},  {kTroopType, 2, kNone},  {kTroopType, 16, kSlot, 72},
        {kTactic, 0, kIndex},     {kTactic, 2, kNone},     {kTactic, 22, kSlot, 80},   {kTactic, 23, kSlot, 96},
        {kTechnology, 0, kIndex}, {kTechnology, 2, kNone}, {kTechnology, 34, kSlot, 216},
        {kTechnology, 35, kSlot, 184}, {kTechnology, 36, kSlot, 204},
        {kOtherForce, 0, kIndex}, {kOtherForce, 2, kIndex},
        {kCulture, 0, kIndex},    {kCulture, 2, kNone},    {kCulture, 10, kSlot, 96},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> before = Bytes(c.table, 6);
        EXPECT_EQ(Set(c.table, 6, c.id, 1), 0) << Where(c.table, c.id);
        EXPECT_EQ(Set(c.table, 6, c.id, std::u16string_view(u"x")), 0) << Where(c.table, c.id);
        EXPECT_EQ(Bytes(c.table, 6), before) << Where(c.table, c.id);
        switch (c.source) {
            case kIndex:
                EXPECT_EQ(Get(c.table, 6, c.id), 6) << Where(c.table, c.id);
                EXPECT_EQ(Text(c.table, 6, c.id), u"6") << Where(c.table, c.id);
                break;
            case kNone:
                EXPECT_EQ(Get(c.table, 6, c.id), -1) << Where(c.table, c.id);
                EXPECT_EQ(Text(c.table, 6, c.id), u"") << Where(c.table, c.id);
                break;
            case kSlot: {
                const uint32_t handle = LoadU32(Record(c.table, 6) + c.slot);
                EXPECT_NE(handle, 0u) << Where(c.table, c.id);
                EXPECT_EQ(static_cast<uint32_t>(Get(c.table, 6, c.id)), handle) << Where(c.table, c.id);
                break;
            }
        }
    }
}

TEST_F(CatalogueFieldsTest, RangesAndReferencesAcceptAndRefuse) {
    struct Case {
        uint32_t version;
        uint32_t table;
        uint32_t id;
        int32_t value;
        int answer;
        uint16_t offset;  // where an accepted value lands
    };
    const Case cases[] = {
        {kJapaneseExpansion, kCastleType, 4, 0, 1, 88},    {kJapaneseExpansion, kCastleType, 4, 3, 1, 88},
        {kJapaneseExpansion, kCastleType, 4, 4, 0, 88},    {kJapaneseExpansion, kCastleType, 4, -1, 0, 88},
        {kJapaneseExpansion, kOffice, 5, 0, 1, 48},        {kJapaneseExpansion, kOffice, 5, 25, 1, 48},
        {kJapaneseExpansion, kOffice, 5, 26, 0, 48},       {kJapaneseExpansion, kOffice, 5, -1, 0, 48},
        {kJapaneseExpansion, kCourtRank, 5, 25, 1, 56},    {kJapaneseExpansion, kCourtRank, 5, 26, 0, 56},
        {kJapaneseExpansion, kCourtRank, 5, -1, 0, 56},

        {kJapaneseExpansion, kCastleType, 7, 84, 1, 100},  {kJapaneseExpansion, kCastleType, 7, -1, 1, 100},
        {kJapaneseExpansion, kCastleType, 7, 85, 0, 100},  {kJapaneseExpansion, kCastleType, 7, -2, 0, 100},
        {kJapaneseExpansion, kFacility, 11, 84, 1, 140},   {kJapaneseExpansion, kFacility, 11, 85, 0, 140},
        {kChineseBase, kFacility, 11, 84, 1, 140},         {kChineseBase, kFacility, 11, 0xFFFF, 0, 140},
        {kJapaneseExpansion, kTechnology, 5, 84, 1, 84},   {kJapaneseExpansion, kTechnology, 5, -1, 1, 84},
        {kJapaneseExpansion, kTechnology, 5, 85, 0, 84},

        {kJapaneseExpansion, kFacility, 16, 31, 1, 144},   {kJapaneseExpansion, kFacility, 16, -1, 1, 144},
        {kChineseExpansion, kFacility, 16, 0, 1, 144},     {kJapaneseExpansion, kFacility, 16, 32, 0, 144},
        {kChineseBase, kFacility, 16, -1, 1, 144},         {kChineseBase, kFacility, 16, 0, 0, 144},
        {kJapaneseBase, kFacility, 16, 0, 0, 144},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        StoreI32(Record(c.table, 2) + c.offset, 7);
        const std::vector<uint8_t> before = Bytes(c.table, 2);
        EXPECT_EQ(Set(c.table, 2, c.id, c.value), c.answer) << Where(c.table, c.id) << " value " << c.value;
        if (c.answer == 1) {
            EXPECT_EQ(LoadI32(Record(c.table, 2) + c.offset), c.value) << Where(c.table, c.id);
            EXPECT_EQ(Get(c.table, 2, c.id), c.value) << Where(c.table, c.id);
        } else {
            EXPECT_EQ(Bytes(c.table, 2), before) << Where(c.table, c.id) << " value " << c.value;
        }
    }
}

TEST_F(CatalogueFieldsTest, UnlistedIdentifiersAnswerTheRecordIndex) {
    struct Case {
        uint32_t table;
        uint32_t firstUnlisted;
    };
    const Case cases[] = {
        {kCastleType, 8}, {kOffice, 7},      {kCourtRank, 6},  {kTroopType, 17},
        {kTactic, 24},    {kTechnology, 37}, {kOtherForce, 16}, {kCulture, 11},
    };
    for (const Case& c : cases) {
        for (uint32_t id : {c.firstUnlisted, 100u, 0xFFFFFFFFu}) {
            const std::vector<uint8_t> before = Bytes(c.table, 5);
            EXPECT_EQ(Get(c.table, 5, id), 5) << Where(c.table, id);
            EXPECT_EQ(Text(c.table, 5, id), u"5") << Where(c.table, id);
            EXPECT_EQ(Set(c.table, 5, id, 1), 0) << Where(c.table, id);
            EXPECT_EQ(Bytes(c.table, 5), before) << Where(c.table, id);
        }
        EXPECT_EQ(Text(c.table, 0, c.firstUnlisted), u"0") << Where(c.table, c.firstUnlisted);
    }
}

TEST_F(CatalogueFieldsTest, FacilityUnlistedIdentifiersReadMinusOne) {
    for (uint32_t id : {17u, 100u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Get(kFacility, 5, id), -1) << id;
        EXPECT_EQ(Text(kFacility, 5, id), u"") << id;
        EXPECT_EQ(Set(kFacility, 5, id, 1), 0) << id;
    }
}

TEST_F(CatalogueFieldsTest, ListShowsLabelsNamesAndBlanks) {
    mgr.Pool().SetSlot(TextSegment::ForceName, 2, u"北条");
    mgr.Pool().SetSlot(TextSegment::GeneralFullName, 7, u"山田太郎");
    mgr.Pool().SetSlot(TextSegment::TechnologyName, 84, u"鉄砲鍛冶");
    mgr.Pool().SetSlot(TextSegment::CultureName, 31, u"茶道");
    mgr.Pool().SetSlot(TextSegment::TacticName, 71, u"車懸");
    StoreI32(Record(kCorps, 3) + CorpsLayout::kCommander, 7);
    StoreI32(Record(kCorps, 4) + CorpsLayout::kCommander, 7);
    StoreU32(Record(kCorps, 4) + CorpsLayout::kForce, 0xFFFF);  // not in use: still named after its commander

    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint8_t width;  // 4: int32, 1: byte
        uint32_t value;
        std::u16string text;
    };
    const Case cases[] = {
        {kCastleType, 4, 88, 4, 2, u"塀"},           {kCastleType, 4, 88, 4, 4, u""},
        {kCastleType, 7, 100, 4, 84, u"鉄砲鍛冶"},    {kCastleType, 7, 100, 4, 0xFFFFFFFF, u""},
        {kCastleType, 5, 92, 4, 0xFFFF, u""},         {kCastleType, 5, 92, 4, 0xFFFFFFFF, u""},
        {kCastleType, 5, 92, 4, 65534, u"65534"},     {kCastleType, 2, 0, 4, 0, u""},
        {kOffice, 3, 40, 4, 2, u"北条"},              {kOffice, 3, 40, 4, 0xFFFF, u""},
        {kOffice, 4, 44, 4, 7, u"山田太郎"},          {kOffice, 4, 44, 4, 0xFFFFFFFF, u""},
        {kOffice, 5, 48, 4, 25, u"正一位"},           {kOffice, 5, 48, 4, 1, u""},
        {kCourtRank, 3, 48, 4, 2, u"北条"},           {kCourtRank, 4, 52, 4, 7, u"山田太郎"},
        {kCourtRank, 5, 56, 4, 2, u"従八位"},
        {kFacility, 4, 108, 4, 8, u"文化"},           {kFacility, 6, 116, 4, 3, u"大筒"},
        {kFacility, 11, 140, 4, 84, u"鉄砲鍛冶"},     {kFacility, 16, 144, 4, 31, u"茶道"},
        {kFacility, 16, 144, 4, 0xFFFFFFFF, u""},     {kFacility, 13, 148, 1, 1, u"○"},
        {kFacility, 14, 149, 1, 0, u"×"},             {kFacility, 14, 149, 1, 2, u""},
        {kTactic, 4, 112, 4, 9, u"諸勢力"},           {kTactic, 8, 127, 1, 1, u"○"},
        {kTactic, 21, 141, 1, 0, u"×"},
        {kTechnology, 4, 80, 4, 6, u"内政"},          {kTechnology, 5, 84, 4, 84, u"鉄砲鍛冶"},
        {kTechnology, 6, 88, 4, 4, u"Ｓ"},            {kTechnology, 24, 145, 1, 1, u"○"},
        {kOtherForce, 10, 128, 4, 3, u"山田太郎"},     {kOtherForce, 10, 128, 4, 4, u"山田太郎"},
        {kOtherForce, 10, 128, 4, 0xFFFFFFFF, u""},
        {kOtherForce, 11, 132, 4, 71, u"車懸"},        {kOtherForce, 15, 148, 4, 2, u"水军众"},
        {kOtherForce, 7, 16, 1, 200, u"200"},
        {kCulture, 4, 76, 4, 3, u"南蛮"},              {kCulture, 9, 93, 1, 1, u"○"},
    };
    for (const Case& c : cases) {
        uint8_t* record = Record(c.table, 5);
        if (c.width == 4) {
            StoreU32(record + c.offset, c.value);
        } else {
            record[c.offset] = static_cast<uint8_t>(c.value);
        }
        EXPECT_EQ(Text(c.table, 5, c.id), c.text) << Where(c.table, c.id) << " value " << c.value;
    }
}

namespace {

// An office or a court rank with the words and lists its holders are kept in.
struct Holders {
    uint32_t table;
    uint16_t forceWord;
    uint16_t forceList;
    uint16_t otherForceList;  // the list of the other kind, which must stay as it is
    uint16_t generalWord;
    uint32_t generalField;
    uint16_t generalOffset;
};

void PrintTo(const Holders& h, std::ostream* os) { *os << kTables[h.table].name; }

class HolderTest : public CatalogueFieldsTest, public ::testing::WithParamInterface<Holders> {};

}  // namespace

TEST_P(HolderTest, HoldingForceMovesTheRecordBetweenForceLists) {
    const Holders& h = GetParam();
    StoreI32(Record(h.table, 3) + h.forceWord, 1);
    ForceList(1, h.forceList).PushBack(3);
    StoreU32(Record(h.table, 1) + h.forceWord, 0xFFFF);

    EXPECT_EQ(Set(h.table, 3, 3, 2), 1);
    EXPECT_EQ(ForceList(1, h.forceList).Values(), Values{});
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{3});
    EXPECT_EQ(Get(h.table, 3, 3), 2);

    EXPECT_EQ(Set(h.table, 1, 3, 2), 1);  // from a holder beyond the forces: only inserted
    EXPECT_EQ(Set(h.table, 1, 3, 2), 1);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), (Values{1, 3}));

    EXPECT_EQ(Set(h.table, 3, 3, -1), 1);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{1});
    EXPECT_EQ(LoadU32(Record(h.table, 3) + h.forceWord), 0xFFFFFFFFu);

    for (int32_t refused : {66, -2, 0xFFFF}) EXPECT_EQ(Set(h.table, 1, 3, refused), 0) << refused;
    EXPECT_EQ(Get(h.table, 1, 3), 2);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{1});

    EXPECT_EQ(Set(h.table, 1, 3, 65), 1);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{});
    EXPECT_EQ(ForceList(65, h.forceList).Values(), Values{1});
    for (uint32_t force : {1u, 2u, 65u}) EXPECT_TRUE(ForceList(force, h.otherForceList).Empty()) << force;
}

// The general's own field goes through the general's setter.
TEST_P(HolderTest, HoldingGeneralKeepsTheGeneralsFieldInStep) {
    const Holders& h = GetParam();
    for (uint32_t g : {7u, 9u, 11u, 2369u, 2599u}) StoreI32(Record(kGeneral, g) + h.generalOffset, -1);
    StoreI32(Record(h.table, 3) + h.generalWord, -1);
    StoreI32(Record(h.table, 4) + h.generalWord, -1);
    auto field = [&](uint32_t g) { return Get(kGeneral, g, h.generalField); };

    EXPECT_EQ(Set(h.table, 3, 4, 7), 1);
    EXPECT_EQ(field(7), 3);
    EXPECT_EQ(Get(h.table, 3, 4), 7);
    EXPECT_EQ(Set(h.table, 3, 4, 7), 1);  // the same holder again keeps it
    EXPECT_EQ(field(7), 3);

    EXPECT_EQ(Set(h.table, 3, 4, 9), 1);
    EXPECT_EQ(field(7), -1);
    EXPECT_EQ(field(9), 3);

    // General 9 moves on to record 4: record 3 still names him, and is given away without touching him.
    EXPECT_EQ(Set(h.table, 4, 4, 9), 1);
    EXPECT_EQ(field(9), 4);
    EXPECT_EQ(Get(h.table, 3, 4), 9);
    EXPECT_EQ(Set(h.table, 3, 4, 11), 1);
    EXPECT_EQ(field(9), 4);
    EXPECT_EQ(field(11), 3);

    EXPECT_EQ(Set(h.table, 3, 4, -1), 1);
    EXPECT_EQ(field(11), -1);
    EXPECT_EQ(LoadU32(Record(h.table, 3) + h.generalWord), 0xFFFFFFFFu);

    for (int32_t refused : {2600, -2, 0xFFFF}) {
        EXPECT_EQ(Set(h.table, 3, 4, refused), 0) << refused;
        EXPECT_EQ(Get(h.table, 3, 4), -1) << refused;
    }
    EXPECT_EQ(Set(h.table, 3, 4, 2599), 1);
    EXPECT_EQ(field(2599), 3);

    mgr.SetVersion(kChineseBase);
    EXPECT_EQ(Set(h.table, 3, 4, 2370), 0);
    EXPECT_EQ(Get(h.table, 3, 4), 2599);
    EXPECT_EQ(Set(h.table, 3, 4, 2369), 1);  // 2599 is beyond the base edition's generals: left as it is
    EXPECT_EQ(field(2369), 3);
    mgr.SetVersion(kJapaneseExpansion);
    EXPECT_EQ(field(2599), 3);
}

TEST_P(HolderTest, HolderRulesTakeOnlyNumbers) {
    const Holders& h = GetParam();
    for (uint32_t id : {3u, 4u}) {
        const std::vector<uint8_t> before = Bytes(h.table, 3);
        EXPECT_EQ(Set(h.table, 3, id, std::u16string_view(u"2")), 0) << id;
        EXPECT_EQ(Set(h.table, 3, id, Bytes12{}), 0) << id;
        EXPECT_EQ(Bytes(h.table, 3), before) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(OfficesAndCourtRanks, HolderTest,
                         ::testing::Values(Holders{kOffice, 40, 164, 176, 44, 11, 320},
                                           Holders{kCourtRank, 48, 176, 164, 52, 10, 316}),
                         [](const auto& info) { return std::string(kTables[info.param.table].name); });

namespace {

struct TextField {
    uint32_t table;
    uint32_t id;
    uint16_t offset;
    uint16_t width;
    TextSegment segment;
};

constexpr TextField kTextFields[] = {
    {kCastleType, 1, 4, 11, TextSegment::CastleTypeName},
    {kCastleType, 3, 36, 49, TextSegment::CastleTypeDescription},
    {kOffice, 1, 4, 13, TextSegment::OfficeName},
    {kCourtRank, 1, 4, 15, TextSegment::CourtRankName},
    {kFacility, 1, 4, 15, TextSegment::FacilityName},
    {kFacility, 3, 46, 39, TextSegment::FacilityDescription},
    {kTroopType, 1, 4, 11, TextSegment::TroopTypeName},
    {kTroopType, 3, 34, 37, TextSegment::TroopTypeDescription},
    {kTactic, 1, 4, 11, TextSegment::TacticName},
    {kTactic, 3, 36, 43, TextSegment::TacticDescription},
    {kTechnology, 1, 4, 11, TextSegment::TechnologyName},
    {kTechnology, 3, 36, 41, TextSegment::TechnologyDescription},
    {kOtherForce, 1, 28, 11, TextSegment::OtherForceName},
    {kOtherForce, 3, 66, 41, TextSegment::OtherForceDescription},
    {kCulture, 1, 4, 9, TextSegment::CultureName},
    {kCulture, 3, 32, 41, TextSegment::CultureDescription},
};

// n characters of a name in ASCII (one byte each) or in kanji (two bytes each in both game encodings).
std::u16string Ascii(size_t n) {
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char16_t>(u'a' + i % 26);
    return s;
}
std::u16string Kanji(size_t n) {
    constexpr std::u16string_view kChars = u"山田川本中大";
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s += kChars[i % kChars.size()];
    return s;
}

class CatalogueTextTest : public CatalogueFieldsTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        textenc::CodeTableSet::Shared().SetTableDirectory(textenc::ExecutableDirectory());
        mgr.SetVersion(GetParam());
    }

    std::u16string PoolSlot(TextSegment segment, uint32_t index) { return mgr.Pool().Slot(segment, index); }
};

}  // namespace

TEST_P(CatalogueTextTest, TextsAtTheByteLimitAndOneByteOver) {
    constexpr uint32_t kIndex = 4;
    for (const TextField& f : kTextFields) {
        const std::string where = Where(f.table, f.id) + " language " + std::to_string(mgr.GameLanguage());
        const size_t room = f.width - 1u;  // bytes of text beside the terminator
        struct Step {
            std::u16string text;
            size_t bytes;  // encoded, without the terminator
        };
        const Step steps[] = {
            {Ascii(room), room}, {Ascii(room + 1), room + 1}, {Kanji(room / 2), room},
            {Kanji(room / 2) + u"A", room + 1}, {u"Z", 1},
        };
        std::u16string shown;
        for (const Step& s : steps) {
            const std::string step = where + " text of " + std::to_string(s.bytes) + " bytes";
            std::vector<uint8_t> expected = Bytes(f.table, kIndex);
            mgr.Pool().SetSlot(f.segment, kIndex, u"stale");
            EXPECT_EQ(Set(f.table, kIndex, f.id, std::u16string_view(s.text)), 1) << step;
            const std::vector<uint8_t> after = Bytes(f.table, kIndex);
            if (s.bytes <= room) {
                shown = s.text;
                const auto field = after.begin() + f.offset;
                EXPECT_EQ(std::find(field, field + f.width, 0) - field, static_cast<ptrdiff_t>(s.bytes)) << step;
                std::copy(field, field + s.bytes + 1, expected.begin() + f.offset);
            }
            EXPECT_EQ(after, expected) << step;
            EXPECT_EQ(PoolSlot(f.segment, kIndex), shown) << step;
            EXPECT_EQ(Text(f.table, kIndex, f.id), shown) << step;
        }
        EXPECT_EQ(Set(f.table, kIndex, f.id, 5), 0) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CatalogueTextTest, ::testing::Values(kJapaneseExpansion, kChineseExpansion));
