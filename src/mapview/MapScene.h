// What the map window shows of the data: the tile colours of the chosen layer, the marks, the
// tiles of the records selected in a list, and what a tile is. Each change answers the tiles whose
// picture changed, so the window redraws only those.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "mapview/MapLayers.h"
#include "mapview/MapMarks.h"
#include "mapview/MapViewport.h"

namespace tavrin::mapview {

// A tile's place and the names of the records it links to.
struct TileFacts {
    uint32_t x = 0;
    uint32_t y = 0;
    std::u16string district;
    std::u16string province;
    std::u16string base;
    std::u16string building;
};

class MapScene {
public:
    explicit MapScene(CGameDataMgr& mgr);

    // Takes the data as they are now (after an edit, an undo, a load): the tiles whose colour or
    // highlight changed. marksChanged tells whether the marks did.
    Area Refresh(bool* marksChanged = nullptr);
    Area SetLayer(MapLayer layer);
    // Highlights the tiles of the records of a table (see TilesOfRecords); no records: none.
    Area Highlight(uint32_t table, std::span<const uint32_t> records);

    MapLayer Layer() const { return layer_; }
    const MapColouring& Colouring() const { return colouring_; }
    std::span<const uint8_t> Highlighted() const { return highlight_; }
    const std::vector<MapMark>& Marks() const { return marks_; }
    bool HasTiles() const { return hasTiles_; }

    TileFacts FactsAt(uint32_t tile) const;
    MapPick PickAt(uint32_t tile) const;

private:
    Area Recolour();
    Area Rehighlight();

    CGameDataMgr& mgr_;
    MapLayer layer_;
    std::unique_ptr<MapLinks> links_;
    MapColouring colouring_;
    std::vector<MapMark> marks_;
    uint32_t highlightTable_ = 0;
    std::vector<uint32_t> highlightRecords_;
    std::vector<uint8_t> highlight_;
    bool hasTiles_ = false;
};

// The smallest area holding both.
Area Union(const Area& a, const Area& b);

}  // namespace tavrin::mapview
