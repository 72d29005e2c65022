/*
 * Turns character counts and an already measured header width into pixel widths by plain
 * arithmetic.
 */
#include "ui/logic/ColumnWidths.h"

namespace tavrin::ui {

int TextWidthUnits(std::u16string_view text) {
    int units = 0;
    for (char16_t c : text) units += c < 128 ? 1 : 2;
    return units;
}

// At 6 pixels a digit, "ab武" has 1 + 1 + 2 = 4 units and wants 4 * 6 + 15 = 39 pixels.
int WantedCellWidth(std::u16string_view text, int digitWidth) {
    return TextWidthUnits(text) * digitWidth + kColumnPadding;
}

int InitialColumnWidth(int headerTextWidth, bool isCheckHeaderLen, size_t columnCount) {
    if (isCheckHeaderLen || columnCount <= kHeaderFitColumnLimit) return headerTextWidth + kColumnPadding;
    return kColumnPadding;
}

}  // namespace tavrin::ui
