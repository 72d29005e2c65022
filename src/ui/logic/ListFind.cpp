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

}  // namespace tavrin::ui
