// Where the map lies in a window: the zoom (whole screen pixels per tile) and the pan.
#pragma once

#include <cstdint>
#include <optional>

namespace tavrin::mapview {

struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Half-open rectangles: tiles x0..x1-1 by y0..y1-1, or screen pixels alike.
struct Area {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;

    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool operator==(const Area&) const = default;
};

// Screen pixels per tile.
inline constexpr uint32_t kMinScale = 1;
inline constexpr uint32_t kMaxScale = 16;

class Viewport {
public:
    Viewport(int32_t width, int32_t height) : width_(width), height_(height) {}

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    uint32_t Scale() const { return scale_; }
    // The screen position of tile (0, 0)'s top left corner.
    ScreenPoint Origin() const { return origin_; }

    void Resize(int32_t width, int32_t height);
    // Steps the zoom up (steps > 0) or down, keeping the tile under the point where it is.
    // False when the zoom stays.
    bool ZoomAt(ScreenPoint point, int steps);
    void SetScale(uint32_t scale);
    void Pan(int32_t dx, int32_t dy);
    // Puts a tile in the middle of the window.
    void CentreOn(uint32_t tile);

    // The tile under a screen point; none off the map.
    std::optional<uint32_t> TileAt(ScreenPoint point) const;
    // The tiles at least partly in the window.
    Area VisibleTiles() const;
    // The screen pixels of an area of tiles, clipped to the window.
    Area ScreenArea(const Area& tiles) const;

private:
    // Keeps part of the map in the window.
    void Clamp();

    int32_t width_;
    int32_t height_;
    uint32_t scale_ = 1;
    ScreenPoint origin_{};
};

}  // namespace tavrin::mapview
