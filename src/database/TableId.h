#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrin {

// The game's tables; the same number is the page index of the list view.
enum TableId : uint32_t {
    kGlobalInfo = 0,
    kForce = 1,
    kCorps = 2,
    kBase = 3,
    kDistrict = 4,
    kGeneral = 5,
    kRename = 6,
    kItem = 7,
    kRegion = 8,
    kCastleType = 9,
    kOffice = 10,
    kProvince = 11,
    kCourtRank = 12,
    kFacility = 13,
    kTroopType = 14,
    kTactic = 15,
    kTechnology = 16,
    kBuilding = 17,
    kOtherForce = 18,
    kMapTile = 19,
    kBaseName = 20,
    kCulture = 21,
};

inline constexpr uint32_t kTableCount = 22;
inline constexpr uint32_t kNoPage = 22;

inline constexpr uint32_t kMapWidth = 792;
inline constexpr uint32_t kMapHeight = 384;

struct TableInfo {
    std::string_view name;
    uint32_t imageRecordSize;  // record size in the database image (0: no record array)
    uint32_t gameRecordSize;   // record size in the running game
    uint32_t expansionCount;
    uint32_t baseCount;
};

inline constexpr std::array<TableInfo, kTableCount> kTables = {{
    {"GlobalInfo", 920, 920, 1, 1},
    {"Force", 400, 400, 66, 66},
    {"Corps", 152, 152, 100, 100},
    {"Base", 352, 352, 264, 264},
    {"District", 132, 132, 568, 568},
    {"General", 504, 504, 2600, 2370},
    {"Rename", 104, 104, 142, 128},
    {"Item", 232, 232, 453, 353},
    {"Region", 44, 44, 12, 12},
    {"CastleType", 104, 104, 11, 11},
    {"Office", 64, 64, 60, 60},
    {"Province", 124, 124, 66, 66},
    {"CourtRank", 60, 60, 250, 250},
    {"Facility", 152, 152, 59, 51},
    {"TroopType", 132, 132, 31, 27},
    {"Tactic", 144, 144, 72, 72},
    {"Technology", 228, 228, 85, 85},
    {"Building", 36, 36, 8192, 8192},
    {"OtherForce", 180, 180, 20, 20},
    {"MapTile", 36, 52, kMapWidth * kMapHeight, kMapWidth * kMapHeight},
    {"BaseName", 0, 48, 264, 264},
    {"Culture", 108, 108, 32, 0},
}};

// Table number from its name (case-sensitive) or kTableCount when unknown.
constexpr uint32_t TableFromName(std::string_view name) {
    for (uint32_t t = 0; t < kTableCount; ++t) {
        if (kTables[t].name == name) return t;
    }
    return kTableCount;
}

}  // namespace tavrin
