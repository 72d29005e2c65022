/*
 * Checks the arithmetic behind list column widths: text is measured in units, units are multiplied
 * by the digit width, and 15 is added as padding. An empty cell therefore still wants 15.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/logic/ColumnWidths.h"

using namespace tavrin::ui;

TEST(ColumnWidthsTest, AsciiCountsOneEveryOtherUnitTwo) {
    struct Case {
        std::u16string text;
        int units;
    };
    const Case cases[] = {
        {u"", 0},     {u"123", 3},   {u"\u007f", 1},  {u"\u0080", 2},
        {u"関東", 4}, {u"A関1", 4}, {u"\U00020000", 4},  // a surrogate pair is two units
    };
    for (const Case& c : cases) EXPECT_EQ(TextWidthUnits(c.text), c.units) << c.units;
}

TEST(ColumnWidthsTest, CellWantsUnitsTimesDigitWidthPlusPadding) {
    EXPECT_EQ(WantedCellWidth(u"", 6), 15);
    EXPECT_EQ(WantedCellWidth(u"123456", 7), 6 * 7 + 15);
    EXPECT_EQ(WantedCellWidth(u"関東", 7), 4 * 7 + 15);
}

// The header's width of 40 is used if the check flag is set or there are at most 10 columns. At 11
// columns without the flag only the padding of 15 remains.
TEST(ColumnWidthsTest, HeaderTextCountsWhenCheckedOrForTenColumnsOrFewer) {
    struct Case {
        bool isCheckHeaderLen;
        size_t columns;
        int width;
    };
    const Case cases[] = {
        {true, 1, 40 + 15},  {true, 10, 40 + 15},  {true, 11, 40 + 15}, {true, 50, 40 + 15},
        {false, 1, 40 + 15}, {false, 10, 40 + 15}, {false, 11, 15},     {false, 50, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InitialColumnWidth(40, c.isCheckHeaderLen, c.columns), c.width)
            << "check " << c.isCheckHeaderLen << ", " << c.columns << " columns";
    }
}
