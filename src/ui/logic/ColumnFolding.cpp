/*
 * Checks that the order is a permutation, then moves the columns along its cycles, holding just
 * one value aside per cycle.
 */
#include "ui/logic/ColumnFolding.h"

#include <vector>

namespace tavrin::ui {

namespace {

// With as many entries as indices, in range and without repeats, each index occurs once. Otherwise
// the cycle walk could leave the array or never return to its start.
bool IsPermutation(std::span<const int> order) {
    std::vector<bool> seen(order.size(), false);
    for (int k : order) {
        if (k < 0 || static_cast<size_t>(k) >= order.size() || seen[k]) return false;
        seen[k] = true;
    }
    return true;
}

}  // namespace

bool FoldColumnOrder(std::span<int32_t> columns, std::span<const int> order) {
    if (order.size() != columns.size() || !IsPermutation(order)) return false;
    std::vector<bool> placed(columns.size(), false);
    for (size_t start = 0; start < columns.size(); ++start) {
        if (placed[start]) continue;
        const int32_t first = columns[start];
        size_t j = start;
        // Columns 10, 20, 30 with order 2, 0, 1: position 0 takes 30, position 2 takes 20, and
        // position 1, whose source is the overwritten start, takes the saved 10.
        while (static_cast<size_t>(order[j]) != start) {
            const size_t from = static_cast<size_t>(order[j]);
            columns[j] = columns[from];
            placed[j] = true;
            j = from;
        }
        columns[j] = first;
        placed[j] = true;
    }
    return true;
}

}  // namespace tavrin::ui
