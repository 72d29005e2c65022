/*
 * Adapts the page data to Qt's views: reads go straight to the TableListPage, and each change to
 * it is wrapped in the signal that fits. Changes to the set of rows or columns go out as a model
 * reset, which drops selections; sorting is a layout change that moves persistent indexes;
 * refreshed rows, plain marking and the mark colour are dataChanged signals. Changing the page
 * without them would leave views with stale positions.
 */
#include "ui/qt/TableListModel.h"

#include <QScopeGuard>

#include <string>
#include <vector>

#include "ui/logic/ListFilter.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin::ui {

TableListModel::TableListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TableListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(page_.RowCount());
}

int TableListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(page_.ColumnCount());
}

QVariant TableListModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid and out-of-range indexes before the page's vectors are read, as those
    // accesses are unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const auto position = static_cast<uint32_t>(index.row());
    const auto column = static_cast<uint32_t>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            // The string only borrows the cell's characters, so the page must be cleared before
            // the storage behind them is released.
            return WrapQString(page_.TextAt(position, column));
        case Qt::BackgroundRole:
            return page_.SavedTextAt(position, column) != nullptr ? QVariant(markColour_) : QVariant();
        case Qt::ToolTipRole:
            if (const std::u16string* saved = page_.SavedTextAt(position, column)) {
                return tr("上次保存时: %1").arg(ToQString(*saved));
            }
            return {};
        default:
            return {};
    }
}

QVariant TableListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || static_cast<uint32_t>(section) >= page_.ColumnCount()) return {};
    return WrapQString(page_.Columns()[section].Caption());
}

Qt::ItemFlags TableListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

template <class Change>
void TableListModel::Reset(Change change) {
    beginResetModel();
    // The guard ends the reset even if the change throws, so views are not left in the middle of
    // one.
    const auto end = qScopeGuard([this] { endResetModel(); });
    change();
}

void TableListModel::Clear() {
    Reset([&] { page_.Clear(); });
}

void TableListModel::AddColumns(uint32_t page, std::span<const int32_t> fields) {
    Reset([&] { page_.AddColumns(page, fields); });
}

void TableListModel::Fill(CGameDataMgr& mgr, uint32_t page, std::span<int> widths, int digitWidth) {
    Reset([&] { page_.Fill(mgr, page, widths, digitWidth); });
}

bool TableListModel::RefreshRow(CGameDataMgr& mgr, uint32_t position, std::span<int> widths, int digitWidth) {
    if (!page_.RefreshRow(mgr, position, widths, digitWidth)) return false;
    const int row = static_cast<int>(position);
    // The last column index is at least 0 here, because the page refuses a refresh when it has no
    // cells.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
    return true;
}

void TableListModel::MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly) {
    // Entering or leaving the changed-rows view, or new marks within it, can alter the rows
    // listed, so old indexes cannot be kept.
    if (changedRowsOnly || page_.ShowsChangedRowsOnly()) {
        Reset([&] { page_.MarkChanges(cells, changedRowsOnly); });
        return;
    }
    page_.MarkChanges(cells, false);
    if (rowCount() > 0 && columnCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole, Qt::ToolTipRole});
    }
}

void TableListModel::SetMarkColour(const QColor& colour) {
    markColour_ = colour;
    if (rowCount() > 0 && columnCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
    }
}

void TableListModel::SetFilter(const ListFilter& filter) {
    Reset([&] { page_.SetFilter(filter); });
}

SortOrder TableListModel::SortByColumn(uint32_t column) {
    // Checked first, so that a refused sort sends no layoutAboutToBeChanged without its
    // layoutChanged.
    if (page_.SortStates().empty() || column >= page_.ColumnCount()) return SortOrder::None;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // A copy, because the page's sort rebuilds its row order in place.
    const std::vector<uint32_t> rowsBefore(page_.RowOrder().begin(), page_.RowOrder().end());
    const SortOrder order = page_.SortByColumn(column);

    // Inverts the new order, from row number to position. Say rows 2, 0, 1 were listed and now 0,
    // 1, 2: an index at old position 0 stood for row 2, so it moves to position 2.
    std::vector<int> positionOfRow(page_.FilledRowCount());
    for (uint32_t p = 0; p < page_.RowCount(); ++p) positionOfRow[page_.RowAt(p)] = static_cast<int>(p);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from) {
        to.append(index(positionOfRow[rowsBefore[old.row()]], old.column()));
    }
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return order;
}

}  // namespace tavrin::ui
