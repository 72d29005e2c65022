// A small page for the list tests: the 12 regions of an expansion database with invented values.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/GameDataMgr.h"
#include "ui/logic/TableListPage.h"

namespace tavrin::ui::test {

// Columns of the region page: 0 序号, 1 地方, 3 天候, 4 lp24, 5 lp28.
inline constexpr uint32_t kNameField = 1;
inline constexpr uint32_t kWeatherField = 3;
inline constexpr uint32_t kLp24Field = 4;
inline constexpr uint32_t kLp28Field = 5;

struct RegionRow {
    const char16_t* name;
    int32_t weather;  // 0 晴, 1 曇, 2 雨, 3 雪
    int32_t lp24;     // -1 shows blank
    int32_t lp28;
};

inline constexpr std::array<RegionRow, 12> kRegionRows = {{
    {u"東北", 3, 40, 7},
    {u"関東", 0, -1, 123456},
    {u"北陸", 3, 15, 7},
    {u"甲信", 1, 90, 0},
    {u"東海", 0, 15, 2},
    {u"畿内", 0, -1, 99},
    {u"山陰", 2, 5, 1},
    {u"山陽", 0, 60, 3},
    {u"四国", 0, 25, 4},
    {u"九州", 2, 70, 5},
    {u"南海", 1, 30, 6},
    {u"Ezo", 3, 0, 8},
}};

// Sets an expansion edition and writes kRegionRows into the region table.
void FillRegions(CGameDataMgr& mgr);

// The region page with these columns, filled from mgr with the digit width 6.
TableListPage RegionPage(CGameDataMgr& mgr, const std::vector<int32_t>& fields);

}  // namespace tavrin::ui::test
