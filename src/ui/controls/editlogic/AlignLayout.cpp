/*
 * Places controls left to right in rows by moving a pixel cursor: each Add method returns a
 * rectangle at the cursor and then moves it on, while the tallest height and the furthest right
 * edge are kept in the shared state. NewRow turns the row's height into the next cursorY and maxY.
 * PlaceOkCancel reads only maxX and maxY, so a row that is not yet closed does not push the
 * buttons down.
 */
#include "ui/controls/editlogic/AlignLayout.h"

#include <algorithm>

namespace tavrin {

int AlignLayout::TextUnits(std::u16string_view text) {
    int units = 0;
    for (char16_t c : text) units += c < 128 ? 1 : 2;
    return units;
}

int AlignLayout::DigitCount(uint32_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

void AlignLayout::ResetLayout() {
    State fresh;
    fresh.widthUnit = state_.widthUnit;
    fresh.minimumLabelWidth = state_.minimumLabelWidth;
    state_ = fresh;
}

// With the default state a row of height 24 moves cursorY from 6 to 6 + 3 + 24 = 33; a row without
// controls adds only the gap of 3.
void AlignLayout::NewRow() {
    State& s = state_;
    s.cursorX = s.leftMargin;
    s.lastX = s.leftMargin;
    s.cursorY += s.rowGap + s.rowMaxHeight;
    s.maxY = std::max(s.maxY, s.cursorY);
    s.rowTop = s.cursorY;
    s.rowMaxHeight = 0;
    s.lastWidth = 0;
}

LayoutRect AlignLayout::Advance(int width, int height) {
    State& s = state_;
    const LayoutRect placed{s.cursorX, s.cursorY, width, height};
    s.lastWidth = width;
    s.lastX = s.cursorX;
    // The gap is added after the last control too, so maxX lies one columnGap beyond that
    // control's right edge.
    s.cursorX += width + s.columnGap;
    s.maxX = std::max(s.maxX, s.cursorX);
    s.rowMaxHeight = std::max(s.rowMaxHeight, std::max(height, s.rowHeight));
    return placed;
}

LayoutRect AlignLayout::AddLabel(std::u16string_view text) {
    State& s = state_;
    int width = TextWidth(text) + s.textPadding;
    if (s.minimumLabelWidth && width < kMinimumLabelWidth) width = kMinimumLabelWidth;
    const LayoutRect placed{s.cursorX, s.cursorY + 3, width, s.rowHeight};
    s.lastWidth = width;
    s.lastX = s.cursorX;
    // No columnGap here, so the next control stands directly against its label.
    s.cursorX += width;
    s.maxX = std::max(s.maxX, s.cursorX);
    s.rowMaxHeight = std::max(s.rowMaxHeight, s.rowHeight);
    return placed;
}

LayoutRect AlignLayout::AddCheckBox(std::u16string_view text) {
    return Advance(TextWidth(text) + state_.textPadding + kButtonExtra, state_.rowHeight);
}

LayoutRect AlignLayout::AddButton(std::u16string_view text) {
    return Advance(TextWidth(text) + state_.textPadding + kButtonExtra, state_.rowHeight);
}

LayoutRect AlignLayout::AddNumberBox(uint32_t largest) {
    const int width = DigitCount(largest) * state_.widthUnit + 2 * state_.textPadding;
    return Advance(width, state_.rowHeight);
}

LayoutRect AlignLayout::AddTextBox(int characters, int lines) {
    const int width = characters * state_.widthUnit + 2 * state_.textPadding;
    // Three lines give 24 + 2 * 20 = 64 at the default row height; zero or negative counts are
    // treated as one line.
    const int height = state_.rowHeight + (std::max(lines, 1) - 1) * kExtraLineHeight;
    return Advance(width, height);
}

LayoutRect AlignLayout::AddComboBox(int characters) {
    const int width = characters > 0 ? characters * state_.widthUnit + kComboButtonWidth : state_.defaultChoiceWidth;
    return Advance(width, state_.rowHeight);
}

LayoutRect AlignLayout::AddControl(int width, int height) { return Advance(width, height); }

OkCancelPlacement AlignLayout::PlaceOkCancel(std::u16string_view okText, std::u16string_view cancelText) const {
    const State& s = state_;
    const int textWidth = std::max(TextWidth(okText), TextWidth(cancelText));
    const int button = std::max(textWidth + s.textPadding + kButtonExtra, kMinimumButtonWidth);
    // The height leaves topMargin below the buttons: with the defaults they end at maxY + 3 + 27
    // and the client area at maxY + 36.
    const LayoutSize client{s.maxX + s.leftMargin, s.topMargin + s.rowGap + s.maxY + s.rowHeight + 3};
    const int y = s.maxY + s.rowGap;
    const int firstX = (client.width - 2 * button - kButtonSpacing) / 2;
    return {{firstX, y, button, s.rowHeight + 3},
            {firstX + button + kButtonSpacing, y, button, s.rowHeight + 3},
            client};
}

}  // namespace tavrin
