// What the find dialog remembers per page, and its defaults.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "database/TableId.h"

namespace tavrin {

inline constexpr size_t kSearchTextLimit = 40;

struct SearchState {
    int32_t column = 0;        // position of the searched column in the page's column list
    std::u16string text;       // at most kSearchTextLimit units
    bool findAll = false;      // select every match instead of the first
    bool exact = false;        // whole-text comparison; false: substring search
    bool inSelection = false;  // search only among the selected rows
    bool initialised = false;  // filled by the dialog at least once
};

// The field identifier searched by default on a page.
uint32_t DefaultSearchField(uint32_t page);

// Position of the page's default search field in its column list, or 0 when it is not shown.
int32_t DefaultSearchColumn(uint32_t page, std::span<const int32_t> columns);

// One state per page, kept for the whole run.
class SearchStates {
public:
    // The state the dialog shows for a page: an uninitialised state is first set to the
    // defaults, and a column position the present column list no longer has falls back to the
    // default column. Pages of 22 and above have no state.
    SearchState Prepare(uint32_t page, std::span<const int32_t> columns);
    // Keeps the dialog's answers for the page and marks its state initialised.
    void Store(uint32_t page, SearchState answers);
    // The page's state; an empty, uninitialised state for pages of 22 and above.
    const SearchState& State(uint32_t page) const;

private:
    std::array<SearchState, kTableCount> states_;
};

}  // namespace tavrin
