/*
 * Builds the clipboard text in two passes over the same positions: CopyTextLength adds up the
 * length, then CopyText reserves that much and appends the header line and the rows. Both passes
 * skip the same positions and count the same separators, so a change to the format has to be made
 * in both.
 */
#include "ui/logic/ListCopy.h"

#include <string_view>

#include "ui/logic/TableListPage.h"

namespace tavrin::ui {

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kLineFeed = u'\n';

size_t HeaderLineLength(const TableListPage& list) {
    size_t length = list.ColumnCount() + 1;
    for (const ListColumn& column : list.Columns()) {
        // A string view cannot be built from a null pointer, so a missing caption adds nothing
        // here; its tab is already in the starting length.
        if (column.name != nullptr) length += std::u16string_view(column.name).size();
    }
    return length;
}

void AppendHeaderLine(std::u16string& text, const TableListPage& list) {
    for (const ListColumn& column : list.Columns()) {
        if (column.name != nullptr) text += column.name;
        text += kTab;
    }
    text += kLineFeed;
}

void AppendRowsText(std::u16string& text, const TableListPage& list, std::span<const uint32_t> positions) {
    for (uint32_t position : positions) {
        if (position >= list.RowCount()) continue;
        for (uint32_t c = 0; c < list.ColumnCount(); ++c) {
            text += list.TextAt(position, c);
            text += kTab;
        }
        text += kLineFeed;
    }
}

}  // namespace

size_t CopyTextLength(const TableListPage& list, std::span<const uint32_t> positions) {
    size_t length = HeaderLineLength(list);
    for (uint32_t position : positions) {
        if (position >= list.RowCount()) continue;
        // The tabs and the line feed: a row of two cells with 3 and 4 units adds 2 + 1 here and 7
        // below, 10 in all.
        length += list.ColumnCount() + 1;
        for (uint32_t c = 0; c < list.ColumnCount(); ++c) {
            length += std::u16string_view(list.TextAt(position, c)).size();
        }
    }
    return length;
}

std::u16string CopyText(const TableListPage& list, std::span<const uint32_t> positions) {
    std::u16string text;
    text.reserve(CopyTextLength(list, positions));
    AppendHeaderLine(text, list);
    AppendRowsText(text, list, positions);
    return text;
}

}  // namespace tavrin::ui
