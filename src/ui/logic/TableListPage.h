// The data of the page the table list shows: per row its record, per cell its sort key and text
// (kept per column, each distinct pair once: ColumnCells), the sort states and the order in which
// the rows are presented. Cells point into the database's storage; nothing is copied.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/TableId.h"
#include "journal/ChangesSinceSave.h"
#include "ui/logic/ColumnCells.h"
#include "ui/logic/ListSort.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::ui {

struct ListFilter;

struct ListColumn {
    // Header text of a column whose identifier the page does not have.
    static constexpr char16_t kUnknownCaption[] = u"未知";

    int32_t field;         // field identifier of the page's table
    const char16_t* name;  // the page's caption of the field; null when it has none

    // The header text: the name, or kUnknownCaption.
    const char16_t* Caption() const { return name != nullptr ? name : kUnknownCaption; }
};

class TableListPage {
public:
    // Removes every column and row.
    void Clear();

    // Appends one column per field identifier, captioned from the page's column captions.
    // Rows filled before no longer match the columns and are dropped.
    void AddColumns(uint32_t page, std::span<const int32_t> fields);

    // Builds one row per record in use of the page's table, in record order, from the columns
    // added. widths holds each column's present width and is widened to the widest cell.
    // Does nothing when there are no columns.
    void Fill(CGameDataMgr& mgr, uint32_t page, std::span<int> widths, int digitWidth);

    // Re-reads the keys and texts of the row at a list position after its record changed,
    // widening widths like the fill. False (nothing changed) when there is no such row or its
    // record is no longer in use.
    bool RefreshRow(CGameDataMgr& mgr, uint32_t position, std::span<int> widths, int digitWidth);

    // Marks the cells of the filled rows whose fields differ from the last save (cells as
    // journal::CellsChangedSinceSave gives them). With changedRowsOnly the list presents only the
    // rows with a marked cell; without, a list presented so before shows every row again that
    // the filter lets through. Either way the rows keep their sorted order.
    void MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly);
    // The text at the last save of the cell at a list position; null when the cell is not marked.
    const std::u16string* SavedTextAt(uint32_t position, uint32_t column) const;
    bool ShowsChangedRowsOnly() const { return changedRowsOnly_; }

    // A header click on a column: sorts the row order and answers the order used (None when
    // nothing has been filled or there is no such column).
    SortOrder SortByColumn(uint32_t column);

    // Presents only the rows the filter lets through (and, with the changed rows only, that have
    // a marked cell), in the sorted order. The filter stays until the next Fill or Clear. A row
    // that an edit makes fail the filter stays listed until the rows are presented again.
    void SetFilter(const ListFilter& filter);
    const ListFilter& Filter() const { return *filter_; }

    uint32_t Page() const { return page_; }
    uint32_t ColumnCount() const { return static_cast<uint32_t>(columns_.size()); }
    const std::vector<ListColumn>& Columns() const { return columns_; }
    // Rows filled, also those the list does not present.
    uint32_t FilledRowCount() const { return filledRows_; }
    // Rows presented; also the number of list positions. This and RowOrder say which rows are
    // shown, in which order, for everything that works on the list's rows.
    uint32_t RowCount() const { return static_cast<uint32_t>(rowOrder_.size()); }

    // The row number (fill order) shown at a list position.
    uint32_t RowAt(uint32_t position) const { return rowOrder_[position]; }
    uint32_t RecordIndexAt(uint32_t position) const;
    int32_t KeyAt(uint32_t position, uint32_t column) const;
    const char16_t* TextAt(uint32_t position, uint32_t column) const;

    // The record, keys and texts by row number (fill order), whatever the row order.
    uint32_t RecordOfRow(uint32_t row) const { return records_[row]; }
    int32_t KeyOfRow(uint32_t row, uint32_t column) const { return cells_[column].KeyOf(row); }
    const char16_t* TextOfRow(uint32_t row, uint32_t column) const { return cells_[column].TextOf(row); }
    // SortStates: one SortState per column.
    std::span<const uint32_t> SortStates() const { return sortStates_; }
    // The row number at each list position.
    std::span<const uint32_t> RowOrder() const { return rowOrder_; }
    // The bytes the page holds for its rows; the cell texts are the database's.
    size_t HeldBytes() const;

    TableListPage();
    ~TableListPage();
    TableListPage(TableListPage&&) noexcept;
    TableListPage& operator=(TableListPage&&) noexcept;

private:
    void ClearRows();
    // Rebuilds the row order from the sorted rows that pass the filter and the changed-rows test.
    void PresentRows();
    bool RowHasMark(uint32_t row) const;
    size_t CellIndex(uint32_t row, uint32_t column) const { return static_cast<size_t>(row) * ColumnCount() + column; }
    // Reads the cells of a record: appended as the next row while filling, else replacing the
    // row's; raises widths to the wanted cell widths.
    void ReadRow(CGameDataMgr& mgr, uint32_t row, uint32_t record, const uint8_t* data, std::span<int> widths,
                 int digitWidth, bool filling);

    uint32_t page_ = kNoPage;
    std::vector<ListColumn> columns_;
    std::vector<uint32_t> records_;
    std::vector<ColumnCells> cells_;
    std::vector<uint32_t> sortStates_;
    std::vector<uint32_t> rowOrder_;
    // Every filled row, in the sorted order.
    std::vector<uint32_t> sortedRows_;
    std::unique_ptr<ListFilter> filter_;
    // The marked cells' indices (row number × columns + column), ascending, and their texts at the last save.
    std::vector<size_t> markedCells_;
    std::vector<std::u16string> savedTexts_;
    bool changedRowsOnly_ = false;
    uint32_t filledRows_ = 0;
};

}  // namespace tavrin::ui
