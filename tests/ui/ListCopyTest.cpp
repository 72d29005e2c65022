/*
 * Checks the text copied from a list page: a caption line followed by one line per chosen
 * position. A tab follows every cell, including the last, and lines end in a bare line feed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RegionTable.h"
#include "ui/logic/ListCopy.h"

using namespace tavrin;
using namespace tavrin::ui;

namespace {

class ListCopyTest : public ::testing::Test {
protected:
    void SetUp() override { test::FillRegions(mgr); }

    // Every copy made here also checks that the separately computed length agrees with the text
    // really produced.
    static std::u16string Copy(const TableListPage& page, const std::vector<uint32_t>& positions) {
        std::u16string text = CopyText(page, positions);
        EXPECT_EQ(text.size(), CopyTextLength(page, positions));
        return text;
    }

    CGameDataMgr mgr;
};

}  // namespace

TEST_F(ListCopyTest, TwoRowsOfThreeColumnsGiveThreeLinesOfThreeTabs) {
    const TableListPage page = test::RegionPage(mgr, {1, 4, 3});
    const std::u16string text = Copy(page, {1, 3});
    EXPECT_EQ(text, u"地方\tlp24\t天候\t\n関東\t\t晴\t\n甲信\t90\t曇\t\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 3);
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\t'), 9);
    EXPECT_EQ(text.find(u'\r'), std::u16string::npos);
}

TEST_F(ListCopyTest, RowsFollowTheListOrder) {
    TableListPage page = test::RegionPage(mgr, {0, 4});
    // The argument is an index into the page's own columns, so 1 means lp24. Ascending order puts
    // record 11 (0) first, record 6 (5) second and the blank of record 5 last, which is what
    // positions 0, 1 and 11 copy.
    page.SortByColumn(1);
    EXPECT_EQ(Copy(page, {0, 1, 11}), u"序号\tlp24\t\n11\t0\t\n6\t5\t\n5\t\t\n");
}

// The list shows "未知" over a column the page has no caption for; the copy leaves it empty.
TEST_F(ListCopyTest, HeaderLineOfMissingCaptionsAndOfNoColumns) {
    const int32_t columns[] = {1, 77, 4};
    TableListPage page;
    page.AddColumns(kRegion, columns);
    EXPECT_EQ(Copy(page, {}), u"地方\t\tlp24\t\n");
    EXPECT_EQ(Copy(TableListPage{}, {}), u"\n");
    TableListPage noPage;
    noPage.AddColumns(kNoPage, columns);
    EXPECT_EQ(Copy(noPage, {}), u"\t\t\t\n");
}

TEST_F(ListCopyTest, PositionsBeyondTheListAreSkipped) {
    const TableListPage page = test::RegionPage(mgr, {0});
    // The page has 12 rows, so 11 is the last valid position and 12 is already skipped.
    EXPECT_EQ(Copy(page, {2, 12, 400}), u"序号\t\n2\t\n");
}
