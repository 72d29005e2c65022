// The bases and buildings drawn over the tiles, what a point on the map picks, and the tiles that
// records selected in a list stand on.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "mapview/MapLinks.h"

namespace tavrin::mapview {

enum class MarkKind : uint8_t { Base, Building };

struct MapMark {
    MarkKind kind;
    int32_t record;  // the base, or the building
    uint32_t tile;
    std::u16string name;
};

// One mark per base whose building stands on the map, one per other building in use: at the
// building's tile, or where its building's tile is no tile index (the game's), in the middle of the
// tiles that name the building.
std::vector<MapMark> CollectMarks(CGameDataMgr& mgr);

// The name a record shows in its page's name column: districts, provinces, regions and forces by
// their labels, a base by its base name, a building by its facility.
std::u16string RecordName(CGameDataMgr& mgr, uint32_t table, int32_t record);

// The record a click on a tile selects: the base whose building or name the tile holds, else the
// tile's building, else the tile's own row.
struct MapPick {
    uint32_t table;
    uint32_t record;
};
MapPick PickAt(CGameDataMgr& mgr, const MapLinks& links, uint32_t tile);

// One byte per tile, 1 where the tile stands on one of the records of table (a base, building,
// district, province or region, or the tiles themselves); all 0 for other tables.
std::vector<uint8_t> TilesOfRecords(const MapLinks& links, uint32_t tiles, uint32_t table,
                                    std::span<const uint32_t> records);

}  // namespace tavrin::mapview
