#include "app/TableListAdapter.h"

#include "ui/TableListView.h"

namespace tavrin::app {

// The view has made the game-exited test, folded the old page and read the game already.
void TableListAdapter::ShowPage(uint32_t page) { list_->ShowPage(page, false); }

void TableListAdapter::ClearList() { list_->ClearList(); }

void TableListAdapter::FoldColumnOrder() { list_->FoldColumnOrder(); }

uint32_t TableListAdapter::SelectedRowCount() const {
    return static_cast<uint32_t>(list_->SelectedRecordIndices().positions.size());
}

void TableListAdapter::SelectAll() { list_->SelectAll(); }

void TableListAdapter::InvertSelection() { list_->InvertSelection(); }

void TableListAdapter::ClearSelection() { list_->ClearSelection(); }

void TableListAdapter::CopySelectionToClipboard() { list_->CopyToClipboard(); }

}  // namespace tavrin::app
