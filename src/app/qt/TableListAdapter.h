// The main view's list port over the table list widget.
#pragma once

#include "app/view/ViewPorts.h"

namespace tavrin::ui {
class ListFilterBar;
class TableListView;
}  // namespace tavrin::ui

namespace tavrin::app {

// The methods that read the list return positions or records: positions count rows as the list
// shows them, records are indices into the page's table.
class TableListAdapter final : public TableListWindow {
public:
    // The widget is made after the view it serves.
    void Connect(ui::TableListView* list, ui::ListFilterBar* filterBar) {
        // Connect only stores the pointers, and the adapter declares no destructor that would
        // delete the widgets, so their owner must keep them alive while the port is in use.
        list_ = list;
        filterBar_ = filterBar;
    }

    void ShowPage(uint32_t page) override;
    void ClearList() override;
    void FoldColumnOrder() override;
    uint32_t SelectedRowCount() const override;
    std::vector<uint32_t> SelectedPositions() const override;
    std::vector<uint32_t> SelectedRecords() const override;
    // OnExportPage takes these as the record indices to write, so their order is the order handed
    // to the export.
    std::vector<uint32_t> ShownRecords() const override;
    void RefreshRow(uint32_t position) override;
    void RedrawAll() override;
    void MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly) override;
    std::vector<int32_t> FoldedColumnOrder() const override;
    ui::FindOutcome Find(const ui::FindRequest& request) override;
    ui::FindOutcome FindNext(const ui::FindRequest& request, ui::FindDirection direction) override;
    void FocusFilter() override;
    void SelectAll() override;
    void InvertSelection() override;
    void ClearSelection() override;
    void CopySelectionToClipboard() override;

private:
    // Null until Connect runs, so the adapter can exist before the widget does.
    ui::TableListView* list_ = nullptr;
    ui::ListFilterBar* filterBar_ = nullptr;
};

}  // namespace tavrin::app
