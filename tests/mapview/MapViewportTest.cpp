/*
 * Checks how a view turns screen points into map tiles, how tiles are painted at a scale, and how
 * changed tiles become an area of the screen. The viewport tests pan, zoom or centre a Viewport
 * and then ask it which tiles it shows; two render tests hand such a view to RenderView and read
 * single pixels back. Tiles are coloured with their own number, so a wrong pixel tells which tile
 * it came from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/TableId.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapRender.h"
#include "mapview/MapViewport.h"

using namespace tavrin;
using namespace tavrin::mapview;

namespace {

// Tiles are numbered row by row: on a map 792 wide, tile (100, 50) is 50 * 792 + 100 = 39700.
uint32_t TileAt(uint32_t x, uint32_t y) { return y * kMapWidth + x; }

// Tile colours that tell every tile apart.
std::vector<Rgb> NumberedTiles() {
    std::vector<Rgb> tiles(kMapWidth * kMapHeight);
    for (uint32_t t = 0; t < tiles.size(); ++t) tiles[t] = t;
    return tiles;
}

TEST(MapViewport, FindsTheTileUnderAPointAtEachZoom) {
    Viewport view(400, 300);
    view.Pan(-100, -50);
    EXPECT_EQ(view.TileAt({0, 0}), TileAt(100, 50));
    view.SetScale(4);
    view.Pan(-7, 0);
    // The origin is read back because the scale change may have moved it. From there, 4 * 10 + 3
    // is the last pixel column of tile 10.
    const ScreenPoint origin = view.Origin();
    EXPECT_EQ(view.TileAt({origin.x + 4 * 10 + 3, origin.y + 4 * 2}), TileAt(10, 2));
    EXPECT_EQ(view.TileAt({origin.x - 1, origin.y}), std::nullopt);
}

TEST(MapViewport, ZoomKeepsTheTileUnderTheCursorAndStaysWithinOneToSixteen) {
    Viewport view(800, 600);
    view.Pan(-200, -100);
    const ScreenPoint cursor{300, 200};
    const std::optional<uint32_t> under = view.TileAt(cursor);
    for (int step = 0; step < 10; ++step) {
        view.ZoomAt(cursor, 1);
        EXPECT_EQ(view.TileAt(cursor), under) << "scale " << view.Scale();
    }
    EXPECT_EQ(view.Scale(), 16u);
    // At 16 a further step changes nothing and answers false; -20 overshoots the other end and
    // stops at 1.
    EXPECT_FALSE(view.ZoomAt(cursor, 1));
    EXPECT_TRUE(view.ZoomAt(cursor, -20));
    EXPECT_EQ(view.Scale(), 1u);
}

TEST(MapViewport, PanningKeepsPartOfTheMapInView) {
    Viewport view(800, 600);
    view.Pan(100000, 100000);
    EXPECT_FALSE(view.VisibleTiles().Empty());
    view.Pan(-1000000, -1000000);
    EXPECT_FALSE(view.VisibleTiles().Empty());
    // x1 is one past the last visible column, so it equals the map width when the right edge is in
    // view.
    EXPECT_EQ(view.VisibleTiles().x1, static_cast<int32_t>(kMapWidth));
}

TEST(MapViewport, CentresOnATile) {
    Viewport view(801, 601);
    view.SetScale(8);
    view.CentreOn(TileAt(400, 200));
    EXPECT_EQ(view.TileAt({400, 300}), TileAt(400, 200));
}

TEST(MapRender, ViewShowsEachTileAsAScaleSizedBlockAndInvertsHighlights) {
    const std::vector<Rgb> tiles = NumberedTiles();
    Viewport view(64, 48);
    view.SetScale(3);
    view.Pan(-30, -9);  // tile (10, 3) at the top left corner
    std::vector<uint8_t> highlight(tiles.size(), 0);
    highlight[TileAt(11, 3)] = 1;
    std::vector<uint32_t> pixels(64 * 48);
    RenderView(tiles, highlight, view, 0x123456, pixels);
    EXPECT_EQ(pixels[0], 0xFF000000u | TileAt(10, 3));
    // Pixel (2, 2) ends the first 3 by 3 block. Pixel (3, 1) below belongs to the highlighted
    // tile, whose colour bits flip while its alpha stays 0xFF.
    EXPECT_EQ(pixels[2 + 2 * 64], 0xFF000000u | TileAt(10, 3));
    EXPECT_EQ(pixels[3 + 64], 0xFF000000u | (TileAt(11, 3) ^ 0xFFFFFF));
    EXPECT_EQ(pixels[6 + 3 * 64], 0xFF000000u | TileAt(12, 4));
}

TEST(MapRender, ViewFillsWhatLiesOffTheMapWithTheBackground) {
    const std::vector<Rgb> tiles = NumberedTiles();
    Viewport view(1600, 1000);
    std::vector<uint32_t> pixels(1600 * 1000);
    RenderView(tiles, {}, view, 0x123456, pixels);
    EXPECT_EQ(pixels[0], 0xFF000000u);
    EXPECT_EQ(pixels[791], 0xFF000000u | 791u);
    EXPECT_EQ(pixels[792], 0xFF123456u);
    EXPECT_EQ(pixels[384 * 1600], 0xFF123456u);
}

TEST(MapRender, WholeMapAsRgbAtAScale) {
    const std::vector<Rgb> tiles = NumberedTiles();
    const std::vector<uint8_t> rgb = RenderRgb(tiles, 2);
    ASSERT_EQ(rgb.size(), size_t{kMapWidth} * 2 * kMapHeight * 2 * 3);
    const auto pixel = [&](size_t x, size_t y) {
        const uint8_t* p = rgb.data() + (y * kMapWidth * 2 + x) * 3;
        return MakeRgb(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixel(0, 0), 0u);
    EXPECT_EQ(pixel(3, 1), TileAt(1, 0));
    EXPECT_EQ(pixel(2 * 791 + 1, 2 * 383 + 1), TileAt(791, 383));
}

TEST(MapRedraw, ChangedAreaBoundsEveryChangedTile) {
    const std::vector<Rgb> before = NumberedTiles();
    std::vector<Rgb> after = before;
    EXPECT_TRUE(ChangedTiles(before, after).Empty());
    after[TileAt(5, 7)] = 1;
    after[TileAt(9, 2)] = 1;
    // Upper bounds are exclusive: columns 5 to 9 give x1 = 10, rows 2 to 7 give y1 = 8.
    EXPECT_EQ(ChangedTiles(before, after), (Area{5, 2, 10, 8}));
    EXPECT_EQ(ChangedTiles(before, std::span<const Rgb>{}), (Area{0, 0, int32_t(kMapWidth), int32_t(kMapHeight)}));
}

TEST(MapRedraw, ScreenAreaOfChangedTilesFollowsTheView) {
    Viewport view(100, 100);
    view.SetScale(4);
    EXPECT_EQ(view.ScreenArea({2, 3, 4, 5}), (Area{8, 12, 16, 20}));
    // Tiles 20 to 40 would cover pixels 80 to 160, cut off at the view's size of 100.
    EXPECT_EQ(view.ScreenArea({20, 20, 40, 40}), (Area{80, 80, 100, 100}));
}

}  // namespace
