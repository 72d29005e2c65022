/*
 * Resolves the chains from map tiles to their records. The constructor walks the tables once and
 * keeps flat arrays of links, and Tile then reads a tile's own words and follows those arrays. The
 * constructor's order matters: building forces are looked up through the base forces, and the last
 * pass over the tiles needs the building forces and fills only districts the bases left without a
 * force. The two grid functions at the end work on the tile records directly and need no MapLinks.
 */
#include "mapview/MapLinks.h"

#include <algorithm>
#include <cstring>

#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin::mapview {

namespace {

// The word at offset of a record as a reference into a table of count records: kNoRecord unless
// below the count.
int32_t Reference(const uint8_t* record, uint16_t offset, uint32_t count) {
    // Read unsigned, so a stored -1 becomes 4294967295 and fails the comparison like other values
    // out of range. With a count of 40, 39 is a reference and 40 is kNoRecord; with a count of 0
    // nothing is.
    const uint32_t value = LoadU32(record + offset);
    return value < count ? static_cast<int32_t>(value) : kNoRecord;
}

// Checks the range only; whether the record is in use is left to the caller.
int32_t Reference(const CGameDataMgr& mgr, const uint8_t* record, uint16_t offset, uint32_t table) {
    return Reference(record, offset, mgr.RecordCount(table));
}

}  // namespace

// Keeps a pointer into the database's tile records, so the database must outlive this object and
// its tile records must stay in place. Without a first tile record the tile count is 0, and Tile
// then answers no links. The count is initialised from tiles_, which therefore has to stay
// declared before it.
MapLinks::MapLinks(const CGameDataMgr& mgr)
    : tiles_(mgr.GetRecord(kMapTile, 0)),
      tileCount_(tiles_ != nullptr ? mgr.RecordCount(kMapTile) : 0),
      baseNameCount_(mgr.RecordCount(kBaseName)) {
    const uint32_t districts = mgr.RecordCount(kDistrict);
    districtProvince_.assign(districts, kNoRecord);
    districtInUse_.assign(districts, false);
    for (uint32_t d = 0; d < districts; ++d) {
        const uint8_t* record = mgr.GetRecord(kDistrict, d);
        // A skipped district keeps kNoRecord and stays marked as not in use, which Tile tests
        // before it links a tile to it.
        if (record == nullptr || !mgr.IsRecordValid(kDistrict, d, record)) continue;
        districtInUse_[d] = true;
        districtProvince_[d] = Reference(mgr, record, DistrictLayout::kProvince, kProvince);
    }
    const uint32_t provinces = mgr.RecordCount(kProvince);
    provinceRegion_.assign(provinces, kNoRecord);
    for (uint32_t p = 0; p < provinces; ++p) {
        if (const uint8_t* record = mgr.GetRecord(kProvince, p)) {
            provinceRegion_[p] = Reference(mgr, record, ProvinceLayout::kRegion, kRegion);
        }
    }

    const uint32_t bases = mgr.RecordCount(kBase);
    baseOfName_.assign(mgr.RecordCount(kBaseName), kNoRecord);
    baseForce_.assign(bases, kNoRecord);
    districtForce_.assign(districts, kNoRecord);
    for (uint32_t b = 0; b < bases; ++b) {
        const uint8_t* record = mgr.GetRecord(kBase, b);
        if (record == nullptr || !mgr.IsRecordValid(kBase, b, record)) continue;
        const uint32_t name = LoadU32(record + BaseLayout::kName);
        // The first base in use keeps the name: if bases 3 and 9 both hold name 12, the name leads
        // to base 3.
        if (name < baseOfName_.size() && baseOfName_[name] == kNoRecord) baseOfName_[name] = static_cast<int32_t>(b);
        const int32_t corps = Reference(mgr, record, BaseLayout::kCorps, kCorps);
        if (corps != kNoRecord) {
            baseForce_[b] = Reference(mgr, mgr.GetRecord(kCorps, static_cast<uint32_t>(corps)), CorpsLayout::kForce, kForce);
        }
        const int32_t district = Reference(mgr, record, BaseLayout::kDistrict, kDistrict);
        // A base without a force stores kNoRecord here, which leaves the district open for a later
        // base. If base 2 has no force and base 5 has force 1, their district gets force 1.
        if (district != kNoRecord && districtForce_[static_cast<size_t>(district)] == kNoRecord) {
            districtForce_[static_cast<size_t>(district)] = baseForce_[b];
        }
    }

    const uint32_t buildings = mgr.RecordCount(kBuilding);
    buildingForce_.assign(buildings, kNoRecord);
    buildingInUse_.assign(buildings, false);
    for (uint32_t b = 0; b < buildings; ++b) {
        const uint8_t* record = mgr.GetRecord(kBuilding, b);
        if (record == nullptr || !mgr.IsRecordValid(kBuilding, b, record)) continue;
        buildingInUse_[b] = true;
        // The owner kind decides which table the owner word counts in. For a base the force comes
        // from baseForce_, complete by now; an owner out of range passes through BaseForce as
        // kNoRecord. Other kinds leave the building without a force.
        switch (LoadI32(record + BuildingLayout::kOwnerKind)) {
            case BuildingOwner::Base:
                buildingForce_[b] = BaseForce(Reference(mgr, record, BuildingLayout::kOwner, kBase));
                break;
            case BuildingOwner::Force:
                buildingForce_[b] = Reference(mgr, record, BuildingLayout::kOwner, kForce);
                break;
            default:
                break;
        }
    }
    // The tiles name the buildings on them (in the game's tables a building's tile is a pointer).
    for (uint32_t t = 0; t < tileCount_; ++t) {
        const uint8_t* tile = tiles_ + size_t{t} * MapTileLayout::kSize;
        const int32_t building = Reference(tile, MapTileLayout::kBuilding, buildings);
        // This also passes over buildings not in use, since they were never given a force.
        if (building == kNoRecord || buildingForce_[static_cast<size_t>(building)] == kNoRecord) continue;
        const int32_t district = Reference(tile, MapTileLayout::kDistrict, districts);
        // Only a district still without a force is filled, so bases take precedence, and among
        // buildings the one on the lowest tile number.
        if (district != kNoRecord && districtForce_[static_cast<size_t>(district)] == kNoRecord) {
            districtForce_[static_cast<size_t>(district)] = buildingForce_[static_cast<size_t>(building)];
        }
    }
}

// Follows the links afresh on each call. A tile number out of range answers kNoRecord throughout.
TileLinks MapLinks::Tile(uint32_t tile) const {
    TileLinks links;
    if (tile >= tileCount_) return links;
    const uint8_t* record = tiles_ + size_t{tile} * MapTileLayout::kSize;
    const int32_t district = Reference(record, MapTileLayout::kDistrict, static_cast<uint32_t>(districtInUse_.size()));
    // For a district not in use, province and region stay kNoRecord too, and the fallback to the
    // district's force below finds none.
    if (district != kNoRecord && districtInUse_[static_cast<size_t>(district)]) {
        links.district = district;
        links.province = DistrictProvince(district);
        links.region = ProvinceRegion(links.province);
    }
    // Kept even when no base in use holds the name; base is then kNoRecord and the force is sought
    // through the building or the district.
    links.baseName = Reference(record, MapTileLayout::kBase, baseNameCount_);
    links.base = BaseOfName(links.baseName);
    const int32_t building = Reference(record, MapTileLayout::kBuilding, static_cast<uint32_t>(buildingInUse_.size()));
    if (building != kNoRecord && buildingInUse_[static_cast<size_t>(building)]) links.building = building;
    // The choice goes by which record exists, not by which has a force: a tile with a base that
    // has no force answers kNoRecord, even if its building or district has one.
    if (links.base != kNoRecord) {
        links.force = BaseForce(links.base);
    } else if (links.building != kNoRecord) {
        links.force = BuildingForce(links.building);
    } else {
        links.force = DistrictForce(links.district);
    }
    return links;
}

// Stops at the first word that is not zero. Terrain and flags are not looked at, so they alone do
// not count as a grid.
bool HasTileGrid(const CGameDataMgr& mgr) {
    for (uint32_t t = 0; t < mgr.RecordCount(kMapTile); ++t) {
        const uint8_t* record = mgr.GetRecord(kMapTile, t);
        for (const uint16_t word : {MapTileLayout::kBase, MapTileLayout::kBuilding, MapTileLayout::kDistrict}) {
            if (LoadU32(record + word) != 0) return true;
        }
    }
    return false;
}

// Copies one block per tile, from the base word to the last flag, so these fields must stay
// together in the layout. The bytes before the base word keep the target's values, and tiles
// beyond the shorter table are left alone.
void CopyTileGrid(const CGameDataMgr& from, CGameDataMgr& to) {
    const uint32_t tiles = std::min(from.RecordCount(kMapTile), to.RecordCount(kMapTile));
    constexpr uint16_t kFirst = MapTileLayout::kBase;
    constexpr uint16_t kEnd = MapTileLayout::kFlags + MapTileLayout::kFlagCount;
    for (uint32_t t = 0; t < tiles; ++t) {
        std::memcpy(to.GetRecord(kMapTile, t) + kFirst, from.GetRecord(kMapTile, t) + kFirst, kEnd - kFirst);
    }
}

}  // namespace tavrin::mapview
