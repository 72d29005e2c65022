#include <gtest/gtest.h>

#include <cstring>

#include "database/GameDataMgr.h"
#include "textenc/CodeTableSet.h"
#include "platform/DataPaths.h"

using namespace tavrin;

namespace {

class ScenarioFieldsTest : public ::testing::Test {
protected:
    ScenarioFieldsTest() {
        mgr.SetVersion(7);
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
    const IndexList& CorpsListOf(uint32_t force) { return *mgr.Database().ListAt(Record(kForce, force) + 68); }

    CGameDataMgr mgr;
};

using Values = std::vector<uint32_t>;

}  // namespace

TEST_F(ScenarioFieldsTest, NumberRulesAcceptAndRefuse) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int32_t value;
        int answer;
        uint32_t offset;  // where an accepted value lands
    };
    const Case cases[] = {
        {kForce, 3, 1639, 1, 188},  {kForce, 3, -1, 1, 188},   {kForce, 3, 1640, 0, 188},
        {kForce, 3, -2, 0, 188},    {kForce, 4, 2, 1, 192},    {kForce, 4, 3, 0, 192},
        {kForce, 4, -1, 0, 192},    {kForce, 5, 77, 1, 196},   {kForce, 14, 12, 1, 284},
        {kForce, 9, 3, 0, 232},     {kForce, 13, 3, 0, 248},   {kForce, 0, 3, 0, 0},
        {kForce, 38, 3, 0, 0},      {kCorps, 9, 5000, 1, 72},  {kCorps, 3, 42, 1, 4},
        {kCorps, 5, 1, 0, 16},      {kCorps, 11, 1, 0, 80},    {kGlobalInfo, 4, 9, 1, 548},
        {kGlobalInfo, 12, 30, 1, 580}, {kGlobalInfo, 3, 1, 0, 544}, {kGlobalInfo, 13, 1, 0, 584},
    };
    for (const Case& c : cases) {
        const uint32_t index = c.table == kGlobalInfo ? 0 : 2;
        uint8_t* record = Record(c.table, index);
        std::vector<uint8_t> before(record, record + kTables[c.table].imageRecordSize);
        EXPECT_EQ(Set(c.table, index, c.id, c.value), c.answer) << "table " << c.table << " id " << c.id;
        if (c.answer == 1) {
            EXPECT_EQ(LoadI32(record + c.offset), c.value) << "table " << c.table << " id " << c.id;
            EXPECT_EQ(Get(c.table, index, c.id), c.value);
        } else {
            EXPECT_TRUE(std::equal(before.begin(), before.end(), record)) << "table " << c.table << " id " << c.id;
        }
    }
}

TEST_F(ScenarioFieldsTest, ByteFieldStoresOnlyItsLowByte) {
    uint8_t* force = Record(kForce, 1);
    StoreU32(force + 348, 0xAABBCCDD);
    EXPECT_EQ(Set(kForce, 1, 27, 0x1234), 1);
    EXPECT_EQ(LoadU32(force + 348), 0xAABBCC34u);
    EXPECT_EQ(Get(kForce, 1, 27), 0x34);
}

TEST_F(ScenarioFieldsTest, UnlistedIdentifiersReadMinusOneAndShowBlank) {
    for (uint32_t table : {kGlobalInfo, kForce, kCorps}) {
        for (uint32_t id : {99u, 166u, 199u, 266u, 1000u}) {
            EXPECT_EQ(Get(table, 0, id), -1) << table << "/" << id;
            EXPECT_EQ(Text(table, 0, id), u"");
            EXPECT_EQ(Set(table, 0, id, 1), 0);
        }
    }
    EXPECT_EQ(Get(kForce, 4, 0), 4);
    EXPECT_EQ(Get(kGlobalInfo, 0, 0), -1);
}

TEST_F(ScenarioFieldsTest, OutOfRangeTablesAndIndicesAnswerNothing) {
    const char16_t* text = u"untouched";
    EXPECT_EQ(mgr.GetFieldText(kBaseName, 0, 1, nullptr, text), 0);
    EXPECT_EQ(mgr.GetFieldText(22, 0, 1, nullptr, text), 0);
    EXPECT_EQ(mgr.GetFieldText(kForce, 66, 0, nullptr, text), 0);
    EXPECT_EQ(std::u16string(text), u"untouched");
    EXPECT_EQ(Get(kBaseName, 0, 1), 0);
    EXPECT_EQ(Get(kCorps, 100, 0), 0);
    EXPECT_EQ(Set(kCorps, 100, 9, 1), 0);
    EXPECT_EQ(Set(22, 0, 0, 1), 0);
}

TEST_F(ScenarioFieldsTest, SentinelsShowBlankAndLabelsShowNames) {
    mgr.Pool().SetSlot(TextSegment::GeneralFullName, 7, u"山田太郎");
    uint8_t* force = Record(kForce, 3);
    StoreU32(force + 188, 7);
    StoreU32(force + 196, 0xFFFF);
    StoreU32(force + 200, 0xFFFFFFFF);
    StoreU32(force + 192, 1);
    EXPECT_EQ(Text(kForce, 3, 3), u"山田太郎");
    EXPECT_EQ(Text(kForce, 3, 5), u"");
    EXPECT_EQ(Text(kForce, 3, 6), u"");
    EXPECT_EQ(Text(kForce, 3, 4), u"大大名");
    StoreU32(force + 192, 3);
    EXPECT_EQ(Text(kForce, 3, 4), u"");
    EXPECT_EQ(Text(kForce, 3, 0), u"3");
}

TEST_F(ScenarioFieldsTest, RelationsAreWrittenOnBothSides) {
    struct Case {
        uint32_t first;  // 100 alliances, 200 truces
    };
    for (const Case& c : {Case{100}, Case{200}}) {
        EXPECT_EQ(Get(kForce, 2, c.first + 7), -1);
        EXPECT_EQ(Set(kForce, 2, c.first + 7, 12), 1);
        EXPECT_EQ(Get(kForce, 2, c.first + 7), 12);
        EXPECT_EQ(Get(kForce, 7, c.first + 2), 12);
        EXPECT_EQ(Set(kForce, 7, c.first + 2, 30), 1);
        EXPECT_EQ(Get(kForce, 2, c.first + 7), 30);
        EXPECT_EQ(Set(kForce, 2, c.first + 7, -1), 1);
        EXPECT_EQ(Get(kForce, 2, c.first + 7), -1);
        EXPECT_EQ(Get(kForce, 7, c.first + 2), -1);
        EXPECT_EQ(Set(kForce, 5, c.first + 5, 3), 0);
        EXPECT_EQ(Get(kForce, 5, c.first + 5), -1);
        EXPECT_EQ(Set(kForce, 0, c.first + 65, 4), 1);
        EXPECT_EQ(Get(kForce, 65, c.first + 0), 4);
    }
    EXPECT_EQ(Get(kForce, 2, 107), -1);
    Set(kForce, 2, 107, 9);
    EXPECT_EQ(Get(kForce, 2, 207), -1);  // alliances and truces are separate maps
}

TEST_F(ScenarioFieldsTest, MovingACorpsKeepsBothForcesListsRight) {
    uint8_t* corps = Record(kCorps, 4);
    StoreI32(corps + 8, 1);
    mgr.Database().ListAt(Record(kForce, 1) + 68)->PushBack(4);

    EXPECT_EQ(Set(kCorps, 4, 4, 3), 1);
    EXPECT_EQ(CorpsListOf(1).Values(), Values{});
    EXPECT_EQ(CorpsListOf(3).Values(), Values{4});
    EXPECT_EQ(LoadI32(corps + 8), 3);

    EXPECT_EQ(Set(kCorps, 4, 4, -1), 1);
    EXPECT_EQ(CorpsListOf(3).Values(), Values{});
    EXPECT_EQ(LoadU32(corps + 8), 0xFFFFFFFFu);
    EXPECT_TRUE(mgr.IsRecordValid(kCorps, 4));

    EXPECT_EQ(Set(kCorps, 4, 4, 66), 0);
    EXPECT_EQ(Set(kCorps, 4, 4, -2), 0);
    EXPECT_EQ(LoadU32(corps + 8), 0xFFFFFFFFu);
}

TEST_F(ScenarioFieldsTest, MovingFromAnOutOfRangeForceOnlyInserts) {
    uint8_t* corps = Record(kCorps, 9);
    StoreU32(corps + 8, 0xFFFF);
    EXPECT_EQ(Set(kCorps, 9, 4, 0), 1);
    EXPECT_EQ(CorpsListOf(0).Values(), Values{9});
}

TEST_F(ScenarioFieldsTest, DatesCopyTwelveBytesAndTheStartDateReachesTheHeader) {
    const Bytes12 date = {0x2F, 0x06, 0, 0, 7, 0, 0, 0, 21, 0, 0, 0};
    EXPECT_EQ(Set(kGlobalInfo, 0, 29, date), 1);
    const uint8_t* global = Record(kGlobalInfo, 0);
    EXPECT_EQ(std::memcmp(global + 512, date.data(), 12), 0);
    const uint8_t* header = mgr.Database().Member(DbMember::ScenarioHeader);
    EXPECT_EQ(header[554], 0x2F);
    EXPECT_EQ(header[555], 0x06);
    EXPECT_EQ(header[559], 7);
    EXPECT_EQ(Set(kGlobalInfo, 0, 29, 5), 0);  // a date needs 12 bytes

    EXPECT_EQ(Set(kForce, 3, 24, date), 1);
    EXPECT_EQ(std::memcmp(Record(kForce, 3) + 252, date.data(), 12), 0);
    const int32_t reference = Get(kForce, 3, 24);
    EXPECT_EQ(mgr.Database().Bytes() + reference, Record(kForce, 3) + 252);
}

TEST_F(ScenarioFieldsTest, ScenarioNumberLowByteReachesTheHeader) {
    EXPECT_EQ(Set(kGlobalInfo, 0, 8, 0x1FF), 1);
    EXPECT_EQ(Get(kGlobalInfo, 0, 8), 0x1FF);
    EXPECT_EQ(mgr.Database().Member(DbMember::ScenarioHeader)[560], 0xFF);
}

TEST_F(ScenarioFieldsTest, ContainerFieldsAnswerTheirHandles) {
    const uint8_t* force = Record(kForce, 0);
    EXPECT_EQ(static_cast<uint32_t>(Get(kForce, 0, 19)), LoadU32(force + 68));
    EXPECT_NE(mgr.Database().Containers().As<IndexList>(Get(kForce, 0, 19)), nullptr);
    EXPECT_EQ(Set(kForce, 0, 19, 1), 0);
}

class ScenarioTextTest : public ScenarioFieldsTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        textenc::CodeTableSet::Shared().SetTableDirectory(platform::ExecutableDirectory());
        mgr.SetVersion(GetParam());
    }
};

TEST_P(ScenarioTextTest, ForceNameAtTheLimitAndOneByteOver) {
    EXPECT_EQ(Set(kForce, 2, 1, std::u16string_view(u"山田川本中大")), 1);  // 12 bytes and the terminator
    EXPECT_EQ(Text(kForce, 2, 1), u"山田川本中大");
    EXPECT_EQ(Set(kForce, 2, 1, std::u16string_view(u"山田川本中大山")), 1);  // 14 bytes: does not fit
    EXPECT_EQ(Text(kForce, 2, 1), u"山田川本中大");
    EXPECT_EQ(Set(kForce, 2, 1, std::u16string_view(u"ABCDEFGHIJKL")), 1);
    EXPECT_EQ(Text(kForce, 2, 1), u"ABCDEFGHIJKL");
    EXPECT_EQ(Set(kForce, 2, 1, 5), 0);
}

TEST_P(ScenarioTextTest, ScenarioNameAndDescriptionReachTheHeader) {
    const std::u16string name = u"山田川本中大山田川本中";  // 22 bytes
    EXPECT_EQ(Set(kGlobalInfo, 0, 1, std::u16string_view(name)), 1);
    EXPECT_EQ(Text(kGlobalInfo, 0, 1), name);
    const uint8_t* header = mgr.Database().Member(DbMember::ScenarioHeader);
    EXPECT_EQ(std::memcmp(header + 449, Record(kGlobalInfo, 0) + 4, 23), 0);

    EXPECT_EQ(Set(kGlobalInfo, 0, 1, std::u16string_view(name + u"大")), 1);
    EXPECT_EQ(Text(kGlobalInfo, 0, 1), name);

    const std::u16string description(424, u'x');
    EXPECT_EQ(Set(kGlobalInfo, 0, 2, std::u16string_view(description)), 1);
    EXPECT_EQ(Text(kGlobalInfo, 0, 2), description);
    EXPECT_EQ(header[24], 'x');
    EXPECT_EQ(header[447], 'x');
    EXPECT_EQ(header[448], 0);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScenarioTextTest, ::testing::Values(7u, 8u));
