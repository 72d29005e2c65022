#include "mapview/MapLinks.h"

#include <algorithm>
#include <cstring>

#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin::mapview {

namespace {

// The word at offset of a record as a reference into table: kNoRecord unless below its count.
int32_t Reference(const CGameDataMgr& mgr, const uint8_t* record, uint16_t offset, uint32_t table) {
    const uint32_t value = LoadU32(record + offset);
    return value < mgr.RecordCount(table) ? static_cast<int32_t>(value) : kNoRecord;
}

}  // namespace

MapLinks::MapLinks(const CGameDataMgr& mgr) : mgr_(mgr) {
    const uint32_t districts = mgr.RecordCount(kDistrict);
    districtProvince_.assign(districts, kNoRecord);
    districtInUse_.assign(districts, false);
    for (uint32_t d = 0; d < districts; ++d) {
        const uint8_t* record = mgr.GetRecord(kDistrict, d);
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
        if (name < baseOfName_.size() && baseOfName_[name] == kNoRecord) baseOfName_[name] = static_cast<int32_t>(b);
        const int32_t corps = Reference(mgr, record, BaseLayout::kCorps, kCorps);
        if (corps != kNoRecord) {
            baseForce_[b] = Reference(mgr, mgr.GetRecord(kCorps, static_cast<uint32_t>(corps)), CorpsLayout::kForce, kForce);
        }
        const int32_t district = Reference(mgr, record, BaseLayout::kDistrict, kDistrict);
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
    for (uint32_t t = 0; t < mgr.RecordCount(kMapTile); ++t) {
        const uint8_t* tile = mgr.GetRecord(kMapTile, t);
        const int32_t building = Reference(mgr, tile, MapTileLayout::kBuilding, kBuilding);
        if (building == kNoRecord || buildingForce_[static_cast<size_t>(building)] == kNoRecord) continue;
        const int32_t district = Reference(mgr, tile, MapTileLayout::kDistrict, kDistrict);
        if (district != kNoRecord && districtForce_[static_cast<size_t>(district)] == kNoRecord) {
            districtForce_[static_cast<size_t>(district)] = buildingForce_[static_cast<size_t>(building)];
        }
    }
}

TileLinks MapLinks::Tile(uint32_t tile) const {
    TileLinks links;
    const uint8_t* record = mgr_.GetRecord(kMapTile, tile);
    if (record == nullptr) return links;
    const int32_t district = Reference(mgr_, record, MapTileLayout::kDistrict, kDistrict);
    if (district != kNoRecord && districtInUse_[static_cast<size_t>(district)]) {
        links.district = district;
        links.province = DistrictProvince(district);
        links.region = ProvinceRegion(links.province);
    }
    links.baseName = Reference(mgr_, record, MapTileLayout::kBase, kBaseName);
    links.base = BaseOfName(links.baseName);
    const int32_t building = Reference(mgr_, record, MapTileLayout::kBuilding, kBuilding);
    if (building != kNoRecord && buildingInUse_[static_cast<size_t>(building)]) links.building = building;
    if (links.base != kNoRecord) {
        links.force = BaseForce(links.base);
    } else if (links.building != kNoRecord) {
        links.force = BuildingForce(links.building);
    } else {
        links.force = DistrictForce(links.district);
    }
    return links;
}

bool HasTileGrid(const CGameDataMgr& mgr) {
    for (uint32_t t = 0; t < mgr.RecordCount(kMapTile); ++t) {
        const uint8_t* record = mgr.GetRecord(kMapTile, t);
        for (const uint16_t word : {MapTileLayout::kBase, MapTileLayout::kBuilding, MapTileLayout::kDistrict}) {
            if (LoadU32(record + word) != 0) return true;
        }
    }
    return false;
}

void CopyTileGrid(const CGameDataMgr& from, CGameDataMgr& to) {
    const uint32_t tiles = std::min(from.RecordCount(kMapTile), to.RecordCount(kMapTile));
    constexpr uint16_t kFirst = MapTileLayout::kBase;
    constexpr uint16_t kEnd = MapTileLayout::kFlags + MapTileLayout::kFlagCount;
    for (uint32_t t = 0; t < tiles; ++t) {
        std::memcpy(to.GetRecord(kMapTile, t) + kFirst, from.GetRecord(kMapTile, t) + kFirst, kEnd - kFirst);
    }
}

}  // namespace tavrin::mapview
