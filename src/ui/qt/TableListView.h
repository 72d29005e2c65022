// The table list of the main window: one game table at a time, one row per record in use, one
// column per field of the page's column list.
//
// How the main view uses it
// -------------------------
// The main view derives from CGameEditorViewBase (ui/logic/GameEditorViewBase.h), overriding
// UpdateStatusPane, ContextMenuFor, IsPageShown (CurrentPage() < kNoPage), the mode predicates
// and EditSelection. It owns the CGameDataMgr and the CurrentColumnLists, creates one TableListView
// over them, calls InitialUpdate() once the window is first shown, and connects
// ContextMenuRequested to the menu it builds from its menu table. Targets linking tavrin_ui are
// built with QT_NO_KEYWORDS (the core uses "slots" as a name): write Q_SIGNALS, Q_SLOTS, Q_EMIT.
//
// ShowPage(page) rebuilds the list; the view has made its memory-mode checks, read the game and
// folded the old page's header order (FoldColumnOrder) before it asks:
//   1. a page above 21 is refused;
//   2. redrawing is suspended and ClearList() drops the columns and rows;
//   3. CurrentPage is set and the columns of the page's column list are added, sized to their
//      header text when IsCheckHeaderLen is set or the page has at most 10 columns;
//   4. the database's StringArena is reset (it holds the number texts of the previous page);
//   5. FillPage: every record in use becomes a row, and columns widen to their widest cell;
//   6. redrawing resumes.
// Every change of the selection, also the one a ClearList makes, runs UpdateStatusPane(0).
// Cell texts point into the database (text pool, number cache, arena) and stay valid until the
// next ShowPage, which is why only ShowPage resets the arena.
//
// Commands: SelectAll, InvertSelection, ClearSelection (32790-32792), CopyToClipboard (32778: the
// header line of the columns the list holds and the selected rows, ui/logic/ListCopy.h) and
// Find (32780): after the find dialog's OK, pass the page's search state as
// FindRequest{column, text, findAll, exact, inSelection} and show "未找到搜索项" on NotFound;
// FindNext goes on from the current row with the last request. SetFilterText narrows the rows
// to those a filter text lets through (ui/logic/ListFilter.h); every command works on the rows
// presented, which are the list positions.
// Edits take SelectedRecordIndices() and call RefreshRow for each changed position. The column
// dialog and "save column order" take FoldedColumnOrder(); a page's list is folded in place by
// FoldColumnOrder().
#pragma once

#include <QTableView>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/logic/ListFilter.h"
#include "ui/logic/ListFind.h"
#include "ui/logic/TableListPage.h"

namespace tavrin {
class CGameDataMgr;
class CurrentColumnLists;
}  // namespace tavrin

namespace tavrin::ui {

class CGameEditorViewBase;
class TableListModel;

// The selected rows in list order: their list positions and their records' indices.
struct SelectedRows {
    std::vector<uint32_t> positions;
    std::vector<uint32_t> recordIndices;
};

class TableListView final : public QTableView {
    Q_OBJECT

public:
    TableListView(CGameEditorViewBase& view, CGameDataMgr& mgr, CurrentColumnLists& columns,
                  QWidget* parent = nullptr);

    // Measures DigitWidth, the width of "1" in the list font.
    void InitialUpdate();
    int DigitWidth() const { return digitWidth_; }

    void ShowPage(uint32_t page);
    // Drops all columns, rows and the selection; the page data is unreachable until the next ShowPage.
    void ClearList();
    // Re-reads the row at a list position after its record changed and redraws it.
    void RefreshRow(uint32_t position);
    // Marks the cells changed since the last save; with changedRowsOnly only their rows are listed.
    void MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly);
    // Makes the shown page's column list follow the header order the user dragged.
    void FoldColumnOrder();
    // The shown page's column list in the present header order; the list itself is not changed.
    std::vector<int32_t> FoldedColumnOrder() const;

    SelectedRows SelectedRecordIndices() const;
    // The number of selected rows, counted from the selection's ranges.
    uint32_t SelectedRowCount() const;
    void EnsureFirstSelectedVisible();
    void SelectAll();
    void InvertSelection();
    void ClearSelection();
    // Puts the header line and the selected rows on the clipboard; false when nothing was copied.
    bool CopyToClipboard();
    // Selects the rows matching the request; the view shows its message on NotFound.
    FindOutcome Find(const FindRequest& request);
    // Selects only the next (or previous) matching row after the current one and makes it current.
    FindOutcome FindNext(const FindRequest& request, FindDirection direction);

    // The filter text of the page shown; each page keeps its own while the list lives.
    const std::u16string& FilterText() const;
    // Why the page's filter text cannot be read; none when it can.
    const FilterProblem& FilterTextProblem() const { return filterProblem_; }
    // Takes text as the shown page's filter. When it can be read, the list presents the rows it
    // lets through; when not, the rows stay as they are and the problem is answered.
    FilterProblem SetFilterText(std::u16string text);
    // Keeps text as the shown page's filter without presenting it: the page is about to go.
    void KeepFilterText(std::u16string text);

    const TableListPage& Page() const;

Q_SIGNALS:
    // The user asked for the context menu with this id at this screen position.
    void ContextMenuRequested(uint32_t menuId, const QPoint& globalPos);
    // The user asked for the header's menu at this screen position.
    void HeaderMenuRequested(const QPoint& globalPos);
    // The shown page is about to make way for another.
    void PageLeaving();
    // A page was shown with the filter text it keeps (FilterText, FilterTextProblem).
    void PageFilterShown();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The marked cells' background follows the palette.
    void FollowPalette();
    void AddColumns(uint32_t page, std::span<const int32_t> fields);
    void FillPage(uint32_t page);
    // Presents the rows the shown page's filter text lets through, when it can be read.
    void ApplyPageFilter();
    void SortByHeader(int column);
    // The header's arrow shows the column the rows were sorted by last (-1: none) and its direction.
    void ShowSortArrow(int column);
    void OnDoubleClicked(const QModelIndex& index);
    // The one place the list asks the view to refresh the selection pane.
    void SelectionChanged();

    std::vector<int> ColumnWidths() const;
    void WidenColumns(const std::vector<int>& widths);
    std::vector<int> HeaderOrder() const;
    std::vector<uint32_t> SelectedPositions() const;
    std::vector<bool> SelectedFlags() const;
    void SetSelection(const std::vector<bool>& selected);
    // Scrolls vertically until the row at a list position is wholly in view.
    void ScrollRowIntoView(uint32_t position);

    CGameEditorViewBase& view_;
    CGameDataMgr& mgr_;
    CurrentColumnLists& columns_;
    TableListModel* model_;
    int digitWidth_;
    std::array<std::u16string, kTableCount> filterTexts_;
    FilterProblem filterProblem_;
};

}  // namespace tavrin::ui
