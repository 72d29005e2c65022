// Header-click sorting of the table list: the per-column state machine and the key order.
#pragma once

#include <cstdint>

namespace tavrin::ui {

// A column's entry of the page's sort states.
enum SortState : uint32_t {
    kNotSorted = 0,
    kSortedAscending = 1,
    kSortedDescending = 2,
};

enum class SortOrder { None, Ascending, Descending };

// The order a header click sorts in: descending right after an ascending sort, else ascending.
SortOrder NextSortOrder(uint32_t state);
// The state a column is left in by a sort in that order.
SortState StateAfterSort(SortOrder order);

// Whether a row keyed a goes before a row keyed b. A key of -1 (nothing) goes last ascending
// and first descending; two -1 keys are equal.
bool KeyGoesBefore(int32_t a, int32_t b, SortOrder order);

}  // namespace tavrin::ui
