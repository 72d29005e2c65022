/*
 * Turns a map layer into one colour per tile and a legend. ParseLayer resolves a user's text to a
 * layer, and ColourMap does the rest in one pass of steps. It reads the links of each tile, fills
 * the keys, and then either scales a column's values between their extremes or gives records
 * colours chosen from which of them touch. Darkening the tiles with a base or a building comes
 * last, so it applies to both kinds of layer and leaves the legend's colours as they were.
 */
#include "mapview/MapLayers.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/TableId.h"
#include "database/layouts/LabelSlot.h"
#include "textenc/Utf.h"

namespace tavrin::mapview {

namespace {

// ColourMap looks a layer's row up by kind and dereferences the result untested, so each kind
// except Column needs a row here.
constexpr RecordLayer kRecordLayers[] = {
    {LayerKind::District, "district", kDistrict},
    {LayerKind::Province, "province", kProvince},
    {LayerKind::Region, "region", kRegion},
    {LayerKind::Force, "force", kForce},
};

// Force is answered by the default, so a new record kind needs its own case or it would show force
// names.
constexpr LabelSlot LayerLabel(LayerKind kind) {
    switch (kind) {
        case LayerKind::District: return LabelSlot::DistrictName;
        case LayerKind::Province: return LabelSlot::ProvinceName;
        case LayerKind::Region: return LabelSlot::RegionName;
        default: return LabelSlot::ForceName;
    }
}

// A descriptor can cover a run of identifiers, and each becomes a column of its own with the
// shared caption: first 5 and last 7 give columns 5, 6 and 7.
std::vector<HeatColumn> FindHeatColumns() {
    std::vector<HeatColumn> columns;
    for (const FieldDesc& field : kMapTileTable.fields) {
        const bool number = field.show.kind == ShowKind::Number;
        const bool mark = field.show.kind == ShowKind::Label && field.show.slot == SlotIndex(LabelSlot::YesNo);
        // The record index and the 32-bit words (the tile's base, building and district) are no values.
        const bool value = field.read.kind != ReadKind::Index && field.read.kind != ReadKind::I32;
        if (field.caption == nullptr || !value || !(number || mark)) continue;
        for (uint32_t id = field.first; id <= field.last; ++id) columns.push_back({id, field.caption});
    }
    return columns;
}

// The value per tile of a Column layer.
std::vector<int32_t> ColumnKeys(CGameDataMgr& mgr, uint32_t field) {
    const uint32_t tiles = mgr.RecordCount(kMapTile);
    std::vector<int32_t> keys(tiles);
    for (uint32_t t = 0; t < tiles; ++t) keys[t] = mgr.GetFieldValue(kMapTile, t, field);
    return keys;
}

int32_t RecordKey(const TileLinks& links, LayerKind kind) {
    switch (kind) {
        case LayerKind::District: return links.district;
        case LayerKind::Province: return links.province;
        case LayerKind::Region: return links.region;
        default: return links.force;
    }
}

}  // namespace

std::span<const RecordLayer> RecordLayers() { return kRecordLayers; }

std::span<const HeatColumn> HeatColumns() {
    // Built on the first call and not changed afterwards, so the spans handed out stay valid.
    static const std::vector<HeatColumn> columns = FindHeatColumns();
    return columns;
}

// Record keys are tried first, so they win over a caption spelled the same. Where several columns
// share a caption, the caption finds the first of them; the others are reached by their
// identifier.
std::optional<MapLayer> ParseLayer(std::string_view text) {
    for (const RecordLayer& layer : kRecordLayers) {
        if (layer.key == text) return MapLayer{layer.kind, 0};
    }
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must use up the whole text: "12" is an identifier, while "12a" stops at the
    // letter and is compared as a caption. A number too large for 32 bits is compared as a caption
    // too.
    const bool isNumber = error == std::errc{} && end == text.data() + text.size() && !text.empty();
    const std::u16string caption = textenc::Utf8ToUtf16(text);
    for (const HeatColumn& column : HeatColumns()) {
        if ((isNumber && column.field == id) || (!isNumber && column.caption == caption)) {
            return MapLayer{LayerKind::Column, column.field};
        }
    }
    return std::nullopt;
}

// Compares each tile with its right and lower neighbour, which meets each adjoining pair once. An
// edge is stored smaller record first, so 7 beside 3 and 3 beside 7 both become (3, 7) and merge
// later.
Adjacency RecordAdjacency(std::span<const int32_t> keys, uint32_t records) {
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    auto meet = [&](int32_t a, int32_t b) {
        // Negative keys must be dropped before the casts, which would turn them into huge indices;
        // keys from records upwards have no list in the result.
        if (a == b || a < 0 || b < 0 || static_cast<uint32_t>(a) >= records || static_cast<uint32_t>(b) >= records) return;
        edges.emplace_back(static_cast<uint32_t>(std::min(a, b)), static_cast<uint32_t>(std::max(a, b)));
    };
    for (uint32_t y = 0; y < kMapHeight; ++y) {
        for (uint32_t x = 0; x < kMapWidth; ++x) {
            const size_t t = size_t{y} * kMapWidth + x;
            if (t >= keys.size()) break;
            // Without the test on x, the last tile of a row would meet the first tile of the next
            // row, which follows it in keys.
            if (x + 1 < kMapWidth && t + 1 < keys.size()) meet(keys[t], keys[t + 1]);
            if (y + 1 < kMapHeight && t + kMapWidth < keys.size()) meet(keys[t], keys[t + kMapWidth]);
        }
    }
    std::sort(edges.begin(), edges.end());
    // unique drops equal neighbours only, hence the sort before it. The sorted order also leaves
    // each record's list ascending: (1, 3), (2, 3), (3, 5) give record 3 the list 1, 2, 5.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    Adjacency adjacency(records);
    for (const auto& [a, b] : edges) {
        adjacency[a].push_back(b);
        adjacency[b].push_back(a);
    }
    return adjacency;
}

MapColouring ColourMap(CGameDataMgr& mgr, const MapLinks& links, MapLayer layer) {
    MapColouring map{layer, {}, {}, {}};
    const uint32_t tiles = mgr.RecordCount(kMapTile);
    // Tiles with a base or a building, and the records of a record layer.
    std::vector<uint8_t> marked(tiles);
    // Left empty for a Column layer, which is what the loop below tests to skip the record keys.
    std::vector<int32_t> records(layer.kind == LayerKind::Column ? 0 : tiles);
    for (uint32_t t = 0; t < tiles; ++t) {
        const TileLinks at = links.Tile(t);
        marked[t] = at.base != kNoRecord || at.building != kNoRecord;
        if (!records.empty()) records[t] = RecordKey(at, layer.kind);
    }

    map.tiles.resize(tiles);
    if (layer.kind == LayerKind::Column) {
        map.keys = ColumnKeys(mgr, layer.column);
        const auto [low, high] = std::minmax_element(map.keys.begin(), map.keys.end());
        // With no tiles both iterators are the end and must not be dereferenced; the range is then
        // 0 to 0.
        const HeatRange range{low == map.keys.end() ? 0 : *low, high == map.keys.end() ? 0 : *high};
        map.legend.heat = range;
        for (uint32_t t = 0; t < tiles; ++t) map.tiles[t] = HeatColour(map.keys[t], range.min, range.max);
    } else {
        const RecordLayer& record = *std::find_if(std::begin(kRecordLayers), std::end(kRecordLayers),
                                                  [&](const RecordLayer& r) { return r.kind == layer.kind; });
        const uint32_t count = mgr.RecordCount(record.table);
        map.keys = std::move(records);
        const std::vector<Rgb> colours = ColourRecords(RecordAdjacency(map.keys, count));
        std::vector<uint32_t> counts(count, 0);
        uint32_t unlinked = 0;
        for (uint32_t t = 0; t < tiles; ++t) {
            const int32_t key = map.keys[t];
            if (key < 0) {
                map.tiles[t] = kNoRecordColour;
                ++unlinked;
            } else {
                // MapLinks checks references against the table's record count, so a key that is
                // not negative is a valid index here, provided links was built from the same
                // database.
                map.tiles[t] = colours[static_cast<size_t>(key)];
                ++counts[static_cast<size_t>(key)];
            }
        }
        for (uint32_t r = 0; r < count; ++r) {
            // A record that no tile links to has a colour but gets no legend entry.
            if (counts[r] == 0) continue;
            const char16_t* text = nullptr;
            mgr.LabelText(text, r, LayerLabel(layer.kind));
            map.legend.entries.push_back({colours[r], static_cast<int32_t>(r), text ? text : u"", counts[r]});
        }
        // The tiles without a record come after the named records, with their own count, so the
        // legend's counts add up to the number of tiles.
        if (unlinked > 0) map.legend.entries.push_back({kNoRecordColour, kNoRecord, u"", unlinked});
    }
    for (uint32_t t = 0; t < tiles; ++t) {
        if (marked[t]) map.tiles[t] = MarkedColour(map.tiles[t]);
    }
    return map;
}

}  // namespace tavrin::mapview
