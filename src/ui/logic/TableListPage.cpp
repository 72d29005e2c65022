#include "ui/logic/TableListPage.h"

#include <algorithm>
#include <string_view>

#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "ui/logic/ColumnWidths.h"
#include "ui/logic/ListFilter.h"

namespace tavrin::ui {

TableListPage::TableListPage() : filter_(std::make_unique<ListFilter>()) {}
TableListPage::~TableListPage() = default;
TableListPage::TableListPage(TableListPage&&) noexcept = default;
TableListPage& TableListPage::operator=(TableListPage&&) noexcept = default;

void TableListPage::Clear() {
    columns_.clear();
    ClearRows();
}

void TableListPage::ClearRows() {
    page_ = kNoPage;
    rowKeys_.clear();
    cellTexts_.clear();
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

bool TableListPage::RowHasMark(uint32_t row) const {
    const auto first = std::lower_bound(markedCells_.begin(), markedCells_.end(), CellIndex(row, 0));
    return first != markedCells_.end() && *first < CellIndex(row, 0) + ColumnCount();
}

void TableListPage::PresentRows() {
    rowOrder_.clear();
    const uint32_t n = ColumnCount();
    const bool filtered = !filter_->IsEmpty();
    for (uint32_t row : sortedRows_) {
        if (changedRowsOnly_ && !RowHasMark(row)) continue;
        if (filtered && !filter_->Matches(std::span(cellTexts_).subspan(static_cast<size_t>(row) * n, n))) continue;
        rowOrder_.push_back(row);
    }
}

void TableListPage::MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly) {
    markedCells_.clear();
    savedTexts_.clear();
    const uint32_t rows = filledRows_;
    const uint32_t n = ColumnCount();
    // Rows are filled in record order.
    std::vector<uint32_t> recordOfRow(rows);
    for (uint32_t row = 0; row < rows; ++row) recordOfRow[row] = static_cast<uint32_t>(rowKeys_[KeyIndex(row, n)]);
    std::vector<std::pair<size_t, const std::u16string*>> marks;
    for (const journal::SavedCell& cell : cells) {
        const auto found = std::lower_bound(recordOfRow.begin(), recordOfRow.end(), cell.record);
        if (found == recordOfRow.end() || *found != cell.record) continue;
        const auto row = static_cast<uint32_t>(found - recordOfRow.begin());
        for (uint32_t c = 0; c < n; ++c) {
            if (columns_[c].field == cell.field) marks.emplace_back(CellIndex(row, c), &cell.text);
        }
    }
    std::sort(marks.begin(), marks.end());
    for (const auto& [index, text] : marks) {
        markedCells_.push_back(index);
        savedTexts_.push_back(*text);
    }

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
        columns_.push_back({field, field >= 0 ? ColumnCaption(page, static_cast<uint32_t>(field)) : nullptr});
    }
}

void TableListPage::Fill(CGameDataMgr& mgr, uint32_t page, std::span<int> widths, int digitWidth) {
    const uint32_t n = ColumnCount();
    if (n == 0) return;
    const uint32_t records = mgr.RecordCount(page);
    ClearRows();
    page_ = page;
    rowKeys_.assign(static_cast<size_t>(n + 1) * records + 1, 0);
    rowKeys_[0] = static_cast<int32_t>(n);
    cellTexts_.assign(static_cast<size_t>(n) * records, kEmptyText);
    sortStates_.assign(n, kNotSorted);
    rowOrder_.reserve(records);
    for (uint32_t k = 0; k < records; ++k) {
        const uint8_t* record = mgr.GetRecord(page, k);
        if (!mgr.IsRecordValid(page, k, record)) continue;
        const auto row = static_cast<uint32_t>(rowOrder_.size());
        rowOrder_.push_back(row);
        ReadRow(mgr, row, k, record, widths, digitWidth);
    }
    filledRows_ = RowCount();
    sortedRows_ = rowOrder_;
}

bool TableListPage::RefreshRow(CGameDataMgr& mgr, uint32_t position, std::span<int> widths, int digitWidth) {
    if (rowKeys_.empty() || ColumnCount() == 0 || position >= RowCount()) return false;
    const uint32_t row = rowOrder_[position];
    const auto record = static_cast<uint32_t>(rowKeys_[KeyIndex(row, ColumnCount())]);
    const uint8_t* data = mgr.GetRecord(page_, record);
    if (!mgr.IsRecordValid(page_, record, data)) return false;
    ReadRow(mgr, row, record, data, widths, digitWidth);
    return true;
}

void TableListPage::ReadRow(CGameDataMgr& mgr, uint32_t row, uint32_t record, const uint8_t* data,
                            std::span<int> widths, int digitWidth) {
    const uint32_t n = ColumnCount();
    rowKeys_[KeyIndex(row, n)] = static_cast<int32_t>(record);
    for (uint32_t c = 0; c < n; ++c) {
        const char16_t* text = nullptr;
        const int32_t key = mgr.GetFieldText(page_, record, static_cast<uint32_t>(columns_[c].field), data, text);
        if (text == nullptr) text = kEmptyText;
        rowKeys_[KeyIndex(row, c)] = key;
        cellTexts_[static_cast<size_t>(row) * n + c] = text;
        if (c < widths.size()) widths[c] = std::max(widths[c], WantedCellWidth(text, digitWidth));
    }
}

SortOrder TableListPage::SortByColumn(uint32_t column) {
    if (sortStates_.empty() || column >= sortStates_.size()) return SortOrder::None;
    const SortOrder order = NextSortOrder(sortStates_[column]);
    sortStates_[column] = StateAfterSort(order);
    std::stable_sort(sortedRows_.begin(), sortedRows_.end(), [&](uint32_t a, uint32_t b) {
        return KeyGoesBefore(rowKeys_[KeyIndex(a, column)], rowKeys_[KeyIndex(b, column)], order);
    });
    PresentRows();
    return order;
}

uint32_t TableListPage::RecordIndexAt(uint32_t position) const {
    return static_cast<uint32_t>(rowKeys_[KeyIndex(rowOrder_[position], ColumnCount())]);
}

int32_t TableListPage::KeyAt(uint32_t position, uint32_t column) const {
    return rowKeys_[KeyIndex(rowOrder_[position], column)];
}

const char16_t* TableListPage::TextAt(uint32_t position, uint32_t column) const {
    return cellTexts_[CellIndex(rowOrder_[position], column)];
}

size_t TableListPage::HeldBytes() const {
    size_t bytes = rowKeys_.capacity() * sizeof(int32_t) + cellTexts_.capacity() * sizeof(const char16_t*) +
                   (sortStates_.capacity() + rowOrder_.capacity() + sortedRows_.capacity()) * sizeof(uint32_t) +
                   markedCells_.capacity() * sizeof(size_t) + savedTexts_.capacity() * sizeof(std::u16string) +
                   columns_.capacity() * sizeof(ListColumn);
    for (const std::u16string& text : savedTexts_) bytes += text.capacity() * sizeof(char16_t);
    return bytes;
}

size_t TableListPage::KeyIndex(uint32_t row, uint32_t column) const {
    return 1 + static_cast<size_t>(row) * (ColumnCount() + 1) + column;
}

}  // namespace tavrin::ui
