// The change-set windows on the screen: the compare dialog, the change list with its filters,
// the export choices and a progress dialog.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/view/ChangeList.h"
#include "app/view/ChangeSetPorts.h"

class QComboBox;
class QLabel;
class QProgressDialog;
class QPushButton;
class QTableView;

namespace tavrin::app {

// The rows the filter lets through, read from the review's rows without a copy.
class ChangeRowsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    ChangeRowsModel(std::span<const ChangeRow> rows, bool showsCurrent, QObject* parent);

    void SetFilter(const ChangeFilter& filter);
    // The review's position of the row shown at a list row.
    size_t PositionAt(int row) const { return shown_[static_cast<size_t>(row)]; }
    // The list row that shows a review's position; -1 where the filter hides it.
    int RowOf(size_t position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::span<const ChangeRow> rows_;
    std::vector<size_t> shown_;
    bool showsCurrent_;
};

// Lists a change set, filtered by table and column; the user selects rows and applies them or
// saves them as a patch.
class ChangeReviewDialog final : public QDialog {
    Q_OBJECT

public:
    ChangeReviewDialog(const ChangeReview& review, QWidget* parent);

    ReviewOutcome Outcome() const { return outcome_; }
    QTableView* List() const { return list_; }
    QComboBox* TableFilter() const { return tables_; }
    QComboBox* ColumnFilter() const { return columns_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* SavePatchButton() const { return savePatch_; }

private:
    void FillColumns();
    void RestoreFilter(const ChangeFilter& filter);
    void RestoreSelection(std::span<const size_t> positions);
    ChangeFilter Filter() const;
    void FilterChanged();
    void SelectionChanged();
    void Finish(ReviewAction action);

    const ChangeReview& review_;
    ChangeRowsModel* model_;
    QTableView* list_;
    QComboBox* tables_;
    QComboBox* columns_;
    QLabel* count_;
    QPushButton* apply_;
    QPushButton* savePatch_;
    ReviewOutcome outcome_;
};

class QtChangeSetWindows final : public ChangeSetWindows {
public:
    explicit QtChangeSetWindows(QWidget* owner);
    ~QtChangeSetWindows() override;

    std::optional<CompareSource> ChooseCompareSources(const CompareOffer& offer) override;
    ReviewOutcome ReviewChanges(const ChangeReview& review) override;
    std::optional<ExportScope> ChooseExportScope() override;
    void BeginProgress(const UiText& text) override;
    void Progress(size_t done, size_t total) override;
    void EndProgress() override;

private:
    QWidget* owner_;
    std::unique_ptr<QProgressDialog> progress_;
};

}  // namespace tavrin::app
