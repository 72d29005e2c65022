// The clipboard text of selected rows: a header line, then one line per row, tab after every cell.
// The header line holds the page's captions of the list's columns, each followed by a tab, then a
// line feed; a column the page has no caption for contributes only its tab.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavrin::ui {

class TableListPage;

// The length of the whole text in UTF-16 units: the header line's length (the captions' lengths
// plus one tab per column and the line feed) plus, per row, its cells' lengths, one tab per cell
// and the line feed.
size_t CopyTextLength(const TableListPage& list, std::span<const uint32_t> positions);

// The header line and the rows at the given list positions; positions beyond the list are skipped.
std::u16string CopyText(const TableListPage& list, std::span<const uint32_t> positions);

}  // namespace tavrin::ui
