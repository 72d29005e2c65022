/*
 * Keeps the map's links, colours, marks and highlight in step with the game data and reports which
 * tiles need redrawing. Each update builds the new state, compares it with the stored one and only
 * then replaces it. The links are built by the first Refresh, which SetLayer and Highlight trigger
 * themselves if it has not happened yet. Until then the queries answer from the tile index alone.
 */
#include "mapview/MapScene.h"

#include <algorithm>

#include "database/GameDataMgr.h"
#include "mapview/MapRedraw.h"

namespace tavrin::mapview {

namespace {

// Order counts: the same marks in another order are reported as a change.
bool SameMarks(const std::vector<MapMark>& a, const std::vector<MapMark>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MapMark& x, const MapMark& y) {
        return x.kind == y.kind && x.record == y.record && x.tile == y.tile && x.name == y.name;
    });
}

}  // namespace

Area Union(const Area& a, const Area& b) {
    // An empty area must not take part in the minimum: joining the zero area with x 5 to 8 would
    // otherwise stretch the result to x 0 to 8.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

MapScene::MapScene(CGameDataMgr& mgr) : mgr_(mgr) {}

Area MapScene::Recolour() {
    // The links come first because ColourMap reads them.
    links_ = std::make_unique<MapLinks>(mgr_);
    hasTiles_ = HasTileGrid(mgr_);
    MapColouring next = ColourMap(mgr_, *links_, layer_);
    const Area changed = ChangedTiles(colouring_.tiles, next.tiles);
    colouring_ = std::move(next);
    return changed;
}

// Needs links_ to be set, so callers run Recolour before it or check the pointer.
Area MapScene::Rehighlight() {
    std::vector<uint8_t> next = TilesOfRecords(*links_, mgr_.RecordCount(kMapTile), highlightTable_, highlightRecords_);
    // Equal sizes are needed here, as ChangedTiles answers the whole map when they differ. Padding
    // with 0 makes the first highlight report only its own tiles.
    highlight_.resize(next.size(), 0);
    const Area changed = ChangedTiles(std::span<const uint8_t>(highlight_), std::span<const uint8_t>(next));
    highlight_ = std::move(next);
    return changed;
}

Area MapScene::Refresh(bool* marksChanged) {
    const Area colours = Recolour();
    std::vector<MapMark> marks = CollectMarks(mgr_);
    if (marksChanged != nullptr) *marksChanged = !SameMarks(marks, marks_);
    marks_ = std::move(marks);
    return Union(colours, Rehighlight());
}

Area MapScene::SetLayer(MapLayer layer) {
    layer_ = layer;
    if (!links_) return Refresh();
    return Recolour();
}

// The records are copied, so the caller's span may go away and a later Refresh can apply the
// selection again.
Area MapScene::Highlight(uint32_t table, std::span<const uint32_t> records) {
    highlightTable_ = table;
    highlightRecords_.assign(records.begin(), records.end());
    if (!links_) return Refresh();
    return Rehighlight();
}

TileFacts MapScene::FactsAt(uint32_t tile) const {
    TileFacts facts;
    facts.x = tile % kMapWidth;
    facts.y = tile / kMapWidth;
    if (!links_) return facts;
    const TileLinks links = links_->Tile(tile);
    facts.district = RecordName(mgr_, kDistrict, links.district);
    facts.province = RecordName(mgr_, kProvince, links.province);
    facts.base = RecordName(mgr_, kBase, links.base);
    facts.building = RecordName(mgr_, kBuilding, links.building);
    return facts;
}

MapPick MapScene::PickAt(uint32_t tile) const {
    if (!links_) return {kMapTile, tile};
    // The namespace is spelled out because the member of the same name hides the free function.
    return mapview::PickAt(mgr_, *links_, tile);
}

}  // namespace tavrin::mapview
