#pragma once

// Record layouts and field identifiers of bases, districts, regions, provinces, buildings and map
// tiles.
//
// Words named lpXX are shown under that caption, words named kWordXX are at hex offset XX; the
// meaning of either is not known.

#include <cstdint>

#include "database/TableId.h"

namespace tavrin {

// Byte offsets in a base record.
struct BaseLayout {
    // Two references, each a value and a kind word (the kind says what the value refers to).
    static constexpr uint16_t kFirstRef = 4;
    static constexpr uint16_t kFirstRefKind = 12;
    static constexpr uint16_t kSecondRef = 16;
    static constexpr uint16_t kSecondRefKind = 24;
    static constexpr uint16_t kFirstValues = 28;  // list of 32-bit values
    static constexpr uint16_t kTroops = 40;
    static constexpr uint16_t kWounded = 44;
    static constexpr uint16_t kHorses = 52;
    static constexpr uint16_t kGuns = 56;
    static constexpr uint16_t kRams = 60;
    static constexpr uint16_t kSiegeTowers = 64;
    static constexpr uint16_t kCannons = 68;
    static constexpr uint16_t kMorale = 72;
    static constexpr uint16_t kWord4C = 76;
    static constexpr uint16_t kWord50 = 80;
    static constexpr uint16_t kWord54 = 84;
    static constexpr uint16_t kWord58 = 88;
    static constexpr uint16_t kWord5C = 92;
    static constexpr uint16_t kWord60 = 96;
    static constexpr uint16_t kWord64 = 100;
    static constexpr uint16_t kWord68 = 104;
    static constexpr uint16_t kWord6C = 108;
    // Six lists, one after the other.
    static constexpr uint16_t kLists = 116;
    static constexpr uint16_t kListCount = 6;
    static constexpr uint16_t List(uint16_t n) { return kLists + 12 * n; }
    static constexpr uint16_t kSecondValues = 188;  // list of 32-bit values
    static constexpr uint16_t kTactics = 200;
    // The four people lists: serving generals, prisoners, ronin and the undiscovered.
    static constexpr uint16_t kGenerals = 212;
    static constexpr uint16_t kPrisoners = 224;
    static constexpr uint16_t kRonin = 236;
    static constexpr uint16_t kUndiscovered = 248;
    static constexpr uint16_t kName = 260;  // the base's entry in the BaseName side block
    static constexpr uint16_t kCorps = 264;
    static constexpr uint16_t kLord = 268;
    static constexpr uint16_t kBuilding = 272;
    static constexpr uint16_t kDistrict = 276;
    static constexpr uint16_t kKeep = 280;
    static constexpr uint16_t kGate = 284;
    static constexpr uint16_t kWall = 288;
    static constexpr uint16_t kWord124 = 292;
    static constexpr uint16_t kWord128 = 296;
    static constexpr uint16_t kWord12C = 300;
    static constexpr uint16_t kWord130 = 304;
    static constexpr uint16_t kWord134 = 308;
    // Three generals.
    static constexpr uint16_t kPosts = 312;
    static constexpr uint16_t kPostCount = 3;
    static constexpr uint16_t Post(uint16_t n) { return kPosts + 4 * n; }
    static constexpr uint16_t kWord144 = 324;
    static constexpr uint16_t kWord148 = 328;  // a byte
    static constexpr uint16_t kSecondBailey = 329;  // bit 0
    static constexpr uint16_t kSize = 352;
};

// Bases are named through the BaseName side block: 13 bytes of game text per name; the BaseNameTexts
// block keeps a 29-byte reading of each.
inline constexpr uint16_t kBaseNameWidth = 13;
inline constexpr uint16_t kBaseReadingWidth = 29;

struct BaseField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Troops = 3,
        Wounded = 4,
        Horses = 5,
        Guns = 6,
        Rams = 7,
        SiegeTowers = 8,
        Cannons = 9,
        MediumShips = 10,
        LargeShips = 11,
        Ironclads = 12,
        Morale = 13,
        FirstTacticColumn = 14,
        LastTacticColumn = 16,
        Spirit = 17,
        AttackWait = 18,
        State = 19,
        Lp78 = 20,
        NameIndex = 21,
        Corps = 22,
        Lord = 23,
        Building = 24,
        District = 25,
        Keep = 26,
        Gate = 27,
        Wall = 28,
        MoraleLevel = 29,
        Towers = 30,
        CannonCount = 31,
        Lp108 = 32,
        Lp10C = 33,
        Lp110 = 34,
        Lp114 = 35,
        Generals = 36,
        Prisoners = 37,
        Ronin = 38,
        Undiscovered = 39,
        SecondLp108 = 40,
        Force = 41,
        CorpsForce = 42,
        SecondBailey = 43,
        FirstTactic = 44,
    };
};

// Byte offsets in a district record.
struct DistrictLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kReading = 15;
    static constexpr uint16_t kReadingBytes = 21;
    static constexpr uint16_t kPairs = 36;  // pair vector
    static constexpr uint16_t kProvince = 52;
    static constexpr uint16_t kBuilding = 56;
    static constexpr uint16_t kBuildings = 60;
    static constexpr uint16_t kSize = 132;
};

struct DistrictField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Blank = 2,
        Province = 3,
        Building = 4,
        Buildings = 5,
    };
};

// Byte offsets in a region record.
struct RegionLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 7;
    static constexpr uint16_t kReading = 11;
    static constexpr uint16_t kReadingBytes = 19;
    static constexpr uint16_t kWeather = 32;
    static constexpr uint16_t kLp24 = 36;
    static constexpr uint16_t kLp28 = 40;
    static constexpr uint16_t kSize = 44;
};

struct RegionField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Weather = 3,
        Lp24 = 4,
        Lp28 = 5,
    };
};

// Byte offsets in a province record.
struct ProvinceLayout {
    static constexpr uint16_t kRegion = 4;
    static constexpr uint16_t kDistricts = 8;
    static constexpr uint16_t kPairs = 20;  // pair vector
    static constexpr uint16_t kBases = 36;
    static constexpr uint16_t kEvents = 48;  // flag vector
    static constexpr uint16_t kLp44 = 68;    // a byte
    static constexpr uint16_t kLp45 = 69;    // a byte
    static constexpr uint16_t kName = 70;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kReading = 81;
    static constexpr uint16_t kReadingBytes = 19;
    static constexpr uint16_t kLp64 = 100;
    static constexpr uint16_t kSpareList = 104;
    static constexpr uint16_t kSize = 124;
};

struct ProvinceField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Region = 3,
        Lp44 = 4,
        Lp45 = 5,
        Lp64 = 6,
        Events = 7,
    };
};

// Byte offsets in a building record.
struct BuildingLayout {
    static constexpr uint16_t kFacility = 4;
    static constexpr uint16_t kTile = 8;
    static constexpr uint16_t kDurability = 12;
    static constexpr uint16_t kLp10 = 16;
    static constexpr uint16_t kLp14 = 20;
    static constexpr uint16_t kLp18 = 24;
    static constexpr uint16_t kOwnerKind = 28;
    static constexpr uint16_t kOwner = 32;
    static constexpr uint16_t kSize = 36;
};

// What the owner word of a building names, by its owner kind.
struct BuildingOwner {
    enum : int32_t { Base = 1, Force = 2 };
};

struct BuildingField {
    enum : uint32_t {
        Index = 0,
        Facility = 1,
        Tile = 2,
        Durability = 3,
        Lp10 = 4,
        Lp14 = 5,
        Lp18 = 6,
        X = 7,
        Y = 8,
        District = 9,
        OwnerKind = 10,
        Owner = 11,
    };
};

// Byte offsets in a map tile record (the running game's record is longer).
struct MapTileLayout {
    static constexpr uint16_t kBase = 4;
    static constexpr uint16_t kBuilding = 8;
    static constexpr uint16_t kDistrict = 12;
    static constexpr uint16_t kTerrain = 16;  // a byte
    // Seven flag bytes, one after the other.
    static constexpr uint16_t kFlags = 17;
    static constexpr uint16_t kFlagCount = 7;
    static constexpr uint16_t kSize = 36;
};

struct MapTileField {
    enum : uint32_t {
        Index = 0,
        Base = 1,
        Building = 2,
        District = 3,
        Terrain = 4,
        FirstFlag = 5,
        LastFlag = 11,
        X = 12,
        Y = 13,
    };
};

static_assert(BaseLayout::kSize == kTables[kBase].imageRecordSize);
static_assert(BaseLayout::List(BaseLayout::kListCount) == BaseLayout::kSecondValues);
static_assert(BaseLayout::Post(BaseLayout::kPostCount) == BaseLayout::kWord144);
static_assert(BaseLayout::kSecondBailey < BaseLayout::kSize);
static_assert(BaseField::LastTacticColumn - BaseField::FirstTacticColumn + 1 == 3);
static_assert(DistrictLayout::kSize == kTables[kDistrict].imageRecordSize);
static_assert(DistrictLayout::kName + DistrictLayout::kNameBytes == DistrictLayout::kReading);
static_assert(DistrictLayout::kReading + DistrictLayout::kReadingBytes == DistrictLayout::kPairs);
static_assert(RegionLayout::kSize == kTables[kRegion].imageRecordSize);
static_assert(RegionLayout::kName + RegionLayout::kNameBytes == RegionLayout::kReading);
static_assert(RegionLayout::kLp28 + 4 == RegionLayout::kSize);
static_assert(ProvinceLayout::kSize == kTables[kProvince].imageRecordSize);
static_assert(ProvinceLayout::kName + ProvinceLayout::kNameBytes == ProvinceLayout::kReading);
static_assert(ProvinceLayout::kReading + ProvinceLayout::kReadingBytes == ProvinceLayout::kLp64);
static_assert(BuildingLayout::kSize == kTables[kBuilding].imageRecordSize);
static_assert(BuildingLayout::kOwner + 4 == BuildingLayout::kSize);
static_assert(MapTileLayout::kSize == kTables[kMapTile].imageRecordSize);
static_assert(MapTileField::LastFlag - MapTileField::FirstFlag + 1 == MapTileLayout::kFlagCount);
static_assert(MapTileLayout::kFlags + MapTileLayout::kFlagCount < MapTileLayout::kSize);

}  // namespace tavrin
