/*
 * Tests writing an image's tables into a fake game. Most cases put values in the image, the game
 * or both, write with WriteAllTablesToGame, then look at both sides: the game must hold pointers
 * where the image holds indexes, and the image must still hold indexes afterwards. Cases that read
 * first change the image after the read, because reading fills the image from the game. The others
 * check what must stay untouched: bytes outside the written ranges, lists and vectors, bit vectors
 * of another length, and memory that can't be written.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TransferTestSupport.h"
#include "database/ByteAccess.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "gamelink/TableTransfer.h"
#include "gamelink/TransferLayout.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

using Values = std::vector<uint32_t>;

// Fills every transferred record of the game with varied bytes, then gives every pointer field
// and Base reference a valid target, so that reading and writing back must change nothing.
void FillGame(GameAndImage& g) {
    FakeGame& game = g.game;
    for (uint32_t table : kTransferOrder) {
        const TableTransfer& t = kTableTransfers[table];
        const uint32_t count = kTables[table].expansionCount;
        const uint32_t size = kTables[table].gameRecordSize;
        std::vector<uint8_t> bytes(count * size);
        // The table number shifts the pattern, so equal positions in neighbouring tables differ.
        // Byte 20 of table 2 is 262, stored as 6.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + table);
        g.memory->Store(game.TableAddress(table), bytes);
        for (uint32_t i = 0; i < count; ++i) {
            for (const PointerField& p : t.pointers) {
                // The modulus is one more than the record count, so the extra value can stand for
                // a null pointer. With 264 target records, record 8 and offset 16 give 248 + 16 =
                // 264, which is null, while record 9 gives 295 % 265 = 30.
                const uint32_t target = (i * 31 + p.offset) % (kTables[p.target].expansionCount + 1);
                if (target == kTables[p.target].expansionCount) {
                    game.SetU32(table, i, p.offset, 0);
                } else if (p.target == kMapTile) {
                    // A tile pointer is stored as the tile's byte distance from tile 0, with no
                    // table address added, so tile 0 is stored as 0 too.
                    game.SetU32(table, i, p.offset, kTables[kMapTile].gameRecordSize * target);
                } else {
                    game.SetPointer(table, i, p.offset, p.target, target);
                }
            }
            for (const ContainerField& c : t.containers) {
                // Even records get a real Base address with kind 3. Odd ones keep their pattern
                // bytes, which must also come back unchanged.
                if (c.kind == GameContainer::TaggedRef && i % 2 == 0) {
                    game.PutTaggedRef(table, i, c.offset, game.RecordAddress(kBase, i % 264), i, 3);
                }
            }
        }
    }
    game.Advance(1);
}

}  // namespace

TEST(WriteTablesTest, ReadingAndWritingBackChangesNothingInTheGame) {
    for (TransferBatching batching : {TransferBatching::Batched, TransferBatching::Single}) {
        GameAndImage g(7, std::make_unique<FakeBatchedMemory>());
        FillGame(g);
        // These come after FillGame, which stores whole records and would overwrite the slots. The
        // 40 bits take two words: 32 in the first and 8 in the second, where 0x9A fits.
        g.game.PutBitVector(kCorps, 4, CorpsLayout::kPolicies, 40, {0x12345678, 0x9A});
        g.game.PutList(kForce, 0, ForceLayout::kYouths, {g.game.RecordAddress(kGeneral, 3)});
        const std::vector<uint8_t> before = TableBytes(g.game, *g.memory);
        ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory, batching));
        ASSERT_TRUE(WriteAllTablesToGame(*g.data, *g.memory, batching));
        EXPECT_TRUE(before == TableBytes(g.game, *g.memory));
        // The comparison above would also hold if the bit vector had never been put in place, so
        // the count is read on its own.
        EXPECT_EQ(g.memory->LoadU32(g.game.RecordAddress(kCorps, 4) + 32), 40u);
    }
}

TEST(WriteTablesTest, IndexesAreWrittenAsPointersAndStayIndexesInTheImage) {
    struct Case {
        uint32_t table, index, offset, target;
        uint32_t imageIndex;  // before writing
        uint32_t afterwards;  // in the image after writing
    };
    // Index 0 is a real record: the kGlobalInfo case must give the address of general 0, not a
    // null pointer.
    const Case cases[] = {
        {kForce, 2, 188, kGeneral, 17, 17},
        {kBase, 0, 260, kBaseName, 263, 263},
        {kGlobalInfo, 0, 672, kGeneral, 0, 0},
        {kBuilding, 9, 4, kFacility, 58, 58},
        {kCorps, 3, 4, kGeneral, 0xFFFF, 0xFFFF},
        {kCorps, 3, 8, kForce, 0xFFFFFFFF, 0xFFFF},  // both mean no record; the game holds 0
        {kBuilding, 10, 8, kMapTile, 0xFFFFFFFF, 0xFFFF},  // tile pointers are kept, but not no record
    };
    GameAndImage g;
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    // The indexes go in after the read, which would otherwise replace them with what the game
    // holds.
    for (const Case& c : cases) StoreU32(g.Image(c.table, c.index) + c.offset, c.imageIndex);
    ASSERT_TRUE(WriteAllTablesToGame(*g.data, *g.memory));
    for (const Case& c : cases) {
        // Either marker is written to the game as 0, and the image ends up with 0xFFFF for both.
        // RecordAddress is not asked for a marker, since it names no record.
        const bool none = c.imageIndex == 0xFFFF || c.imageIndex == 0xFFFFFFFF;
        EXPECT_EQ(g.game.U32(c.table, c.index, c.offset), none ? 0 : g.game.RecordAddress(c.target, c.imageIndex))
            << kTables[c.table].name << " @" << c.offset;
        EXPECT_EQ(LoadU32(g.Image(c.table, c.index) + c.offset), c.afterwards) << kTables[c.table].name;
    }
}

TEST(WriteTablesTest, BytesNoRangeCoversAreNotWritten) {
    GameAndImage g;
    // Record 1 of each table is filled with 0xEE in the game, so a byte that still reads 0xEE
    // after the write was left alone.
    for (uint32_t table : {kRegion, kCulture, kProvince, kBaseName}) {
        std::vector<uint8_t> bytes(kTables[table].gameRecordSize, 0xEE);
        g.game.SetBytes(table, 1, 0, bytes);
    }
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    std::memset(g.Image(kRegion, 1), 0x11, 44);
    std::memset(g.Image(kCulture, 1), 0x22, 96);  // up to its list slot
    // Five bytes take in the closing zero. The name starts at byte 0 of the image record but at
    // byte 4 of the game record, so it is looked for there below.
    std::memcpy(g.Image(kBaseName, 1), "Gifu", 5);
    StoreU32(g.Image(kProvince, 1) + ProvinceLayout::kRegion, 3);
    ASSERT_TRUE(WriteAllTablesToGame(*g.data, *g.memory));

    const auto game = [&](uint32_t table, uint32_t offset, uint32_t size) {
        return g.memory->Load(g.game.FieldAddress(table, 1, offset), size);
    };
    EXPECT_EQ(game(kRegion, 0, 44), std::vector<uint8_t>(44, 0x11));
    EXPECT_EQ(game(kCulture, 0, 96), std::vector<uint8_t>(96, 0x22));
    EXPECT_EQ(game(kCulture, 96, 12), std::vector<uint8_t>(12, 0xEE));
    EXPECT_EQ(game(kBaseName, 0, 4), std::vector<uint8_t>(4, 0xEE));
    EXPECT_EQ(game(kBaseName, 4, 5), (std::vector<uint8_t>{'G', 'i', 'f', 'u', 0}));
    // Bytes 17 to 47 follow the name's room. Together with the four bytes before it, they show
    // that the write stays inside the name.
    EXPECT_EQ(game(kBaseName, 17, 31), std::vector<uint8_t>(31, 0xEE));
    EXPECT_EQ(game(kProvince, 0, 4), std::vector<uint8_t>(4, 0xEE));
    EXPECT_EQ(g.game.U32(kProvince, 1, ProvinceLayout::kRegion), g.game.RecordAddress(kRegion, 3));
    // The region pointer sits between two untouched stretches, bytes 0 to 3 and bytes 8 to 67.
    EXPECT_EQ(game(kProvince, 8, 60), std::vector<uint8_t>(60, 0xEE));
}

TEST(WriteTablesTest, BitVectorsAreWrittenOnlyWhenTheCountsAgree) {
    struct Case {
        uint32_t gameBits;
        std::vector<uint32_t> gameWords;
        uint32_t imageBits;
        std::vector<uint32_t> expected;
    };
    // Flags 0, 2 and 31 make the first word 0x80000005; flags 32 and 39 are bits 0 and 7 of the
    // second, 0x81. With 39 image flags against 40 game bits nothing is written and both words
    // stay 0. In the fourth case the game has 64 bits but storage for one word, so one word is
    // filled.
    const Case cases[] = {
        {40, {0, 0}, 40, {0x80000005, 0x81}},
        {40, {0, 0}, 39, {0, 0}},
        {40, {0, 0, 0x77}, 40, {0x80000005, 0x81, 0x77}},  // storage beyond the bits is left alone
        {64, {0}, 64, {0x80000005}},                       // storage shorter than the bits
        {0, {}, 0, {}},
    };
    for (const Case& c : cases) {
        GameAndImage g;
        g.game.PutBitVector(kTechnology, 5, TechnologyLayout::kTroopTypes, c.gameBits, c.gameWords);
        std::vector<uint8_t> bits(c.imageBits, 0);
        for (uint32_t i : {0u, 2u, 31u, 32u, 39u}) {
            // Shorter images leave out the flags they have no room for: 39 flags end at index 38,
            // and an empty vector takes none.
            if (i < bits.size()) bits[i] = 1;
        }
        // The image holds one byte per flag, while the game packs 32 flags into a word. No read
        // comes first, so these flags are the test's own.
        g.data->Database().SlotAs<FlagVector>(g.Image(kTechnology, 5) + TechnologyLayout::kTroopTypes)->Values() = bits;
        ASSERT_TRUE(WriteAllTablesToGame(*g.data, *g.memory));
        const uint32_t storage =
            g.game.U32(kTechnology, 5, TechnologyLayout::kTroopTypes + game_layout::kBitStorageStart);
        // The empty case has no expected words, so its storage address is never followed.
        for (size_t w = 0; w < c.expected.size(); ++w) {
            EXPECT_EQ(g.memory->LoadU32(storage + static_cast<uint32_t>(4 * w)), c.expected[w])
                << c.gameBits << "/" << c.imageBits << " word " << w;
        }
        EXPECT_EQ(g.game.U32(kTechnology, 5, TechnologyLayout::kTroopTypes), c.gameBits);
    }
}

TEST(WriteTablesTest, BaseReferencesOfKindThreeAreConvertedAndBack) {
    struct Case {
        uint32_t value, second, kind;
        bool converted;
    };
    // Kind 3 is what makes the first word a Base index: 7 becomes the address of base 7, and
    // 0xFFFF becomes 0. With kinds 2 and 0 the word is copied as it is, even 7, which would be a
    // valid index.
    const Case cases[] = {{7, 0x55, 3, true}, {0xFFFF, 1, 3, false}, {0x1234, 2, 2, false}, {7, 0, 0, false}};
    for (const Case& c : cases) {
        GameAndImage g;
        uint8_t* ref = g.Image(kGeneral, 4) + GeneralLayout::kLocationBase;
        StoreU32(ref, c.value);
        StoreU32(ref + 4, c.second);
        StoreU32(ref + 8, c.kind);
        ASSERT_TRUE(WriteAllTablesToGame(*g.data, *g.memory));
        const uint32_t expected = !c.converted ? (c.kind == 3 ? 0 : c.value) : g.game.RecordAddress(kBase, c.value);
        EXPECT_EQ(g.game.U32(kGeneral, 4, GeneralLayout::kLocationBase), expected) << c.value << " kind " << c.kind;
        // The second word and the kind are copied unchanged in each case, whether or not the first
        // word is converted.
        EXPECT_EQ(g.game.U32(kGeneral, 4, 380), c.second);
        EXPECT_EQ(g.game.U32(kGeneral, 4, GeneralLayout::kLocationMode), c.kind);
        // The conversion must not show in the image: the first word there is still the index, and
        // 0xFFFF has not turned into 0.
        EXPECT_EQ(LoadU32(ref), c.value);
    }
}

TEST(WriteTablesTest, ListsAndVectorsAreNotWrittenBack) {
    GameAndImage g;
    g.game.PutList(kForce, 0, ForceLayout::kYouths, {g.game.RecordAddress(kGeneral, 3)});
    g.game.PutVector(kTactic, 0, TacticLayout::kTroopTypes, {g.game.RecordAddress(kTroopType, 1)});
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    // Elements live on the heap and the slots live in the tables, so both are kept. Comparing the
    // tables alone would miss a write to the elements.
    const std::vector<uint8_t> heap = g.memory->Load(FakeGame::kHeapStart, 0x1000);
    const std::vector<uint8_t> tables = TableBytes(g.game, *g.memory);
    GameDatabase& db = g.data->Database();
    // The image's list and vector now differ from the game's, so writing either of them back would
    // show.
    db.ListAt(g.Image(kForce, 0) + ForceLayout::kYouths)->SortedInsert(9);
    db.SlotAs<IndexVector>(g.Image(kTactic, 0) + TacticLayout::kTroopTypes)->PushBack(2);
    ASSERT_TRUE(WriteAllTablesToGame(*g.data, *g.memory));
    EXPECT_TRUE(heap == g.memory->Load(FakeGame::kHeapStart, 0x1000));
    EXPECT_TRUE(tables == TableBytes(g.game, *g.memory));
}

TEST(WriteTablesTest, UnwritablePagesAreSkippedAndTheRestWritten) {
    for (TransferBatching batching : {TransferBatching::Batched, TransferBatching::Single}) {
        GameAndImage g(7, std::make_unique<FakeBatchedMemory>());
        // General 100 can't be reached and general 200 is read-only, while general 300 is
        // ordinary. The write still reports success: a page it can't reach is skipped and does not
        // end the transfer.
        g.memory->SetAccess(g.game.FieldAddress(kGeneral, 100, 0), 1, PageAccess::Fault);
        g.memory->SetAccess(g.game.FieldAddress(kGeneral, 200, 0), 1, PageAccess::ReadOnly);
        for (uint32_t i : {100u, 200u, 300u}) StoreU32(g.Image(kGeneral, i) + GeneralLayout::kRefusedForce, 5);
        ASSERT_TRUE(WriteAllTablesToGame(*g.data, *g.memory, batching));
        EXPECT_EQ(g.memory->LoadU32(g.game.FieldAddress(kGeneral, 100, GeneralLayout::kRefusedForce)), 0u);
        // Through the guard.
        EXPECT_EQ(g.game.U32(kGeneral, 200, GeneralLayout::kRefusedForce), g.game.RecordAddress(kForce, 5));
        EXPECT_EQ(g.game.U32(kGeneral, 300, GeneralLayout::kRefusedForce), g.game.RecordAddress(kForce, 5));
        // The image keeps index 5 for the skipped general as well, so a failed page must not leave
        // converted pointers behind.
        for (uint32_t i : {100u, 200u, 300u}) EXPECT_EQ(LoadU32(g.Image(kGeneral, i) + GeneralLayout::kRefusedForce), 5u);
    }
}

TEST(WriteTablesTest, NothingIsWrittenThroughAClosedReader) {
    GameAndImage g;
    StoreU32(g.Image(kForce, 0) + ForceLayout::kDaimyo, 3);
    // The reader closes after the image is changed, so there is something to write. The call must
    // fail before its first write, and the daimyo field must still be the index 3.
    g.memory->SetOpen(false);
    EXPECT_FALSE(WriteAllTablesToGame(*g.data, *g.memory));
    EXPECT_EQ(g.memory->writeCalls, 0u);
    EXPECT_EQ(LoadU32(g.Image(kForce, 0) + ForceLayout::kDaimyo), 3u);
}
