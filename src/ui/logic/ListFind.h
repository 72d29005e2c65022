// Finding rows of the table list by the text of one column.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tavrin::ui {

class TableListPage;

// What the find dialog asks for on a page.
struct FindRequest {
    uint32_t column = 0;  // position among the columns shown
    std::u16string_view text;
    bool findAll = false;      // select every match, not just the first
    bool exact = false;        // whole-text comparison instead of substring search
    bool inSelection = false;  // only rows already selected (when any are)
};

// How a find ended: not run (no page or empty text), a match selected, or no match.
enum class FindOutcome { NotRun, Found, NotFound };

struct FindMatch {
    std::vector<bool> selection;  // selected state per list position
    uint32_t first;               // list position of the first match
};

// Whether a cell matches: equal to text when exact, else containing it; case-sensitive.
bool CellMatches(std::u16string_view cell, std::u16string_view text, bool exact);

// Searches the list in list order. selected holds the present selected state per list position.
// On a match answers the new selection; without one answers nothing, and the selection stays.
std::optional<FindMatch> FindInList(const TableListPage& list, const FindRequest& request,
                                    const std::vector<bool>& selected);

enum class FindDirection { Next, Previous };

// The list position of the next (or previous) row after from whose cell matches the request's
// column, text and exactness, going round the list's end; from itself is tried last. Without
// from the search starts at the first (or last) row. Nothing when no row matches.
std::optional<uint32_t> FindNextInList(const TableListPage& list, const FindRequest& request,
                                       std::optional<uint32_t> from, FindDirection direction);

}  // namespace tavrin::ui
