/*
 * Describes, as compile-time data, where containers lie inside the database records, so that code
 * can reach them without a type for each record. One slot list per record type gives byte offsets
 * and container kinds, and kContainerBlocks joins each list to a database member, a record count
 * and a record size. A container is found at the start of the block plus record number times
 * record size plus slot offset. TableContainerSlots gives the same kind of list by table id, for
 * callers that start from a table instead of a block.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "database/Containers.h"
#include "database/GameDatabase.h"
#include "database/TableId.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

// Where the game keeps a container inside a record, and of which kind.
struct ContainerSlotDesc {
    // Counted in bytes from the start of the record, not of the block.
    uint16_t offset;
    // Tells how the bytes at the offset are to be treated; a wrong kind would have one container's
    // data handled as another's.
    ContainerKind kind;
};

using K = ContainerKind;

// These arrays are inline constexpr, so every file that includes the header shares one copy, and
// the spans in kContainerBlocks can point at them without copying.
inline constexpr ContainerSlotDesc kGlobalInfoSlots[] = {
    {GlobalInfoLayout::kLp1C4, K::FlagVector},
    {GlobalInfoLayout::kSecondForceFlags, K::FlagVector},
    {GlobalInfoLayout::kRegionFlags, K::FlagVector},
    {GlobalInfoLayout::kLp26C, K::IndexList},
    {GlobalInfoLayout::kLp29C, K::IndexList},
    {GlobalInfoLayout::kLp2B8, K::IndexList},
    {GlobalInfoLayout::kCorpsList, K::IndexList},
    {GlobalInfoLayout::kLastList, K::IndexList},
    {GlobalInfoLayout::kSpareList, K::IndexList},
};
// Mostly index lists, but kCorpsPlaces is a vector and kAlliances and kTruces are maps. kOffices
// and kCourtRanks are the lists updated when an office or court rank changes its force.
inline constexpr ContainerSlotDesc kForceSlots[] = {
    {ForceLayout::kTechnologies, K::IndexList},
    {ForceLayout::kCorpsPlaces, K::IndexVector},
    {ForceLayout::kCorpsList, K::IndexList},
    {ForceLayout::kYouths, K::IndexList},
    {ForceLayout::kCharList2, K::IndexList},
    {ForceLayout::kCharList3, K::IndexList},
    {ForceLayout::kPrincesses, K::IndexList},
    {ForceLayout::kAlliances, K::IndexMap},
    {ForceLayout::kTruces, K::IndexMap},
    {ForceLayout::kItems, K::IndexList},
    {ForceLayout::kOffices, K::IndexList},
    {ForceLayout::kCourtRanks, K::IndexList},
    {ForceLayout::kSpareList, K::IndexList},
    {ForceLayout::kBuildings, K::IndexList},
    {ForceLayout::kCultures, K::IndexList},
    {ForceLayout::EndList(0), K::IndexList},
    {ForceLayout::EndList(1), K::IndexList},
    {ForceLayout::EndList(2), K::IndexList},
    {ForceLayout::EndList(3), K::IndexList},
};
inline constexpr ContainerSlotDesc kCorpsSlots[] = {
    {CorpsLayout::kPolicies, K::FlagVector},
    {CorpsLayout::kSecondFlags, K::FlagVector},
    {CorpsLayout::kBases, K::IndexList},
    {CorpsLayout::kCharList, K::IndexList},
};
// The first two slots hold 32-bit values; the other eleven are index lists, six of them reached by
// number through List(0) to List(5).
inline constexpr ContainerSlotDesc kBaseSlots[] = {
    {BaseLayout::kFirstValues, K::ValueList32},
    {BaseLayout::kSecondValues, K::ValueList32},
    {BaseLayout::List(0), K::IndexList},
    {BaseLayout::List(1), K::IndexList},
    {BaseLayout::List(2), K::IndexList},
    {BaseLayout::List(3), K::IndexList},
    {BaseLayout::List(4), K::IndexList},
    {BaseLayout::List(5), K::IndexList},
    {BaseLayout::kTactics, K::IndexList},
    {BaseLayout::kGenerals, K::IndexList},
    {BaseLayout::kPrisoners, K::IndexList},
    {BaseLayout::kRonin, K::IndexList},
    {BaseLayout::kUndiscovered, K::IndexList},
};
inline constexpr ContainerSlotDesc kDistrictSlots[] = {
    {DistrictLayout::kPairs, K::PairVector},
    {DistrictLayout::kBuildings, K::IndexList},
};
// The two vectors and the two lists both hold indices but are different container kinds, so they
// cannot be handled alike.
inline constexpr ContainerSlotDesc kGeneralSlots[] = {
    {GeneralLayout::kFavoured, K::IndexVector},
    {GeneralLayout::kDisliked, K::IndexVector},
    {GeneralLayout::kTactics, K::IndexList},
    {GeneralLayout::kItems, K::IndexList},
};
inline constexpr ContainerSlotDesc kOfficeSlots[] = {{OfficeLayout::kProvinces, K::IndexList}};
inline constexpr ContainerSlotDesc kProvinceSlots[] = {
    {ProvinceLayout::kDistricts, K::IndexList}, {ProvinceLayout::kPairs, K::PairVector},
    {ProvinceLayout::kBases, K::IndexList},     {ProvinceLayout::kEvents, K::FlagVector},
    {ProvinceLayout::kSpareList, K::IndexList},
};
inline constexpr ContainerSlotDesc kFacilitySlots[] = {{FacilityLayout::kTownKinds, K::FlagVector}};
inline constexpr ContainerSlotDesc kTroopTypeSlots[] = {{TroopTypeLayout::kTactics, K::IndexList}};
inline constexpr ContainerSlotDesc kTacticSlots[] = {
    {TacticLayout::kTroopTypes, K::IndexVector},
    {TacticLayout::kTroopList2, K::IndexVector},
};
inline constexpr ContainerSlotDesc kTechnologySlots[] = {
    {TechnologyLayout::kTroopTypes, K::FlagVector},
    {TechnologyLayout::kLpCC, K::IndexList},
    {TechnologyLayout::kCrests, K::ValueList32},
};
inline constexpr ContainerSlotDesc kOtherForceSlots[] = {
    {OtherForceLayout::kFirstList, K::IndexList},
    {OtherForceLayout::kSecondList, K::IndexList},
};
inline constexpr ContainerSlotDesc kCultureSlots[] = {{CultureLayout::kRequired, K::IndexList}};
// From here on the offsets are plain numbers with no layout constant behind them, so each has to
// fit the record size given in kContainerBlocks: 24 lies inside a record of 40 bytes.
inline constexpr ContainerSlotDesc kBlock24Slots[] = {{24, K::ValueList32}};
inline constexpr ContainerSlotDesc kBlock28Slots[] = {{32, K::IndexList}, {44, K::ValueVector32}};
// The last slot starts at 148 in a record of 160 bytes, which leaves 12 bytes up to the next
// record.
inline constexpr ContainerSlotDesc kBlock30Slots[] = {{32, K::IndexList}, {44, K::IndexList}, {148, K::IndexList}};
inline constexpr ContainerSlotDesc kSlot36Slots[] = {{4, K::IndexList}};
// Six value lists spaced 12 bytes apart, from 4 to 64, in a single record of 80 bytes.
inline constexpr ContainerSlotDesc kBlock38Slots[] = {
    {4, K::ValueList32},  {16, K::ValueList32}, {28, K::ValueList32},
    {40, K::ValueList32}, {52, K::ValueList32}, {64, K::ValueList32},
};
inline constexpr ContainerSlotDesc kTileListPoolSlots[] = {{0, K::IndexVector}};

// A run of records that carry containers, in the order the database constructs them.
struct ContainerBlockDesc {
    DbMember member;
    // Number of records in the run; for blocks backed by a table this is the table's
    // expansionCount.
    uint32_t records;
    // Distance in bytes from one record to the next, so an error here shifts every container after
    // the first record.
    uint32_t recordSize;
    // Refers to one of the slot arrays above without owning it; those arrays have static storage,
    // so the span stays valid.
    std::span<const ContainerSlotDesc> layout;
};

// The sequence carries meaning, so do not sort it: Cultures, for instance, comes after the
// scenario blocks and not beside the other catalogue tables. As a worked case, ScenarioBlock24 has
// 1500 records of 40 bytes, 60000 bytes in all, and the container of record 2 lies at 2 * 40 + 24
// = 104. ScenarioBlock30 has three slots in each of 364 records, which makes 1092 containers.
inline constexpr ContainerBlockDesc kContainerBlocks[] = {
    {DbMember::Forces, kTables[kForce].expansionCount, ForceLayout::kSize, kForceSlots},
    {DbMember::Corps, kTables[kCorps].expansionCount, CorpsLayout::kSize, kCorpsSlots},
    {DbMember::Bases, kTables[kBase].expansionCount, BaseLayout::kSize, kBaseSlots},
    {DbMember::Districts, kTables[kDistrict].expansionCount, DistrictLayout::kSize, kDistrictSlots},
    {DbMember::Generals, kTables[kGeneral].expansionCount, GeneralLayout::kSize, kGeneralSlots},
    {DbMember::Offices, kTables[kOffice].expansionCount, OfficeLayout::kSize, kOfficeSlots},
    {DbMember::Provinces, kTables[kProvince].expansionCount, ProvinceLayout::kSize, kProvinceSlots},
    {DbMember::Facilities, kTables[kFacility].expansionCount, FacilityLayout::kSize, kFacilitySlots},
    {DbMember::TroopTypes, kTables[kTroopType].expansionCount, TroopTypeLayout::kSize, kTroopTypeSlots},
    {DbMember::Tactics, kTables[kTactic].expansionCount, TacticLayout::kSize, kTacticSlots},
    {DbMember::Technologies, kTables[kTechnology].expansionCount, TechnologyLayout::kSize, kTechnologySlots},
    {DbMember::OtherForces, kTables[kOtherForce].expansionCount, OtherForceLayout::kSize, kOtherForceSlots},
    {DbMember::ScenarioBlock24, 1500, 40, kBlock24Slots},
    {DbMember::ScenarioBlock28, 6, 64, kBlock28Slots},
    {DbMember::ScenarioBlock30, 364, 160, kBlock30Slots},
    {DbMember::Cultures, kTables[kCulture].expansionCount, CultureLayout::kSize, kCultureSlots},
    {DbMember::TileListPool, 1, 12, kTileListPoolSlots},
    {DbMember::GlobalInfo, kTables[kGlobalInfo].expansionCount, GlobalInfoLayout::kSize, kGlobalInfoSlots},
    {DbMember::Slot36, 1, 12, kSlot36Slots},
    {DbMember::ScenarioBlock38, 1, 80, kBlock38Slots},
};

// The container slots of a table's records (empty for tables without containers).
std::span<const ContainerSlotDesc> TableContainerSlots(uint32_t table);

}  // namespace tavrin
