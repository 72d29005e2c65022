// What the edits that create corps and buildings answer: done, or the rule that refused.
#pragma once

#include <cstdint>

namespace tavrin {

enum class AddCorpsResult : uint8_t {
    Added,
    ForceNotInUse,
    GeneralNotInUse,
    BaseNotInUse,
    NoFreeCorps,           // corps 0 to 79 are all in use
    ForceHasMostCorps,     // the force's corps list already holds more than 8
    GeneralCommandsCorps,  // the general already commands a corps in use
};

enum class AddBuildingResult : uint8_t {
    Added,
    FacilityNotInUse,
    TileOffMap,             // x or y lies off the map
    FacilitySizeUnusable,   // its size is not square, or not 1 to 3
    FootprintOffMap,        // the footprint around (x, y) runs over the map's edge
    TileInNoDistrict,       // the centre tile names no district in use
    TileOfOtherDistrict,    // a tile of the footprint belongs to another district
    TileHoldsBuilding,      // a tile of the footprint holds a building in use
    NoFreeBuilding,
};

}  // namespace tavrin
