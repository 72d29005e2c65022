/*
 * Checks searching in a list page at three levels: whether one cell matches, which rows a search
 * selects, and which row a repeated search moves to. Columns are indexes into the page's own list,
 * and results are display positions, which differ from record numbers once the page is sorted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegionTable.h"
#include "ui/logic/ListFind.h"

using namespace tavrin;
using namespace tavrin::ui;

namespace {

// Builds a selection with one flag for each of the 12 regions; positions must be below 12.
std::vector<bool> Rows(std::initializer_list<uint32_t> positions) {
    std::vector<bool> rows(12, false);
    for (uint32_t p : positions) rows[p] = true;
    return rows;
}

}  // namespace

TEST(ListFindTest, CellMatchesWholeTextOrSubstringCaseSensitive) {
    struct Case {
        std::u16string cell;
        std::u16string text;
        bool exact;
        bool matches;
    };
    const Case cases[] = {
        {u"東北", u"東北", true, true},    {u"東北", u"東", true, false},  {u"東北", u"東", false, true},
        {u"東北", u"北", false, true},     {u"山陰道", u"陰", false, true}, {u"Ezo", u"ezo", false, false},
        {u"Ezo", u"Ezo", false, true},     {u"", u"x", false, false},     {u"東", u"東北", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CellMatches(c.cell, c.text, c.exact), c.matches);
}

// The region names by list position: 東北 関東 北陸 甲信 東海 畿内 山陰 山陽 四国 九州 南海 Ezo;
// weather: 雪 晴 雪 曇 晴 晴 雨 晴 晴 雨 曇 雪.
TEST(ListFindTest, SelectsTheFirstOrEveryMatchInListOrder) {
    CGameDataMgr mgr;
    test::FillRegions(mgr);
    const TableListPage page = test::RegionPage(mgr, {0, 1, 3});
    struct Case {
        const char* what;
        FindRequest request;
        std::vector<bool> before;
        std::vector<bool> after;
        uint32_t first;
    };
    // The three flags ask for every match instead of the first, for the whole cell text, and for a
    // search within the current selection. An empty after means that no match is expected. A hit
    // replaces the old selection: rows 5 and 9 give way to row 0 in the first case. An empty
    // selection widens the search to all rows, but a selection without a match does not.
    const Case cases[] = {
        {"first substring match only", {1, u"東", false, false, false}, Rows({5, 9}), Rows({0}), 0},
        {"every substring match", {1, u"東", true, false, false}, Rows({5, 9}), Rows({0, 1, 4}), 0},
        {"exact match", {1, u"山陽", false, true, false}, Rows({}), Rows({7}), 7},
        {"exact misses a longer cell", {1, u"山", true, true, false}, Rows({}), {}, 0},
        {"every exact match", {2, u"雪", true, true, false}, Rows({3}), Rows({0, 2, 11}), 0},
        {"within the selection", {2, u"雪", true, true, true}, Rows({1, 2, 3, 11}), Rows({2, 11}), 2},
        {"first within the selection", {2, u"晴", false, true, true}, Rows({0, 5, 7, 9}), Rows({5}), 5},
        {"within nothing selected searches all", {2, u"雨", true, true, true}, Rows({}), Rows({6, 9}), 6},
        {"no match in the selection", {2, u"曇", false, true, true}, Rows({0, 1}), {}, 0},
        {"no match at all", {1, u"江戸", true, false, false}, Rows({4}), {}, 0},
        {"no such column", {3, u"1", true, false, false}, Rows({4}), {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<FindMatch> match = FindInList(page, c.request, c.before);
        if (c.after.empty()) {
            EXPECT_FALSE(match) << c.what;
            continue;
        }
        ASSERT_TRUE(match) << c.what;
        EXPECT_EQ(match->selection, c.after) << c.what;
        EXPECT_EQ(match->first, c.first) << c.what;
    }
}

TEST(ListFindTest, FollowsTheSortedOrder) {
    CGameDataMgr mgr;
    test::FillRegions(mgr);
    TableListPage page = test::RegionPage(mgr, {1, 4});
    // Records 2 and 4 both hold 15 and stay in record order, which puts record 4 at position 3.
    // The other names with 東, records 0 and 1, come later at positions 6 and 10.
    page.SortByColumn(1);  // ascending lp24: records 11, 6, 2, 4, 8, 10, 0, 7, 9, 3, 1, 5
    const std::optional<FindMatch> match = FindInList(page, {0, u"東", false, false, false}, {});
    ASSERT_TRUE(match);
    EXPECT_EQ(match->first, 3u) << "東海 (record 4) comes first in list order";
    EXPECT_EQ(match->selection, Rows({3}));
}

// 東 is in 東北 (0), 関東 (1) and 東海 (4); 雪 in 東北 (0), 北陸 (2) and Ezo (11).
TEST(ListFindTest, FindsTheNextAndPreviousMatchGoingRound) {
    CGameDataMgr mgr;
    test::FillRegions(mgr);
    const TableListPage page = test::RegionPage(mgr, {0, 1, 3});
    constexpr auto kNext = FindDirection::Next;
    constexpr auto kPrevious = FindDirection::Previous;
    struct Case {
        const char* what;
        FindRequest request;
        std::optional<uint32_t> from;
        FindDirection direction;
        std::optional<uint32_t> found;
    };
    // The search begins beside the starting row, wraps at the ends and tries the starting row
    // last, so row 7 can find itself when nothing else matches. A start beyond the list counts as
    // no start. Empty text finds nothing, although it is contained in every cell.
    const Case cases[] = {
        {"from nowhere, the first", {1, u"東"}, std::nullopt, kNext, 0},
        {"from nowhere backwards, the last", {1, u"東"}, std::nullopt, kPrevious, 4},
        {"the next after", {1, u"東"}, 1, kNext, 4},
        {"round the end", {1, u"東"}, 4, kNext, 0},
        {"the previous before", {1, u"東"}, 4, kPrevious, 1},
        {"round the start", {1, u"東"}, 0, kPrevious, 4},
        {"from a row that does not match", {2, u"雪"}, 5, kNext, 11},
        {"exact", {1, u"山", false, true}, std::nullopt, kNext, std::nullopt},
        {"the only match is the row itself", {1, u"山陽", false, true}, 7, kNext, 7},
        {"a position beyond the list starts over", {2, u"雪"}, 99, kNext, 0},
        {"no match", {1, u"江戸"}, 3, kNext, std::nullopt},
        {"no such column", {3, u"1"}, 3, kNext, std::nullopt},
        {"no text", {1, u""}, 3, kNext, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindNextInList(page, c.request, c.from, c.direction), c.found) << c.what;
}
