// Column widths of the table list, estimated from character counts instead of measuring every cell.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavrin::ui {

// Pixel width of "1" in the list font until the view has measured it.
inline constexpr int kDefaultDigitWidth = 6;
inline constexpr int kColumnPadding = 15;
// Pages with at most this many columns always fit their header texts.
inline constexpr size_t kHeaderFitColumnLimit = 10;

// Width units of a text: 1 per UTF-16 unit below 128, 2 per other unit.
int TextWidthUnits(std::u16string_view text);

// The width a cell wants: its units times the digit width, plus the padding.
int WantedCellWidth(std::u16string_view text, int digitWidth);

// The width a new column starts with, from its measured header text width: the header text plus
// the padding when header lengths count or the page has few columns, else the padding alone.
int InitialColumnWidth(int headerTextWidth, bool isCheckHeaderLen, size_t columnCount);

}  // namespace tavrin::ui
