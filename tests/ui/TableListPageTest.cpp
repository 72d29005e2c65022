/*
 * Checks the page model behind the list, without any widget. A page first gets its columns, then
 * Fill reads one row for each record in use and widens the caller's column widths. After that it
 * can be sorted, refreshed row by row, or marked with saved texts. Two ways of addressing run
 * through the tests: KeyOfRow, TextOfRow and RecordOfRow take the row as it was filled, while
 * KeyAt, TextAt and RecordIndexAt take the position in the list, which sorting and filtering
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegionTable.h"
#include "database/Pages.h"
#include "ui/logic/ColumnWidths.h"
#include "ui/logic/TableListPage.h"

using namespace tavrin;
using namespace tavrin::ui;

namespace {

class TableListPageTest : public ::testing::Test {
protected:
    void SetUp() override { test::FillRegions(mgr); }

    std::u16string Text(const TableListPage& page, uint32_t position, uint32_t column) {
        return page.TextAt(position, column);
    }
    // The digits and the minus sign are ASCII, so widening each char to one char16_t gives the
    // right text.
    static std::u16string Digits(int32_t value) {
        const std::string digits = std::to_string(value);
        return std::u16string(digits.begin(), digits.end());
    }

    CGameDataMgr mgr;
};

}  // namespace

TEST_F(TableListPageTest, ColumnsTakeThePageCaptionsOrUnknown) {
    TableListPage page;
    const int32_t fields[] = {3, 1, 0};
    page.AddColumns(kRegion, fields);
    const int32_t more[] = {99, -1};
    // A second call appends to the columns already there. Fields 99 and -1 have no caption on this
    // page and still become columns, and 99 is kept as the column's field.
    page.AddColumns(kRegion, more);
    ASSERT_EQ(page.ColumnCount(), 5u);
    const std::u16string captions[] = {u"天候", u"地方", u"序号", u"未知", u"未知"};
    for (uint32_t c = 0; c < 5; ++c) EXPECT_EQ(std::u16string(page.Columns()[c].Caption()), captions[c]);
    EXPECT_EQ(page.Columns()[3].field, 99);
}

TEST_F(TableListPageTest, FillKeepsKeysTextsAndStatesPerRow) {
    TableListPage page = test::RegionPage(mgr, {0, 1, 3, 4, 5});
    const uint32_t n = 5;
    const uint32_t records = mgr.RecordCount(kRegion);
    ASSERT_EQ(page.RowCount(), records);
    EXPECT_EQ(page.SortStates().size(), n);

    const std::u16string weather[] = {u"晴", u"曇", u"雨", u"雪"};
    // All twelve regions are listed and nothing is sorted yet, so row, position and record number
    // are the same here.
    for (uint32_t r = 0; r < records; ++r) {
        const test::RegionRow& row = test::kRegionRows[r];
        EXPECT_EQ(page.KeyOfRow(r, 0), static_cast<int32_t>(r));
        EXPECT_EQ(page.KeyOfRow(r, 2), row.weather);
        EXPECT_EQ(page.KeyOfRow(r, 3), row.lp24);
        EXPECT_EQ(page.KeyOfRow(r, 4), row.lp28);
        EXPECT_EQ(page.RecordOfRow(r), r);
        EXPECT_EQ(std::u16string(page.TextOfRow(r, 0)), Digits(r));
        EXPECT_EQ(std::u16string(page.TextOfRow(r, 1)), row.name);
        EXPECT_EQ(std::u16string(page.TextOfRow(r, 2)), weather[row.weather]);
        // A key of -1 is stored as it is but shown as empty text, so sorting and display see
        // different things.
        EXPECT_EQ(std::u16string(page.TextOfRow(r, 3)), row.lp24 == -1 ? u"" : Digits(row.lp24));
        EXPECT_EQ(std::u16string(page.TextOfRow(r, 4)), Digits(row.lp28));
        EXPECT_EQ(page.TextOfRow(r, 2), page.TextAt(r, 2));
        EXPECT_EQ(page.RowAt(r), r);
    }
    for (uint32_t s : page.SortStates()) EXPECT_EQ(s, 0u);
}

TEST_F(TableListPageTest, RecordsNotInUseAreNoRows) {
    // A district is in use when its byte 4 is set.
    for (uint32_t k : {2u, 5u, 7u}) mgr.GetRecord(kDistrict, k)[4] = 1;
    // Records 2, 5 and 7 close up to rows 0, 1 and 2, yet column 0 still shows the record number:
    // position 2 reads "7".
    TableListPage page;
    const int32_t fields[] = {0, 4};
    page.AddColumns(kDistrict, fields);
    std::vector<int> widths(2, 0);
    page.Fill(mgr, kDistrict, widths, 6);
    ASSERT_EQ(page.RowCount(), 3u);
    EXPECT_EQ(page.RecordIndexAt(0), 2u);
    EXPECT_EQ(page.RecordIndexAt(1), 5u);
    EXPECT_EQ(page.RecordIndexAt(2), 7u);
    EXPECT_EQ(Text(page, 2, 0), u"7");
    EXPECT_EQ(page.FilledRowCount(), 3u) << "rows for the records in use only";
}

TEST_F(TableListPageTest, NoColumnsFillsNothing) {
    TableListPage page;
    std::vector<int> widths;
    page.Fill(mgr, kRegion, widths, 6);
    EXPECT_EQ(page.RowCount(), 0u);
    EXPECT_TRUE(page.SortStates().empty());
    // A fill without columns does not even take over the page it was asked for.
    EXPECT_EQ(page.Page(), kNoPage);
}

TEST_F(TableListPageTest, FillWidensToTheWidestCellAndNeverNarrows) {
    TableListPage page;
    const int32_t fields[] = {1, 5, 4};
    page.AddColumns(kRegion, fields);
    // The caller's widths are lower bounds. Names reach four units, as a CJK character counts two,
    // giving 4 * 7 plus padding; lp24 reaches two digits. The six digits of 123456 need 42 plus
    // padding, which stays below 500.
    std::vector<int> widths = {kColumnPadding, 500, kColumnPadding};
    page.Fill(mgr, kRegion, widths, 7);
    EXPECT_EQ(widths[0], 4 * 7 + kColumnPadding) << "two CJK characters";
    EXPECT_EQ(widths[1], 500) << "wider than any cell already";
    EXPECT_EQ(widths[2], 2 * 7 + kColumnPadding);
}

// With header lengths ignored, eleven columns start at the padding and grow only to their cells;
// ten columns start at their header text.
TEST_F(TableListPageTest, ElevenColumnsIgnoreTheHeaderTenFitIt) {
    const int headerWidth = 200;
    for (size_t count : {10u, 11u}) {
        const std::vector<int32_t> fields(count, static_cast<int32_t>(test::kNameField));
        TableListPage page;
        page.AddColumns(kRegion, fields);
        // The flag is false for both counts, so the difference comes from the count alone: ten
        // columns start at 200 plus padding, eleven at the padding, from where the names widen
        // them to 24 plus padding.
        std::vector<int> widths(count, InitialColumnWidth(headerWidth, false, count));
        page.Fill(mgr, kRegion, widths, 6);
        const int expected = count == 10 ? headerWidth + kColumnPadding : 4 * 6 + kColumnPadding;
        for (int w : widths) EXPECT_EQ(w, expected) << count << " columns";
    }
}

TEST_F(TableListPageTest, RefreshRowRereadsOneRowAndWidens) {
    TableListPage page = test::RegionPage(mgr, {0, 4});
    page.SortByColumn(1);
    // RefreshRow takes a list position, not a record number, so the record has to be looked up
    // through the sorted order.
    const uint32_t position = 9;  // record 3 (lp24 90) after the ascending sort
    ASSERT_EQ(page.RecordIndexAt(position), 3u);
    ASSERT_EQ(mgr.SetFieldValue(kRegion, 3, test::kLp24Field, 1234567890), 1);
    std::vector<int> widths = {40, 40};
    EXPECT_TRUE(page.RefreshRow(mgr, position, widths, 6));
    EXPECT_EQ(page.KeyAt(position, 1), 1234567890);
    EXPECT_EQ(Text(page, position, 1), u"1234567890");
    // Ten digits at width 6 need 60 plus padding, more than the 40 passed in. The record number in
    // column 0 fits, so its width stays.
    EXPECT_EQ(widths[1], 10 * 6 + kColumnPadding);
    EXPECT_EQ(widths[0], 40);
    EXPECT_EQ(page.RecordIndexAt(position), 3u) << "the row keeps its place";
    EXPECT_EQ(Text(page, 0, 1), u"0") << "other rows untouched";
}

TEST_F(TableListPageTest, RefreshRowRefusesMissingRowsAndRecordsOutOfUse) {
    mgr.GetRecord(kDistrict, 4)[4] = 1;
    TableListPage page;
    const int32_t fields[] = {0, 4};
    page.AddColumns(kDistrict, fields);
    std::vector<int> widths(2, 0);
    EXPECT_FALSE(page.RefreshRow(mgr, 0, widths, 6)) << "nothing filled";
    page.Fill(mgr, kDistrict, widths, 6);
    EXPECT_FALSE(page.RefreshRow(mgr, 1, widths, 6)) << "beyond the list";
    // The record goes out of use after the fill. The refresh reports false but does not remove the
    // row, so position 0 still names record 4.
    mgr.GetRecord(kDistrict, 4)[4] = 0;
    EXPECT_FALSE(page.RefreshRow(mgr, 0, widths, 6));
    EXPECT_EQ(page.RecordIndexAt(0), 4u);
}

TEST_F(TableListPageTest, AddingColumnsDropsRowsFilledBefore) {
    TableListPage page = test::RegionPage(mgr, {0, 4});
    const int32_t more[] = {1};
    // The filled rows have cells for two columns only, so a third column makes them unusable until
    // the next fill. Clear goes further and removes the columns too.
    page.AddColumns(kRegion, more);
    EXPECT_EQ(page.ColumnCount(), 3u);
    EXPECT_EQ(page.RowCount(), 0u);
    EXPECT_TRUE(page.SortStates().empty());
    page.Clear();
    EXPECT_EQ(page.ColumnCount(), 0u);
}

TEST_F(TableListPageTest, ChangedCellsAreMarkedWithTheirSavedTexts) {
    TableListPage page = test::RegionPage(mgr, {0, 4, 3});
    page.SortByColumn(1);
    // A saved cell names a record and a field, not a position and a column: field 4 is column 1
    // here and field 3 is column 2. Field 99 has no column and record 999 no row, so these two
    // mark nothing.
    const journal::SavedCell cells[] = {{3, test::kLp24Field, u"12"}, {5, 3, u"晴"}, {5, 99, u"x"}, {999, 3, u"y"}};
    page.MarkChanges(cells, false);
    EXPECT_EQ(page.RowCount(), mgr.RecordCount(kRegion)) << "every row stays";
    for (uint32_t p = 0; p < page.RowCount(); ++p) {
        const uint32_t record = page.RecordIndexAt(p);
        for (uint32_t c = 0; c < 3; ++c) {
            const std::u16string* saved = page.SavedTextAt(p, c);
            const bool marked = (record == 3 && c == 1) || (record == 5 && c == 2);
            // ASSERT rather than EXPECT, because the next check dereferences the pointer.
            ASSERT_EQ(saved != nullptr, marked) << "record " << record << " column " << c;
            if (marked) {
                EXPECT_EQ(*saved, record == 3 ? u"12" : u"晴");
            }
        }
    }
}

TEST_F(TableListPageTest, ChangedRowsOnlyPresentsTheMarkedRowsInSortedOrder) {
    TableListPage page = test::RegionPage(mgr, {0, 4});
    page.SortByColumn(1);
    const journal::SavedCell cells[] = {{6, test::kLp24Field, u"1"}, {2, test::kLp24Field, u"2"}};
    page.MarkChanges(cells, true);
    ASSERT_EQ(page.RowCount(), 2u);
    // By record number, 2 would come first; the earlier sort by lp24 still decides the order of
    // the rows that remain.
    EXPECT_EQ(page.RecordIndexAt(0), 6u) << "lp24 5 before 15";
    EXPECT_EQ(page.RecordIndexAt(1), 2u);
    EXPECT_EQ(*page.SavedTextAt(0, 1), u"1");
    EXPECT_EQ(page.SortByColumn(0), SortOrder::Ascending) << "the presented rows still sort";

    page.MarkChanges({}, true);
    EXPECT_EQ(page.RowCount(), 0u);
    page.MarkChanges(cells, false);
    ASSERT_EQ(page.RowCount(), page.FilledRowCount());
    // The sort by column 0 also ordered the rows that were hidden at the time. Had they kept the
    // lp24 order, record 8 would stand at position 4.
    EXPECT_EQ(page.RecordIndexAt(4), 4u) << "every row again, sorted by the first column";
}
