/*
 * Checks when the tables are read from the game again and when the read is skipped, using a fake
 * game and the image filled from it. The image keeps the game's change stamp in its database; a
 * read compares that with the stamp in the game and returns false without copying tables if they
 * match. Tests therefore move the stamp with Advance or clear the kept one before they expect a
 * second read. The read counter of the fake memory shows how much was really fetched.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TransferTestSupport.h"
#include "database/ByteAccess.h"
#include "database/layouts/MapLayout.h"
#include "gamelink/TableTransfer.h"
#include "gamelink/TransferLayout.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Points into the database itself, so the bytes seen through it change with the next read.
const uint8_t* Stamp(GameAndImage& g) { return g.data->Database().Member(DbMember::ChangeStamp); }

}  // namespace

TEST(ChangeStampTest, APausedGameIsReadOnce) {
    GameAndImage g;
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    // Only the difference counts, because the first full read has already raised the counter.
    const size_t afterFirst = g.memory->readCalls;
    EXPECT_FALSE(ReadAllTablesFromGame(*g.data, *g.memory));
    // Only the root, the global record's address and the stamp were read.
    EXPECT_EQ(g.memory->readCalls - afterFirst, 3u);
}

TEST(ChangeStampTest, AGameThatMovedOnIsReadAgain) {
    GameAndImage g;
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    g.game.SetText(kForce, 0, 4, "Later");
    // Without a new stamp the changed text would go unnoticed, since the second read would stop
    // after comparing stamps.
    g.game.Advance(2);
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    EXPECT_EQ(g.PoolText(61462), u"Later");
    EXPECT_EQ(LoadU32(Stamp(g)), 2u);
}

TEST(ChangeStampTest, ReadKeepsTheGlobalRecordsStampBytes) {
    GameAndImage g;
    // Fills four words with 0x1111, 0x2222, 0x3333 and 0x4444. Distinct values show that the whole
    // stamp is kept in order, not just its first word.
    for (uint32_t i = 0; i < 4; ++i) g.game.SetU32(kGlobalInfo, 0, kChangeStampOffset + 4 * i, 0x1111 * (i + 1));
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    EXPECT_EQ(std::memcmp(Stamp(g), g.Image(kGlobalInfo, 0) + kChangeStampOffset, kChangeStampBytes), 0);
    EXPECT_EQ(LoadU32(Stamp(g) + 12), 0x4444u);
    ClearChangeStamp(*g.data);
    // The game has not moved; clearing the kept stamp alone makes the two differ and so forces a
    // full read.
    EXPECT_TRUE(GameChangedOutside(*g.data, *g.memory));
    EXPECT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
}

TEST(ChangeStampTest, MapTilesAreMarkedUnsetAfterEveryRead) {
    GameAndImage g;
    GameDatabase& db = g.data->Database();
    const uint32_t last = kMapWidth * kMapHeight - 1;
    for (uint32_t tile : {0u, 5000u, last}) {
        // Seeds both fields with values the read must treat differently: the first word is reset
        // to -1, while the base field keeps its 9.
        StoreU32(db.Record(kMapTile, tile), 7);
        StoreU32(db.Record(kMapTile, tile) + MapTileLayout::kBase, 9);
    }
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    for (uint32_t tile : {0u, 5000u, last}) {
        EXPECT_EQ(LoadI32(db.Record(kMapTile, tile)), -1) << tile;
        EXPECT_EQ(LoadU32(db.Record(kMapTile, tile) + MapTileLayout::kBase), 9u) << tile;
    }
}

TEST(ChangeStampTest, ChangeIsSeenByTheStampBytesAlone) {
    struct Case {
        const char* name;
        uint32_t gameStamp;   // first word in the game
        uint32_t imageStamp;  // first word of the change stamp
        bool unreadable;      // the game's stamp cannot be read
        bool changed;
    };
    const Case cases[] = {
        {"equal", 5, 5, false, false},
        {"game moved on", 6, 5, false, true},
        {"both zero after attaching", 0, 0, false, false},
        {"unreadable counts as zero", 5, 0, true, false},
        {"unreadable against a kept stamp", 5, 5, true, true},
    };
    for (const Case& c : cases) {
        GameAndImage g;
        g.game.Advance(c.gameStamp);
        StoreU32(g.data->Database().Member(DbMember::ChangeStamp), c.imageStamp);
        // One faulting byte at the start of the stamp is enough to make it unreadable. It then
        // counts as zero, so it equals a kept 0 but differs from a kept 5.
        if (c.unreadable) g.memory->SetAccess(g.game.FieldAddress(kGlobalInfo, 0, kChangeStampOffset), 1, PageAccess::Fault);
        EXPECT_EQ(GameChangedOutside(*g.data, *g.memory), c.changed) << c.name;
    }
}

TEST(ChangeStampTest, NothingIsReadFromAClosedReader) {
    GameAndImage g;
    g.memory->SetOpen(false);
    EXPECT_FALSE(ReadAllTablesFromGame(*g.data, *g.memory));
    EXPECT_EQ(g.memory->readCalls, 0u);
    // The word is still 0 and not -1, so the map tiles are not marked either when the reader is
    // closed.
    EXPECT_EQ(LoadU32(g.data->Database().Record(kMapTile, 0)), 0u);
}
