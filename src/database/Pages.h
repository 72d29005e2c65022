#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/TableId.h"

namespace tavrin {

// One table's presentation in the list: its menu command, caption and columns.
struct PageInfo {
    uint32_t command;         // 0: no command leads to the page
    const char16_t* caption;  // menu caption, null for no page
    uint32_t columns;         // column identifiers are 0 .. columns - 1
    std::span<const int32_t> defaultColumns;  // in display order
};

const PageInfo& Page(uint32_t page);
uint32_t ColumnCount(uint32_t page);
// Caption of column k of a page (possibly empty), or null when the page has no such column.
const char16_t* ColumnCaption(uint32_t page, uint32_t column);
// The page whose menu command this is, or kNoPage.
uint32_t PageOfCommand(uint32_t command);

// The column identifiers each page shows, in display order; starts as the default lists.
class CurrentColumnLists {
public:
    CurrentColumnLists();

    // The identifiers before the -1.
    std::span<const int32_t> Shown(uint32_t page) const;
    uint32_t ShownCount(uint32_t page) const { return page < kTableCount ? counts_[page] : 0; }
    // The whole writable array of ColumnCount + 1 entries (-1 ends the shown list).
    std::span<int32_t> Entries(uint32_t page);
    // Replaces a page's list; identifiers past the array's room are dropped.
    void Replace(uint32_t page, std::span<const int32_t> columns);
    // Recounts a page after its array was written in place.
    void Recount(uint32_t page);

private:
    std::array<std::vector<int32_t>, kTableCount> lists_;
    std::array<uint32_t, kTableCount> counts_{};
};

}  // namespace tavrin
