/*
 * Sets and reads single fields of the global, force and corps records through their identifiers,
 * then checks the answer, the bytes in the image and whatever else the write must keep in step.
 * Most tests first put a state straight into a record with Store calls, then go through Set, Get
 * and Text, and compare both views of the same word. Some writes reach further than their own
 * field: a relation is seen from both forces, a corps moves between force lists, and scenario
 * texts, dates and numbers are mirrored in the header. Text tests run once per version because
 * they need a version and the code tables set up first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"
#include "support/FieldFixture.h"
#include "textenc/CodeTableSet.h"
#include "platform/DataPaths.h"

using namespace tavrin;

namespace {

using GI = GlobalInfoLayout;
using GIF = GlobalInfoField;
using H = ScenarioHeaderLayout;
using F = ForceLayout;
using FF = ForceField;
using C = CorpsLayout;
using CF = CorpsField;

class ScenarioFieldsTest : public test::FieldFixture {
protected:
    // Clears the name pool before every test, so a name that a test expects has to come from a
    // slot it filled itself, as slot 7 does for the Daimyo field.
    ScenarioFieldsTest() { mgr.Pool().Clear(); }

    // Goes through the list handle in the force record, so it shows the list as it stands after
    // the latest Set.
    const IndexList& CorpsListOf(uint32_t force) { return List(kForce, force, F::kCorpsList); }
};

using Values = std::vector<uint32_t>;

}  // namespace

// Each row is one Set with a number. The answer is 1 when the value is taken and 0 when it is
// refused, and a refusal must leave the whole record as it was.
TEST_F(ScenarioFieldsTest, NumberRulesAcceptAndRefuse) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int32_t value;
        int answer;
        uint32_t offset;  // where an accepted value lands
    };
    // Rows sit on both sides of each limit: Daimyo takes -1 to 1639, so 1640 and -2 fail; Grade
    // takes 0 to 2, with no -1 for "none". Other rows use fields that refuse a number whatever its
    // value, where the offset plays no part.
    const Case cases[] = {
        {kForce, FF::Daimyo, 1639, 1, F::kDaimyo},
        {kForce, FF::Daimyo, -1, 1, F::kDaimyo},
        {kForce, FF::Daimyo, 1640, 0, F::kDaimyo},
        {kForce, FF::Daimyo, -2, 0, F::kDaimyo},
        {kForce, FF::Grade, 2, 1, F::kGrade},
        {kForce, FF::Grade, 3, 0, F::kGrade},
        {kForce, FF::Grade, -1, 0, F::kGrade},
        {kForce, FF::Crest, 77, 1, F::kCrest},
        {kForce, FF::HomeBase, 12, 1, F::kHomeBase},
        {kForce, FF::LpD8Force, 3, 0, F::kLpD8Force},
        {kForce, FF::RequestPeriod, 3, 0, F::kRequestPeriod},
        {kForce, FF::Index, 3, 0, 0},
        {kForce, FF::Cultures + 1, 3, 0, 0},
        {kCorps, CF::Money, 5000, 1, C::kMoney},
        {kCorps, CF::Commander, 42, 1, C::kCommander},
        {kCorps, CF::AttackPolicy, 1, 0, C::kAttackPolicy},
        {kCorps, CF::FirstDateWord, 1, 0, C::DateWord(0)},
        {kGlobalInfo, GIF::EncirclementTarget, 9, 1, GI::kEncirclementTarget},
        {kGlobalInfo, GIF::EncirclementPeriod, 30, 1, GI::kEncirclementPeriod},
        {kGlobalInfo, GIF::Lp204, 1, 0, GI::kLp204},
        {kGlobalInfo, GIF::Lp22C, 1, 0, GI::kLp22C},
    };
    for (const Case& c : cases) {
        // The global table is used at index 0 only; forces and corps use 2, so an edit that
        // ignored the index and wrote to record 0 would show.
        const uint32_t index = c.table == kGlobalInfo ? 0 : 2;
        uint8_t* record = Record(c.table, index);
        // Copies the full record, not just the one word, so a refused Set that touched a
        // neighbouring field is caught too.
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

// Set keeps 0x34 of 0x1234 and leaves the three upper bytes 0xAABBCC alone; Get must answer the
// byte, not the whole word.
TEST_F(ScenarioFieldsTest, ByteFieldStoresOnlyItsLowByte) {
    uint8_t* force = Record(kForce, 1);
    StoreU32(force + F::kLp124, 0xAABBCCDD);
    EXPECT_EQ(Set(kForce, 1, FF::Lp124, 0x1234), 1);
    EXPECT_EQ(LoadU32(force + F::kLp124), 0xAABBCC34u);
    EXPECT_EQ(Get(kForce, 1, FF::Lp124), 0x34);
}

// An unknown identifier on a valid record reads -1, unlike a bad table or index, which reads 0.
// Callers can tell the two apart only by that value.
TEST_F(ScenarioFieldsTest, UnlistedIdentifiersReadMinusOneAndShowBlank) {
    for (uint32_t table : {kGlobalInfo, kForce, kCorps}) {
        for (uint32_t id : {99u, 166u, 199u, 266u, 1000u}) {
            EXPECT_EQ(Get(table, 0, id), -1) << table << "/" << id;
            EXPECT_EQ(Text(table, 0, id), u"");
            EXPECT_EQ(Set(table, 0, id, 1), 0);
        }
    }
    EXPECT_EQ(Get(kForce, 4, FF::Index), 4);
    // Identifier 0 has no index meaning for the global record, so it answers -1 where a force's
    // Index field answers the record's own number.
    EXPECT_EQ(Get(kGlobalInfo, 0, 0), -1);
}

TEST_F(ScenarioFieldsTest, OutOfRangeTablesAndIndicesAnswerNothing) {
    // GetFieldText must leave the caller's pointer alone when it answers 0; the text is compared
    // after all three failing calls.
    const char16_t* text = u"untouched";
    EXPECT_EQ(mgr.GetFieldText(kBaseName, 0, 1, nullptr, text), 0);
    EXPECT_EQ(mgr.GetFieldText(22, 0, 1, nullptr, text), 0);
    // 66 is the first index past the last force, as 100 is for corps below.
    EXPECT_EQ(mgr.GetFieldText(kForce, 66, ForceField::Index, nullptr, text), 0);
    EXPECT_EQ(std::u16string(text), u"untouched");
    EXPECT_EQ(Get(kBaseName, 0, 1), 0);
    EXPECT_EQ(Get(kCorps, 100, CorpsField::Index), 0);
    EXPECT_EQ(Set(kCorps, 100, CF::Money, 1), 0);
    EXPECT_EQ(Set(22, 0, 0, 1), 0);
}

TEST_F(ScenarioFieldsTest, SentinelsShowBlankAndLabelsShowNames) {
    mgr.Pool().SetSlot(TextSegment::GeneralFullName, 7, u"山田太郎");
    uint8_t* force = Record(kForce, 3);
    StoreU32(force + F::kDaimyo, 7);
    // Both 0xFFFF and 0xFFFFFFFF count as "none" for display, so each is tried on a field of its
    // own.
    StoreU32(force + F::kCrest, 0xFFFF);
    StoreU32(force + F::kFlag, 0xFFFFFFFF);
    StoreU32(force + F::kGrade, 1);
    EXPECT_EQ(Text(kForce, 3, FF::Daimyo), u"山田太郎");
    EXPECT_EQ(Text(kForce, 3, FF::Crest), u"");
    EXPECT_EQ(Text(kForce, 3, FF::Flag), u"");
    EXPECT_EQ(Text(kForce, 3, FF::Grade), u"大大名");
    // Grade 3 is past the last label. Set would refuse it, so it is stored directly to show that
    // reading copes with it as well.
    StoreU32(force + F::kGrade, 3);
    EXPECT_EQ(Text(kForce, 3, FF::Grade), u"");
    EXPECT_EQ(Text(kForce, 3, FF::Index), u"3");
}

// The identifier carries the partner: first + 7 on force 2 and first + 2 on force 7 name the same
// relation. Writing either side must change what both read, and -1 removes it.
TEST_F(ScenarioFieldsTest, RelationsAreWrittenOnBothSides) {
    struct Case {
        uint32_t first;
    };
    for (const Case& c : {Case{FF::FirstAlliance}, Case{FF::FirstTruce}}) {
        EXPECT_EQ(Get(kForce, 2, c.first + 7), -1);
        EXPECT_EQ(Set(kForce, 2, c.first + 7, 12), 1);
        EXPECT_EQ(Get(kForce, 2, c.first + 7), 12);
        EXPECT_EQ(Get(kForce, 7, c.first + 2), 12);
        EXPECT_EQ(Set(kForce, 7, c.first + 2, 30), 1);
        EXPECT_EQ(Get(kForce, 2, c.first + 7), 30);
        EXPECT_EQ(Set(kForce, 2, c.first + 7, -1), 1);
        EXPECT_EQ(Get(kForce, 2, c.first + 7), -1);
        EXPECT_EQ(Get(kForce, 7, c.first + 2), -1);
        // A force has no relation with itself, so the write is refused and the field still reads
        // -1.
        EXPECT_EQ(Set(kForce, 5, c.first + 5, 3), 0);
        EXPECT_EQ(Get(kForce, 5, c.first + 5), -1);
        // Forces 0 and 65 are the two ends of the range, which checks the first and last partner
        // identifiers.
        EXPECT_EQ(Set(kForce, 0, c.first + 65, 4), 1);
        EXPECT_EQ(Get(kForce, 65, c.first + 0), 4);
    }
    EXPECT_EQ(Get(kForce, 2, FF::FirstAlliance + 7), -1);
    Set(kForce, 2, FF::FirstAlliance + 7, 9);
    EXPECT_EQ(Get(kForce, 2, FF::FirstTruce + 7), -1);  // alliances and truces are separate maps
}

TEST_F(ScenarioFieldsTest, MovingACorpsKeepsBothForcesListsRight) {
    // The corps word and the force's list state the same fact twice. Both are set up by hand here,
    // so that Set has an old entry to take out of force 1.
    uint8_t* corps = Record(kCorps, 4);
    StoreI32(corps + C::kForce, 1);
    mgr.Database().ListAt(Record(kForce, 1) + F::kCorpsList)->PushBack(4);

    EXPECT_EQ(Set(kCorps, 4, CF::Force, 3), 1);
    EXPECT_EQ(CorpsListOf(1).Values(), Values{});
    EXPECT_EQ(CorpsListOf(3).Values(), Values{4});
    EXPECT_EQ(LoadI32(corps + C::kForce), 3);

    EXPECT_EQ(Set(kCorps, 4, CF::Force, -1), 1);
    EXPECT_EQ(CorpsListOf(3).Values(), Values{});
    EXPECT_EQ(LoadU32(corps + C::kForce), 0xFFFFFFFFu);
    // Leaving a force does not free the corps: the word becomes 0xFFFFFFFF, while a free corps is
    // marked by 0xFFFF.
    EXPECT_TRUE(mgr.IsRecordValid(kCorps, 4));

    EXPECT_EQ(Set(kCorps, 4, CF::Force, 66), 0);
    EXPECT_EQ(Set(kCorps, 4, CF::Force, -2), 0);
    EXPECT_EQ(LoadU32(corps + C::kForce), 0xFFFFFFFFu);
}

TEST_F(ScenarioFieldsTest, MovingFromAnOutOfRangeForceOnlyInserts) {
    uint8_t* corps = Record(kCorps, 9);
    // 0xFFFF names no force, so there is no old list to remove from; Set must skip that step and
    // still insert into force 0.
    StoreU32(corps + C::kForce, 0xFFFF);
    EXPECT_EQ(Set(kCorps, 9, CF::Force, 0), 1);
    EXPECT_EQ(CorpsListOf(0).Values(), Values{9});
}

TEST_F(ScenarioFieldsTest, DatesCopyTwelveBytesAndTheStartDateReachesTheHeader) {
    // Three little-endian 32-bit words: 0x062F is 1583, then 7 and 21. The header keeps the year
    // in two bytes and the month in one.
    const Bytes12 date = {0x2F, 0x06, 0, 0, 7, 0, 0, 0, 21, 0, 0, 0};
    EXPECT_EQ(Set(kGlobalInfo, 0, GIF::StartDate, date), 1);
    const uint8_t* global = Record(kGlobalInfo, 0);
    EXPECT_EQ(std::memcmp(global + GI::kStartDate, date.data(), 12), 0);
    const uint8_t* header = mgr.Database().Member(DbMember::ScenarioHeader);
    EXPECT_EQ(header[H::kStartYear], 0x2F);
    EXPECT_EQ(header[H::kStartYear + 1], 0x06);
    EXPECT_EQ(header[H::kStartMonth], 7);
    EXPECT_EQ(Set(kGlobalInfo, 0, GIF::StartDate, 5), 0);  // a date needs 12 bytes

    EXPECT_EQ(Set(kForce, 3, FF::LpEC, date), 1);
    EXPECT_EQ(std::memcmp(Record(kForce, 3) + F::kLpEC, date.data(), 12), 0);
    // For a date field Get answers where the date lies, as a byte offset from the start of the
    // image, and not a value.
    const int32_t reference = Get(kForce, 3, FF::LpEC);
    EXPECT_EQ(mgr.Database().Bytes() + reference, Record(kForce, 3) + F::kLpEC);
}

TEST_F(ScenarioFieldsTest, ScenarioNumberLowByteReachesTheHeader) {
    // The record keeps all of 0x1FF, while the header has one byte for it and ends up with 0xFF.
    EXPECT_EQ(Set(kGlobalInfo, 0, GIF::ScenarioNumber, 0x1FF), 1);
    EXPECT_EQ(Get(kGlobalInfo, 0, GIF::ScenarioNumber), 0x1FF);
    EXPECT_EQ(mgr.Database().Member(DbMember::ScenarioHeader)[H::kScenarioNumber], 0xFF);
}

TEST_F(ScenarioFieldsTest, ContainerFieldsAnswerTheirHandles) {
    const uint8_t* force = Record(kForce, 0);
    EXPECT_EQ(static_cast<uint32_t>(Get(kForce, 0, FF::CorpsList)), LoadU32(force + F::kCorpsList));
    // The number read is a handle that must resolve to a live IndexList. Setting it is refused,
    // since another number would cut the record off from its list.
    EXPECT_NE(mgr.Database().Containers().As<IndexList>(Get(kForce, 0, FF::CorpsList)), nullptr);
    EXPECT_EQ(Set(kForce, 0, FF::CorpsList, 1), 0);
}

class ScenarioTextTest : public ScenarioFieldsTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        // Text is stored as encoded bytes, so the tables are looked for beside the executable
        // before the version under test is chosen.
        textenc::CodeTableSet::Shared().SetTableDirectory(platform::ExecutableDirectory());
        mgr.SetVersion(GetParam());
    }
};

TEST_P(ScenarioTextTest, ForceNameAtTheLimitAndOneByteOver) {
    EXPECT_EQ(Set(kForce, 2, FF::Name, std::u16string_view(u"山田川本中大")), 1);  // 12 bytes and the terminator
    EXPECT_EQ(Text(kForce, 2, FF::Name), u"山田川本中大");
    // A text that is too long still answers 1, yet the old name stays in place and nothing is cut
    // to fit. Only reading back shows that it was not stored.
    EXPECT_EQ(Set(kForce, 2, FF::Name, std::u16string_view(u"山田川本中大山")), 1);  // 14 bytes: does not fit
    EXPECT_EQ(Text(kForce, 2, FF::Name), u"山田川本中大");
    EXPECT_EQ(Set(kForce, 2, FF::Name, std::u16string_view(u"ABCDEFGHIJKL")), 1);
    EXPECT_EQ(Text(kForce, 2, FF::Name), u"ABCDEFGHIJKL");
    EXPECT_EQ(Set(kForce, 2, FF::Name, 5), 0);
}

TEST_P(ScenarioTextTest, ScenarioNameAndDescriptionReachTheHeader) {
    const std::u16string name = u"山田川本中大山田川本中";  // 22 bytes
    EXPECT_EQ(Set(kGlobalInfo, 0, GIF::Name, std::u16string_view(name)), 1);
    EXPECT_EQ(Text(kGlobalInfo, 0, GIF::Name), name);
    const uint8_t* header = mgr.Database().Member(DbMember::ScenarioHeader);
    // Compares the whole field, including the bytes after the terminator, so the header has to be
    // an exact copy.
    EXPECT_EQ(std::memcmp(header + H::kName, Record(kGlobalInfo, 0) + GI::kName, GI::kNameBytes), 0);

    EXPECT_EQ(Set(kGlobalInfo, 0, GIF::Name, std::u16string_view(name + u"大")), 1);
    EXPECT_EQ(Text(kGlobalInfo, 0, GIF::Name), name);

    // 424 one-byte letters fill the description up to its final byte, which must remain the zero
    // terminator in the header.
    const std::u16string description(424, u'x');
    EXPECT_EQ(Set(kGlobalInfo, 0, GIF::Description, std::u16string_view(description)), 1);
    EXPECT_EQ(Text(kGlobalInfo, 0, GIF::Description), description);
    EXPECT_EQ(header[H::kDescription], 'x');
    EXPECT_EQ(header[H::kDescriptionLastByte - 1], 'x');
    EXPECT_EQ(header[H::kDescriptionLastByte], 0);
}

// Runs every TEST_P above under version 7 and again under version 8; the TEST_F tests are not
// repeated.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ScenarioTextTest, ::testing::Values(7u, 8u));
