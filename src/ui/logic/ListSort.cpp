/*
 * Picks the direction of a header click's sort, gives the state that sort leaves, and compares row
 * keys in that direction.
 */
#include "ui/logic/ListSort.h"

namespace tavrin::ui {

namespace {

constexpr int32_t kNoKey = -1;

}  // namespace

SortOrder NextSortOrder(uint32_t state) {
    // Repeated clicks on a column alternate between ascending and descending; None is never
    // answered.
    return state == kSortedAscending ? SortOrder::Descending : SortOrder::Ascending;
}

SortState StateAfterSort(SortOrder order) {
    switch (order) {
        case SortOrder::Ascending:
            return kSortedAscending;
        case SortOrder::Descending:
            return kSortedDescending;
        case SortOrder::None:
            break;
    }
    return kNotSorted;
}

// The first check of each direction also answers false for two -1 keys, as a strict ordering
// needs. Keys 5, -1, 3 become 3, 5, -1 ascending and -1, 5, 3 descending.
bool KeyGoesBefore(int32_t a, int32_t b, SortOrder order) {
    switch (order) {
        case SortOrder::Ascending:
            if (a == kNoKey) return false;
            if (b == kNoKey) return true;
            return a < b;
        case SortOrder::Descending:
            if (b == kNoKey) return false;
            if (a == kNoKey) return true;
            return b < a;
        case SortOrder::None:
            break;
    }
    return false;
}

}  // namespace tavrin::ui
