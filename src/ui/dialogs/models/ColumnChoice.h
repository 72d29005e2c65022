// The choice of shown columns in the column dialog: check flags in, the new column list out.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tavrin {

// One flag per field identifier of a page: 1 shown (checked), 0 hidden.
using ColumnFlags = std::array<uint8_t, 256>;

// The flags of the identifiers in a page's present order.
ColumnFlags ShownColumnFlags(std::span<const int32_t> order);

// The column list after the dialog: the identifiers of the present order that stay checked,
// in that order, then the newly checked ones in ascending identifier order.
std::vector<int32_t> ChosenColumns(std::span<const int32_t> order, const ColumnFlags& flags);

// Width of the dialog's list in pixels: room for the title and for the widest item text
// (with its "index:" prefix when the items are numbered), in the given width unit.
int32_t ColumnListWidth(std::u16string_view title, std::span<const std::u16string_view> names, bool numbered,
                        int32_t widthUnit);

// Height of the dialog's list for the row height of a one-line control.
inline constexpr int32_t ColumnListHeight(int32_t rowHeight) { return rowHeight + 288; }

}  // namespace tavrin
