/*
 * Writes the invented region rows into a database and builds filled pages from them, so that the
 * page, sort and view tests all compare against one table.
 */
#include "RegionTable.h"

#include <gtest/gtest.h>

#include "support/GameVersions.h"

namespace tavrin::ui::test {

void FillRegions(CGameDataMgr& mgr) {
    mgr.SetVersion(tavrin::test::kJapaneseExpansion);
    // Checked after SetVersion, so the count is that of the edition just set. A failing ASSERT
    // leaves only this function, but in SetUp it still keeps the test body from running.
    ASSERT_EQ(mgr.RecordCount(kRegion), kRegionRows.size());
    for (uint32_t i = 0; i < kRegionRows.size(); ++i) {
        const RegionRow& row = kRegionRows[i];
        mgr.Pool().SetSlot(TextSegment::RegionName, i, row.name);
        ASSERT_EQ(mgr.SetFieldValue(kRegion, i, kWeatherField, row.weather), 1);
        ASSERT_EQ(mgr.SetFieldValue(kRegion, i, kLp24Field, row.lp24), 1);
        ASSERT_EQ(mgr.SetFieldValue(kRegion, i, kLp28Field, row.lp28), 1);
    }
}

}  // namespace tavrin::ui::test

namespace tavrin::ui::test {

TableListPage RegionPage(CGameDataMgr& mgr, const std::vector<int32_t>& fields) {
    TableListPage page;
    page.AddColumns(kRegion, fields);
    std::vector<int> widths(fields.size(), 0);
    page.Fill(mgr, kRegion, widths, 6);
    return page;
}

}  // namespace tavrin::ui::test
