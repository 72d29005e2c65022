/*
 * Keeps one set of search answers per page and supplies defaults for pages not searched yet. The
 * dialog calls Prepare to fill its controls and Store to hand the answers back; State then gives
 * read access to the result.
 */
#include "ui/dialogs/models/SearchState.h"

#include <algorithm>

namespace tavrin {

namespace {

struct DefaultField {
    uint32_t page;
    uint32_t field;
};

constexpr DefaultField kDefaultFields[] = {
    {kCorps, 3},
    {kBase, 21},
    {kMapTile, 0},
    {kBaseName, 0},
};
constexpr uint32_t kOtherPagesField = 1;

}  // namespace

uint32_t DefaultSearchField(uint32_t page) {
    for (const DefaultField& d : kDefaultFields) {
        if (d.page == page) return d.field;
    }
    return kOtherPagesField;
}

// With the default field 1 and the columns {4, 1, 7}, the result is position 1, not the
// identifier.
int32_t DefaultSearchColumn(uint32_t page, std::span<const int32_t> columns) {
    const auto it = std::find(columns.begin(), columns.end(), static_cast<int32_t>(DefaultSearchField(page)));
    return it == columns.end() ? 0 : static_cast<int32_t>(it - columns.begin());
}

SearchState SearchStates::Prepare(uint32_t page, std::span<const int32_t> columns) {
    if (page >= kTableCount) return {};
    SearchState& state = states_[page];
    if (!state.initialised) {
        // `initialised` stays false here, so each Prepare starts from the defaults until Store has
        // run for the page.
        state = SearchState{};
        state.column = DefaultSearchColumn(page, columns);
    } else if (state.column < 0 || static_cast<size_t>(state.column) >= columns.size()) {
        // Only the column is replaced; the text and options survive a change of the column list.
        state.column = DefaultSearchColumn(page, columns);
    }
    return state;
}

void SearchStates::Store(uint32_t page, SearchState answers) {
    if (page >= kTableCount) return;
    if (answers.text.size() > kSearchTextLimit) answers.text.resize(kSearchTextLimit);
    answers.initialised = true;
    states_[page] = std::move(answers);
}

const SearchState& SearchStates::State(uint32_t page) const {
    // Static, because the function returns a reference that must outlive the call.
    static const SearchState kNoState;
    return page < kTableCount ? states_[page] : kNoState;
}

}  // namespace tavrin
