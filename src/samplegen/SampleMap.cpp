// The map: regions, provinces, districts, the tile grid with its lists, base names and buildings.
#include <algorithm>

#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

// Provinces lie in a grid of cells; each cell is split into district strips in two rows.
constexpr uint32_t kProvinceRows = 6;
constexpr uint32_t kCellWidth = kMapWidth / kProvinceColumns;
constexpr uint32_t kCellHeight = kMapHeight / kProvinceRows;
// The cells must divide the map without a remainder, or tiles at the right and bottom edges would
// belong to no district.
static_assert(kCellWidth * kProvinceColumns == kMapWidth && kCellHeight * kProvinceRows == kMapHeight);
static_assert(kProvinceColumns * kProvinceRows == kTables[kProvince].expansionCount, "one cell per province");

constexpr uint32_t kFewestDistricts = 5;
constexpr uint32_t kMostDistricts = 8;
// BuildProvincesAndDistricts numbers districts without a bound check, so the largest possible draw
// has to fit here.
static_assert(kTables[kProvince].expansionCount * kMostDistricts <= kTables[kDistrict].expansionCount,
              "the districts fit their table");
// BuildBases computes base numbers as province * kBasesPerProvince + k, which fills the table
// exactly when this holds.
static_assert(kTables[kProvince].expansionCount * kBasesPerProvince == kTables[kBase].expansionCount,
              "every base lies in a province");

// Regions are blocks of province cells: three bands of rows, four of columns.
constexpr uint32_t kRegionColumnStarts[] = {0, 3, 6, 9};

// 城 stands three times so that it comes up more often than 館 or 砦.
constexpr std::u16string_view kBaseSuffixes = u"城城城館砦";

using T = MapTileLayout;

// Two rows of provinces make a band, and the column start decides the block within it. Row 3,
// column 7 is band 1, column block 2, so region 1 * 4 + 2 = 6.
uint32_t RegionOf(uint32_t province) {
    const uint32_t column = province % kProvinceColumns;
    const uint32_t band = (province / kProvinceColumns) / 2;
    uint32_t columnBand = 0;
    while (columnBand + 1 < std::size(kRegionColumnStarts) && column >= kRegionColumnStarts[columnBand + 1]) ++columnBand;
    return band * static_cast<uint32_t>(std::size(kRegionColumnStarts)) + columnBand;
}

TileRect ProvinceCell(uint32_t province) {
    const uint32_t x = province % kProvinceColumns * kCellWidth;
    const uint32_t y = province / kProvinceColumns * kCellHeight;
    // The right and lower edges are exclusive, so neighbouring cells share an edge value but no
    // tile.
    return {x, y, x + kCellWidth, y + kCellHeight};
}

// District k of n in a province cell: the top row holds the first half (rounded up).
TileRect DistrictStrip(const TileRect& cell, uint32_t k, uint32_t n) {
    // With seven districts the top row gets four and the bottom row three; district 5 is then slot
    // 1 of the bottom row.
    const uint32_t top = (n + 1) / 2;
    const bool upper = k < top;
    const uint32_t inRow = upper ? top : n - top;
    const uint32_t slot = upper ? k : k - top;
    const uint32_t width = (cell.x1 - cell.x0) / inRow;
    const uint32_t x0 = cell.x0 + slot * width;
    // The last strip takes what the division leaves over: 50 columns in three strips become 16, 16
    // and 18.
    const uint32_t x1 = slot + 1 == inRow ? cell.x1 : x0 + width;
    const uint32_t yMid = cell.y0 + (cell.y1 - cell.y0) / 2;
    return upper ? TileRect{x0, cell.y0, x1, yMid} : TileRect{x0, yMid, x1, cell.y1};
}

void BuildRegions(SampleWorld& w, SampleRandom& rng, UniqueNames& names) {
    for (uint32_t r = 0; r < w.Count(kRegion); ++r) {
        SetText(w, kRegion, r, RegionField::Name, names.Next([&] { return PlaceName(rng); }));
        uint8_t* record = w.Record(kRegion, r);
        Put(record, RegionLayout::kWeather, rng.Below(4));
        Put(record, RegionLayout::kLp24, rng.Below(100));
        Put(record, RegionLayout::kLp28, rng.Below(100));
    }
}

void BuildProvincesAndDistricts(SampleWorld& w, SampleRandom& rng, UniqueNames& names) {
    const uint32_t provinces = w.Count(kProvince);
    w.provinceNames.assign(provinces, {});
    w.provinceDistricts.assign(provinces, {});
    // kNone16 marks a district number that is not in use; the later passes over the districts skip
    // these.
    w.districtProvince.assign(w.Count(kDistrict), kNone16);
    w.districtRects.assign(w.Count(kDistrict), TileRect{});
    // Runs on across provinces, so the districts of a province have consecutive numbers.
    uint32_t next = 0;
    for (uint32_t p = 0; p < provinces; ++p) {
        w.provinceNames[p] = names.Next([&] { return PlaceName(rng); });
        SetText(w, kProvince, p, ProvinceField::Name, w.provinceNames[p]);
        uint8_t* province = w.Record(kProvince, p);
        Put(province, ProvinceLayout::kRegion, RegionOf(p));
        province[ProvinceLayout::kLp44] = static_cast<uint8_t>(rng.Below(10));
        province[ProvinceLayout::kLp45] = static_cast<uint8_t>(rng.Below(10));
        Put(province, ProvinceLayout::kLp64, rng.Below(100));

        const uint32_t count = rng.Between(kFewestDistricts, kMostDistricts);
        IndexList& districtList = ListAt(w, province, ProvinceLayout::kDistricts);
        for (uint32_t k = 0; k < count; ++k, ++next) {
            SetText(w, kDistrict, next, DistrictField::Name, names.Next([&] { return PlaceName(rng) + u"郡"; }));
            Put(w.Record(kDistrict, next), DistrictLayout::kProvince, p);
            // Membership is kept twice: in the records for the output, and in these vectors for
            // the builders that follow. The two must agree.
            w.districtProvince[next] = p;
            w.districtRects[next] = DistrictStrip(ProvinceCell(p), k, count);
            w.provinceDistricts[p].push_back(next);
            districtList.PushBack(next);
            w.MarkInUse(kDistrict, next);
        }
    }
}

// Terrain changes over blocks of 8 x 8 tiles.
uint8_t TerrainAt(uint64_t seed, uint32_t x, uint32_t y) {
    // The block row goes in the upper 32 bits and the block column in the lower, so each block
    // gets its own seed. Tiles (16, 8) and (17, 9) both lie in block (2, 1) and get the same
    // terrain, whatever the order of the calls.
    SampleRandom block(seed ^ ((static_cast<uint64_t>(y / 8) << 32) | (x / 8)));
    return static_cast<uint8_t>(block.Below(6));
}

// Paints the district numbers first, then gives every tile its other values and its list. It must
// run before any building is placed, because it resets the base and building of each tile.
void BuildTiles(SampleWorld& w, SampleRandom& rng) {
    for (uint32_t d = 0; d < w.districtRects.size(); ++d) {
        if (w.districtProvince[d] == kNone16) continue;
        const TileRect& rect = w.districtRects[d];
        for (uint32_t y = rect.y0; y < rect.y1; ++y) {
            // Tiles are numbered row by row, so a tile's number is y * kMapWidth + x.
            for (uint32_t x = rect.x0; x < rect.x1; ++x) Put(w.Record(kMapTile, y * kMapWidth + x), T::kDistrict, d);
        }
    }
    // Holds one offset more than there are tiles: the list of tile t runs from entry t up to, but
    // not including, entry t + 1 in the pool. Equal neighbours mean an empty list.
    uint8_t* index = w.db.Member(DbMember::TileListIndex);
    std::vector<uint32_t>& pool = w.db.TileListPool()->Values();
    StoreU32(index, 0);
    const uint64_t terrainSeed = rng.Next();
    for (uint32_t t = 0; t < w.Count(kMapTile); ++t) {
        uint8_t* tile = w.Record(kMapTile, t);
        Put(tile, T::kBase, kNone16);
        Put(tile, T::kBuilding, kNone16);
        tile[T::kTerrain] = TerrainAt(terrainSeed, t % kMapWidth, t / kMapWidth);
        const uint64_t flags = rng.Next();
        // One 64-bit draw serves all flags. Each looks at the low five bits of its own byte, so it
        // is set about once in 32 tiles; the shift leaves room for eight flags at most.
        for (uint16_t k = 0; k < T::kFlagCount; ++k) tile[T::kFlags + k] = ((flags >> (8 * k)) & 0x1F) == 0 ? 1 : 0;
        const uint64_t list = rng.Next();
        // About one tile in 300 gets a list, and the upper half of the same draw sets its length
        // from 1 to 3.
        if (list % 300 == 0) {
            for (uint32_t n = 1 + (list >> 32) % 3; n > 0; --n) pool.push_back(rng.Below(0x1000));
        }
        // Written for tiles without a list as well, since the next tile's list starts at this
        // offset.
        StoreU32(index + 4 * (t + 1), static_cast<uint32_t>(pool.size()));
    }
}

// A reading of the base name in plain letters, for the texts beside the base names.
void PutReading(SampleRandom& rng, uint8_t* text) {
    constexpr std::string_view kLetters = "aeiouknstmhrgzdb";
    const uint32_t length = rng.Between(4, 12);
    // No terminator is written; the bytes after the last letter keep their earlier value.
    for (uint32_t i = 0; i < length; ++i) text[i] = static_cast<uint8_t>(kLetters[rng.Below(kLetters.size())]);
}

// Gives each province its bases, each with a castle in the middle of a district. It relies on the
// district rectangles and on the castle facilities from the catalogue.
void BuildBases(SampleWorld& w, SampleRandom& rng, UniqueNames& names) {
    const uint32_t bases = w.Count(kBase);
    w.baseBuildings.assign(bases, kNone16);
    uint8_t* readings = w.db.Member(DbMember::BaseNameTexts);
    for (uint32_t p = 0; p < w.provinceDistricts.size(); ++p) {
        const std::vector<uint32_t>& districts = w.provinceDistricts[p];
        const std::vector<uint32_t> chosen =
            PickIndices(rng, static_cast<uint32_t>(districts.size()), kBasesPerProvince);
        for (uint32_t k = 0; k < kBasesPerProvince; ++k) {
            const uint32_t b = p * kBasesPerProvince + k;
            // The picks are positions in the province's own list, so they have to be turned into
            // district numbers.
            const uint32_t district = districts[chosen[k]];
            uint8_t* base = w.Record(kBase, b);
            Put(base, BaseLayout::kName, b);
            Put(base, BaseLayout::kBuilding, kNone16);
            SetText(w, kBase, b, BaseField::Name, names.Next([&] { return PlaceName(rng) + rng.PickChar(kBaseSuffixes); }));
            PutReading(rng, readings + kBaseReadingWidth * b);

            const TileRect& rect = w.districtRects[district];
            const uint32_t facility = w.castleFacilities[rng.Below(static_cast<uint32_t>(w.castleFacilities.size()))];
            const uint32_t cx = (rect.x0 + rect.x1) / 2;
            const uint32_t cy = (rect.y0 + rect.y1) / 2;
            const std::optional<uint32_t> castle = PlaceBuilding(w, facility, cx, cy);
            // A base whose castle could not be placed keeps its name, but has no building, claims
            // no tiles and stays kNone16 in baseBuildings.
            if (!castle) continue;
            // Claims the 3 x 3 tiles around the centre, which matches the size 3 of the stronghold
            // facilities.
            for (uint32_t y = cy - 1; y <= cy + 1; ++y) {
                for (uint32_t x = cx - 1; x <= cx + 1; ++x) Put(w.Record(kMapTile, y * kMapWidth + x), T::kBase, b);
            }
            Put(base, BaseLayout::kBuilding, *castle);
            Put(base, BaseLayout::kDistrict, district);
            w.baseBuildings[b] = *castle;
        }
    }
}

// Up to two town buildings per district, in its corners away from the castle in its middle.
void BuildTowns(SampleWorld& w, SampleRandom& rng) {
    for (uint32_t d = 0; d < w.districtRects.size(); ++d) {
        if (w.districtProvince[d] == kNone16) continue;
        const TileRect& rect = w.districtRects[d];
        // Both spots lie three tiles in from their corner. Since x1 is exclusive, a strip from 0
        // to 20 ends at column 19, and the spots are at columns 3 and 16.
        const uint32_t spots[2][2] = {{rect.x0 + 3, rect.y0 + 3}, {rect.x1 - 4, rect.y1 - 4}};
        // Gives 0 to 2, which must not exceed the number of spots.
        const uint32_t count = rng.Below(3);
        for (uint32_t k = 0; k < count; ++k) {
            const uint32_t facility = w.townFacilities[rng.Below(static_cast<uint32_t>(w.townFacilities.size()))];
            // A building that cannot be placed is left out without another try.
            if (const std::optional<uint32_t> b = PlaceBuilding(w, facility, spots[k][0], spots[k][1])) {
                w.townBuildings.push_back(*b);
            }
        }
    }
}

}  // namespace

std::optional<uint32_t> PlaceBuilding(SampleWorld& w, uint32_t facility, uint32_t x, uint32_t y) {
    // AddBuilding reports only a result, so the record's number is worked out beforehand. This
    // counts on AddBuilding taking the lowest free record.
    uint32_t building = 0;
    while (building < w.Count(kBuilding) && w.mgr.IsRecordValid(kBuilding, building)) ++building;
    if (w.mgr.AddBuilding(facility, x, y, kNone32) != AddBuildingResult::Added) return std::nullopt;
    uint8_t* record = w.Record(kBuilding, building);
    // A new building starts without an owner.
    Put(record, BuildingLayout::kOwnerKind, 0);
    Put(record, BuildingLayout::kOwner, kNone16);
    w.MarkInUse(kBuilding, building);
    return building;
}

// The order matters: districts come before the tiles that carry their numbers, tiles are reset
// before buildings are placed, and castles take their room before the towns. One UniqueNames
// serves regions, provinces, districts and bases together.
void BuildMap(SampleWorld& w) {
    SampleRandom rng = w.Random(201);
    UniqueNames names;
    BuildRegions(w, rng, names);
    BuildProvincesAndDistricts(w, rng, names);
    BuildTiles(w, rng);
    BuildBases(w, rng, names);
    BuildTowns(w, rng);
}

void CountDistrictBuildings(SampleWorld& w) {
    for (uint32_t d = 0; d < w.districtProvince.size(); ++d) {
        if (w.districtProvince[d] == kNone16) continue;
        uint8_t* district = w.Record(kDistrict, d);
        // Takes the list's size at the time of the call, so it has to run once the last building
        // is placed.
        Put(district, DistrictLayout::kBuilding, static_cast<uint32_t>(ListAt(w, district, DistrictLayout::kBuildings).Size()));
    }
}

}  // namespace tavrin::samplegen
