// What each map tile links to through the tables.
//
// The chains, as the records link them:
//   tile -> district:  MapTile word 12, when it names a district in use;
//   district -> province -> region:  District word 52, then Province word 4;
//   tile -> base:  MapTile word 4 holds a BaseName index; the base is the first base in use whose
//                  name word (260) holds it;
//   tile -> building:  MapTile word 8, when it names a building in use;
//   tile -> force:  the tile's base, its corps (Base 264), that corps' force (Corps 8); without a
//                   base, the tile's building: owner kind 1 is a base (on to its force), 2 a force;
//                   without either, the district's force: that of the first base in use whose
//                   district word (276) names the district and which has a force, else that of
//                   the building with a force on the first tile of the district that holds one.
// A link that names no record in use is kNoRecord.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::mapview {

inline constexpr int32_t kNoRecord = -1;

struct TileLinks {
    int32_t district = kNoRecord;
    int32_t province = kNoRecord;
    int32_t region = kNoRecord;
    int32_t baseName = kNoRecord;  // the tile's BaseName index, as the tile holds it
    int32_t base = kNoRecord;
    int32_t building = kNoRecord;
    int32_t force = kNoRecord;
};

// The links of the records above the tiles, taken from the data when built; the tiles' own words
// are read when asked, so a tile edit needs no rebuild, an edit of another table does.
class MapLinks {
public:
    explicit MapLinks(const CGameDataMgr& mgr);

    TileLinks Tile(uint32_t tile) const;
    int32_t DistrictProvince(int32_t district) const { return At(districtProvince_, district); }
    int32_t ProvinceRegion(int32_t province) const { return At(provinceRegion_, province); }
    int32_t BaseOfName(int32_t name) const { return At(baseOfName_, name); }
    int32_t BaseForce(int32_t base) const { return At(baseForce_, base); }
    int32_t BuildingForce(int32_t building) const { return At(buildingForce_, building); }
    int32_t DistrictForce(int32_t district) const { return At(districtForce_, district); }

private:
    static int32_t At(const std::vector<int32_t>& links, int32_t index) {
        return index >= 0 && static_cast<size_t>(index) < links.size() ? links[static_cast<size_t>(index)] : kNoRecord;
    }

    // The tile records lie one after the other.
    const uint8_t* tiles_;
    uint32_t tileCount_;
    uint32_t baseNameCount_;
    std::vector<int32_t> districtProvince_;
    std::vector<int32_t> provinceRegion_;
    std::vector<int32_t> baseOfName_;
    std::vector<int32_t> baseForce_;
    std::vector<int32_t> buildingForce_;
    std::vector<int32_t> districtForce_;
    std::vector<bool> districtInUse_;
    std::vector<bool> buildingInUse_;
};

// Whether the tiles hold a grid: a database made fresh, or the game's (whose tiles are never read
// from its memory), holds none.
bool HasTileGrid(const CGameDataMgr& mgr);
// Copies the tiles' words (base, building, district, the terrain byte and the flags) from one
// database into another of the same edition.
void CopyTileGrid(const CGameDataMgr& from, CGameDataMgr& to);

}  // namespace tavrin::mapview
