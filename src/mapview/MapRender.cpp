/*
 * Turns tile colours into pixels in two ways: the whole map as packed RGB bytes, or the part a
 * Viewport shows as 32-bit words. Both paint one pixel row for a row of tiles and then copy it
 * down for the tile's remaining height. RenderView takes position and zoom from the viewport and
 * writes into the caller's buffer.
 */
#include "mapview/MapRender.h"

#include <algorithm>

#include "database/TableId.h"

namespace tavrin::mapview {

std::vector<uint8_t> RenderRgb(std::span<const Rgb> tiles, uint32_t scale) {
    const size_t width = size_t{kMapWidth} * scale;
    std::vector<uint8_t> rgb(width * kMapHeight * scale * 3);
    for (uint32_t y = 0; y < kMapHeight; ++y) {
        uint8_t* row = rgb.data() + size_t{y} * scale * width * 3;
        uint8_t* out = row;
        for (uint32_t x = 0; x < kMapWidth; ++x) {
            const size_t t = size_t{y} * kMapWidth + x;
            // A tile array shorter than the map is allowed; the tiles it lacks get the no-record
            // grey.
            const Rgb c = t < tiles.size() ? tiles[t] : kNoRecordColour;
            for (uint32_t k = 0; k < scale; ++k) {
                *out++ = Red(c);
                *out++ = Green(c);
                *out++ = Blue(c);
            }
        }
        // The first pixel row is complete by now, so the other scale - 1 rows are copies of it.
        for (uint32_t k = 1; k < scale; ++k) std::copy_n(row, width * 3, row + k * width * 3);
    }
    return rgb;
}

void RenderView(std::span<const Rgb> tiles, std::span<const uint8_t> highlight, const Viewport& view, Rgb background,
                std::span<uint32_t> pixels) {
    const int32_t width = view.Width();
    const int32_t height = view.Height();
    // A buffer too small for the window is left untouched rather than partly drawn.
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height)) return;
    // The background goes down first, since the loops below write only where tiles lie.
    std::fill(pixels.begin(), pixels.begin() + width * height, 0xFF000000u | background);
    const Area visible = view.VisibleTiles();
    if (visible.Empty()) return;
    const auto s = static_cast<int32_t>(view.Scale());
    const ScreenPoint origin = view.Origin();
    const bool marks = !highlight.empty();
    for (int32_t ty = visible.y0; ty < visible.y1; ++ty) {
        // Tiles cut by the window's edge are clipped here and at left and right below. With an
        // origin of -5 and 4 pixels per tile, tile 1 spans -1 to 3 and is drawn from 0 to 3.
        const int32_t top = std::max(origin.y + ty * s, 0);
        const int32_t bottom = std::min(origin.y + (ty + 1) * s, height);
        if (top >= bottom) continue;
        uint32_t* row = pixels.data() + size_t(top) * size_t(width);
        const size_t rowTiles = size_t(ty) * kMapWidth;
        for (int32_t tx = visible.x0; tx < visible.x1; ++tx) {
            const size_t t = rowTiles + size_t(tx);
            // Tiles past the end of the array keep the background.
            if (t >= tiles.size()) break;
            Rgb c = tiles[t];
            if (marks && t < highlight.size() && highlight[t] != 0) c = HighlightColour(c);
            const int32_t left = std::max(origin.x + tx * s, 0);
            const int32_t right = std::min(origin.x + (tx + 1) * s, width);
            std::fill(row + left, row + right, 0xFF000000u | c);
        }
        // Copies whole window rows, background at the sides included, so row must be finished
        // before this loop.
        for (int32_t y = top + 1; y < bottom; ++y) {
            std::copy_n(row, width, pixels.data() + size_t(y) * size_t(width));
        }
    }
}

}  // namespace tavrin::mapview
