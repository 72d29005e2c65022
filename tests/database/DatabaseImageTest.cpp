/*
 * Checks the in-memory record image through the manager: how many records each edition has, where
 * they lie, which count as in use, and which containers their slots refer to. SetVersion comes
 * first where a test depends on the edition, because counts, language and index limits follow from
 * it. Tests then write straight into records through the pointers GetRecord returns and ask the
 * manager about the same memory. The last two tests use a separate text pool and need no manager.
 */
#include <gtest/gtest.h>

#include <array>

#include "database/ContainerLayouts.h"
#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "support/GameVersions.h"

using namespace tavrin;

namespace {

// Indexed by table number. The editions differ only in tables 5, 6, 7, 13, 14 and 21; for example
// table 5 has 2600 records here and 2370 in the base counts.
constexpr std::array<uint32_t, 22> kExpansionCounts = {1,  66, 100, 264, 568, 2600, 142,  453,    12,  11, 60,
                                                       66, 250, 59, 31,  72,  85,   8192, 20, 304128, 264, 32};
// Table 21 is empty in this edition, so code that takes count - 1 must rule out zero first.
constexpr std::array<uint32_t, 22> kBaseCounts = {1,  66, 100, 264, 568, 2370, 128,  353,    12,  11, 60,
                                                  66, 250, 51, 27,  72,  85,   8192, 20, 304128, 264, 0};

// GoogleTest builds a new fixture for each test, so records overwritten in one test do not reach
// the next.
class DatabaseImageTest : public ::testing::Test {
protected:
    CGameDataMgr mgr;
};

}  // namespace

TEST_F(DatabaseImageTest, RecordCountsFollowTheEdition) {
    struct Case {
        uint32_t version;
        const std::array<uint32_t, 22>& counts;
    };
    const Case cases[] = {{5, kExpansionCounts}, {7, kExpansionCounts}, {9, kExpansionCounts},
                          {0, kBaseCounts},      {4, kBaseCounts},      {10, kBaseCounts}};
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        for (uint32_t t = 0; t < 22; ++t) {
            EXPECT_EQ(mgr.RecordCount(t), c.counts[t]) << "version " << c.version << " table " << t;
        }
        // Tables run from 0 to 21. A number past the end, even the largest 32-bit one, gives a
        // count of 0.
        EXPECT_EQ(mgr.RecordCount(22), 0u);
        EXPECT_EQ(mgr.RecordCount(0xFFFFFFFFu), 0u);
    }
}

TEST_F(DatabaseImageTest, SetVersionSetsTheGameLanguage) {
    // The position is the version number: versions 4, 8 and 9 give language 1, versions 10 and 11
    // give 0, and the rest give 2.
    const uint32_t expected[] = {2, 2, 2, 2, 1, 2, 2, 2, 1, 1, 0, 0};
    for (uint32_t v = 0; v < std::size(expected); ++v) {
        mgr.SetVersion(v);
        EXPECT_EQ(mgr.GameLanguage(), expected[v]) << "version " << v;
        EXPECT_EQ(mgr.VersionIndex(), v);
    }
}

TEST_F(DatabaseImageTest, GetRecordRefusesWhatTheEditionLacks) {
    mgr.SetVersion(test::kJapaneseBase);
    EXPECT_NE(mgr.GetRecord(kGeneral, 2369), nullptr);
    // The limit is the edition's own count, so 2370 is refused here but would be accepted after
    // the switch to the expansion below, where 2599 is the last index.
    EXPECT_EQ(mgr.GetRecord(kGeneral, 2370), nullptr);
    EXPECT_EQ(mgr.GetRecord(kCulture, 0), nullptr);
    EXPECT_FALSE(mgr.IsRecordValid(kCulture, 0));
    mgr.SetVersion(test::kJapaneseExpansion);
    EXPECT_NE(mgr.GetRecord(kGeneral, 2599), nullptr);
    EXPECT_EQ(mgr.GetRecord(kGeneral, 2600), nullptr);
    EXPECT_NE(mgr.GetRecord(kCulture, 31), nullptr);
    // This table has a nonzero count in the expansion and still yields no record, so a count alone
    // does not promise a pointer.
    EXPECT_EQ(mgr.GetRecord(kBaseName, 0), nullptr);
    EXPECT_FALSE(mgr.IsRecordValid(kBaseName, 0));
    EXPECT_EQ(mgr.GetRecord(22, 0), nullptr);
    EXPECT_EQ(mgr.GetRecord(kGlobalInfo, 1), nullptr);
}

TEST_F(DatabaseImageTest, RecordsLieAtTheirTableStartPlusIndexTimesSize) {
    mgr.SetVersion(test::kJapaneseExpansion);
    for (uint32_t t = 0; t < 22; ++t) {
        // GetRecord returns null for this table, so there is no start address to measure from.
        if (t == kBaseName) continue;
        const uint8_t* first = mgr.GetRecord(t, 0);
        // Needs the expansion edition chosen above, where each table has at least one record. With
        // the base counts, table 21 would wrap 0 - 1 to 0xFFFFFFFF.
        const uint32_t last = mgr.RecordCount(t) - 1;
        EXPECT_EQ(mgr.GetRecord(t, last) - first, static_cast<ptrdiff_t>(last) * kTables[t].imageRecordSize)
            << "table " << t;
        EXPECT_EQ(first, mgr.Database().Member(TableMember(t)));
    }
    EXPECT_EQ(mgr.GetRecord(kMapTile, 793) - mgr.GetRecord(kMapTile, 0), 793 * 36);
}

// The marker for an unused record depends on the table. Some compare the whole 32-bit word with
// 0xFFFF, so 0xFFFFFFFF still counts as in use; others do the reverse. The last two rows show
// tables where 0xFFFFFFFF in the given word does not make the record unused.
TEST_F(DatabaseImageTest, InUseTestsUseTheirOwnSentinels) {
    mgr.SetVersion(test::kJapaneseExpansion);
    struct Case {
        uint32_t table;
        uint32_t offset;
        uint32_t word;
        bool inUse;
    };
    // Each case writes one word into an otherwise zeroed record of the table.
    const Case cases[] = {
        {kForce, ForceLayout::kDaimyo, 0xFFFF, false}, {kForce, ForceLayout::kDaimyo, 0xFFFFFFFF, true},
        {kCorps, CorpsLayout::kForce, 0xFFFF, false}, {kCorps, CorpsLayout::kForce, 0xFFFFFFFF, true},
        {kBase, BaseLayout::kName, 0xFFFF, false}, {kBase, BaseLayout::kCorps, 0xFFFF, false},
        {kBase, BaseLayout::kBuilding, 0xFFFF, false}, {kBase, BaseLayout::kBuilding, 0xFFFFFFFF, true},
        {kCastleType, CastleTypeLayout::kPart, 0xFFFFFFFF, false}, {kCastleType, CastleTypeLayout::kPart, 0xFFFF, true},
        {kOffice, OfficeLayout::kRankLevel, 0xFFFFFFFF, false}, {kOffice, OfficeLayout::kRankLevel, 0xFFFF, true},
        {kCourtRank, CourtRankLayout::kRankLevel, 0xFFFFFFFF, false},
        {kCourtRank, CourtRankLayout::kRankLevel, 0xFFFF, true},
        {kTactic, TacticLayout::kKind, 0xFFFFFFFF, false}, {kTactic, TacticLayout::kKind, 0xFFFF, true},
        {kBuilding, BuildingLayout::kLp14, 0xFFFFFFFF, false}, {kBuilding, BuildingLayout::kFacility, 0xFFFF, false},
        {kBuilding, BuildingLayout::kFacility, 0xFFFFFFFF, true}, {kBuilding, BuildingLayout::kTile, 0xFFFFFFFF, false},
        {kOtherForce, OtherForceLayout::kKind, 0xFFFFFFFF, false}, {kOtherForce, OtherForceLayout::kKind, 0xFFFF, true},
        {kGeneral, 0, 0xFFFFFFFF, true}, {kMapTile, MapTileLayout::kBase, 0xFFFFFFFF, true},
    };
    for (const Case& c : cases) {
        uint8_t* record = mgr.GetRecord(c.table, 1);
        ASSERT_NE(record, nullptr);
        // The cases share record 1 of their table, so the old word is put back after each check.
        // If 0xFFFF stayed in the base record's name word, the later row that expects 0xFFFFFFFF
        // in its building word to pass would fail.
        const uint32_t saved = LoadU32(record + c.offset);
        StoreU32(record + c.offset, c.word);
        EXPECT_EQ(mgr.IsRecordValid(c.table, 1), c.inUse)
            << "table " << c.table << " word at " << c.offset << " = " << std::hex << c.word;
        StoreU32(record + c.offset, saved);
    }
}

TEST_F(DatabaseImageTest, ByteAndPairTests) {
    mgr.SetVersion(test::kJapaneseExpansion);
    uint8_t* district = mgr.GetRecord(kDistrict, 3);
    // A zero in byte 4 alone marks this record unused.
    district[4] = 0;
    EXPECT_FALSE(mgr.IsRecordValid(kDistrict, 3));
    district[4] = 'A';
    EXPECT_TRUE(mgr.IsRecordValid(kDistrict, 3));

    uint8_t* item = mgr.GetRecord(kItem, 3);
    item[228] = 6;
    EXPECT_FALSE(mgr.IsRecordValid(kItem, 3));
    item[228] = 3;
    EXPECT_TRUE(mgr.IsRecordValid(kItem, 3));

    uint8_t* rename = mgr.GetRecord(kRename, 3);
    // Both words must hold 0xFFFF for the record to be unused. Changing only the second to
    // 0xFFFFFFFF brings it back into use.
    StoreU32(rename + 68, 0xFFFF);
    StoreU32(rename + 72, 0xFFFF);
    EXPECT_FALSE(mgr.IsRecordValid(kRename, 3));
    StoreU32(rename + 72, 0xFFFFFFFF);
    EXPECT_TRUE(mgr.IsRecordValid(kRename, 3));
}

TEST_F(DatabaseImageTest, IndexIsCheckedBeforeTheRecordArgument) {
    mgr.SetVersion(test::kJapaneseBase);
    // Database().Record is asked for index 2500, beyond the base edition's 2370. Passing the
    // result does not help index 2500, which is refused, while index 5 is in range and is accepted
    // with the same pointer.
    const uint8_t* spare = mgr.Database().Record(kGeneral, 2500);
    EXPECT_FALSE(mgr.IsRecordValid(kGeneral, 2500, spare));
    EXPECT_TRUE(mgr.IsRecordValid(kGeneral, 5, spare));
}

TEST_F(DatabaseImageTest, EveryContainerSlotHoldsItsOwnContainer) {
    GameDatabase& db = mgr.Database();
    std::vector<uint32_t> seen;
    for (const ContainerBlockDesc& block : kContainerBlocks) {
        // Samples the first and last record of a block. A block of one record is listed once,
        // since visiting it twice would put its handles in the list twice and look like sharing.
        const std::vector<uint32_t> records =
            block.records == 1 ? std::vector<uint32_t>{0} : std::vector<uint32_t>{0, block.records - 1};
        for (uint32_t r : records) {
            const uint8_t* record = db.Member(block.member) + r * block.recordSize;
            for (const ContainerSlotDesc& slot : block.layout) {
                const uint32_t handle = LoadU32(record + slot.offset);
                const Container* c = db.Containers().Get(handle);
                ASSERT_NE(c, nullptr);
                seen.push_back(handle);
                const bool list = slot.kind == ContainerKind::IndexList || slot.kind == ContainerKind::ValueList32;
                EXPECT_EQ(std::holds_alternative<IndexList>(*c), list);
                if (list) {
                    EXPECT_EQ(std::get<IndexList>(*c).Wide(), slot.kind == ContainerKind::ValueList32);
                }
            }
        }
    }
    // adjacent_find compares only neighbours, so sorting must come first to bring equal handles
    // together.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_NE(db.Slot36List(), nullptr);
    EXPECT_NE(db.TileListPool(), nullptr);
    // ListAt takes the address of the slot inside the record, not the handle stored there.
    EXPECT_NE(db.ListAt(mgr.GetRecord(kForce, 65) + ForceLayout::kCorpsList), nullptr);
}

TEST_F(DatabaseImageTest, ClearContainersEmptiesWithoutNewHandles) {
    GameDatabase& db = mgr.Database();
    IndexList* corps = db.ListAt(mgr.GetRecord(kForce, 2) + ForceLayout::kCorpsList);
    corps->PushBack(7);
    const size_t count = db.Containers().Count();
    db.ClearContainers();
    EXPECT_TRUE(corps->Empty());
    EXPECT_EQ(db.Containers().Count(), count);
    // The slot must still lead to the same list object, so clearing empties containers in place
    // and pointers such as corps stay usable.
    EXPECT_EQ(db.ListAt(mgr.GetRecord(kForce, 2) + ForceLayout::kCorpsList), corps);
}

TEST(TextPoolTest, SlotsSitAtTheirSegmentPositions) {
    TextPool pool;
    // Offsets are counted in UTF-16 units, not bytes, because the pointers are to char16_t.
    EXPECT_EQ(pool.Slot(TextSegment::GeneralFullName, 0) - pool.Data(), 448);
    // Slots in this segment are 41 units apart, so slot 31 starts at 623196 + 1271 = 624467. It is
    // the last one, and slot 32 gives null.
    EXPECT_EQ(pool.Slot(TextSegment::CultureDescription, 31) - pool.Data(), 623196 + 31 * 41);
    EXPECT_EQ(pool.Slot(TextSegment::CultureDescription, 32), nullptr);
    EXPECT_EQ(pool.Slot(TextSegment::ScenarioName, 1), nullptr);
}

TEST(TextPoolTest, SetSlotCutsToTheStride) {
    TextPool pool;
    pool.SetSlot(TextSegment::RegionName, 2, u"ABCDEFGHIJ");
    // The string is read up to its first zero unit, so this also needs a terminator after the
    // sixth letter. The next slot must still start with zero, which shows that the cut text did
    // not spill over.
    EXPECT_EQ(std::u16string(pool.Slot(TextSegment::RegionName, 2)), u"ABCDEF");
    EXPECT_EQ(pool.Slot(TextSegment::RegionName, 3)[0], 0);
}
