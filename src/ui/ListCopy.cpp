/*
 * Builds the tab-separated text of selected list rows and measures it in advance, so that a buffer
 * can be reserved once. Each writing function has a counting partner that walks the same columns
 * or rows by the same rules. A change to one side, such as which positions are skipped, must be
 * made on the other too, or length and text drift apart.
 */
#include "ui/ListCopy.h"

#include <string_view>

#include "database/Pages.h"
#include "ui/TableListPage.h"

namespace tavrin::ui {

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kLineFeed = u'\n';

const char16_t* CaptionOf(uint32_t page, int32_t field) {
    // A negative identifier would turn into a huge column number in the cast.
    return field >= 0 ? ColumnCaption(page, static_cast<uint32_t>(field)) : nullptr;
}

}  // namespace

std::u16string HeaderLine(uint32_t page, std::span<const int32_t> columns) {
    std::u16string line;
    line.reserve(HeaderLineLength(page, columns));
    for (int32_t field : columns) {
        if (const char16_t* caption = CaptionOf(page, field)) line += caption;
        line += kTab;
    }
    line += kLineFeed;
    return line;
}

size_t HeaderLineLength(uint32_t page, std::span<const int32_t> columns) {
    // One tab per column plus the line feed.
    size_t length = columns.size() + 1;
    for (int32_t field : columns) {
        if (const char16_t* caption = CaptionOf(page, field)) length += std::u16string_view(caption).size();
    }
    return length;
}

size_t CopyTextLength(size_t headerLineLength, const TableListPage& list, std::span<const uint32_t> positions) {
    size_t length = headerLineLength;
    for (uint32_t position : positions) {
        if (position >= list.RowCount()) continue;
        // Cells "ab" and "c" add 3 here and 3 below, the length of both cells, two tabs and a line
        // feed.
        length += list.ColumnCount() + 1;
        for (uint32_t c = 0; c < list.ColumnCount(); ++c) {
            length += std::u16string_view(list.TextAt(position, c)).size();
        }
    }
    return length;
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

}  // namespace tavrin::ui
