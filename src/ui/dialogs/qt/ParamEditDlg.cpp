/*
 * Edits the values of a parameter file in a table with one input line. The first show of each run
 * reads the file into the model and fills the table from it. Clicking a row copies its value to
 * the input line, and updating passes the text through the model, which may refuse it. Edits stay
 * in memory until OK writes all values back; Cancel drops them, since the next opening reads the
 * file again.
 */
#include "ui/dialogs/qt/ParamEditDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editorfiles/ParamFile.h"
#include "ui/dialogs/qt/DialogPrompts.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin {

namespace {

// The order must match the header labels and the column count given to the table.
enum Column { kRowColumn, kValueColumn, kNameColumn };

QTableWidgetItem* CellItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Leaving out the editable flag makes the input line the only way to change a value, so each
    // change passes the model's checks.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

CParamEditDlg::CParamEditDlg(DialogPrompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(tr("修改"));

    list_ = new QTableWidget(0, 3, this);
    list_->setHorizontalHeaderLabels({tr("序号"), tr("数值"), tr("说明")});
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionsClickable(false);
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(kRowColumn, 40);
    list_->setColumnWidth(kValueColumn, 100);
    list_->setColumnWidth(kNameColumn, 250);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(true);
    list_->setWordWrap(false);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    // The click handler fills the input line; moving through the rows by keyboard does not.
    connect(list_, &QTableWidget::cellClicked, this, [this](int row, int) { OnRowClicked(row); });

    value_ = new QLineEdit(this);
    auto* update = new QPushButton(tr("更新"), this);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in the input line
    // would then also press one of them. With this off on all three buttons, Enter only updates
    // the row.
    update->setAutoDefault(false);
    hint_ = new QLabel(this);
    connect(update, &QPushButton::clicked, this, &CParamEditDlg::OnUpdate);
    connect(value_, &QLineEdit::returnPressed, this, &CParamEditDlg::OnUpdate);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* edit = new QHBoxLayout;
    edit->addWidget(value_, 1);
    edit->addWidget(update);
    edit->addWidget(hint_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(edit);
    layout->addLayout(buttons);
    resize(520, 460);
}

void CParamEditDlg::InitDialog() {
    // The old model goes first, so an empty path or a failed read leaves an empty list and not the
    // values of an earlier run.
    model_ = ParamEditModel();
    value_->clear();
    hint_->clear();
    if (!path_.empty()) {
        ParamReadResult read = ReadParamFile(path_);
        if (read.status == ParamReadStatus::kReadError) {
            prompts_.ShowError(this, tr("读取参数设定文件失败"));
        } else {
            model_ = ParamEditModel(std::move(read.values));
        }
    }
    FillList();
}

void CParamEditDlg::FillList() {
    list_->clearContents();
    list_->setRowCount(static_cast<int>(model_.RowCount()));
    for (size_t row = 0; row < model_.RowCount(); ++row) {
        const int r = static_cast<int>(row);
        // Rows are numbered from 1 on screen but from 0 in the model: model row 0 shows as "1".
        list_->setItem(r, kRowColumn, CellItem(QString::number(row + 1)));
        // The table takes ownership of each item and deletes the one it replaces.
        list_->setItem(r, kValueColumn, CellItem(ToQString(model_.Value(row))));
        list_->setItem(r, kNameColumn, CellItem(ToQString(model_.Name(row))));
    }
}

void CParamEditDlg::OnRowClicked(int row) {
    // A click can also deselect the row, for instance with Ctrl held; the input line then keeps
    // its text.
    if (row < 0 || list_->selectionModel()->selectedRows().isEmpty()) return;
    value_->setText(ToQString(model_.Value(static_cast<size_t>(row))));
    hint_->setText(tr("整数"));
}

void CParamEditDlg::OnUpdate() {
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    // Single selection mode allows at most one row, so the first entry is the whole selection.
    const int row = selected.front().row();
    // Held in a local because the view passed to Update points into this string.
    const QString text = value_->text();
    switch (model_.Update(static_cast<size_t>(row), AsU16View(text))) {
        case ParamUpdate::kStored:
            // The cell is refilled from the model, not from the input, so it shows the trimmed
            // text that will be saved: " 5 " appears as "5".
            list_->item(row, kValueColumn)->setText(ToQString(model_.Value(static_cast<size_t>(row))));
            break;
        case ParamUpdate::kEmpty:
            prompts_.ShowError(this, tr("参数不能为空"));
            break;
        case ParamUpdate::kHasWhitespace:
            prompts_.ShowError(this, tr("参数不能包含空白字符"));
            break;
        case ParamUpdate::kNoRow:
            break;
    }
}

void CParamEditDlg::SaveValues() {
    // With no rows there is nothing to write. This also keeps OK after a failed read from
    // replacing the file with an empty one.
    if (path_.empty() || model_.RowCount() == 0) return;
    if (SaveParamFile(path_, model_.Values()) != ParamSaveStatus::kSaved) {
        prompts_.ShowError(this, tr("保存参数设定文件失败"));
    }
}

void CParamEditDlg::showEvent(QShowEvent* event) {
    // Showing the window again within one run must not reread the file, as that would discard
    // edits not yet saved.
    if (!initialised_) {
        initialised_ = true;
        InitDialog();
    }
    QDialog::showEvent(event);
}

void CParamEditDlg::accept() {
    // Saving comes before the base call because that call ends the run. A failed save shows its
    // message, and the dialog still closes as accepted.
    SaveValues();
    QDialog::accept();
}

void CParamEditDlg::done(int result) {
    // Reached after both OK and Cancel, so the next show starts from the file's contents.
    initialised_ = false;
    QDialog::done(result);
}

}  // namespace tavrin
