/*
 * Passes the view's list commands and queries on to the Qt list and its filter bar. Most methods
 * are a single call and keep nothing; ShownRecords alone builds its result here, row by row. The
 * pointers are used without a test, so both have to be set before the first call.
 */
#include "app/qt/TableListAdapter.h"

#include "ui/qt/ListFilterBar.h"
#include "ui/logic/TableListPage.h"
#include "ui/qt/TableListView.h"

namespace tavrin::app {

// The view has made the game-exited test, folded the old page and read the game already.
void TableListAdapter::ShowPage(uint32_t page) { list_->ShowPage(page); }

void TableListAdapter::ClearList() { list_->ClearList(); }

void TableListAdapter::FoldColumnOrder() { list_->FoldColumnOrder(); }

uint32_t TableListAdapter::SelectedRowCount() const {
    return list_->SelectedRowCount();
}

// Positions are rows of the list, and record indices are what those rows stand for. This method
// and SelectedRecords each take one half of the same query.
std::vector<uint32_t> TableListAdapter::SelectedPositions() const { return list_->SelectedRecordIndices().positions; }

std::vector<uint32_t> TableListAdapter::SelectedRecords() const { return list_->SelectedRecordIndices().recordIndices; }

// The list positions of the page, whatever sorts or hides its rows.
std::vector<uint32_t> TableListAdapter::ShownRecords() const {
    const ui::TableListPage& page = list_->Page();
    std::vector<uint32_t> records;
    records.reserve(page.RowCount());
    // The result's index is the list position: rows showing records 7, 2 and 9 give {7, 2, 9}.
    for (uint32_t position = 0; position < page.RowCount(); ++position) records.push_back(page.RecordIndexAt(position));
    return records;
}

void TableListAdapter::RefreshRow(uint32_t position) { list_->RefreshRow(position); }

// The rows are painted on the viewport, so an update of the list widget itself would not redraw
// them.
void TableListAdapter::RedrawAll() { list_->viewport()->update(); }

void TableListAdapter::MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly) {
    list_->MarkChanges(cells, changedRowsOnly);
}

std::vector<int32_t> TableListAdapter::FoldedColumnOrder() const { return list_->FoldedColumnOrder(); }

ui::FindOutcome TableListAdapter::Find(const ui::FindRequest& request) { return list_->Find(request); }

ui::FindOutcome TableListAdapter::FindNext(const ui::FindRequest& request, ui::FindDirection direction) {
    return list_->FindNext(request, direction);
}

void TableListAdapter::FocusFilter() { filterBar_->FocusLine(); }

void TableListAdapter::SelectAll() { list_->SelectAll(); }

void TableListAdapter::InvertSelection() { list_->InvertSelection(); }

void TableListAdapter::ClearSelection() { list_->ClearSelection(); }

void TableListAdapter::CopySelectionToClipboard() { list_->CopyToClipboard(); }

}  // namespace tavrin::app
