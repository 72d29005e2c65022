// Folding the header's display order into a page's column list.
#pragma once

#include <cstdint>
#include <span>

namespace tavrin::ui {

// Reorders columns so that columns[j] becomes the former columns[order[j]], in place, by following
// the permutation's cycles. order[j] is the column shown at display position j. Answers false and
// leaves columns untouched when order is not a permutation of 0 .. columns.size() - 1.
bool FoldColumnOrder(std::span<int32_t> columns, std::span<const int> order);

}  // namespace tavrin::ui
