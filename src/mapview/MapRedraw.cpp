/*
 * Compares two per-tile arrays and returns the bounding rectangle of the differing tiles. Both
 * public overloads share one template, so colours and highlight bytes follow the same rules.
 */
#include "mapview/MapRedraw.h"

#include <algorithm>

#include "database/TableId.h"

namespace tavrin::mapview {

namespace {

template <typename T>
Area ChangedArea(std::span<const T> before, std::span<const T> after) {
    const Area whole{0, 0, static_cast<int32_t>(kMapWidth), static_cast<int32_t>(kMapHeight)};
    if (before.size() != after.size()) return whole;
    // Starts inside out, so the first differing tile sets all four edges. Changes at (3, 5) and
    // (7, 2) give x 3 to 8 and y 2 to 6, the ends being exclusive.
    Area area{static_cast<int32_t>(kMapWidth), static_cast<int32_t>(kMapHeight), 0, 0};
    for (size_t t = 0; t < after.size(); ++t) {
        if (before[t] == after[t]) continue;
        const auto x = static_cast<int32_t>(t % kMapWidth);
        const auto y = static_cast<int32_t>(t / kMapWidth);
        area = {std::min(area.x0, x), std::min(area.y0, y), std::max(area.x1, x + 1), std::max(area.y1, y + 1)};
    }
    // With no difference the area is still inside out, so it is swapped for the plain zero area.
    return area.Empty() ? Area{} : area;
}

}  // namespace

Area ChangedTiles(std::span<const Rgb> before, std::span<const Rgb> after) { return ChangedArea(before, after); }

Area ChangedTiles(std::span<const uint8_t> before, std::span<const uint8_t> after) { return ChangedArea(before, after); }

}  // namespace tavrin::mapview
