/*
 * Checks how a list is sorted by a clicked column: which order the next click gives, how two keys
 * compare, and how a filled page reorders its rows. The page tests get their page from
 * test::RegionPage, which reads the regions that SetUp wrote into mgr. A sort changes which record
 * stands at which list position, so the expected values are record numbers read back position by
 * position.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "RegionTable.h"
#include "ui/logic/ListSort.h"
#include "ui/logic/TableListPage.h"

using namespace tavrin;
using namespace tavrin::ui;

namespace {

std::vector<uint32_t> RecordOrder(const TableListPage& page) {
    std::vector<uint32_t> records;
    for (uint32_t p = 0; p < page.RowCount(); ++p) records.push_back(page.RecordIndexAt(p));
    return records;
}

}  // namespace

TEST(ListSortTest, AscendingOnlyRightAfterAscending) {
    EXPECT_EQ(NextSortOrder(kNotSorted), SortOrder::Ascending);
    EXPECT_EQ(NextSortOrder(kSortedAscending), SortOrder::Descending);
    EXPECT_EQ(NextSortOrder(kSortedDescending), SortOrder::Ascending);
    EXPECT_EQ(StateAfterSort(SortOrder::Ascending), kSortedAscending);
    EXPECT_EQ(StateAfterSort(SortOrder::Descending), kSortedDescending);
}

// Only -1 is special, not negative keys in general: -2 goes before 0 as a plain number, while -1
// goes after 5 ascending and before it descending. Equal keys go before each other in neither
// order, as a sort's comparison requires.
TEST(ListSortTest, KeyOrderPutsMinusOneLastAscendingFirstDescending) {
    struct Case {
        int32_t a;
        int32_t b;
        bool ascending;
        bool descending;
    };
    const Case cases[] = {
        {1, 2, true, false},
        {2, 1, false, true},
        {3, 3, false, false},
        {-1, 5, false, true},
        {5, -1, true, false},
        {-1, -1, false, false},
        {-2, 0, true, false},
        {INT_MIN, INT_MAX, true, false},  // no wrap-around of the difference
        {INT_MAX, INT_MIN, false, true},
        {INT_MIN, -1, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyGoesBefore(c.a, c.b, SortOrder::Ascending), c.ascending) << c.a << " " << c.b;
        EXPECT_EQ(KeyGoesBefore(c.a, c.b, SortOrder::Descending), c.descending) << c.a << " " << c.b;
    }
}

class PageSortTest : public ::testing::Test {
protected:
    void SetUp() override { test::FillRegions(mgr); }
    CGameDataMgr mgr;
};

// lp24 by record: 40, -1, 15, 90, 15, -1, 5, 60, 25, 70, 30, 0.
TEST_F(PageSortTest, ThreeClicksSortAscendingDescendingAscending) {
    TableListPage page = test::RegionPage(mgr, {0, 1, 4});
    const std::vector<uint32_t> ascending = {11, 6, 2, 4, 8, 10, 0, 7, 9, 3, 1, 5};
    // Not the ascending list reversed: equal keys keep their record order both ways, so 2 stays
    // before 4 (both 15) and 1 before 5 (both -1).
    const std::vector<uint32_t> descending = {1, 5, 3, 9, 7, 0, 10, 8, 2, 4, 6, 11};
    struct Click {
        SortOrder order;
        uint32_t state;
        const std::vector<uint32_t>& records;
    };
    const Click clicks[] = {{SortOrder::Ascending, kSortedAscending, ascending},
                            {SortOrder::Descending, kSortedDescending, descending},
                            {SortOrder::Ascending, kSortedAscending, ascending}};
    // The same page goes through the three clicks, so each expected order depends on the state the
    // click before left.
    for (const Click& click : clicks) {
        EXPECT_EQ(page.SortByColumn(2), click.order);
        EXPECT_EQ(page.SortStates()[2], click.state);
        EXPECT_EQ(RecordOrder(page), click.records);
    }
    EXPECT_EQ(page.SortStates()[0], kNotSorted);
}

// A fill resets the sort states. If the state of the first click survived it, the second click
// would sort descending.
TEST_F(PageSortTest, FirstClickAfterAFillIsAscending) {
    TableListPage page = test::RegionPage(mgr, {0, 4});
    page.SortByColumn(1);
    std::vector<int> widths(2, 0);
    page.Fill(mgr, kRegion, widths, 6);
    EXPECT_EQ(page.SortByColumn(1), SortOrder::Ascending);
}

TEST_F(PageSortTest, SortingMovesOnlyTheRowOrder) {
    TableListPage page = test::RegionPage(mgr, {0, 1, 4});
    auto byRow = [&] {
        // The pairs hold text pointers, so comparing them also notices a text that moved to
        // another address.
        std::vector<std::pair<int32_t, const char16_t*>> cells;
        for (uint32_t row = 0; row < page.FilledRowCount(); ++row) {
            for (uint32_t c = 0; c < page.ColumnCount(); ++c) cells.emplace_back(page.KeyOfRow(row, c), page.TextOfRow(row, c));
        }
        return cells;
    };
    const auto cells = byRow();
    page.SortByColumn(1);
    EXPECT_EQ(byRow(), cells);
    for (uint32_t p = 0; p < page.RowCount(); ++p) {
        const uint32_t record = page.RecordIndexAt(p);
        EXPECT_EQ(std::u16string(page.TextAt(p, 1)), test::kRegionRows[record].name);
    }
}

TEST_F(PageSortTest, NothingFilledOrNoSuchColumnSortsNothing) {
    TableListPage empty;
    EXPECT_EQ(empty.SortByColumn(0), SortOrder::None);
    // With two columns, 2 is the first column index out of range.
    TableListPage page = test::RegionPage(mgr, {0, 4});
    EXPECT_EQ(page.SortByColumn(2), SortOrder::None);
    EXPECT_EQ(page.RecordIndexAt(0), 0u);
}
