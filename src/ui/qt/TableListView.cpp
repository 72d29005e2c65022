/*
 * Shows one page's table and connects the header, selection, keys, filter and search to the model
 * and the editor view. ShowPage rebuilds the list in a fixed order: clear, switch the page, add
 * columns, reset the arena, fill, filter. Filter texts are kept here per page, while the model
 * holds only the parsed filter. Selections are list positions, which change with sorting and
 * filtering; record indices are looked up through the page. Column numbers are logical ones,
 * matching the page's columns wherever the user has dragged the headers.
 */
#include "ui/qt/TableListView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScrollBar>

#include <algorithm>

#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "ui/logic/ColumnFolding.h"
#include "ui/logic/ColumnWidths.h"
#include "ui/logic/GameEditorViewBase.h"
#include "ui/logic/ListCopy.h"
#include "ui/qt/QtUtf16.h"
#include "ui/qt/TableListModel.h"

namespace tavrin::ui {

namespace {

// Row height: the font's line height plus this margin.
constexpr int kRowMargin = 6;
// How much of the highlight colour the base of a changed cell takes on.
constexpr double kMarkShare = 0.3;

// Mixes each channel linearly: with share 0.3, a channel at 0 over a base at 1 gives 0.7. The
// result is opaque, as no alpha is passed.
QColor Blend(const QColor& over, const QColor& base, double share) {
    return QColor::fromRgbF(static_cast<float>(over.redF() * share + base.redF() * (1 - share)),
                            static_cast<float>(over.greenF() * share + base.greenF() * (1 - share)),
                            static_cast<float>(over.blueF() * share + base.blueF() * (1 - share)));
}

}  // namespace

TableListView::TableListView(CGameEditorViewBase& view, CGameDataMgr& mgr, CurrentColumnLists& columns,
                             QWidget* parent)
    : QTableView(parent),
      view_(view),
      mgr_(mgr),
      columns_(columns),
      model_(new TableListModel(this)),
      digitWidth_(kDefaultDigitWidth) {
    // Set first: it creates the selection model that the connection to selectionChanged below
    // needs.
    setModel(model_);
    setShowGrid(true);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting would call the model's sort(), which the model does not override;
    // header clicks go to SortByHeader instead.
    setSortingEnabled(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(kColumnPadding);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::sectionClicked, this, &TableListView::SortByHeader);
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& pos) { Q_EMIT HeaderMenuRequested(header->mapToGlobal(pos)); });

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum goes first, since a style's larger minimum could keep the default height below
    // from taking effect.
    rows->setMinimumSectionSize(fontMetrics().height());
    rows->setDefaultSectionSize(fontMetrics().height() + kRowMargin);

    connect(this, &QAbstractItemView::doubleClicked, this, &TableListView::OnDoubleClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TableListView::SelectionChanged);
    FollowPalette();
}

void TableListView::FollowPalette() {
    model_->SetMarkColour(Blend(palette().color(QPalette::Highlight), palette().color(QPalette::Base), kMarkShare));
}

void TableListView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) FollowPalette();
}

void TableListView::MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly) {
    model_->MarkChanges(cells, changedRowsOnly);
    if (changedRowsOnly) SelectionChanged();
}

void TableListView::InitialUpdate() {
    // Passed on to WantedCellWidth during fills and refreshes; until this runs, kDefaultDigitWidth
    // is used.
    digitWidth_ = fontMetrics().horizontalAdvance(QLatin1Char('1'));
}

const TableListPage& TableListView::Page() const {
    return model_->Page();
}

void TableListView::ShowPage(uint32_t page) {
    if (page >= kNoPage) return;
    // Sent while view_ still names the old page, because the filter bar answers by storing its
    // text under the current page.
    if (view_.IsPageShown()) Q_EMIT PageLeaving();
    // No half-built list is painted; the guard turns painting back on even when a step throws.
    setUpdatesEnabled(false);
    {
        const auto resume = qScopeGuard([this] {
            setUpdatesEnabled(true);
            viewport()->update();
        });
        ClearList();
        view_.SetCurrentPage(page);
        AddColumns(page, columns_.Shown(page));
        // Sits between clearing and filling: the old page's cell pointers are gone and the new
        // ones not yet taken.
        if (mgr_.Arena().Used() != 0) mgr_.Arena().Reset();
        FillPage(page);
        // Fill empties the page's filter, so the stored text is applied anew each time.
        ApplyPageFilter();
    }
    // Comes last, so that listeners read the new page's text and the problem just found in it.
    Q_EMIT PageFilterShown();
}

const std::u16string& TableListView::FilterText() const {
    static const std::u16string kNone;
    return view_.IsPageShown() ? filterTexts_[view_.CurrentPage()] : kNone;
}

FilterProblem TableListView::SetFilterText(std::u16string text) {
    if (!view_.IsPageShown()) return {};
    // The text is stored even if it cannot be read, so the bar can show it with its problem when
    // the page returns.
    filterTexts_[view_.CurrentPage()] = std::move(text);
    ApplyPageFilter();
    return filterProblem_;
}

void TableListView::KeepFilterText(std::u16string text) {
    // Stores without parsing, as the page is about to go; ShowPage parses the text when the page
    // is shown again.
    if (view_.IsPageShown()) filterTexts_[view_.CurrentPage()] = std::move(text);
}

void TableListView::ApplyPageFilter() {
    ParsedFilter parsed = ParseListFilter(FilterText(), model_->Page().Columns());
    filterProblem_ = std::move(parsed.problem);
    // With an unreadable text the filter last applied stays, so the list does not jump while a
    // term is half typed.
    if (!filterProblem_.IsNone()) return;
    // With no filter before or after, the rows stay the same; skipping the reset keeps the
    // selection.
    if (parsed.filter.IsEmpty() && model_->Page().Filter().IsEmpty()) return;
    model_->SetFilter(parsed.filter);
    // A reset drops the selection without a signal.
    SelectionChanged();
}

void TableListView::ClearList() {
    model_->Clear();
    ShowSortArrow(-1);
    // A reset drops the selection without a signal.
    SelectionChanged();
}

void TableListView::SelectionChanged() {
    view_.UpdateStatusPane(0);
}

void TableListView::AddColumns(uint32_t page, std::span<const int32_t> fields) {
    const int first = model_->columnCount();
    model_->AddColumns(page, fields);
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    const auto& added = model_->Page().Columns();
    for (size_t i = static_cast<size_t>(first); i < added.size(); ++i) {
        const int textWidth = metrics.horizontalAdvance(ToQString(added[i].Caption()));
        horizontalHeader()->resizeSection(static_cast<int>(i),
                                          InitialColumnWidth(textWidth, view_.IsCheckHeaderLen(), fields.size()));
    }
}

void TableListView::FillPage(uint32_t page) {
    if (model_->Page().ColumnCount() == 0) return;
    // The present widths go in and come back raised where needed: a column at 60 stays 60 if its
    // cells want 40 and becomes 85 if one wants 85.
    std::vector<int> widths = ColumnWidths();
    model_->Fill(mgr_, page, widths, digitWidth_);
    WidenColumns(widths);
    ShowSortArrow(-1);
}

void TableListView::RefreshRow(uint32_t position) {
    std::vector<int> widths = ColumnWidths();
    if (model_->RefreshRow(mgr_, position, widths, digitWidth_)) WidenColumns(widths);
}

std::vector<int> TableListView::ColumnWidths() const {
    std::vector<int> widths(model_->Page().ColumnCount());
    for (size_t c = 0; c < widths.size(); ++c) widths[c] = horizontalHeader()->sectionSize(static_cast<int>(c));
    return widths;
}

void TableListView::WidenColumns(const std::vector<int>& widths) {
    for (size_t c = 0; c < widths.size(); ++c) {
        // Columns only grow here, so a width the user has set is not cut down by narrow cells.
        if (horizontalHeader()->sectionSize(static_cast<int>(c)) < widths[c]) {
            horizontalHeader()->resizeSection(static_cast<int>(c), widths[c]);
        }
    }
}

std::vector<int> TableListView::HeaderOrder() const {
    std::vector<int> order(static_cast<size_t>(horizontalHeader()->count()));
    // j is the place on screen, the result the column there: with columns 0, 1, 2 and the last
    // dragged to the front, the order is 2, 0, 1.
    for (size_t j = 0; j < order.size(); ++j) order[j] = horizontalHeader()->logicalIndex(static_cast<int>(j));
    return order;
}

void TableListView::FoldColumnOrder() {
    if (!view_.IsPageShown()) return;
    const uint32_t page = view_.CurrentPage();
    // The span covers the shown entries in place, so the call below works on columns_ itself;
    // entries after the shown ones are left out.
    const std::span<int32_t> list = columns_.Entries(page).first(columns_.ShownCount(page));
    // The ui:: is needed, because the member of the same name hides the free function.
    ui::FoldColumnOrder(list, HeaderOrder());
}

std::vector<int32_t> TableListView::FoldedColumnOrder() const {
    if (!view_.IsPageShown()) return {};
    const std::span<const int32_t> shown = columns_.Shown(view_.CurrentPage());
    std::vector<int32_t> order(shown.begin(), shown.end());
    ui::FoldColumnOrder(order, HeaderOrder());
    return order;
}

void TableListView::SortByHeader(int column) {
    const bool sorted = column >= 0 && model_->SortByColumn(static_cast<uint32_t>(column)) != SortOrder::None;
    // The header moves its arrow itself on a click, so it is set again from the page's state, or
    // removed if nothing was sorted.
    ShowSortArrow(sorted ? column : -1);
    if (sorted) EnsureFirstSelectedVisible();
}

void TableListView::ShowSortArrow(int column) {
    const std::span<const uint32_t> states = model_->Page().SortStates();
    const bool shown = column >= 0 && static_cast<size_t>(column) < states.size() && states[column] != kNotSorted;
    const bool descending = shown && states[column] == kSortedDescending;
    horizontalHeader()->setSortIndicator(shown ? column : -1, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

std::vector<uint32_t> TableListView::SelectedPositions() const {
    std::vector<uint32_t> positions;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) positions.push_back(static_cast<uint32_t>(row));
    }
    // Ranges come in no fixed order and may overlap: 5 to 6 followed by 2 to 5 gives 2, 3, 4, 5,
    // 6.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

uint32_t TableListView::SelectedRowCount() const {
    if (!view_.IsPageShown()) return 0;
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection()) ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    uint32_t count = 0;
    int next = 0;  // the first row not counted yet
    for (const auto& [top, bottom] : ranges) {
        // Counts without listing rows. For ranges 0 to 4 and 3 to 6, the first adds 5 and sets
        // next to 5, the second starts at 5 and adds 2, so 7. A range inside an earlier one adds
        // nothing.
        const int from = std::max(top, next);
        if (bottom >= from) count += static_cast<uint32_t>(bottom - from + 1);
        next = std::max(next, bottom + 1);
    }
    return count;
}

std::vector<bool> TableListView::SelectedFlags() const {
    std::vector<bool> selected(model_->Page().RowCount(), false);
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) selected[static_cast<size_t>(row)] = true;
    }
    return selected;
}

// Adjacent flags are merged into ranges: false, true, true, false, true gives rows 1 to 2 and row
// 4. They go out in one select call, and flags that are all false clear the selection.
void TableListView::SetSelection(const std::vector<bool>& selected) {
    QItemSelection selection;
    const int lastColumn = model_->columnCount() - 1;
    for (size_t row = 0; row < selected.size();) {
        if (!selected[row]) {
            ++row;
            continue;
        }
        const size_t top = row;
        while (row < selected.size() && selected[row]) ++row;
        selection.select(model_->index(static_cast<int>(top), 0), model_->index(static_cast<int>(row - 1), lastColumn));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

SelectedRows TableListView::SelectedRecordIndices() const {
    SelectedRows rows;
    if (!view_.IsPageShown()) return rows;
    rows.positions = SelectedPositions();
    rows.recordIndices.reserve(rows.positions.size());
    // recordIndices[i] belongs to positions[i], both in list order.
    for (uint32_t position : rows.positions) rows.recordIndices.push_back(model_->Page().RecordIndexAt(position));
    return rows;
}

void TableListView::ScrollRowIntoView(uint32_t position) {
    // scrollTo would also bring column 0 into view, so the horizontal position is put back
    // afterwards.
    const int horizontal = horizontalScrollBar()->value();
    scrollTo(model_->index(static_cast<int>(position), 0), QAbstractItemView::EnsureVisible);
    horizontalScrollBar()->setValue(horizontal);
}

void TableListView::EnsureFirstSelectedVisible() {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return;
    int first = selection.front().top();
    for (const QItemSelectionRange& range : selection) first = std::min(first, range.top());
    ScrollRowIntoView(static_cast<uint32_t>(first));
}

void TableListView::SelectAll() {
    selectAll();
}

void TableListView::InvertSelection() {
    // An empty model has no corner cells to span.
    if (model_->rowCount() > 0 && model_->columnCount() > 0) {
        const QItemSelection all(model_->index(0, 0),
                                 model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
        selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    }
}

void TableListView::ClearSelection() {
    clearSelection();
}

bool TableListView::CopyToClipboard() {
    if (!view_.IsPageShown()) return false;
    const std::vector<uint32_t> positions = SelectedPositions();
    if (positions.empty()) return false;
    // One text/plain form; the platform integration derives the Windows ANSI form from it.
    QGuiApplication::clipboard()->setText(ToQString(CopyText(model_->Page(), positions)));
    return true;
}

FindOutcome TableListView::Find(const FindRequest& request) {
    if (!view_.IsPageShown() || request.text.empty()) return FindOutcome::NotRun;
    const std::optional<FindMatch> match = FindInList(model_->Page(), request, SelectedFlags());
    if (match) {
        SetSelection(match->selection);
        // NoUpdate moves only the current index and leaves the selection just set as it is.
        selectionModel()->setCurrentIndex(model_->index(static_cast<int>(match->first), 0), QItemSelectionModel::NoUpdate);
        ScrollRowIntoView(match->first);
    }
    return match ? FindOutcome::Found : FindOutcome::NotFound;
}

FindOutcome TableListView::FindNext(const FindRequest& request, FindDirection direction) {
    if (!view_.IsPageShown() || request.text.empty()) return FindOutcome::NotRun;
    const QModelIndex current = currentIndex();
    const std::optional<uint32_t> from =
        current.isValid() ? std::optional(static_cast<uint32_t>(current.row())) : std::nullopt;
    const std::optional<uint32_t> found = FindNextInList(model_->Page(), request, from, direction);
    if (!found) return FindOutcome::NotFound;
    const QModelIndex row = model_->index(static_cast<int>(*found), 0);
    // The row becomes current as well, so the next call continues from it.
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ScrollRowIntoView(*found);
    return FindOutcome::Found;
}

void TableListView::OnDoubleClicked(const QModelIndex& index) {
    if (index.isValid() && view_.IsPageShown()) view_.EditSelection();
}

void TableListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (view_.IsPageShown() && selectionModel()->hasSelection()) view_.EditSelection();
        // Accepted even when nothing is selected, so Enter does not reach the base class.
        event->accept();
        return;
    }
    // Taken before the base class, whose own copy covers just the current cell.
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableListView::contextMenuEvent(QContextMenuEvent* event) {
    uint32_t menuId = 0;
    if (view_.ContextMenuFor(menuId)) {
        window()->activateWindow();
        Q_EMIT ContextMenuRequested(menuId, event->globalPos());
    }
    // Accepted with or without a menu, so the event does not go on to the parent widget.
    event->accept();
}

}  // namespace tavrin::ui
