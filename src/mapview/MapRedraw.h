// What to redraw after the data changed: the tiles whose colour is not what it was.
#pragma once

#include <cstdint>
#include <span>

#include "mapview/MapPalette.h"
#include "mapview/MapViewport.h"

namespace tavrin::mapview {

// The smallest area of tiles holding every tile whose colour differs; empty when none does. Maps
// of different sizes differ everywhere.
Area ChangedTiles(std::span<const Rgb> before, std::span<const Rgb> after);
// The same for one byte per tile (highlights).
Area ChangedTiles(std::span<const uint8_t> before, std::span<const uint8_t> after);

}  // namespace tavrin::mapview
