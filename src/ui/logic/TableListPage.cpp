/*
 * Holds the rows of one table as per-column keys and texts and decides which of them appear at
 * which list position. Fill numbers the rows as it reads the records in use; cells, records and
 * change marks are indexed by those numbers whatever the sorting. Sorting reorders sortedRows_,
 * and PresentRows derives rowOrder_ from it through the filter and the changed-rows test. List
 * positions are turned back into row numbers through rowOrder_. Columns must be added before Fill,
 * and the filter and marks set after it, because Fill clears both.
 */
#include "ui/logic/TableListPage.h"

#include <algorithm>
#include <string_view>

#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "ui/logic/ColumnWidths.h"
#include "ui/logic/ListFilter.h"

namespace tavrin::ui {

// The filter object exists from the start, so PresentRows and Filter() dereference it without a
// null test.
TableListPage::TableListPage() : filter_(std::make_unique<ListFilter>()) {}
// Defaulted here because unique_ptr needs the complete ListFilter to destroy it, and the header
// only declares the type.
TableListPage::~TableListPage() = default;
TableListPage::TableListPage(TableListPage&&) noexcept = default;
TableListPage& TableListPage::operator=(TableListPage&&) noexcept = default;

void TableListPage::Clear() {
    columns_.clear();
    ClearRows();
}

void TableListPage::ClearRows() {
    page_ = kNoPage;
    records_.clear();
    cells_.clear();
    sortStates_.clear();
    rowOrder_.clear();
    sortedRows_.clear();
    *filter_ = {};
    markedCells_.clear();
    savedTexts_.clear();
    changedRowsOnly_ = false;
    filledRows_ = 0;
}

void TableListPage::SetFilter(const ListFilter& filter) {
    *filter_ = filter;
    PresentRows();
}

// Marks are sorted by cell index, so a row's marks lie together. With 4 columns, row 2 owns
// indices 8 to 11: the search finds the first mark at 8 or above, and the row is marked when that
// one is below 12.
bool TableListPage::RowHasMark(uint32_t row) const {
    const auto first = std::lower_bound(markedCells_.begin(), markedCells_.end(), CellIndex(row, 0));
    return first != markedCells_.end() && *first < CellIndex(row, 0) + ColumnCount();
}

void TableListPage::PresentRows() {
    rowOrder_.clear();
    const uint32_t n = ColumnCount();
    const bool filtered = !filter_->IsEmpty();
    std::vector<const char16_t*> texts(n);
    // Walking sortedRows_ instead of the old rowOrder_ brings back rows that an earlier filter
    // left out, at their sorted place.
    for (uint32_t row : sortedRows_) {
        if (changedRowsOnly_ && !RowHasMark(row)) continue;
        if (filtered) {
            for (uint32_t c = 0; c < n; ++c) texts[c] = cells_[c].TextOf(row);
            if (!filter_->Matches(texts)) continue;
        }
        rowOrder_.push_back(row);
    }
}

void TableListPage::MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly) {
    markedCells_.clear();
    savedTexts_.clear();
    const uint32_t n = ColumnCount();
    std::vector<std::pair<size_t, const std::u16string*>> marks;
    for (const journal::SavedCell& cell : cells) {
        // Rows are filled in record order.
        const auto found = std::lower_bound(records_.begin(), records_.end(), cell.record);
        if (found == records_.end() || *found != cell.record) continue;
        const auto row = static_cast<uint32_t>(found - records_.begin());
        // No early exit: a field shown in two columns marks both cells.
        for (uint32_t c = 0; c < n; ++c) {
            if (columns_[c].field == cell.field) marks.emplace_back(CellIndex(row, c), &cell.text);
        }
    }
    // The cells may arrive in another order, but both binary searches over markedCells_ need it
    // ascending, with savedTexts_ in step.
    std::sort(marks.begin(), marks.end());
    for (const auto& [index, text] : marks) {
        markedCells_.push_back(index);
        savedTexts_.push_back(*text);
    }

    // Marks alone do not alter which rows are listed, so rowOrder_ stays unless the changed-rows
    // view is on or was on.
    if (!changedRowsOnly && !changedRowsOnly_) return;
    changedRowsOnly_ = changedRowsOnly;
    PresentRows();
}

const std::u16string* TableListPage::SavedTextAt(uint32_t position, uint32_t column) const {
    const size_t index = CellIndex(rowOrder_[position], column);
    const auto found = std::lower_bound(markedCells_.begin(), markedCells_.end(), index);
    if (found == markedCells_.end() || *found != index) return nullptr;
    return &savedTexts_[static_cast<size_t>(found - markedCells_.begin())];
}

void TableListPage::AddColumns(uint32_t page, std::span<const int32_t> fields) {
    ClearRows();
    for (int32_t field : fields) {
        // A negative field gets no caption lookup here; its null name makes the header fall back
        // to kUnknownCaption.
        columns_.push_back({field, field >= 0 ? ColumnCaption(page, static_cast<uint32_t>(field)) : nullptr});
    }
}

void TableListPage::Fill(CGameDataMgr& mgr, uint32_t page, std::span<int> widths, int digitWidth) {
    const uint32_t n = ColumnCount();
    if (n == 0) return;
    const uint32_t records = mgr.RecordCount(page);
    ClearRows();
    page_ = page;
    cells_.resize(n);
    for (ColumnCells& column : cells_) column.Reserve(records);
    records_.reserve(records);
    sortStates_.assign(n, kNotSorted);
    for (uint32_t k = 0; k < records; ++k) {
        const uint8_t* record = mgr.GetRecord(page, k);
        // Skipped records leave no gap in the rows: if records 0, 1 and 3 are in use, they become
        // rows 0, 1 and 2, and records_[2] is 3. records_ stays ascending, which MarkChanges needs
        // for its search.
        if (!mgr.IsRecordValid(page, k, record)) continue;
        ReadRow(mgr, static_cast<uint32_t>(records_.size()), k, record, widths, digitWidth, true);
    }
    for (ColumnCells& column : cells_) column.EndFill();
    filledRows_ = static_cast<uint32_t>(records_.size());
    rowOrder_.resize(filledRows_);
    for (uint32_t row = 0; row < filledRows_; ++row) rowOrder_[row] = row;
    sortedRows_ = rowOrder_;
}

bool TableListPage::RefreshRow(CGameDataMgr& mgr, uint32_t position, std::span<int> widths, int digitWidth) {
    if (cells_.empty() || position >= RowCount()) return false;
    const uint32_t row = rowOrder_[position];
    const uint32_t record = records_[row];
    const uint8_t* data = mgr.GetRecord(page_, record);
    if (!mgr.IsRecordValid(page_, record, data)) return false;
    ReadRow(mgr, row, record, data, widths, digitWidth, false);
    return true;
}

void TableListPage::ReadRow(CGameDataMgr& mgr, uint32_t row, uint32_t record, const uint8_t* data,
                            std::span<int> widths, int digitWidth, bool filling) {
    if (filling) records_.push_back(record);
    for (uint32_t c = 0; c < ColumnCount(); ++c) {
        const char16_t* text = nullptr;
        const int32_t key = mgr.GetFieldText(page_, record, static_cast<uint32_t>(columns_[c].field), data, text);
        if (text == nullptr) text = kEmptyText;
        if (filling) {
            cells_[c].Append(key, text);
        } else {
            cells_[c].Set(row, key, text);
        }
        // widths may cover fewer columns than the page has; the rest are read without a width.
        if (c < widths.size()) widths[c] = std::max(widths[c], WantedCellWidth(text, digitWidth));
    }
}

SortOrder TableListPage::SortByColumn(uint32_t column) {
    if (sortStates_.empty() || column >= sortStates_.size()) return SortOrder::None;
    const SortOrder order = NextSortOrder(sortStates_[column]);
    sortStates_[column] = StateAfterSort(order);
    // Keys are gathered by row number because sortedRows_ holds row numbers. The sort covers the
    // filtered-out rows too, and being stable it keeps the previous order among equal keys:
    // sorting by one column and then by another leaves the first as tie-breaker.
    std::vector<int32_t> keys(filledRows_);
    for (uint32_t row = 0; row < filledRows_; ++row) keys[row] = cells_[column].KeyOf(row);
    std::stable_sort(sortedRows_.begin(), sortedRows_.end(),
                     [&](uint32_t a, uint32_t b) { return KeyGoesBefore(keys[a], keys[b], order); });
    PresentRows();
    return order;
}

uint32_t TableListPage::RecordIndexAt(uint32_t position) const { return records_[rowOrder_[position]]; }

int32_t TableListPage::KeyAt(uint32_t position, uint32_t column) const {
    return cells_[column].KeyOf(rowOrder_[position]);
}

const char16_t* TableListPage::TextAt(uint32_t position, uint32_t column) const {
    return cells_[column].TextOf(rowOrder_[position]);
}

size_t TableListPage::HeldBytes() const {
    // Counts capacity, not size, since reserved room is held as well. Four vectors share one
    // factor because their elements are all uint32_t.
    size_t bytes = (records_.capacity() + sortStates_.capacity() + rowOrder_.capacity() + sortedRows_.capacity()) *
                       sizeof(uint32_t) +
                   cells_.capacity() * sizeof(ColumnCells) +
                   markedCells_.capacity() * sizeof(size_t) + savedTexts_.capacity() * sizeof(std::u16string) +
                   columns_.capacity() * sizeof(ListColumn);
    for (const std::u16string& text : savedTexts_) bytes += text.capacity() * sizeof(char16_t);
    for (const ColumnCells& column : cells_) bytes += column.HeldBytes();
    return bytes;
}


}  // namespace tavrin::ui
