/*
 * Checks the map view on one small hand-made map, from the links between records up to the redrawn
 * areas of a scene. MapLinks resolves a tile to its district, province, region, base, building and
 * force; ColourMap turns one layer of these links into keys, colours and a legend; MapScene keeps
 * such a picture and reports what changed. The tests edit records directly or through Set and then
 * colour or refresh again. Areas are left, top, right, bottom, with right and bottom exclusive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "database/ByteAccess.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "journal/EditJournal.h"
#include "mapview/MapLayers.h"
#include "mapview/MapLinks.h"
#include "mapview/MapMarks.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapScene.h"
#include "support/FieldFixture.h"
#include "support/GameVersions.h"

using namespace tavrin;
using namespace tavrin::mapview;

namespace {

// Stands for no record in the reference fields that the fixture clears.
constexpr uint32_t kNone16 = 0xFFFF;

// Tiles are stored row by row, so the index of a tile in row 0 is its x.
uint32_t TileAt(uint32_t x, uint32_t y) { return y * kMapWidth + x; }

// A map of four districts in row 0 to 1 of the grid, the rest of the tiles in none:
//   district 0 (province 0) x 0..3, with base 3 (name 7, corps 4 of force 9) on tiles 1 and 2;
//   district 20 (province 1) x 4..7, with building 5 (owned by force 6) on tile 5, whose force is 6;
//   district 2 (province 1) x 8..11, whose force is that of base 8 (not on the map, corps 10 of force 11);
//   district 1 (province 2, region 3) x 12..15, linked to no force.
// Districts 0 and 20 would take the same colour, were they not neighbours.
class MapChainTest : public test::FieldFixture {
protected:
    // The references are cleared first because 0 is a real index: a tile left at zero would belong
    // to district 0.
    MapChainTest() {
        for (uint32_t b = 0; b < mgr.RecordCount(kBase); ++b) Put(kBase, b, BaseLayout::kName, kNone16);
        for (uint32_t b = 0; b < mgr.RecordCount(kBuilding); ++b) Put(kBuilding, b, BuildingLayout::kFacility, kNone16);
        for (uint32_t t = 0; t < mgr.RecordCount(kMapTile); ++t) {
            Put(kMapTile, t, MapTileLayout::kBase, kNone16);
            Put(kMapTile, t, MapTileLayout::kBuilding, kNone16);
            Put(kMapTile, t, MapTileLayout::kDistrict, kNone16);
        }
        const uint32_t districts[] = {0, 20, 2, 1};
        const uint32_t provinces[] = {0, 1, 1, 2};
        const char16_t* names[] = {u"甲郡", u"乙郡", u"丙郡", u"丁郡"};
        for (uint32_t k = 0; k < 4; ++k) {
            // EXPECT is used because the ASSERT macros return from the function, which a
            // constructor does not allow.
            EXPECT_EQ(Set(kDistrict, districts[k], DistrictField::Name, FieldValue(std::u16string_view(names[k]))), 1);
            Put(kDistrict, districts[k], DistrictLayout::kProvince, provinces[k]);
            for (uint32_t y = 0; y < 2; ++y) {
                // Each district gets a block of 4 by 2 tiles: for k = 2, district 2 takes x 8 to
                // 11.
                for (uint32_t x = 4 * k; x < 4 * k + 4; ++x) Put(kMapTile, TileAt(x, y), MapTileLayout::kDistrict, districts[k]);
            }
        }
        // Provinces 0 and 1 are left in region 0, which the region layer's test relies on.
        Put(kProvince, 2, ProvinceLayout::kRegion, 3);

        PlaceBase(3, 7, 4, 9);
        Put(kBase, 3, BaseLayout::kDistrict, 0);
        Put(kBase, 3, BaseLayout::kBuilding, 70);  // a building not in use
        // A tile refers to its base by the base's name, 7, and not by its index, 3. MapLinks has
        // to find the base that bears this name.
        for (const uint32_t x : {1u, 2u}) Put(kMapTile, TileAt(x, 0), MapTileLayout::kBase, 7);

        Put(kBuilding, 5, BuildingLayout::kFacility, 1);
        // The link is set in both directions: the building holds its tile, and the tile holds the
        // building.
        Put(kBuilding, 5, BuildingLayout::kTile, TileAt(5, 0));
        Put(kBuilding, 5, BuildingLayout::kLp14, 0);
        Put(kBuilding, 5, BuildingLayout::kOwnerKind, BuildingOwner::Force);
        Put(kBuilding, 5, BuildingLayout::kOwner, 6);
        Put(kMapTile, TileAt(5, 0), MapTileLayout::kBuilding, 5);

        // No tile holds name 8, so this base is off the map and reaches district 2 only through
        // its own district field.
        PlaceBase(8, 8, 10, 11);
        Put(kBase, 8, BaseLayout::kDistrict, 2);
        Put(kBase, 8, BaseLayout::kBuilding, 80);
    }

    // Writes four bytes straight into the record, past the field setters. It does not suit
    // one-byte fields such as the terrain, where it would overwrite the three bytes behind.
    void Put(uint32_t table, uint32_t index, uint16_t offset, uint32_t value) {
        StoreU32(mgr.GetRecord(table, index) + offset, value);
    }
    // The force is set on the corps, so it changes for each base that shares this corps.
    void PlaceBase(uint32_t base, uint32_t name, uint32_t corps, uint32_t force) {
        Put(kBase, base, BaseLayout::kName, name);
        Put(kBase, base, BaseLayout::kCorps, corps);
        Put(kCorps, corps, CorpsLayout::kForce, force);
    }
    // A record missing from the legend fails the test but gives colour 0, so the end iterator is
    // never followed.
    static Rgb ColourOf(const MapColouring& map, int32_t record) {
        const auto entry = std::find_if(map.legend.entries.begin(), map.legend.entries.end(),
                                        [&](const LegendEntry& e) { return e.record == record; });
        EXPECT_NE(entry, map.legend.entries.end()) << "record " << record;
        return entry == map.legend.entries.end() ? 0 : entry->colour;
    }
    // The links are built anew on each call, so they include the edits made just before.
    MapColouring Colour(LayerKind kind) { return ColourMap(mgr, MapLinks(mgr), MapLayer{kind, 0}); }
};

// The cases take the force by different routes: through the tile's own base or building, or
// through the district when the tile has neither.
TEST_F(MapChainTest, LinksEachTileThroughItsDistrictBaseAndBuilding) {
    const MapLinks links(mgr);
    struct Case {
        uint32_t x, y;
        int32_t district, province, base, building, force;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 3, kNoRecord, 9},            // base -> corps -> force
        {0, 0, 0, 0, kNoRecord, kNoRecord, 9},    // district 0's force through base 3
        {5, 0, 20, 1, kNoRecord, 5, 6},           // building owned by a force
        {4, 1, 20, 1, kNoRecord, kNoRecord, 6},   // district 20's force through building 5
        {9, 1, 2, 1, kNoRecord, kNoRecord, 11},   // district's force through a base off the map
        {13, 0, 1, 2, kNoRecord, kNoRecord, kNoRecord},
        {40, 40, kNoRecord, kNoRecord, kNoRecord, kNoRecord, kNoRecord},
    };
    for (const Case& c : cases) {
        const TileLinks at = links.Tile(TileAt(c.x, c.y));
        SCOPED_TRACE(testing::Message() << "tile " << c.x << "," << c.y);
        EXPECT_EQ(at.district, c.district);
        EXPECT_EQ(at.province, c.province);
        EXPECT_EQ(at.base, c.base);
        EXPECT_EQ(at.building, c.building);
        EXPECT_EQ(at.force, c.force);
    }
    // The region comes through the province: tile 13 is in district 1, province 2, region 3.
    EXPECT_EQ(links.Tile(TileAt(13, 0)).region, 3);
}

// The owner number 3 now means a base, so the chain runs over base 3 and corps 4 to force 9, where
// the fixture had force 6.
TEST_F(MapChainTest, ABuildingOwnedByABaseTakesThatBasesForce) {
    Put(kBuilding, 5, BuildingLayout::kOwnerKind, BuildingOwner::Base);
    Put(kBuilding, 5, BuildingLayout::kOwner, 3);
    EXPECT_EQ(MapLinks(mgr).Tile(TileAt(5, 0)).force, 9);
}

TEST_F(MapChainTest, ForceLayerColoursTilesByTheChainsForce) {
    const MapColouring map = Colour(LayerKind::Force);
    // The keys hold the record index behind each tile, the tiles hold the colour drawn.
    EXPECT_EQ(map.keys[TileAt(1, 0)], 9);
    EXPECT_EQ(map.tiles[TileAt(0, 1)], ColourOf(map, 9));
    EXPECT_EQ(map.tiles[TileAt(1, 0)], MarkedColour(ColourOf(map, 9))) << "a base's tile is darkened";
    EXPECT_EQ(map.tiles[TileAt(5, 0)], MarkedColour(ColourOf(map, 6)));
    EXPECT_EQ(map.tiles[TileAt(10, 0)], ColourOf(map, 11));
    EXPECT_EQ(map.tiles[TileAt(6, 0)], ColourOf(map, 6));
    // District 1 has no base or building to lead to a force.
    EXPECT_EQ(map.tiles[TileAt(13, 0)], kNoRecordColour);
    // Forces that nothing makes differ keep the colour of their index.
    EXPECT_EQ(ColourOf(map, 11), DistinctColours()[11]);
}

TEST_F(MapChainTest, NeighbouringDistrictsDifferAndOthersKeepTheirIndexColour) {
    const MapColouring map = Colour(LayerKind::District);
    const Rgb first = ColourOf(map, 0);
    const Rgb twentieth = ColourOf(map, 20);
    EXPECT_EQ(first, DistinctColours()[0]);
    // The test means something only while the number of colours divides 20; with another palette
    // the two districts would differ from the start.
    EXPECT_EQ(DistinctColours()[20 % DistinctColours().size()], first) << "the fixture's two districts share a colour";
    EXPECT_NE(twentieth, first);
    // District 20 lies between 0 and 2, so its replacement colour has to differ from both.
    EXPECT_NE(twentieth, ColourOf(map, 2));
    EXPECT_EQ(ColourOf(map, 1), DistinctColours()[1]);
    EXPECT_EQ(map.tiles[TileAt(3, 1)], first);
    EXPECT_EQ(map.tiles[TileAt(4, 1)], twentieth);
}

TEST_F(MapChainTest, EveryDistrictDiffersFromEachNeighbourOnACrowdedMap) {
    // Thirty districts around one: more neighbours than distinct colours.
    for (uint32_t d = 100; d < 131; ++d) {
        EXPECT_EQ(Set(kDistrict, d, DistrictField::Name, FieldValue(std::u16string_view(u"郡"))), 1);
        // Two tiles each in row 10: district 100 takes x 0 and 1, district 130 takes x 60 and 61.
        for (uint32_t x = 2 * (d - 100); x < 2 * (d - 100) + 2; ++x) Put(kMapTile, TileAt(x, 10), MapTileLayout::kDistrict, d);
    }
    // District 130 also fills row 11 below them all, so it touches each of the districts 100 to
    // 129.
    for (uint32_t x = 0; x < 62; ++x) Put(kMapTile, TileAt(x, 11), MapTileLayout::kDistrict, 130);
    const MapColouring map = Colour(LayerKind::District);
    const Adjacency adjacency = RecordAdjacency(map.keys, mgr.RecordCount(kDistrict));
    // Guards the premise: with fewer neighbours than colours, a free colour from the palette would
    // be enough.
    EXPECT_GE(adjacency[130].size(), DistinctColours().size());
    const std::vector<Rgb> colours = ColourRecords(adjacency);
    for (uint32_t d = 0; d < adjacency.size(); ++d) {
        for (const uint32_t n : adjacency[d]) EXPECT_NE(colours[d], colours[n]) << d << " beside " << n;
    }
}

TEST_F(MapChainTest, ProvinceAndRegionLayersFollowTheDistricts) {
    const MapColouring provinces = Colour(LayerKind::Province);
    EXPECT_EQ(provinces.keys[TileAt(4, 0)], 1);
    // Tile 4 is in district 20 and tile 8 in district 2, both of province 1, so they share a
    // colour.
    EXPECT_EQ(provinces.tiles[TileAt(4, 0)], provinces.tiles[TileAt(8, 0)]);
    const MapColouring regions = Colour(LayerKind::Region);
    EXPECT_EQ(regions.keys[TileAt(12, 0)], 3);
    EXPECT_EQ(regions.keys[TileAt(0, 0)], 0);
}

TEST_F(MapChainTest, TheLegendNamesTheRecordsOnTheMapInIndexOrder) {
    const MapColouring map = Colour(LayerKind::District);
    std::vector<int32_t> records;
    for (const LegendEntry& e : map.legend.entries) records.push_back(e.record);
    // On the map the order from left to right is 0, 20, 2, 1; the legend sorts by index and puts
    // the tiles without a record last.
    EXPECT_EQ(records, (std::vector<int32_t>{0, 1, 2, 20, kNoRecord}));
    EXPECT_EQ(map.legend.entries[0].name, u"甲郡");
    EXPECT_EQ(map.legend.entries[0].tiles, 8u);
    EXPECT_FALSE(map.legend.heat);
}

TEST_F(MapChainTest, AHeatColumnMapsItsMinimumToMaximum) {
    // The terrain is a single byte, so it is set directly. The other tiles stay at 0, which gives
    // the column a range of 0 to 10.
    mgr.GetRecord(kMapTile, TileAt(30, 30))[MapTileLayout::kTerrain] = 10;
    mgr.GetRecord(kMapTile, TileAt(31, 30))[MapTileLayout::kTerrain] = 5;
    const std::optional<MapLayer> layer = ParseLayer("lp10");
    ASSERT_TRUE(layer);
    const MapColouring map = ColourMap(mgr, MapLinks(mgr), *layer);
    ASSERT_TRUE(map.legend.heat);
    EXPECT_EQ(map.legend.heat->min, 0);
    EXPECT_EQ(map.legend.heat->max, 10);
    EXPECT_EQ(map.tiles[TileAt(30, 30)], HeatStops().back());
    EXPECT_EQ(map.tiles[TileAt(32, 30)], HeatStops().front());
    // 5 is halfway between 0 and 10 and takes the middle stop.
    EXPECT_EQ(map.tiles[TileAt(31, 30)], HeatStops()[HeatStops().size() / 2]);
}

TEST(MapLayerNames, ParseRecordLayersAndNumberColumns) {
    struct Case {
        const char* text;
        std::optional<MapLayer> layer;
    };
    const Case cases[] = {
        {"district", MapLayer{LayerKind::District, 0}},
        {"force", MapLayer{LayerKind::Force, 0}},
        {"lp10", MapLayer{LayerKind::Column, MapTileField::Terrain}},
        {"lp26", MapLayer{LayerKind::Column, MapTileField::LastFlag}},
        {"X坐标", MapLayer{LayerKind::Column, MapTileField::X}},
        {"4", MapLayer{LayerKind::Column, MapTileField::Terrain}},
        {"郡", std::nullopt},  // a reference, no number
        {"3", std::nullopt},
        {"0", std::nullopt},  // the record index
        {"序号", std::nullopt},
        {"建筑", std::nullopt},
        {"Force", std::nullopt},
        {"", std::nullopt},
    };
    // Record layers are matched in lower case, so Force gives nothing. Columns are found by name
    // or by number, but a column that holds a reference or the record index is no layer.
    for (const Case& c : cases) EXPECT_EQ(ParseLayer(c.text), c.layer) << c.text;
}

// When minimum and maximum are equal, scaling by the range would divide by zero, so that case
// needs a colour of its own.
TEST(MapHeatScale, ClampsBeyondItsRangeAndShowsAFlatColumnInTheMiddle) {
    EXPECT_EQ(HeatColour(-5, 0, 10), HeatStops().front());
    EXPECT_EQ(HeatColour(50, 0, 10), HeatStops().back());
    EXPECT_EQ(HeatColour(3, 3, 3), HeatStops()[HeatStops().size() / 2]);
}

TEST_F(MapChainTest, AClickPicksTheBaseTheBuildingOrTheTile) {
    const MapLinks links(mgr);
    EXPECT_EQ(PickAt(mgr, links, TileAt(1, 0)).table, kBase);
    EXPECT_EQ(PickAt(mgr, links, TileAt(1, 0)).record, 3u);
    EXPECT_EQ(PickAt(mgr, links, TileAt(5, 0)).table, kBuilding);
    EXPECT_EQ(PickAt(mgr, links, TileAt(5, 0)).record, 5u);
    EXPECT_EQ(PickAt(mgr, links, TileAt(6, 0)).table, kMapTile);
    EXPECT_EQ(PickAt(mgr, links, TileAt(6, 0)).record, TileAt(6, 0));
    // Building 5 now belongs to base 3. The links were built before this edit, and the pick must
    // still follow it.
    Put(kBase, 3, BaseLayout::kBuilding, 5);
    EXPECT_EQ(PickAt(mgr, links, TileAt(5, 0)).table, kBase) << "the building of a base picks the base";
}

TEST_F(MapChainTest, SelectedRecordsMarkTheTilesTheyStandOn) {
    const MapLinks links(mgr);
    const uint32_t tiles = mgr.RecordCount(kMapTile);
    // Counts the marked tiles; the vector has one entry for each tile of the map, 1 where marked.
    auto count = [](const std::vector<uint8_t>& marked) { return std::count(marked.begin(), marked.end(), 1); };
    const uint32_t base[] = {3};
    const uint32_t district[] = {20, 2};
    const uint32_t building[] = {5};
    const uint32_t force[] = {9};
    EXPECT_EQ(count(TilesOfRecords(links, tiles, kBase, base)), 2);
    // Two districts of 8 tiles each.
    EXPECT_EQ(count(TilesOfRecords(links, tiles, kDistrict, district)), 16);
    EXPECT_EQ(TilesOfRecords(links, tiles, kBuilding, building)[TileAt(5, 0)], 1);
    // Force 9 holds tiles through its base, but selecting a force marks none.
    EXPECT_EQ(count(TilesOfRecords(links, tiles, kForce, force)), 0);
}

TEST_F(MapChainTest, MarksNameBasesAndBuildings) {
    Put(kBuilding, 6, BuildingLayout::kFacility, 2);
    Put(kBuilding, 6, BuildingLayout::kTile, TileAt(1, 1));
    Put(kBuilding, 6, BuildingLayout::kLp14, 0);
    // Building 6 now stands for base 3, so it yields the base's mark and none of its own. Base 8
    // gets no mark, as its building 80 is not in use.
    Put(kBase, 3, BaseLayout::kBuilding, 6);
    mgr.Pool().SetSlot(TextSegment::BaseName, 7, u"春日山城");
    const std::vector<MapMark> marks = CollectMarks(mgr);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].kind, MarkKind::Building);
    EXPECT_EQ(marks[0].record, 5);
    EXPECT_EQ(marks[1].kind, MarkKind::Base);
    EXPECT_EQ(marks[1].record, 3);
    EXPECT_EQ(marks[1].tile, TileAt(1, 1));
    EXPECT_EQ(marks[1].name, u"春日山城");

    // The game's buildings hold a pointer for their tile: the tiles that name one place its mark.
    Put(kBuilding, 6, BuildingLayout::kTile, 0x20001234);
    for (const uint32_t x : {20u, 21u, 22u}) Put(kMapTile, TileAt(x, 3), MapTileLayout::kBuilding, 6);
    // Tiles 20, 21 and 22 name the building, and the mark goes to the middle one.
    EXPECT_EQ(CollectMarks(mgr)[1].tile, TileAt(21, 3));
}

TEST_F(MapChainTest, AnEditRedrawsOnlyTheTilesWhoseColourChanged) {
    const MapColouring before = Colour(LayerKind::District);
    Put(kMapTile, TileAt(13, 1), MapTileLayout::kDistrict, 2);
    const MapColouring tileEdit = Colour(LayerKind::District);
    // A single tile: x 13 up to but not including 14, y 1 up to 2.
    EXPECT_EQ(ChangedTiles(before.tiles, tileEdit.tiles), (Area{13, 1, 14, 2}));
    Put(kCorps, 4, CorpsLayout::kForce, 12);
    const MapColouring forcesBefore = Colour(LayerKind::District);
    EXPECT_TRUE(ChangedTiles(tileEdit.tiles, forcesBefore.tiles).Empty()) << "the district layer shows no force";
    const MapColouring force = Colour(LayerKind::Force);
    Put(kCorps, 4, CorpsLayout::kForce, 9);
    // Force 12 gives way to 9 on the whole of district 0, 4 by 2 tiles: the base's two tiles and
    // the rest, which take the force through the base.
    EXPECT_EQ(ChangedTiles(force.tiles, Colour(LayerKind::Force).tiles), (Area{0, 0, 4, 2}));
}

TEST_F(MapChainTest, TheSceneRedrawsWhatAnEditOrASelectionTouched) {
    MapScene scene(mgr);
    EXPECT_EQ(scene.Refresh(), (Area{0, 0, int32_t(kMapWidth), int32_t(kMapHeight)})) << "the first picture";
    // Nothing was edited since the last refresh, so there is nothing to draw.
    EXPECT_TRUE(scene.Refresh().Empty());
    EXPECT_TRUE(scene.HasTiles());

    EXPECT_EQ(Set(kMapTile, TileAt(14, 1), MapTileField::District, 2), 1);
    // Starts as true so that the false below must have been written by Refresh.
    bool marksChanged = true;
    EXPECT_EQ(scene.Refresh(&marksChanged), (Area{14, 1, 15, 2}));
    EXPECT_FALSE(marksChanged);

    const uint32_t base[] = {3};
    // The base stands on tiles 1 and 2 of row 0.
    EXPECT_EQ(scene.Highlight(kBase, base), (Area{1, 0, 3, 1}));
    EXPECT_EQ(scene.Highlighted()[TileAt(2, 0)], 1);
    // Clearing the selection returns the same area, since the old marks have to be painted over.
    EXPECT_EQ(scene.Highlight(kBase, {}), (Area{1, 0, 3, 1}));

    EXPECT_EQ(scene.SetLayer({LayerKind::Region, 0}).Empty(), false);
    EXPECT_EQ(scene.Layer(), (MapLayer{LayerKind::Region, 0}));
}

TEST_F(MapChainTest, UndoAndRedoOfAnEditRedrawTheTilesItTouched) {
    MapScene scene(mgr);
    // Choosing the layer already colours the map, so the first Refresh below reports just the edit
    // and not the whole map.
    scene.SetLayer({LayerKind::Force, 0});
    journal::EditJournal journal(mgr);
    // Corps 10 belongs to force 11 because the fixture placed base 8 there.
    EXPECT_EQ(Set(kBase, 3, BaseField::Corps, 10), 1);  // base 3 moves to force 11
    ASSERT_TRUE(journal.Record(journal::EditKind::FieldEdit, kBase));
    const Area baseAndDistrict{0, 0, 4, 2};  // the base's tiles, and its district's through the base
    EXPECT_EQ(scene.Refresh(), baseAndDistrict);
    EXPECT_EQ(scene.Colouring().keys[TileAt(1, 0)], 11);
    ASSERT_TRUE(journal.Undo());
    EXPECT_EQ(scene.Refresh(), baseAndDistrict);
    EXPECT_EQ(scene.Colouring().keys[TileAt(1, 0)], 9);
    ASSERT_TRUE(journal.Redo());
    EXPECT_EQ(scene.Refresh(), baseAndDistrict);
    // The refresh after the redo has taken in the change, so a second one finds none.
    EXPECT_TRUE(scene.Refresh().Empty());
}

TEST_F(MapChainTest, TheSceneNamesWhatATileIs) {
    // Slot 7 is the name that base 3 carries.
    mgr.Pool().SetSlot(TextSegment::BaseName, 7, u"春日山城");
    mgr.Pool().SetSlot(TextSegment::ProvinceName, 0, u"甲斐");
    MapScene scene(mgr);
    scene.Refresh();
    const TileFacts facts = scene.FactsAt(TileAt(1, 0));
    EXPECT_EQ(facts.x, 1u);
    EXPECT_EQ(facts.y, 0u);
    EXPECT_EQ(facts.district, u"甲郡");
    EXPECT_EQ(facts.province, u"甲斐");
    EXPECT_EQ(facts.base, u"春日山城");
    // Base 3 refers to building 70, but the tile itself holds no building, so the name is empty.
    EXPECT_EQ(facts.building, u"");
    EXPECT_EQ(scene.PickAt(TileAt(1, 0)).table, kBase);
}

// Uses databases of its own, since the fixture fills the tile records. HasTileGrid must turn true
// once tiles are copied in, and the copy must carry both the district and a single flag byte.
TEST(MapSceneWithoutTiles, AFreshDatabaseHoldsNoTileGrid) {
    CGameDataMgr fresh;
    fresh.SetVersion(test::kJapaneseExpansion);
    EXPECT_FALSE(HasTileGrid(fresh));
    CGameDataMgr other;
    other.SetVersion(test::kJapaneseExpansion);
    StoreU32(other.GetRecord(kMapTile, 500) + MapTileLayout::kDistrict, 7);
    other.GetRecord(kMapTile, 500)[MapTileLayout::kFlags + 6] = 1;
    // Copies from the first database into the second.
    CopyTileGrid(other, fresh);
    EXPECT_TRUE(HasTileGrid(fresh));
    EXPECT_EQ(LoadU32(fresh.GetRecord(kMapTile, 500) + MapTileLayout::kDistrict), 7u);
    EXPECT_EQ(fresh.GetRecord(kMapTile, 500)[MapTileLayout::kFlags + 6], 1);
}

}  // namespace
