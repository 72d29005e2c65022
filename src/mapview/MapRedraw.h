// What to redraw after the data changed: the tiles whose colour is not what it was.
#pragma once

#include <span>

#include "mapview/MapPalette.h"
#include "mapview/MapViewport.h"

namespace tavrin::mapview {

// The smallest area of tiles holding every tile whose colour differs; empty when none does. Maps
// of different sizes differ everywhere.
Area ChangedTiles(std::span<const Rgb> before, std::span<const Rgb> after);

}  // namespace tavrin::mapview
