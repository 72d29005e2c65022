/*
 * Checks the list filter from typed text to visible rows. ParseListFilter turns the text into a
 * filter using the page's columns, SetFilter applies it, and Shown reads back the records in
 * display order. Terms are joined by "and"; each is a plain word sought in any column or a
 * condition on a named column. The later tests cover how the filter combines with sorting, with
 * the changed-rows view and with a new fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegionTable.h"
#include "ui/logic/ListFilter.h"

using namespace tavrin;
using namespace tavrin::ui;

namespace {

// The region page with 序号 地方 天候 lp24 lp28, by record:
//   0 東北 雪 40 7        4 東海 晴 15 2        8 四国 晴 25 4
//   1 関東 晴 -  123456   5 畿内 晴 -  99       9 九州 雨 70 5
//   2 北陸 雪 15 7        6 山陰 雨 5  1       10 南海 曇 30 6
//   3 甲信 曇 90 0        7 山陽 晴 60 3       11 Ezo  雪 0  8
class ListFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillRegions(mgr);
        // Sort calls count within this list, so index 4 is the fifth column, lp28.
        page = test::RegionPage(mgr, {0, 1, 3, 4, 5});
    }

    // Translates display positions into record indexes, so a comparison covers both which rows are
    // visible and their order.
    std::vector<uint32_t> Shown() const {
        std::vector<uint32_t> records;
        for (uint32_t p = 0; p < page.RowCount(); ++p) records.push_back(page.RecordIndexAt(p));
        return records;
    }

    CGameDataMgr mgr;
    TableListPage page;
};

}  // namespace

TEST_F(ListFilterTest, TermsNarrowTheRowsInListOrder) {
    struct Case {
        std::u16string text;
        std::vector<uint32_t> records;
    };
    // All cases run on the same page, so each filter must replace the one before it and not narrow
    // it further. Blank lp24 cells (records 1 and 5) fail every ordering comparison but do pass
    // lp24!=15.
    const Case cases[] = {
        {u"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {u"   ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {u"東", {0, 1, 4}},                         // a word in any column
        {u"東 晴", {1, 4}},                         // every word
        {u"東\u3000晴", {1, 4}},                    // ideographic space separates
        {u"7", {0, 2, 7, 9}},                       // 序号 7, lp28 7, lp24 70
        {u"lp24>30", {0, 3, 7, 9}},                 // numbers as numbers, blanks never
        {u"lp24>=30", {0, 3, 7, 9, 10}},
        {u"lp24<15", {6, 11}},
        {u"lp24<=15", {2, 4, 6, 11}},
        {u"lp24=15", {2, 4}},
        {u"lp24=015", {2, 4}},                      // 015 is 15
        {u"lp24!=15", {0, 1, 3, 5, 6, 7, 8, 9, 10, 11}},
        {u"lp28>-1 lp28<2", {3, 6}},
        {u"lp24~5", {2, 4, 6, 8}},                     // contains, on the shown text
        {u"天候=雪", {0, 2, 11}},                   // labels by their shown text
        {u"天候!=晴 lp28<7", {3, 6, 9, 10}},
        {u"天候=晴 四", {8}},
        {u"地方~山", {6, 7}},
        {u"地方=Ezo", {11}},
        {u"地方=ezo", {}},                          // case counts
        {u"lp24\uFF1E60", {3, 9}},                  // a full-width sign
        {u"lp24\uFF1C\uFF1D5", {6, 11}},
        {u"\"天候=雪\"", {}},                       // quoted: a word, not a condition
        {u"地方=\"山陰\"", {6}},
        {u"lp24==90", {3}},
    };
    for (const Case& c : cases) {
        const ParsedFilter parsed = ParseListFilter(c.text, page.Columns());
        ASSERT_TRUE(parsed.problem.IsNone()) << std::string(c.text.begin(), c.text.end());
        page.SetFilter(parsed.filter);
        EXPECT_EQ(Shown(), c.records) << "filter #" << (&c - cases);
    }
}

TEST_F(ListFilterTest, TermsItCannotReadAreNamed) {
    struct Case {
        std::u16string text;
        FilterError error;
        std::u16string term;
    };
    // The reported term is the one at fault, not the whole text: in the last case lp24>3 is fine
    // and only 天候~ is named. Ordering signs need a whole number even on a label column, and an
    // unclosed quote is left out of the reported term.
    const Case cases[] = {
        {u"=雪", FilterError::NoColumn, u"=雪"},
        {u"東 >3", FilterError::NoColumn, u">3"},
        {u"武勇>80", FilterError::UnknownColumn, u"武勇>80"},
        {u"天候=", FilterError::NoValue, u"天候="},
        {u"lp24>=", FilterError::NoValue, u"lp24>="},
        {u"lp24>abc", FilterError::NotANumber, u"lp24>abc"},
        {u"天候<雪", FilterError::NotANumber, u"天候<雪"},
        {u"lp24>1.5", FilterError::NotANumber, u"lp24>1.5"},
        {u"地方=\"山", FilterError::OpenQuote, u"地方=山"},
        {u"lp24>3 天候~", FilterError::NoValue, u"天候~"},
    };
    for (const Case& c : cases) {
        const ParsedFilter parsed = ParseListFilter(c.text, page.Columns());
        EXPECT_EQ(parsed.problem.error, c.error) << "case #" << (&c - cases);
        EXPECT_EQ(parsed.problem.term, c.term) << "case #" << (&c - cases);
        EXPECT_TRUE(parsed.filter.IsEmpty()) << "a filter in error lets every row through";
    }
}

TEST_F(ListFilterTest, TheFilterKeepsTheSortAndWorksWithTheChangedRowsOnly) {
    page.SortByColumn(4);  // lp28 ascending: 3 6 4 7 8 9 10 0 2 11 5 1
    // Drops the snowy records 0, 2 and 11 from the sorted order without sorting again;
    // FilledRowCount goes on counting all 12.
    page.SetFilter(ParseListFilter(u"天候!=雪", page.Columns()).filter);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{3, 6, 4, 7, 8, 9, 10, 5, 1}));
    EXPECT_EQ(page.FilledRowCount(), 12u);

    // Sorting by the same column a second time reverses the direction, and the filter stays in
    // force.
    page.SortByColumn(4);  // descending
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{1, 5, 10, 9, 8, 7, 4, 6, 3}));

    // The changed cells belong to records 6, 0 and 5. Record 0 is hidden until the filter is
    // cleared, and then takes its place by lp28: 99, 7, 1 gives 5, 0, 6.
    const journal::SavedCell cells[] = {{6, test::kLp24Field, u"1"}, {0, test::kLp24Field, u"2"}, {5, 1, u"x"}};
    page.MarkChanges(cells, true);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{5, 6})) << "both narrow: 0 is snowy";
    page.SetFilter({});
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{5, 0, 6}));
    page.MarkChanges(cells, false);
    EXPECT_EQ(Shown().size(), 12u);
    EXPECT_EQ(page.RecordIndexAt(0), 1u) << "still sorted descending";
}

TEST_F(ListFilterTest, AFillDropsTheFilter) {
    page.SetFilter(ParseListFilter(u"東", page.Columns()).filter);
    ASSERT_EQ(page.RowCount(), 3u);
    // One width for each of the page's five columns.
    std::vector<int> widths(5, 0);
    page.Fill(mgr, kRegion, widths, 6);
    EXPECT_EQ(page.RowCount(), 12u);
    EXPECT_TRUE(page.Filter().IsEmpty());
}
