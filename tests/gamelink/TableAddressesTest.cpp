/*
 * Checks how the addresses of the game's tables are found and how record pointers turn into
 * indexes and back. An address is reached in steps: the version selects a fixed holder address,
 * the holder gives the root object, and the root leads to a table directly or through one more
 * holder. A step that fails yields address 0. The conversion tests skip this search and put table
 * addresses into a TransferContext by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeGame.h"
#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "gamelink/TableAddresses.h"
#include "gamelink/TransferLayout.h"
#include "support/GameVersions.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

// One manager for the suite: the image is large and these tests only need its version.
class TableAddressesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { data_ = std::make_unique<CGameDataMgr>(); }
    static void TearDownTestSuite() { data_.reset(); }
    // The manager outlives each test and some tests change its version, so it is set again here;
    // otherwise results would depend on the order of the tests.
    void SetUp() override { data_->SetVersion(kJapaneseExpansion); }

    static std::unique_ptr<CGameDataMgr> data_;
};

std::unique_ptr<CGameDataMgr> TableAddressesTest::data_;

}  // namespace

TEST_F(TableAddressesTest, RootComesFromTheVersionsPointerAddress) {
    struct Case {
        uint32_t version;
        uint32_t holder;
    };
    const Case cases[] = {{5, 0x1076A10}, {6, 0x1077A10}, {7, 0x1079A10}, {8, 0x1073AF0}, {9, 0x1074AF0}};
    for (const Case& c : cases) {
        // Fresh memory for each case, with just this version's holder filled, so a lookup at
        // another version's address cannot find a value left by an earlier case.
        FakeGameMemory memory;
        // The version is part of the stored value, so each case expects its own root, for example
        // 0x00C00007 for version 7.
        memory.StoreU32(c.holder, 0x00C00000 + c.version);
        data_->SetVersion(c.version);
        EXPECT_EQ(ResolveRootAddress(*data_, memory), 0x00C00000 + c.version) << c.version;
    }
}

TEST_F(TableAddressesTest, NoRootWithoutADetectedVersionOrAReadableHolder) {
    FakeGameMemory memory;
    // With all the holders filled, a result of 0 in the loop below can only come from the version.
    // The values tried include 4 and 10, just outside the known range of 5 to 9.
    for (const RootPointer& r : kRootPointers) memory.StoreU32(r.address, 0x00C00000);
    for (uint32_t version : {0u, 4u, 10u}) {
        data_->SetVersion(version);
        EXPECT_EQ(ResolveRootAddress(*data_, memory), 0u) << version;
    }
    data_->SetVersion(kJapaneseExpansion);
    memory.SetAccess(0x1079A10, 4, PageAccess::Fault);
    EXPECT_EQ(ResolveRootAddress(*data_, memory), 0u);
}

TEST_F(TableAddressesTest, TablesAreFoundDirectlyOrThroughTheirHolder) {
    FakeGameMemory memory;
    FakeGame game(memory, 7);
    for (uint32_t table = 0; table < kTableCount; ++table) {
        EXPECT_EQ(ResolveTableAddress(*data_, memory, table), game.TableAddress(table)) << table;
    }
    // Guards the loop above, which would also pass if both sides were 0.
    EXPECT_NE(game.TableAddress(kGlobalInfo), 0u);
    EXPECT_EQ(memory.LoadU32(FakeGame::kRootObject + 780), game.TableAddress(kGlobalInfo));
    // The link to the holder is 4 bytes past the table's lookup offset, at 344 + 4 = 348 in the
    // root object, and the holder's first word is the table's address.
    const uint32_t forceHolder = memory.LoadU32(FakeGame::kRootObject + 344 + 4);
    EXPECT_EQ(memory.LoadU32(forceHolder), game.TableAddress(kForce));
    // Tables without a lookup give 0, and so does kTableCount, the first number past the last
    // table.
    EXPECT_EQ(ResolveTableAddress(*data_, memory, kOtherForce), 0u);
    EXPECT_EQ(ResolveTableAddress(*data_, memory, kMapTile), 0u);
    EXPECT_EQ(ResolveTableAddress(*data_, memory, kTableCount), 0u);
}

TEST_F(TableAddressesTest, MissingLinksGiveNoAddress) {
    struct Case {
        const char* name;
        void (*spoil)(FakeGameMemory&, FakeGame&);
    };
    const Case cases[] = {
        {"root unreadable", [](FakeGameMemory& m, FakeGame&) { m.SetAccess(0x1079A10, 4, PageAccess::Fault); }},
        {"root null", [](FakeGameMemory& m, FakeGame&) { m.StoreU32(0x1079A10, 0); }},
        {"holder null", [](FakeGameMemory& m, FakeGame&) { m.StoreU32(FakeGame::kRootObject + 344 + 4, 0); }},
        {"holder unreadable", [](FakeGameMemory& m, FakeGame&) {
             // The holder's address has to be loaded from the root before access to the holder
             // itself is taken away.
             m.SetAccess(m.LoadU32(FakeGame::kRootObject + 344 + 4), 4, PageAccess::Fault);
         }},
    };
    for (const Case& c : cases) {
        FakeGameMemory memory;
        FakeGame game(memory, 7);
        // The game is laid out complete first and then one link is broken, so the failure comes
        // from that link.
        c.spoil(memory, game);
        EXPECT_EQ(ResolveTableAddress(*data_, memory, kForce), 0u) << c.name;
    }
}

TEST_F(TableAddressesTest, PointersAndIndexesConvertByTheTargetTable) {
    FakeGameMemory memory;
    TransferContext context{memory, *data_, 7, 2};
    // Tables not set here have address 0, which is why a map tile pointer of 52 * 1000 counts as
    // record 1000.
    context.tableAddresses[kGeneral] = 0x02000000;
    context.tableAddresses[kBase] = 0x03000000;
    struct Case {
        uint32_t table;
        uint32_t pointer;
        uint32_t index;
    };
    const Case both[] = {
        {kGeneral, 0x02000000, 0},
        {kGeneral, 0x02000000 + 504 * 2599, 2599},
        {kBase, 0x03000000 + 352 * 7, 7},
        {kMapTile, 52 * 1000, 1000},  // not looked up: counted from address 0
    };
    for (const Case& c : both) {
        EXPECT_EQ(PointerIndex(context, c.pointer, c.table), c.index) << std::hex << c.pointer;
        EXPECT_EQ(IndexPointer(context, c.index, c.table), c.pointer) << c.index;
    }
    // A null pointer is no record; no record writes as null.
    EXPECT_EQ(PointerIndex(context, 0, kGeneral), 0xFFFFu);
    // Both the 16-bit and the 32-bit form of "no record" are written as null.
    EXPECT_EQ(IndexPointer(context, 0xFFFF, kGeneral), 0u);
    EXPECT_EQ(IndexPointer(context, 0xFFFFFFFF, kGeneral), 0u);
    // Outside the table: the unsigned quotient, converted back by the same rule.
    const uint32_t below = 0x02000000 - 504;
    // One record below the table the difference wraps to 4294966792, which gives index 8521759 and
    // a remainder of 256. Converting back wraps again and ends 256 bytes short of the original
    // pointer, as the check below expects.
    EXPECT_EQ(PointerIndex(context, below, kGeneral), (below - 0x02000000u) / 504u);
    const uint32_t remainder = (below - 0x02000000u) % 504u;
    EXPECT_EQ(IndexPointer(context, PointerIndex(context, below, kGeneral), kGeneral), below - remainder);
    const uint32_t beyond = 0x02000000 + 504 * 3000;
    // Index 3000 lies past the 2600 generals but is not clamped or rejected, so the pointer
    // survives the round trip.
    EXPECT_EQ(PointerIndex(context, beyond, kGeneral), 3000u);
    EXPECT_EQ(IndexPointer(context, 3000, kGeneral), beyond);

    uint8_t field[4];
    StoreU32(field, 0x03000000 + 352 * 9);
    // These two convert a four-byte field in place, so the same bytes hold first the pointer and
    // then the index.
    PointerToIndex(context, field, kBase);
    EXPECT_EQ(LoadU32(field), 9u);
    IndexToPointer(context, field, kBase);
    EXPECT_EQ(LoadU32(field), 0x03000000u + 352 * 9);

    // A tile pointer (no table address) is kept as the game has it, even off a record boundary.
    StoreU32(field, 0x04000000 + 52 * 12 + 7);
    // PointerIndex divides even for map tiles, but the field conversion leaves a tile pointer as
    // it is. Dividing by 52 here would lose the part of the address that is not a whole record.
    PointerToIndex(context, field, kMapTile);
    IndexToPointer(context, field, kMapTile);
    EXPECT_EQ(LoadU32(field), 0x04000000u + 52 * 12 + 7);
}

TEST_F(TableAddressesTest, KeptTilePointersStillConvertNoRecord) {
    FakeGameMemory memory;
    const TransferContext context{memory, *data_, 7, 2};
    struct Case {
        uint32_t image;
        uint32_t written;
    };
    // Keeping tile pointers does not extend to the "no record" values: both must still reach the
    // game as null, while a real address goes through unchanged.
    const Case writes[] = {{0xFFFF, 0}, {0xFFFFFFFF, 0}, {0x04000000 + 52 * 3, 0x04000000 + 52 * 3}};
    for (const Case& c : writes) {
        uint8_t field[4];
        StoreU32(field, c.image);
        IndexToPointer(context, field, kMapTile);
        EXPECT_EQ(LoadU32(field), c.written) << std::hex << c.image;
    }
    uint8_t field[4];
    // The same rule when reading: a null tile pointer becomes 0xFFFF and is not kept as 0.
    StoreU32(field, 0);
    PointerToIndex(context, field, kMapTile);
    EXPECT_EQ(LoadU32(field), 0xFFFFu);
}
