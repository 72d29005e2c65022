/*
 * Checks the arithmetic that places dialog controls from left to right in rows, without creating
 * any window. Each Add call returns a rectangle and moves the cursor, NewRow drops below the
 * tallest control of the row, and PlaceOkCancel finally sizes the dialog and centres its two
 * buttons. Widths are text units times the width unit plus a fixed extra for the kind of control.
 * The layout is stateful, so the order of calls determines the coordinates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/controls/editlogic/AlignLayout.h"

using namespace tavrin;

namespace {

TEST(AlignLayoutTest, TextUnitsCountTwoForEveryUnitFrom128) {
    EXPECT_EQ(AlignLayout::TextUnits(u""), 0);
    EXPECT_EQ(AlignLayout::TextUnits(u"OK"), 2);
    // The two sides of the limit: 127 counts one and 128 counts two, together 3.
    EXPECT_EQ(AlignLayout::TextUnits(u"\u007f\u0080"), 3);
    EXPECT_EQ(AlignLayout::TextUnits(u"解除全部"), 8);
    EXPECT_EQ(AlignLayout::TextUnits(u"X坐标"), 5);
}

TEST(AlignLayoutTest, DigitCountRunsFromOneToTen) {
    // 0 still takes one digit, which leaves a number box with a maximum of 0 room to show it.
    const std::pair<uint32_t, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {99999999, 8}, {100000000, 9}, {0xFFFFFFFFu, 10}};
    for (const auto& [value, digits] : cases) EXPECT_EQ(AlignLayout::DigitCount(value), digits) << value;
}

TEST(AlignLayoutTest, ResetGivesTheStartValuesAndKeepsTheWidthUnit) {
    AlignLayout layout;
    layout.SetWidthUnit(8);
    // The box and the new row move the cursor and the extents away from their start values, so the
    // reset has something to undo.
    layout.AddNumberBox(100);
    layout.NewRow();
    layout.ResetLayout();
    const AlignLayout::State& s = layout.Current();
    EXPECT_EQ(s.leftMargin, 6);
    EXPECT_EQ(s.topMargin, 6);
    EXPECT_EQ(s.cursorX, 6);
    EXPECT_EQ(s.cursorY, 6);
    EXPECT_EQ(s.lastX, 6);
    EXPECT_EQ(s.rowTop, 6);
    EXPECT_EQ(s.defaultChoiceWidth, 80);
    EXPECT_EQ(s.rowHeight, 24);
    EXPECT_EQ(s.lastWidth, 0);
    EXPECT_EQ(s.rowMaxHeight, 0);
    EXPECT_EQ(s.maxY, 24);
    EXPECT_EQ(s.maxX, 180);
    EXPECT_EQ(s.rowGap, 3);
    EXPECT_EQ(s.columnGap, 6);
    EXPECT_EQ(s.textPadding, 6);
    EXPECT_EQ(s.widthUnit, 8);
}

struct PlaceCase {
    const char* name;
    std::function<LayoutRect(AlignLayout&)> place;
    LayoutRect rect;
    int cursorXAfter;
    // At least the normal row height of 24, even for the control that is only 10 high.
    int rowMaxHeightAfter;
};

// Each control placed first on a row, with a width unit of 7.
TEST(AlignLayoutTest, EachControlKindTakesItsWidthAndMovesTheCursor) {
    const PlaceCase cases[] = {
        // label: text width + padding, 3 pixels down, no column gap after it
        {"label", [](AlignLayout& l) { return l.AddLabel(u"统率"); }, {6, 9, 4 * 7 + 6, 24}, 6 + 34, 24},
        {"check box", [](AlignLayout& l) { return l.AddCheckBox(u"B"); }, {6, 6, 7 + 6 + 12, 24}, 6 + 25 + 6, 24},
        {"button", [](AlignLayout& l) { return l.AddButton(u"解除全部"); }, {6, 6, 56 + 6 + 12, 24}, 6 + 74 + 6, 24},
        {"number box", [](AlignLayout& l) { return l.AddNumberBox(9999); }, {6, 6, 4 * 7 + 12, 24}, 6 + 40 + 6, 24},
        {"number box of 0", [](AlignLayout& l) { return l.AddNumberBox(0); }, {6, 6, 7 + 12, 24}, 6 + 19 + 6, 24},
        {"one-line text box", [](AlignLayout& l) { return l.AddTextBox(10, 1); }, {6, 6, 70 + 12, 24}, 6 + 82 + 6, 24},
        {"text box of 9 lines", [](AlignLayout& l) { return l.AddTextBox(52, 9); },
         {6, 6, 364 + 12, 24 + 8 * 20}, 6 + 376 + 6, 184},
        {"combo box", [](AlignLayout& l) { return l.AddComboBox(12); }, {6, 6, 84 + 27, 24}, 6 + 111 + 6, 24},
        {"combo box without width", [](AlignLayout& l) { return l.AddComboBox(0); }, {6, 6, 80, 24}, 6 + 80 + 6, 24},
        {"other control", [](AlignLayout& l) { return l.AddControl(200, 312); }, {6, 6, 200, 312}, 6 + 206, 312},
        {"low control", [](AlignLayout& l) { return l.AddControl(20, 10); }, {6, 6, 20, 10}, 6 + 26, 24},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        AlignLayout layout;
        layout.SetWidthUnit(7);
        EXPECT_EQ(c.place(layout), c.rect);
        EXPECT_EQ(layout.Current().cursorX, c.cursorXAfter);
        // lastX is the left edge of the control just placed, not the cursor after it.
        EXPECT_EQ(layout.Current().lastX, 6);
        EXPECT_EQ(layout.Current().lastWidth, c.rect.width);
        EXPECT_EQ(layout.Current().rowMaxHeight, c.rowMaxHeightAfter);
    }
}

TEST(AlignLayoutTest, LabelsAreAtLeastSixtyWideWhenAsked) {
    AlignLayout layout;
    layout.SetMinimumLabelWidth(true);
    // With the start unit of 6, one CJK character gives 2 * 6 + 6 = 18, which is raised to 60. The
    // seven characters below need 90 and are not cut down.
    EXPECT_EQ(layout.AddLabel(u"年").width, 60);
    EXPECT_EQ(layout.AddLabel(u"包围网目标势力").width, 14 * 6 + 6);
    layout.SetMinimumLabelWidth(false);
    EXPECT_EQ(layout.AddLabel(u"年").width, 18);
}

TEST(AlignLayoutTest, ControlsOfARowFollowEachOtherAndRowsStackBelowTheTallest) {
    AlignLayout layout;
    EXPECT_EQ(layout.AddLabel(u"金钱"), (LayoutRect{6, 9, 30, 24}));
    EXPECT_EQ(layout.AddNumberBox(99999999), (LayoutRect{36, 6, 60, 24}));
    EXPECT_EQ(layout.Current().lastX, 36);
    // The number box ends at 36 + 60 = 96, and the column gap of 6 puts this box at 102. Its width
    // is 52 * 6 + 12 = 324 and its height 24 + 2 * 20 = 64. The cursor then stands at 102 + 324 +
    // 6 = 432, which becomes maxX.
    EXPECT_EQ(layout.AddTextBox(52, 3), (LayoutRect{102, 6, 324, 64}));
    EXPECT_EQ(layout.Current().maxX, 432);

    layout.NewRow();
    EXPECT_EQ(layout.Current().cursorX, 6);
    EXPECT_EQ(layout.Current().lastX, 6);
    // Old top, row gap and the height of the three-line box, the tallest control of the row.
    EXPECT_EQ(layout.Current().cursorY, 6 + 3 + 64);
    EXPECT_EQ(layout.Current().rowTop, 73);
    EXPECT_EQ(layout.Current().maxY, 73);
    EXPECT_EQ(layout.Current().rowMaxHeight, 0);
    EXPECT_EQ(layout.Current().lastWidth, 0);
    EXPECT_EQ(layout.AddCheckBox(u"隐居"), (LayoutRect{6, 73, 42, 24}));

    // A narrow second row leaves the dialog's width where the first row put it.
    EXPECT_EQ(layout.Current().maxX, 432);
    layout.NewRow();
    EXPECT_EQ(layout.Current().cursorY, 73 + 3 + 24);
    // An empty row only adds the row gap.
    layout.NewRow();
    EXPECT_EQ(layout.Current().cursorY, 103);
    EXPECT_EQ(layout.Current().maxY, 103);
}

TEST(AlignLayoutTest, AFirstRowAboveTheStartHeightKeepsMaximumY) {
    AlignLayout layout;
    layout.NewRow();
    EXPECT_EQ(layout.Current().cursorY, 9);
    // The new row starts at 6 + 3 + 0 = 9, below the start value of 24, and maxY only ever grows.
    EXPECT_EQ(layout.Current().maxY, 24);
}

struct ButtonCase {
    std::u16string ok;
    std::u16string cancel;
    int widthUnit;
    int buttonWidth;
};

TEST(AlignLayoutTest, OkAndCancelShareTheWiderWidthAndAreCentredBelowTheLastRow) {
    const ButtonCase cases[] = {
        {u"确定", u"取消", 6, 75},               // 24 + 18 < 75
        {u"OK", u"Cancel", 9, 75},               // 54 + 18 = 72
        {u"确定", u"Annuler", 9, 81},            // 63 + 18
        {u"Confirmer", u"Annuler", 9, 99},       // 81 + 18
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.buttonWidth);
        AlignLayout layout;
        // Must precede the text box, whose width depends on the unit.
        layout.SetWidthUnit(c.widthUnit);
        layout.AddTextBox(40, 1);
        layout.NewRow();
        const int maxX = layout.Current().maxX;
        const int maxY = layout.Current().maxY;
        const OkCancelPlacement placed = layout.PlaceOkCancel(c.ok, c.cancel);
        const int clientWidth = maxX + 6;
        EXPECT_EQ(placed.client, (LayoutSize{clientWidth, 6 + 3 + maxY + 24 + 3}));
        // Both buttons and the 15 between them are centred, rounding down. In the first case maxX
        // is 264, so the client is 270 wide and the first button starts at (270 - 150 - 15) / 2 =
        // 52.
        const int first = (clientWidth - 2 * c.buttonWidth - 15) / 2;
        EXPECT_EQ(placed.ok, (LayoutRect{first, maxY + 3, c.buttonWidth, 27}));
        EXPECT_EQ(placed.cancel, (LayoutRect{first + c.buttonWidth + 15, maxY + 3, c.buttonWidth, 27}));
    }
}

TEST(AlignLayoutTest, AnEmptyDialogKeepsItsStartSize) {
    AlignLayout layout;
    layout.NewRow();
    const OkCancelPlacement placed = layout.PlaceOkCancel(u"确定", u"取消");
    // The start extents of 180 and 24 act as a minimum: 180 + 6 = 186 wide and 6 + 3 + 24 + 24 + 3
    // = 60 high.
    EXPECT_EQ(placed.client, (LayoutSize{186, 60}));
    EXPECT_EQ(placed.ok, (LayoutRect{10, 27, 75, 27}));
    EXPECT_EQ(placed.cancel, (LayoutRect{100, 27, 75, 27}));
}

}  // namespace
