#include "ui/logic/TableListPage.h"

#include <algorithm>
#include <string_view>

#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "ui/logic/ColumnWidths.h"

namespace tavrin::ui {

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
    std::stable_sort(rowOrder_.begin(), rowOrder_.end(), [&](uint32_t a, uint32_t b) {
        return KeyGoesBefore(rowKeys_[KeyIndex(a, column)], rowKeys_[KeyIndex(b, column)], order);
    });
    return order;
}

uint32_t TableListPage::RecordIndexAt(uint32_t position) const {
    return static_cast<uint32_t>(rowKeys_[KeyIndex(rowOrder_[position], ColumnCount())]);
}

int32_t TableListPage::KeyAt(uint32_t position, uint32_t column) const {
    return rowKeys_[KeyIndex(rowOrder_[position], column)];
}

const char16_t* TableListPage::TextAt(uint32_t position, uint32_t column) const {
    return cellTexts_[static_cast<size_t>(rowOrder_[position]) * ColumnCount() + column];
}

size_t TableListPage::KeyIndex(uint32_t row, uint32_t column) const {
    return 1 + static_cast<size_t>(row) * (ColumnCount() + 1) + column;
}

}  // namespace tavrin::ui
