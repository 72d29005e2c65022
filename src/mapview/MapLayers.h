// The map's layers: what colours a tile, the tile colours of a layer and its legend.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapview/MapLinks.h"
#include "mapview/MapPalette.h"

namespace tavrin::mapview {

enum class LayerKind : uint8_t { District, Province, Region, Force, Column };

struct MapLayer {
    LayerKind kind = LayerKind::District;
    uint32_t column = 0;  // the MapTile field of a Column layer

    bool operator==(const MapLayer&) const = default;
};

// The layers of records, by the name the command line knows them by.
struct RecordLayer {
    LayerKind kind;
    std::string_view key;
    uint32_t table;
};
std::span<const RecordLayer> RecordLayers();

// The MapTile columns that can be shown as a heat scale: the values shown as numbers or marks (the
// terrain byte, the flags, the coordinates), not the record index nor the references.
struct HeatColumn {
    uint32_t field;
    std::u16string_view caption;
};
std::span<const HeatColumn> HeatColumns();

// A record layer by its key, or a heat column by its caption (UTF-8) or field identifier.
std::optional<MapLayer> ParseLayer(std::string_view text);

struct LegendEntry {
    Rgb colour;
    int32_t record;  // kNoRecord: the tiles that link to none
    std::u16string name;
    uint32_t tiles;
};

struct HeatRange {
    int32_t min;
    int32_t max;
};

// Colour to record name for the records on the map in index order, or the heat scale's range.
struct MapLegend {
    std::vector<LegendEntry> entries;
    std::optional<HeatRange> heat;
};

struct MapColouring {
    MapLayer layer;
    std::vector<int32_t> keys;  // per tile: the layer's record, or the column's value
    std::vector<Rgb> tiles;     // per tile, bases and buildings darkened
    MapLegend legend;
};

// Which records of a layer touch: tiles side by side or one above the other with different keys.
Adjacency RecordAdjacency(std::span<const int32_t> keys, uint32_t records);

MapColouring ColourMap(CGameDataMgr& mgr, const MapLinks& links, MapLayer layer);

}  // namespace tavrin::mapview
