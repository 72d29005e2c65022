/*
 * Checks the registry that ties a page to its menu command, caption and columns, and the lists
 * that say which columns a page shows and in what order. A list holds column ids ended by -1, with
 * its count kept beside it. Replace updates both, while a direct edit through Entries must be
 * followed by Recount.
 */
#include <gtest/gtest.h>

#include "database/Pages.h"

using namespace tavrin;

namespace {

// Keep n within the page's shown count.
std::vector<std::u16string> ShownCaptions(const CurrentColumnLists& lists, uint32_t page, size_t n) {
    std::vector<std::u16string> captions;
    for (int32_t id : lists.Shown(page).first(n)) captions.emplace_back(ColumnCaption(page, static_cast<uint32_t>(id)));
    return captions;
}

}  // namespace

TEST(PagesTest, RegistryCommandsCaptionsAndCounts) {
    struct Case {
        uint32_t page;
        uint32_t command;
        std::u16string caption;
        uint32_t columns;
        uint32_t shown;
    };
    const Case cases[] = {
        {0, 32819, u"全局信息(&G)", 35, 13}, {1, 32820, u"势力信息(&F)", 38, 25}, {4, 32971, u"郡信息(A)", 6, 4},
        {5, 32825, u"历史武将(&H)", 70, 50}, {16, 32834, u"技术信息", 37, 33},    {19, 32999, u"坐标信息", 14, 13},
        {21, 33004, u"文化信息", 11, 9},
    };
    CurrentColumnLists lists;
    for (const Case& c : cases) {
        EXPECT_EQ(Page(c.page).command, c.command);
        EXPECT_EQ(std::u16string(Page(c.page).caption), c.caption);
        EXPECT_EQ(ColumnCount(c.page), c.columns);
        EXPECT_EQ(lists.ShownCount(c.page), c.shown) << "page " << c.page;
        EXPECT_EQ(PageOfCommand(c.command), c.page);
    }
    EXPECT_EQ(ColumnCount(kBaseName), 0u);
    EXPECT_EQ(Page(kBaseName).caption, nullptr);
    // An unknown command gives kNoPage instead of a usable page number.
    EXPECT_EQ(PageOfCommand(0), kNoPage);
    EXPECT_EQ(ColumnCount(22), 0u);
}

TEST(PagesTest, EveryColumnHasACaptionSomeEmpty) {
    for (uint32_t page = 0; page < kTableCount; ++page) {
        for (uint32_t k = 0; k < ColumnCount(page); ++k) {
            EXPECT_NE(ColumnCaption(page, k), nullptr) << "page " << page << " column " << k;
        }
        // Null marks the end of the columns, whereas a column without a heading has an empty
        // string.
        EXPECT_EQ(ColumnCaption(page, ColumnCount(page)), nullptr);
    }
    EXPECT_EQ(std::u16string(ColumnCaption(kForce, 2)), u"");
    EXPECT_EQ(std::u16string(ColumnCaption(kForce, 3)), u"大名");
}

TEST(PagesTest, DefaultOrders) {
    CurrentColumnLists lists;
    EXPECT_EQ(ShownCaptions(lists, kMapTile, 3), (std::vector<std::u16string>{u"X坐标", u"Y坐标", u"据点"}));
    const auto global = lists.Shown(kGlobalInfo);
    EXPECT_EQ(std::count(global.begin(), global.end(), 0), 0);
    EXPECT_EQ(std::count(global.begin(), global.end(), 2), 0);
    const auto tech = lists.Shown(kTechnology);
    EXPECT_EQ(tech.front(), 0);
    EXPECT_EQ(tech[2], 4);
    EXPECT_EQ(tech[31], 33);
    // Column 3 is moved to the very end, which is why position 2 already holds 4.
    EXPECT_EQ(tech.back(), 3);
}

TEST(PagesTest, ReplaceRecountsAndKeepsTheTerminator) {
    CurrentColumnLists lists;
    const int32_t order[] = {3, 1, 0};
    lists.Replace(kDistrict, order);
    EXPECT_EQ(lists.ShownCount(kDistrict), 3u);
    EXPECT_EQ(lists.Entries(kDistrict)[3], -1);

    // Twenty ids for a page of six columns are cut to six, which leaves the seventh entry for the
    // terminator.
    const std::vector<int32_t> tooMany(20, 1);
    lists.Replace(kDistrict, tooMany);
    EXPECT_EQ(lists.ShownCount(kDistrict), 6u);
    EXPECT_EQ(lists.Entries(kDistrict).size(), 7u);
    EXPECT_EQ(lists.Entries(kDistrict)[6], -1);

    lists.Entries(kRegion)[1] = -1;
    // The -1 written above ends the list after one column, and Recount brings the count in line.
    lists.Recount(kRegion);
    EXPECT_EQ(lists.ShownCount(kRegion), 1u);
}
