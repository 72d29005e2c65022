// The Qt model of the table list: answers every cell straight from the page's cell texts, through
// the row order, without copying the text. A cell changed since the last save has the mark
// colour behind it and its text at the save as its tooltip.
#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <cstdint>
#include <span>

#include "ui/logic/TableListPage.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::ui {

class TableListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TableListModel(QObject* parent = nullptr);

    const TableListPage& Page() const { return page_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The page operations, each announced to the views (see TableListPage).
    void Clear();
    void AddColumns(uint32_t page, std::span<const int32_t> fields);
    void Fill(CGameDataMgr& mgr, uint32_t page, std::span<int> widths, int digitWidth);
    bool RefreshRow(CGameDataMgr& mgr, uint32_t position, std::span<int> widths, int digitWidth);
    // Marks the changed cells (see TableListPage::MarkChanges); a change of the rows presented
    // resets the model.
    void MarkChanges(std::span<const journal::SavedCell> cells, bool changedRowsOnly);
    void SetMarkColour(const QColor& colour);
    // Reorders the rows as a layout change, so selections and the current item follow their rows.
    SortOrder SortByColumn(uint32_t column);
    // Presents the rows the filter lets through (see TableListPage::SetFilter); resets the model.
    void SetFilter(const ListFilter& filter);

private:
    template <class Change>
    void Reset(Change change);

    TableListPage page_;
    QColor markColour_;
};

}  // namespace tavrin::ui
