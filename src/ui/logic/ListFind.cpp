/*
 * Searches one column's texts, either to build a new selection or to step to the nearest match in
 * one direction. FindInList works on its own copy of the selection and FindNextInList answers just
 * a position, so applying the result is left to the caller. Both compare through CellMatches.
 */
#include "ui/logic/ListFind.h"

#include <algorithm>

#include "ui/logic/TableListPage.h"

namespace tavrin::ui {

bool CellMatches(std::u16string_view cell, std::u16string_view text, bool exact) {
    return exact ? cell == text : cell.find(text) != std::u16string_view::npos;
}

std::optional<FindMatch> FindInList(const TableListPage& list, const FindRequest& request,
                                    const std::vector<bool>& selected) {
    const uint32_t rows = list.RowCount();
    if (request.column >= list.ColumnCount()) return std::nullopt;
    std::vector<bool> selection = selected;
    selection.resize(rows, false);
    const bool anySelected = std::find(selection.begin(), selection.end(), true) != selection.end();
    const bool withinSelection = request.inSelection && anySelected;

    std::optional<uint32_t> first;
    // One pass reads the old selection and writes the new one, so a row's old state is tested
    // before it changes. Rows ahead of the first match are cleared only once it is found: with
    // rows 1 and 3 selected and only 3 matching, row 1 is cleared on reaching 3.
    for (uint32_t i = 0; i < rows; ++i) {
        if (withinSelection && !selection[i]) continue;
        if (!CellMatches(list.TextAt(i, request.column), request.text, request.exact)) {
            if (first) selection[i] = false;
            continue;
        }
        if (!first) {
            std::fill(selection.begin(), selection.begin() + i, false);
            first = i;
        }
        selection[i] = true;
        if (!request.findAll) {
            std::fill(selection.begin() + i + 1, selection.end(), false);
            break;
        }
    }
    if (!first) return std::nullopt;
    return FindMatch{std::move(selection), *first};
}

std::optional<uint32_t> FindNextInList(const TableListPage& list, const FindRequest& request,
                                       std::optional<uint32_t> from, FindDirection direction) {
    const uint32_t rows = list.RowCount();
    if (rows == 0 || request.column >= list.ColumnCount() || request.text.empty()) return std::nullopt;
    const bool forward = direction == FindDirection::Next;
    uint32_t start = 0;
    if (from && *from < rows) {
        // Adding rows before subtracting keeps the unsigned value from wrapping: with 5 rows, the
        // one before row 0 is (0 + 5 - 1) % 5 = 4.
        start = forward ? (*from + 1) % rows : (*from + rows - 1) % rows;
    } else if (!forward) {
        start = rows - 1;
    }
    // As many steps as rows make one full round: forward from row 2 of 5, the order is 3, 4, 0, 1,
    // 2.
    for (uint32_t step = 0; step < rows; ++step) {
        const uint32_t position = forward ? (start + step) % rows : (start + rows - step) % rows;
        if (CellMatches(list.TextAt(position, request.column), request.text, request.exact)) return position;
    }
    return std::nullopt;
}

}  // namespace tavrin::ui
