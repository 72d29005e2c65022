// The clipboard text of selected rows: a header line, then one line per row, tab after every cell.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavrin::ui {

class TableListPage;

// The page's captions of the given columns, each followed by a tab, then a line feed.
// An identifier without a caption contributes only its tab.
std::u16string HeaderLine(uint32_t page, std::span<const int32_t> columns);
// The length of HeaderLine in UTF-16 units.
size_t HeaderLineLength(uint32_t page, std::span<const int32_t> columns);

// The length of the whole text: the header line's length plus, per row, its cells' lengths,
// one tab per cell and the line feed.
size_t CopyTextLength(size_t headerLineLength, const TableListPage& list, std::span<const uint32_t> positions);

// Appends the rows at the given list positions; positions beyond the list are skipped.
void AppendRowsText(std::u16string& text, const TableListPage& list, std::span<const uint32_t> positions);

}  // namespace tavrin::ui
