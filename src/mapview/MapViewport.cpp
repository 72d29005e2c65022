/*
 * Converts between window pixels and map tiles for a given zoom and pan. The state is the window
 * size, the scale and origin_, the screen position of the map's top left corner. Each method that
 * changes one of these ends in Clamp, so the map cannot be moved wholly out of view. The queries
 * derive their answers from that state and change nothing.
 */
#include "mapview/MapViewport.h"

#include <algorithm>
#include <array>

#include "database/TableId.h"

namespace tavrin::mapview {

namespace {

// The zoom levels the wheel steps through.
constexpr std::array<uint32_t, 8> kZoomLevels = {1, 2, 3, 4, 6, 8, 12, 16};
// The wheel's levels must span the same range that SetScale allows.
static_assert(kZoomLevels.front() == kMinScale && kZoomLevels.back() == kMaxScale);

// Floor division, for screen points left of or above the map.
int32_t FloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

void Viewport::Resize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    Clamp();
}

bool Viewport::ZoomAt(ScreenPoint point, int steps) {
    // SetScale may leave a scale between levels. From 5, lower_bound finds 6, so one step up goes
    // to 8 and one step down to 4.
    const auto at = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), scale_);
    const auto level = static_cast<int>(at - kZoomLevels.begin());
    const int next = std::clamp(level + steps, 0, static_cast<int>(kZoomLevels.size()) - 1);
    const uint32_t scale = kZoomLevels[static_cast<size_t>(next)];
    if (scale == scale_) return false;
    // The map point under the cursor, in tiles times the old scale, keeps its screen position.
    const int64_t mapX = point.x - origin_.x;
    // With the point at 100, the origin at 20 and a scale going from 2 to 3, the distance 80
    // becomes 120 and the origin -20; the point is over tile 40 both before and after. The formula
    // needs the old scale_, so that is replaced only afterwards.
    const int64_t mapY = point.y - origin_.y;
    origin_.x = static_cast<int32_t>(point.x - mapX * scale / scale_);
    origin_.y = static_cast<int32_t>(point.y - mapY * scale / scale_);
    scale_ = scale;
    Clamp();
    return true;
}

void Viewport::SetScale(uint32_t scale) {
    scale_ = std::clamp(scale, kMinScale, kMaxScale);
    Clamp();
}

void Viewport::Pan(int32_t dx, int32_t dy) {
    origin_.x += dx;
    origin_.y += dy;
    Clamp();
}

void Viewport::CentreOn(uint32_t tile) {
    const auto s = static_cast<int32_t>(scale_);
    // In a window 800 wide at scale 4, column 10 gives an origin of 358, so the tile covers pixels
    // 398 to 401.
    origin_.x = width_ / 2 - static_cast<int32_t>(tile % kMapWidth) * s - s / 2;
    origin_.y = height_ / 2 - static_cast<int32_t>(tile / kMapWidth) * s - s / 2;
    Clamp();
}

void Viewport::Clamp() {
    // At least a quarter of the window (or the whole map, if smaller) stays covered.
    const auto s = static_cast<int32_t>(scale_);
    const int32_t mapW = static_cast<int32_t>(kMapWidth) * s;
    const int32_t mapH = static_cast<int32_t>(kMapHeight) * s;
    // For a window 800 wide and a map at least 200 wide on screen, 200 pixels stay covered:
    // origin_.x ranges from 200 - mapW to 600. The lower limit of 1 keeps a pixel in play for very
    // narrow windows.
    const int32_t keepW = std::min(mapW, std::max(width_ / 4, 1));
    const int32_t keepH = std::min(mapH, std::max(height_ / 4, 1));
    origin_.x = std::clamp(origin_.x, keepW - mapW, width_ - keepW);
    origin_.y = std::clamp(origin_.y, keepH - mapH, height_ - keepH);
}

std::optional<uint32_t> Viewport::TileAt(ScreenPoint point) const {
    const auto s = static_cast<int32_t>(scale_);
    // Plain division rounds towards zero and would put a point just left of the map in column 0;
    // rounding down gives -1, which is rejected below.
    const int32_t x = FloorDiv(point.x - origin_.x, s);
    const int32_t y = FloorDiv(point.y - origin_.y, s);
    if (x < 0 || y < 0 || x >= static_cast<int32_t>(kMapWidth) || y >= static_cast<int32_t>(kMapHeight)) return std::nullopt;
    return static_cast<uint32_t>(y) * kMapWidth + static_cast<uint32_t>(x);
}

Area Viewport::VisibleTiles() const {
    const auto s = static_cast<int32_t>(scale_);
    // Starts round down and ends round up, so partly shown tiles count. With width 10, origin -3
    // and scale 4, x runs from 0 to 4, and tile 3 shows only its first pixel.
    Area area{FloorDiv(-origin_.x, s), FloorDiv(-origin_.y, s), FloorDiv(width_ - origin_.x + s - 1, s),
              FloorDiv(height_ - origin_.y + s - 1, s)};
    area.x0 = std::max(area.x0, 0);
    area.y0 = std::max(area.y0, 0);
    area.x1 = std::min(area.x1, static_cast<int32_t>(kMapWidth));
    area.y1 = std::min(area.y1, static_cast<int32_t>(kMapHeight));
    return area;
}

// An area wholly outside the window comes out with its start at or past its end, which Empty()
// reports as empty.
Area Viewport::ScreenArea(const Area& tiles) const {
    const auto s = static_cast<int32_t>(scale_);
    Area area{origin_.x + tiles.x0 * s, origin_.y + tiles.y0 * s, origin_.x + tiles.x1 * s, origin_.y + tiles.y1 * s};
    area.x0 = std::max(area.x0, 0);
    area.y0 = std::max(area.y0, 0);
    area.x1 = std::min(area.x1, width_);
    area.y1 = std::min(area.y1, height_);
    return area;
}

}  // namespace tavrin::mapview
