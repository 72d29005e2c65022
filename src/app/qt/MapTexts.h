// The map window's texts.
#pragma once

#include "ui/logic/UiText.h"

namespace tavrin::app {

inline constexpr UiText kMapCaption = TAVRIN_TR_NOOP("MapDock", "地图");
inline constexpr UiText kMapLayerLabel = TAVRIN_TR_NOOP("MapDock", "图层：");
inline constexpr UiText kMapDistrictLayer = TAVRIN_TR_NOOP("MapDock", "郡");
inline constexpr UiText kMapProvinceLayer = TAVRIN_TR_NOOP("MapDock", "国");
inline constexpr UiText kMapRegionLayer = TAVRIN_TR_NOOP("MapDock", "地方");
inline constexpr UiText kMapForceLayer = TAVRIN_TR_NOOP("MapDock", "势力");
// A value column of the map tiles as a heat scale: "%1" is its caption.
inline constexpr UiText kMapColumnLayer = TAVRIN_TR_NOOP("MapDock", "数值：%1");
// The legend's entry of the tiles that link to no record.
inline constexpr UiText kMapNoRecord = TAVRIN_TR_NOOP("MapDock", "（无）");
inline constexpr UiText kMapHeatMinimum = TAVRIN_TR_NOOP("MapDock", "最小值 %1");
inline constexpr UiText kMapHeatMaximum = TAVRIN_TR_NOOP("MapDock", "最大值 %1");
// The tile under the pointer: its x and y, district, province, base and building.
inline constexpr UiText kMapHover = TAVRIN_TR_NOOP("MapDock", "(%1, %2)  郡：%3  国：%4  据点：%5  建筑：%6");
inline constexpr UiText kMapNoTiles =
    TAVRIN_TR_NOOP("MapDock", "游戏的地图格不从内存读取：请先打开游戏所用的剧本，再连接游戏。");

inline constexpr UiText kMapTexts[] = {
    kMapCaption,     kMapLayerLabel,  kMapDistrictLayer, kMapProvinceLayer, kMapRegionLayer, kMapForceLayer,
    kMapColumnLayer, kMapNoRecord,    kMapHeatMinimum,   kMapHeatMaximum,   kMapHover,       kMapNoTiles,
};

}  // namespace tavrin::app
