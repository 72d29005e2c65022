#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RegionTable.h"
#include "ui/ListCopy.h"

using namespace tavrin;
using namespace tavrin::ui;

namespace {

class ListCopyTest : public ::testing::Test {
protected:
    void SetUp() override { test::FillRegions(mgr); }

    std::u16string Copy(const TableListPage& page, const std::vector<int32_t>& columns,
                        const std::vector<uint32_t>& positions) {
        std::u16string text = HeaderLine(kRegion, columns);
        AppendRowsText(text, page, positions);
        EXPECT_EQ(text.size(), CopyTextLength(HeaderLineLength(kRegion, columns), page, positions));
        return text;
    }

    CGameDataMgr mgr;
};

}  // namespace

TEST_F(ListCopyTest, TwoRowsOfThreeColumnsGiveThreeLinesOfThreeTabs) {
    const std::vector<int32_t> columns = {1, 4, 3};
    const TableListPage page = test::RegionPage(mgr, columns);
    const std::u16string text = Copy(page, columns, {1, 3});
    EXPECT_EQ(text, u"地方\tlp24\t天候\t\n関東\t\t晴\t\n甲信\t90\t曇\t\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 3);
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\t'), 9);
    EXPECT_EQ(text.find(u'\r'), std::u16string::npos);
}

TEST_F(ListCopyTest, RowsFollowTheListOrder) {
    const std::vector<int32_t> columns = {0, 4};
    TableListPage page = test::RegionPage(mgr, columns);
    page.SortByColumn(1);
    EXPECT_EQ(Copy(page, columns, {0, 1, 11}), u"序号\tlp24\t\n11\t0\t\n6\t5\t\n5\t\t\n");
}

TEST_F(ListCopyTest, HeaderLineOfMissingCaptionsAndOfNoColumns) {
    const int32_t columns[] = {1, 77, 4};
    EXPECT_EQ(HeaderLine(kRegion, columns), u"地方\t\tlp24\t\n");
    EXPECT_EQ(HeaderLineLength(kRegion, columns), 10u);
    EXPECT_EQ(HeaderLine(kRegion, {}), u"\n");
    EXPECT_EQ(HeaderLineLength(kRegion, {}), 1u);
    EXPECT_EQ(HeaderLine(kNoPage, columns), u"\t\t\t\n");
}

TEST_F(ListCopyTest, PositionsBeyondTheListAreSkipped) {
    const std::vector<int32_t> columns = {0};
    const TableListPage page = test::RegionPage(mgr, columns);
    EXPECT_EQ(Copy(page, columns, {2, 12, 400}), u"序号\t\n2\t\n");
}
