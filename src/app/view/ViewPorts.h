// What the main view works through: the running game, the scenario files, the list window and
// the frame. The program connects them to the core and to its widgets; tests to fakes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/view/StatusTexts.h"
#include "datasource/GameLink.h"
#include "datasource/ScenarioFiles.h"
#include "journal/ChangesSinceSave.h"
#include "ui/controls/editlogic/EditDialogRequest.h"
#include "ui/dialogs/models/SearchState.h"
#include "ui/logic/ListFind.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::app {

// The list that shows one page. Like the table list of the program, it sets the view's current
// page when it shows one; the view refreshes the status panes after every change it makes, the
// table list also after every change of its selection.
class TableListWindow {
public:
    virtual ~TableListWindow() = default;

    // Rebuilds columns and rows of a page from the database and the page's column list.
    virtual void ShowPage(uint32_t page) = 0;
    // Removes every row and column.
    virtual void ClearList() = 0;
    // Makes the shown page's column list follow the header order the user dragged.
    virtual void FoldColumnOrder() = 0;
    virtual uint32_t SelectedRowCount() const = 0;
    // The selected rows in list order: their list positions and their records.
    virtual std::vector<uint32_t> SelectedPositions() const = 0;
    virtual std::vector<uint32_t> SelectedRecords() const = 0;
    // The records of every row the list shows, in list order.
    virtual std::vector<uint32_t> ShownRecords() const = 0;
    // Re-reads the row at a list position after its record changed and redraws it.
    virtual void RefreshRow(uint32_t position) = 0;
    // Redraws every row.
    virtual void RedrawAll() = 0;
    // Marks the cells changed since the last save; with changedRowsOnly only their rows are listed.
    virtual void MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly) = 0;
    // The shown page's column list in the present header order, the list itself unchanged.
    virtual std::vector<int32_t> FoldedColumnOrder() const = 0;
    // Selects the rows that match and scrolls to the first.
    virtual ui::FindOutcome Find(const ui::FindRequest& request) = 0;
    // Selects only the next (or previous) matching row after the current one.
    virtual ui::FindOutcome FindNext(const ui::FindRequest& request, ui::FindDirection direction) = 0;
    // Puts the cursor into the filter bar above the list.
    virtual void FocusFilter() = 0;
    virtual void SelectAll() = 0;
    virtual void InvertSelection() = 0;
    virtual void ClearSelection() = 0;
    // The header line and the selected rows, tab-separated, onto the clipboard.
    virtual void CopySelectionToClipboard() = 0;
};

// The dialogs the view runs modally: the multi-item edit dialog (whose outcome brings a picker
// form's values), the find dialog, the column dialog and the parameter editor; and the help texts.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // Gives the dialogs the list's font and width unit, and the edit dialog the database.
    virtual void SetUp(CGameDataMgr& mgr) = 0;

    virtual EditDialogOutcome RunEditDialog(const EditDialogRequest& request) = 0;

    // The search state the find dialog keeps for the page after OK; nothing after Cancel.
    virtual std::optional<SearchState> RunFindDialog(uint32_t page, std::span<const int32_t> columns) = 0;
    // The new column list after OK; nothing after Cancel.
    virtual std::optional<std::vector<int32_t>> ChooseShownColumns(uint32_t page, std::span<const int32_t> order) = 0;
    virtual void RunParameterEditor(const std::filesystem::path& file) = 0;
    // Shows a text file of the editor's (a help text) in a read-only window with this caption.
    virtual void ShowTextFile(const UiText& caption, const std::filesystem::path& file) = 0;
};

// The main window around the list.
class FrameWindow {
public:
    virtual ~FrameWindow() = default;

    virtual void SetStatusText(StatusPane pane, const StatusText& text) = 0;
    // A short notice in the status bar for a few seconds; "%1" in the text is replaced by the argument.
    virtual void ShowNotice(const UiText& text, const std::u16string& argument) = 0;
    // The view's state changed: commands, title and modified mark follow it.
    virtual void ViewStateChanged() = 0;
    virtual void SetTopMost(bool topMost) = 0;
    virtual bool IsStatusBarVisible() const = 0;
    virtual void SetStatusBarVisible(bool visible) = 0;
    // The panel listing the journal's entries.
    virtual bool IsHistoryVisible() const = 0;
    virtual void SetHistoryVisible(bool visible) = 0;
    // The map window.
    virtual bool IsMapVisible() const = 0;
    virtual void SetMapVisible(bool visible) = 0;
    virtual void ShowAbout() = 0;
    virtual void Close() = 0;
};

}  // namespace tavrin::app
