/*
 * Links what is drawn on the map with the records behind it, in both directions. CollectMarks
 * places a named mark for buildings in use, after preparing two per-building tables so that its
 * loop needs no search. PickAt goes from a tile to the record it stands for, and TilesOfRecords
 * goes from chosen records back to their tiles. Both take the links of a tile from MapLinks, while
 * the marks are read from the tables themselves.
 */
#include "mapview/MapMarks.h"

#include <algorithm>

#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "database/layouts/LabelSlot.h"
#include "database/layouts/MapLayout.h"

namespace tavrin::mapview {

namespace {

// The base whose building is this one, kNoRecord for none.
std::vector<int32_t> BuildingBases(const CGameDataMgr& mgr) {
    // Indexed by building, so one pass over the bases serves all buildings. Where two bases name
    // the same building, the one with the lower index keeps it.
    std::vector<int32_t> bases(mgr.RecordCount(kBuilding), kNoRecord);
    for (uint32_t b = 0; b < mgr.RecordCount(kBase); ++b) {
        const uint8_t* record = mgr.GetRecord(kBase, b);
        if (record == nullptr || !mgr.IsRecordValid(kBase, b, record)) continue;
        const uint32_t building = LoadU32(record + BaseLayout::kBuilding);
        if (building < bases.size() && bases[building] == kNoRecord) bases[building] = static_cast<int32_t>(b);
    }
    return bases;
}

// Gives the same answer as BuildingBases for a single building, without building the table. The
// building must be a real index: kNoRecord would match a base whose word holds -1.
int32_t BaseOfBuilding(const CGameDataMgr& mgr, int32_t building) {
    for (uint32_t b = 0; b < mgr.RecordCount(kBase); ++b) {
        const uint8_t* record = mgr.GetRecord(kBase, b);
        if (record != nullptr && mgr.IsRecordValid(kBase, b, record) &&
            LoadI32(record + BaseLayout::kBuilding) == building) {
            return static_cast<int32_t>(b);
        }
    }
    return kNoRecord;
}

// Where each building stands by the tiles that name it: the middle of its footprint, or kNoRecord
// for a building no tile names. (The game's buildings hold a pointer where a file's hold the tile.)
std::vector<int32_t> FootprintMiddles(const CGameDataMgr& mgr) {
    struct Sum {
        uint64_t x = 0, y = 0, tiles = 0;
    };
    std::vector<Sum> sums(mgr.RecordCount(kBuilding));
    const uint8_t* tiles = mgr.GetRecord(kMapTile, 0);
    for (uint32_t t = 0; t < mgr.RecordCount(kMapTile); ++t) {
        const uint32_t building = LoadU32(tiles + size_t{t} * MapTileLayout::kSize + MapTileLayout::kBuilding);
        // A tile without a building in range adds nothing; the test also keeps the index inside
        // sums.
        if (building >= sums.size()) continue;
        sums[building].x += t % kMapWidth;
        sums[building].y += t / kMapWidth;
        ++sums[building].tiles;
    }
    std::vector<int32_t> middles(sums.size(), kNoRecord);
    for (size_t b = 0; b < sums.size(); ++b) {
        const Sum& s = sums[b];
        // Column and row are averaged apart, each rounded down: tiles in columns 10 and 11 of rows
        // 4 and 5 give column 10, row 4. The row is divided before it is multiplied by the width,
        // because half a row left over would otherwise shift the column by half the map. For a
        // footprint with a gap the middle may be a tile outside it.
        if (s.tiles > 0) middles[b] = static_cast<int32_t>(s.y / s.tiles * kMapWidth + s.x / s.tiles);
    }
    return middles;
}

// The text stays null when there is none, and a string must not be constructed from null.
std::u16string FieldText(CGameDataMgr& mgr, uint32_t table, uint32_t record, uint32_t field) {
    const char16_t* text = nullptr;
    mgr.GetFieldText(table, record, field, nullptr, text);
    return text ? std::u16string(text) : std::u16string();
}

}  // namespace

// Checks the index first, so kNoRecord and numbers past the table give an empty name, as do tables
// without a case here. Forces take their name from the label table rather than from a field.
std::u16string RecordName(CGameDataMgr& mgr, uint32_t table, int32_t record) {
    if (record < 0 || static_cast<uint32_t>(record) >= mgr.RecordCount(table)) return {};
    const auto r = static_cast<uint32_t>(record);
    switch (table) {
        case kBase: return FieldText(mgr, kBase, r, BaseField::Name);
        case kBuilding: return FieldText(mgr, kBuilding, r, BuildingField::Facility);
        case kDistrict: return FieldText(mgr, kDistrict, r, DistrictField::Name);
        case kProvince: return FieldText(mgr, kProvince, r, ProvinceField::Name);
        case kRegion: return FieldText(mgr, kRegion, r, RegionField::Name);
        case kForce: {
            const char16_t* text = nullptr;
            mgr.LabelText(text, r, LabelSlot::ForceName);
            return text ? std::u16string(text) : std::u16string();
        }
        default: return {};
    }
}

// Gives at most one mark per building, in building order. A building that belongs to a base
// appears as that base, so a base without a building in use gets no mark.
std::vector<MapMark> CollectMarks(CGameDataMgr& mgr) {
    std::vector<MapMark> marks;
    const std::vector<int32_t> bases = BuildingBases(mgr);
    const std::vector<int32_t> middles = FootprintMiddles(mgr);
    const uint32_t tiles = mgr.RecordCount(kMapTile);
    for (uint32_t b = 0; b < mgr.RecordCount(kBuilding); ++b) {
        const uint8_t* record = mgr.GetRecord(kBuilding, b);
        if (record == nullptr || !mgr.IsRecordValid(kBuilding, b, record)) continue;
        uint32_t tile = LoadU32(record + BuildingLayout::kTile);
        // The record's own tile comes first; the footprint middle stands in only when that word is
        // no tile number. If neither gives a tile, the building is left out.
        if (tile >= tiles && middles[b] != kNoRecord) tile = static_cast<uint32_t>(middles[b]);
        if (tile >= tiles) continue;
        // The mark's record counts in the base table here and in the building table below, so it
        // has to be read together with the kind.
        if (bases[b] != kNoRecord) {
            marks.push_back({MarkKind::Base, bases[b], tile, RecordName(mgr, kBase, bases[b])});
        } else {
            marks.push_back({MarkKind::Building, static_cast<int32_t>(b), tile, RecordName(mgr, kBuilding, static_cast<int32_t>(b))});
        }
    }
    return marks;
}

// The order sets the precedence: the base that owns the tile's building, then the base the tile
// names, then the building, then the tile itself. A tile on base 4's building that names base 7
// picks base 4.
MapPick PickAt(CGameDataMgr& mgr, const MapLinks& links, uint32_t tile) {
    const TileLinks at = links.Tile(tile);
    if (at.building != kNoRecord) {
        const int32_t base = BaseOfBuilding(mgr, at.building);
        if (base != kNoRecord) return {kBase, static_cast<uint32_t>(base)};
    }
    if (at.base != kNoRecord) return {kBase, static_cast<uint32_t>(at.base)};
    if (at.building != kNoRecord) return {kBuilding, static_cast<uint32_t>(at.building)};
    return {kMapTile, tile};
}

// Answers one byte per tile, 1 where the tile belongs to a chosen record. Tile numbers are marked
// directly; for other tables each tile's links are compared with the choice, so the cost grows
// with the map rather than with the size of each record.
std::vector<uint8_t> TilesOfRecords(const MapLinks& links, uint32_t tiles, uint32_t table,
                                    std::span<const uint32_t> records) {
    std::vector<uint8_t> marked(tiles, 0);
    if (records.empty()) return marked;
    if (table == kMapTile) {
        for (const uint32_t t : records) {
            // Numbers past the map are ignored.
            if (t < tiles) marked[t] = 1;
        }
        return marked;
    }
    std::vector<uint32_t> sorted(records.begin(), records.end());
    // The binary search below needs sorted records; duplicates do no harm.
    std::sort(sorted.begin(), sorted.end());
    auto chosen = [&](int32_t record) {
        // The sign test comes before the cast, which would turn kNoRecord into 4294967295 and let
        // it match such a number in the list.
        return record >= 0 && std::binary_search(sorted.begin(), sorted.end(), static_cast<uint32_t>(record));
    };
    for (uint32_t t = 0; t < tiles; ++t) {
        const TileLinks at = links.Tile(t);
        bool on = false;
        switch (table) {
            // Goes by the base the tile names, not by the base that owns its building, which
            // PickAt prefers.
            case kBase: on = chosen(at.base); break;
            case kBuilding: on = chosen(at.building); break;
            case kDistrict: on = chosen(at.district); break;
            case kProvince: on = chosen(at.province); break;
            case kRegion: on = chosen(at.region); break;
            // Reached on the first tile for a table without tile links, so the answer has nothing
            // marked.
            default: return marked;
        }
        marked[t] = on ? 1 : 0;
    }
    return marked;
}

}  // namespace tavrin::mapview
