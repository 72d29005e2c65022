/*
 * Checks the constant transfer tables against the image's container slots, without any game
 * memory. Containers in the game must meet a slot of the matching kind, bytes copied into a record
 * must stay clear of its slots, and each table must have the expected lookup. A mistake in these
 * tables would otherwise surface later as a damaged image or a table that is not found.
 */
#include <gtest/gtest.h>

#include "database/ContainerLayouts.h"
#include "gamelink/TransferLayout.h"

using namespace tavrin;

namespace {

// Bytes a slot takes up in an image record, by kind; the list kinds fall under the default of 12.
// A new kind of another size needs its own case, or the overlap test would measure it wrongly.
uint32_t SlotBytes(ContainerKind kind) {
    switch (kind) {
        case ContainerKind::IndexVector:
        case ContainerKind::ValueVector32:
        case ContainerKind::PairVector: return 16;
        case ContainerKind::FlagVector: return 20;
        default: return 12;
    }
}

// The default is meant for bit vectors. A tagged reference would land there too, so callers must
// sort it out first.
ContainerKind ImageKind(GameContainer kind) {
    switch (kind) {
        case GameContainer::RecordList: return ContainerKind::IndexList;
        case GameContainer::ValueList: return ContainerKind::ValueList32;
        case GameContainer::RecordVector: return ContainerKind::IndexVector;
        default: return ContainerKind::FlagVector;
    }
}

// Treats both as half-open ranges, so touching is allowed: 12 bytes at 4 and 12 bytes at 16 do not
// overlap, while 13 bytes at 4 would.
bool Overlaps(uint32_t a, uint32_t aBytes, uint32_t b, uint32_t bBytes) { return a < b + bBytes && b < a + aBytes; }

}  // namespace

TEST(TransferLayoutTest, GameContainersMeetImageSlotsOfTheirKind) {
    for (uint32_t table : kTransferOrder) {
        const std::span<const ContainerSlotDesc> slots = TableContainerSlots(table);
        for (const ContainerField& c : kTableTransfers[table].containers) {
            // Tagged references have no slot in the image; they are copied into the record as
            // bytes and are covered by the next test.
            if (c.kind == GameContainer::TaggedRef) continue;
            bool found = false;
            // Offset and kind must match in the same slot. The game offset is compared directly
            // with the image offset, without imageBias.
            for (const ContainerSlotDesc& s : slots) found = found || (s.offset == c.offset && s.kind == ImageKind(c.kind));
            EXPECT_TRUE(found) << kTables[table].name << " @" << c.offset;
        }
    }
}

TEST(TransferLayoutTest, CopiedBytesNeverCoverAnImageSlot) {
    for (uint32_t table : kTransferOrder) {
        for (const ContainerSlotDesc& s : TableContainerSlots(table)) {
            for (const RawRange& r : kTableTransfers[table].ranges) {
                // A slot holds the handle that leads to the record's container. Copying game bytes
                // over any part of it would lose that container.
                EXPECT_FALSE(Overlaps(r.offset, r.length, s.offset, SlotBytes(s.kind)))
                    << kTables[table].name << " range @" << r.offset << " slot @" << s.offset;
            }
            for (const ContainerField& c : kTableTransfers[table].containers) {
                if (c.kind != GameContainer::TaggedRef) continue;
                EXPECT_FALSE(Overlaps(c.offset, game_layout::kTaggedBytes, s.offset, SlotBytes(s.kind)))
                    << kTables[table].name << " reference @" << c.offset;
            }
        }
    }
}

TEST(TransferLayoutTest, TablesAreFoundAtTheirLookupOffsets) {
    struct Case {
        uint32_t table;
        TableLookup lookup;
        uint16_t offset;
    };
    // The offsets are written out again here on purpose, so a change in the transfer table must be
    // repeated in this list. They count from the root object; tables without a lookup have offset
    // 0.
    const Case cases[] = {
        {kGlobalInfo, TableLookup::Direct, 780}, {kForce, TableLookup::Indirect, 344},
        {kCorps, TableLookup::Indirect, 360},    {kBase, TableLookup::Indirect, 376},
        {kDistrict, TableLookup::Indirect, 408}, {kGeneral, TableLookup::Indirect, 312},
        {kRename, TableLookup::Indirect, 568},   {kItem, TableLookup::Indirect, 488},
        {kRegion, TableLookup::Indirect, 536},   {kCastleType, TableLookup::Indirect, 552},
        {kOffice, TableLookup::Indirect, 584},   {kProvince, TableLookup::Indirect, 520},
        {kCourtRank, TableLookup::Indirect, 504}, {kFacility, TableLookup::Indirect, 456},
        {kTroopType, TableLookup::Indirect, 600}, {kTactic, TableLookup::Indirect, 616},
        {kTechnology, TableLookup::Indirect, 664}, {kBuilding, TableLookup::Indirect, 296},
        {kOtherForce, TableLookup::None, 0},     {kMapTile, TableLookup::None, 0},
        {kBaseName, TableLookup::Indirect, 392}, {kCulture, TableLookup::Indirect, 744},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kTableTransfers[c.table].lookup, c.lookup) << kTables[c.table].name;
        EXPECT_EQ(kTableTransfers[c.table].lookupOffset, c.offset) << kTables[c.table].name;
    }
}
