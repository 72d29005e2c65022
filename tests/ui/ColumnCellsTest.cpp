/*
 * Checks a column store that keeps each distinct pair of key and text pointer once and lets rows
 * refer to pairs. Rows are appended, EndFill closes the fill, and only then are cells read or
 * replaced with Set. Texts are compared by address, here and in the expectations.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/logic/ColumnCells.h"

using namespace tavrin::ui;

namespace {

char16_t kYes[] = u"是";
char16_t kNo[] = u"否";
char16_t kOther[] = u"是";  // the same text elsewhere: another pair

}  // namespace

TEST(ColumnCellsTest, EqualPairsAreKeptOnce) {
    ColumnCells cells;
    const struct {
        int32_t key;
        // Four different pairs occur in the seven rows: 1 with kYes, 0 with kNo, 1 with kOther and
        // 2 with kYes.
        const char16_t* text;
    } rows[] = {{1, kYes}, {0, kNo}, {1, kYes}, {1, kYes}, {0, kNo}, {1, kOther}, {2, kYes}};
    for (const auto& row : rows) cells.Append(row.key, row.text);
    cells.EndFill();
    ASSERT_EQ(cells.RowCount(), 7u);
    EXPECT_EQ(cells.PairCount(), 4u);
    for (uint32_t r = 0; r < 7; ++r) {
        EXPECT_EQ(cells.KeyOf(r), rows[r].key) << r;
        EXPECT_EQ(cells.TextOf(r), rows[r].text) << r;
    }
}

TEST(ColumnCellsTest, SetReplacesOneRowAndLeavesTheOthers) {
    ColumnCells cells;
    for (int32_t key : {1, 1, 1}) cells.Append(key, kYes);
    cells.EndFill();
    cells.Set(1, 0, kNo);
    cells.Set(2, 1, kYes);
    EXPECT_EQ(cells.KeyOf(0), 1);
    EXPECT_EQ(cells.TextOf(1), kNo);
    EXPECT_EQ(cells.KeyOf(1), 0);
    EXPECT_EQ(cells.TextOf(2), kYes);
    EXPECT_EQ(cells.PairCount(), 2u) << "an unchanged cell adds no pair";
}

// Past 65,536 pairs the rows take 32 bits; every row keeps its cell, also those set after the fill.
TEST(ColumnCellsTest, ManyPairsWidenTheRows) {
    constexpr int32_t kRows = 70000;
    ColumnCells cells;
    std::vector<char16_t> texts(kRows, u'x');
    for (int32_t k = 0; k < kRows; ++k) cells.Append(k, &texts[static_cast<size_t>(k)]);
    cells.EndFill();
    EXPECT_EQ(cells.PairCount(), static_cast<uint32_t>(kRows));
    // 65535 is the last index that fits in 16 bits and 65536 the first that does not, so these
    // rows straddle the change of width.
    for (int32_t k : {0, 1, 65535, 65536, kRows - 1}) {
        EXPECT_EQ(cells.KeyOf(static_cast<uint32_t>(k)), k);
        EXPECT_EQ(cells.TextOf(static_cast<uint32_t>(k)), &texts[static_cast<size_t>(k)]);
    }

    ColumnCells narrow;
    for (int32_t k = 0; k < 65536; ++k) narrow.Append(k % 2, k % 2 != 0 ? kYes : kNo);
    narrow.EndFill();
    // The fill leaves only two pairs; each Set then brings a new one, with keys 2 to 65537. The
    // limit is thus crossed during the Sets, and row 0, set long before that, must still read 2.
    for (int32_t k = 0; k < 65536; ++k) narrow.Set(static_cast<uint32_t>(k), k + 2, kYes);
    EXPECT_EQ(narrow.KeyOf(0), 2);
    EXPECT_EQ(narrow.KeyOf(65535), 65537);
    EXPECT_EQ(narrow.RowCount(), 65536u);
}
