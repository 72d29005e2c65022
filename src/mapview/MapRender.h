// Drawing the tile colours into pixel buffers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mapview/MapPalette.h"
#include "mapview/MapViewport.h"

namespace tavrin::mapview {

// The whole map at scale pixels per tile, 3 bytes (R, G, B) per pixel, rows from the top.
std::vector<uint8_t> RenderRgb(std::span<const Rgb> tiles, uint32_t scale);

// What a viewport shows, one 0xFFRRGGBB word per pixel (rows of Width() words); pixels off the map
// take background. Tiles whose highlight byte is not 0 are drawn highlighted (highlight may be
// empty: none).
void RenderView(std::span<const Rgb> tiles, std::span<const uint8_t> highlight, const Viewport& view, Rgb background,
                std::span<uint32_t> pixels);

}  // namespace tavrin::mapview
