/*
 * Holds the database image as one zeroed byte block and finds records in it by table and index.
 * The constructor allocates the block, then creates a container for each slot that
 * kContainerBlocks describes and writes its handle into the slot. Record finds a record through
 * kTableMembers, and a handle loaded from one of its slots then leads to the list or vector in
 * containers_.
 */
#include "database/GameDatabase.h"

#include <variant>

#include "database/ContainerLayouts.h"

namespace tavrin {

namespace {

// Indexed by table id, whose order differs from DbMember: Buildings stands before OtherForces here
// and after it in the enum.
constexpr std::array<DbMember, kTableCount> kTableMembers = {
    DbMember::GlobalInfo, DbMember::Forces,       DbMember::Corps,       DbMember::Bases,
    DbMember::Districts,  DbMember::Generals,     DbMember::Renames,     DbMember::Items,
    DbMember::Regions,    DbMember::CastleTypes,  DbMember::Offices,     DbMember::Provinces,
    DbMember::CourtRanks, DbMember::Facilities,   DbMember::TroopTypes,  DbMember::Tactics,
    DbMember::Technologies, DbMember::Buildings,  DbMember::OtherForces, DbMember::MapTiles,
    DbMember::BaseNames,  DbMember::Cultures,
};

// Catches a wrong entry above at build time when the sizes differ. kBaseName is skipped, as
// TableHasRecords gives it no record array.
constexpr bool RecordArraysFitTheirMembers() {
    for (uint32_t t = 0; t < kTableCount; ++t) {
        if (t == kBaseName) continue;
        if (kTables[t].imageRecordSize * kTables[t].expansionCount != DbMemberSize(kTableMembers[t])) return false;
    }
    return true;
}
static_assert(RecordArraysFitTheirMembers());

}  // namespace

DbMember TableMember(uint32_t table) { return kTableMembers[table]; }

std::span<const ContainerSlotDesc> TableContainerSlots(uint32_t table) {
    if (!TableHasRecords(table)) return {};
    for (const ContainerBlockDesc& block : kContainerBlocks) {
        if (block.member == kTableMembers[table]) return block.layout;
    }
    return {};
}

GameDatabase::GameDatabase() : bytes_(AllocateZeroed<uint8_t>(kDatabaseBytes)) { ConstructContainers(); }

void GameDatabase::ConstructContainers() {
    for (const ContainerBlockDesc& block : kContainerBlocks) {
        uint8_t* base = Member(block.member);
        for (uint32_t r = 0; r < block.records; ++r) {
            uint8_t* record = base + r * block.recordSize;
            for (const ContainerSlotDesc& slot : block.layout) {
                StoreU32(record + slot.offset, containers_.Create(slot.kind));
            }
        }
    }
}

uint8_t* GameDatabase::Record(uint32_t table, uint32_t index) {
    // An index equal to expansionCount is refused too, since it would point past the table's
    // member.
    if (!TableHasRecords(table) || index >= kTables[table].expansionCount) return nullptr;
    return Member(kTableMembers[table]) + index * kTables[table].imageRecordSize;
}

const uint8_t* GameDatabase::Record(uint32_t table, uint32_t index) const {
    return const_cast<GameDatabase*>(this)->Record(table, index);
}

IndexList* GameDatabase::Slot36List() { return ListAt(Member(DbMember::Slot36) + 4); }

IndexVector* GameDatabase::TileListPool() { return SlotAs<IndexVector>(Member(DbMember::TileListPool)); }

void GameDatabase::ClearContainers() {
    // Handles run from 1, so the loop includes Count(). Only the contents go; the handles stored
    // in records stay valid.
    for (size_t h = 1; h <= containers_.Count(); ++h) {
        std::visit([](auto& c) { c.Clear(); }, *containers_.Get(static_cast<uint32_t>(h)));
    }
}

}  // namespace tavrin
