/*
 * Shows a change set for review and asks the questions around comparing and exporting.
 * ChangeRowsModel keeps a list of positions into the review's rows; the dialog's two filters
 * rebuild that list, and the selection is translated back through it into positions when the user
 * finishes. The dialog only reports the chosen action, filter and positions, and changes no data
 * itself. The review is referenced, not copied, so it has to outlive the dialog. Progress calls
 * take effect only between BeginProgress and EndProgress.
 */
#include "app/qt/ChangeSetWindows.h"

#include <algorithm>

#include <QApplication>
#include <QSignalBlocker>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/qt/QtTexts.h"
#include "app/view/ChangeSetTexts.h"
#include "app/view/DialogTexts.h"
#include "database/Pages.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin::app {
namespace {

// headerData indexes this array with the column number, so its order has to match the Column
// enumerators.
constexpr UiText kColumnHeaders[] = {
    TAVRIN_TR_NOOP("ChangeSet", "表"),    TAVRIN_TR_NOOP("ChangeSet", "序号"),
    TAVRIN_TR_NOOP("ChangeSet", "名称"),  TAVRIN_TR_NOOP("ChangeSet", "栏位"),
    TAVRIN_TR_NOOP("ChangeSet", "修改前"), TAVRIN_TR_NOOP("ChangeSet", "修改后"),
    TAVRIN_TR_NOOP("ChangeSet", "当前值"),
};
// kCurrentColumn has to stay last: columnCount leaves that column out by returning its number, 6,
// as the count.
enum Column { kTableColumn, kRecordColumn, kNameColumn, kFieldColumn, kFromColumn, kToColumn, kCurrentColumn };

constexpr UiText kAllTables = TAVRIN_TR_NOOP("ChangeSet", "（所有的表）");
constexpr UiText kAllColumns = TAVRIN_TR_NOOP("ChangeSet", "（所有的栏位）");
constexpr UiText kTableFilterLabel = TAVRIN_TR_NOOP("ChangeSet", "表(&T):");
constexpr UiText kColumnFilterLabel = TAVRIN_TR_NOOP("ChangeSet", "栏位(&C):");
constexpr UiText kSidesText = TAVRIN_TR_NOOP("ChangeSet", "修改前: %1    修改后: %2");
constexpr UiText kCountText = TAVRIN_TR_NOOP("ChangeSet", "显示 %1 / %2 项修改，选中 %3 项");
constexpr UiText kStaleTip = TAVRIN_TR_NOOP("ChangeSet", "当前数据既不是修改前的值，也不是修改后的值");
constexpr UiText kSelectAllButton = TAVRIN_TR_NOOP("ChangeSet", "全选(&A)");
constexpr UiText kApplyButton = TAVRIN_TR_NOOP("ChangeSet", "应用所选的修改(&P)");
constexpr UiText kSavePatchButton = TAVRIN_TR_NOOP("ChangeSet", "所选的修改另存为补丁(&S)...");

constexpr UiText kCompareQuestion = TAVRIN_TR_NOOP("ChangeSet", "比较什么?");
// The index of a text becomes its button's id and then a CompareSource, so the order here must
// follow that enumeration.
constexpr UiText kCompareChoices[] = {
    TAVRIN_TR_NOOP("ChangeSet", "当前数据与另一个剧本文件(&F)"),
    TAVRIN_TR_NOOP("ChangeSet", "当前数据与磁盘上的原文件(&D)"),
    TAVRIN_TR_NOOP("ChangeSet", "当前数据与正在运行的游戏(&G)"),
    TAVRIN_TR_NOOP("ChangeSet", "两个剧本文件（只查看）(&T)"),
};

constexpr UiText kExportDialogCaption = TAVRIN_TR_NOOP("ChangeSet", "导出当前页");
constexpr UiText kExportColumns = TAVRIN_TR_NOOP("ChangeSet", "栏位");
constexpr UiText kExportShownColumns = TAVRIN_TR_NOOP("ChangeSet", "显示的栏位(&S)");
constexpr UiText kExportAllColumns = TAVRIN_TR_NOOP("ChangeSet", "所有的栏位(&A)");
constexpr UiText kExportRows = TAVRIN_TR_NOOP("ChangeSet", "记录");
constexpr UiText kExportShownRows = TAVRIN_TR_NOOP("ChangeSet", "列表中显示的记录，按列表的顺序(&L)");
constexpr UiText kExportAllRows = TAVRIN_TR_NOOP("ChangeSet", "所有的记录(&R)");

// A menu text without its mnemonic: "历史武将(&H)" is "历史武将".
QString PlainMenuText(const UiText& text) {
    QString plain = Tr(text);
    const qsizetype mnemonic = plain.indexOf(QStringLiteral("(&"));
    if (mnemonic >= 0) plain.truncate(mnemonic);
    // Also handles a mnemonic without parentheses: "&File" becomes "File".
    return plain.remove(QLatin1Char('&'));
}

// A table without a menu text falls back to its name in kTables, so the number must be a valid
// index there. The length is passed along with the characters, so no terminating zero is needed.
QString TableName(uint32_t table) {
    const UiText text = PageMenuText(table);
    return text.IsEmpty() ? QString::fromLatin1(kTables[table].name.data(), kTables[table].name.size()) : PlainMenuText(text);
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(Tr(kOkButton), QDialogButtonBox::AcceptRole);
    buttons->addButton(Tr(kCancelButton), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Two choices in a box, the first checked.
QButtonGroup* ChoiceBox(QDialog* dialog, QVBoxLayout* layout, const UiText& caption, const UiText& first,
                        const UiText& second) {
    auto* box = new QGroupBox(Tr(caption), dialog);
    auto* boxLayout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    // The ids are 0 for the first choice and 1 for the second; ChooseExportScope compares against
    // 1.
    int id = 0;
    for (const UiText& text : {first, second}) {
        auto* button = new QRadioButton(Tr(text), box);
        boxLayout->addWidget(button);
        group->addButton(button, id++);
    }
    group->button(0)->setChecked(true);
    layout->addWidget(box);
    return group;
}

}  // namespace

// The span refers to the caller's rows, which have to stay alive and unmoved as long as the model
// is used.
ChangeRowsModel::ChangeRowsModel(std::span<const ChangeRow> rows, bool showsCurrent, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), shown_(FilteredRows(rows, {})), showsCurrent_(showsCurrent) {}

// The reset makes attached views drop their indexes and selection, since a row number may now
// stand for a different change.
void ChangeRowsModel::SetFilter(const ChangeFilter& filter) {
    beginResetModel();
    shown_ = FilteredRows(rows_, filter);
    endResetModel();
}

int ChangeRowsModel::RowOf(size_t position) const {
    // The binary search needs shown_ in ascending order. With shown_ holding 2, 5 and 9, position
    // 5 gives row 1, while position 6 lands on 9, which is not equal, and gives -1.
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), position);
    return at != shown_.end() && *at == position ? static_cast<int>(at - shown_.begin()) : -1;
}

int ChangeRowsModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so any valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ChangeRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (showsCurrent_ ? kCurrentColumn + 1 : kCurrentColumn);
}

QVariant ChangeRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ChangeRow& row = rows_[PositionAt(index.row())];
    if (role == Qt::ToolTipRole && row.stale) return Tr(kStaleTip);
    // Stale rows take the palette's disabled text colour, so they look greyed yet can still be
    // selected.
    if (role == Qt::ForegroundRole && row.stale) return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    if (role == Qt::FontRole && row.stale && index.column() == kCurrentColumn) {
        QFont font;
        font.setItalic(true);
        return font;
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case kTableColumn: return TableName(row.table);
        case kRecordColumn: return row.record;
        case kNameColumn: return ToQString(row.recordName);
        case kFieldColumn: return ToQString(row.column);
        case kFromColumn: return ToQString(row.from);
        case kToColumn: return ToQString(row.to);
        case kCurrentColumn: return ToQString(row.current);
        default: return {};
    }
}

QVariant ChangeRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > kCurrentColumn) return {};
    return Tr(kColumnHeaders[section]);
}

// The order of the steps matters: the filters are filled before their signals are connected, and
// the saved state is restored after that, so that restoring runs through the same slots as a
// user's choice.
ChangeReviewDialog::ChangeReviewDialog(const ChangeReview& review, QWidget* parent)
    : QDialog(parent),
      review_(review),
      model_(new ChangeRowsModel(review.rows, review.showsCurrent, this)),
      list_(new QTableView(this)),
      tables_(new QComboBox(this)),
      columns_(new QComboBox(this)),
      count_(new QLabel(this)) {
    setObjectName(QStringLiteral("changeReview"));
    setWindowTitle(Tr(review.caption));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Tr(kSidesText).arg(StatusString(review.fromName), StatusString(review.toName)), this));

    auto* filters = new QHBoxLayout;
    auto* tableLabel = new QLabel(Tr(kTableFilterLabel), this);
    tableLabel->setBuddy(tables_);
    auto* columnLabel = new QLabel(Tr(kColumnFilterLabel), this);
    columnLabel->setBuddy(columns_);
    filters->addWidget(tableLabel);
    filters->addWidget(tables_, 1);
    filters->addWidget(columnLabel);
    filters->addWidget(columns_, 1);
    layout->addLayout(filters);

    // This entry carries no data; Filter and FillColumns take the invalid QVariant to mean all
    // tables.
    tables_->addItem(Tr(kAllTables));
    for (const uint32_t table : TablesOf(review.rows)) tables_->addItem(TableName(table), table);
    FillColumns();

    // The view gets its selection model for these rows here, so the connection to selectionModel()
    // below must come later.
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setWordWrap(false);
    layout->addWidget(list_, 1);
    layout->addWidget(count_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* selectAll = buttons->addButton(Tr(kSelectAllButton), QDialogButtonBox::ActionRole);
    savePatch_ = buttons->addButton(Tr(kSavePatchButton), QDialogButtonBox::ActionRole);
    apply_ = buttons->addButton(Tr(kApplyButton), QDialogButtonBox::AcceptRole);
    QPushButton* close = buttons->addButton(Tr(kCloseButton), QDialogButtonBox::RejectRole);
    // Only hidden, not left out, so SelectionChanged can enable or disable it without a null test.
    apply_->setVisible(review.canApply);
    layout->addWidget(buttons);

    connect(selectAll, &QPushButton::clicked, list_, &QTableView::selectAll);
    // Both actions are wired to their own buttons rather than to the box's accepted signal,
    // because Finish has to fill the outcome before it accepts the dialog.
    connect(savePatch_, &QPushButton::clicked, this, [this] { Finish(ReviewAction::SavePatch); });
    connect(apply_, &QPushButton::clicked, this, [this] { Finish(ReviewAction::Apply); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(tables_, &QComboBox::currentIndexChanged, this, [this] {
        // The columns are refilled first, so that the filter is not built from a field of the
        // previous table.
        FillColumns();
        FilterChanged();
    });
    connect(columns_, &QComboBox::currentIndexChanged, this, &ChangeReviewDialog::FilterChanged);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChangeReviewDialog::SelectionChanged);
    // The filter comes before the selection: setting it resets the model, which would clear a
    // selection made earlier, and RowOf depends on the rows then shown.
    RestoreFilter(review.filter);
    RestoreSelection(review.selected);
    list_->resizeColumnsToContents();
    resize(900, 560);
    // Needed when nothing was restored: no signal has fired then, and the count text and button
    // states would still be unset.
    SelectionChanged();
}

void ChangeReviewDialog::RestoreFilter(const ChangeFilter& filter) {
    if (!filter.table) return;
    const int table = tables_->findData(*filter.table);
    if (table < 0) return;
    // Changing the index runs FillColumns through the connected signal, so the field looked up
    // next is searched among this table's columns.
    tables_->setCurrentIndex(table);
    if (filter.field) {
        const int field = columns_->findData(*filter.field);
        if (field >= 0) columns_->setCurrentIndex(field);
    }
}

void ChangeReviewDialog::RestoreSelection(std::span<const size_t> positions) {
    QItemSelection selection;
    for (const size_t position : positions) {
        const int row = model_->RowOf(position);
        // Positions the restored filter hides have no row and are left out of the selection.
        if (row >= 0) selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
    }
    if (selection.isEmpty()) return;
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->scrollTo(selection.indexes().front());
}

ChangeFilter ChangeReviewDialog::Filter() const {
    ChangeFilter filter;
    if (const QVariant table = tables_->currentData(); table.isValid()) filter.table = table.toUInt();
    if (const QVariant field = columns_->currentData(); field.isValid()) filter.field = field.toUInt();
    return filter;
}

void ChangeReviewDialog::FillColumns() {
    // Clearing and refilling change the current index; unblocked, each change would run
    // FilterChanged on a half-filled list.
    const QSignalBlocker blocker(columns_);
    columns_->clear();
    columns_->addItem(Tr(kAllColumns));
    const QVariant table = tables_->currentData();
    columns_->setEnabled(table.isValid());
    if (!table.isValid()) return;
    for (const uint32_t field : FieldsOf(review_.rows, table.toUInt())) {
        const char16_t* caption = ColumnCaption(table.toUInt(), field);
        // A field with no caption shows its number instead: field 12 appears as "12 (12)".
        const QString text = caption != nullptr && caption[0] != u'\0' ? ToQString(caption) : QString::number(field);
        columns_->addItem(QStringLiteral("%1 (%2)").arg(text).arg(field), field);
    }
}

void ChangeReviewDialog::FilterChanged() {
    model_->SetFilter(Filter());
    // A model reset clears the selection without emitting selectionChanged, so the count and the
    // buttons have to be updated explicitly.
    SelectionChanged();
}

void ChangeReviewDialog::SelectionChanged() {
    const qsizetype selected = list_->selectionModel()->selectedRows().size();
    count_->setText(Tr(kCountText).arg(model_->rowCount()).arg(review_.rows.size()).arg(selected));
    apply_->setEnabled(selected > 0);
    savePatch_->setEnabled(selected > 0);
}

// Turns the selected list rows into positions in the review, which keep their meaning when the
// filter changes. The filter is stored too, so a later review can restore both.
void ChangeReviewDialog::Finish(ReviewAction action) {
    outcome_.action = action;
    outcome_.filter = Filter();
    outcome_.selected.clear();
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
        outcome_.selected.push_back(model_->PositionAt(index.row()));
    }
    // selectedRows promises no order, so sorting returns the positions in the order of the
    // review's rows.
    std::sort(outcome_.selected.begin(), outcome_.selected.end());
    accept();
}

QtChangeSetWindows::QtChangeSetWindows(QWidget* owner) : owner_(owner) {}

// Defined here, where QProgressDialog is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
QtChangeSetWindows::~QtChangeSetWindows() = default;

std::optional<CompareSource> QtChangeSetWindows::ChooseCompareSources(const CompareOffer& offer) {
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("compareSources"));
    dialog.setWindowTitle(Tr(kCompareCaption));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(Tr(kCompareQuestion), &dialog));
    auto* group = new QButtonGroup(&dialog);
    // In the order of kCompareChoices. Comparing two files is offered regardless of the current
    // data.
    const bool offered[] = {offer.otherFile, offer.ownFile, offer.game, true};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(Tr(kCompareChoices[i]), &dialog);
        button->setEnabled(offered[i]);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // Falls back to the last choice, which is always enabled, so the group starts with an enabled
    // button checked and checkedId is never -1.
    group->button(offer.otherFile ? 0 : 3)->setChecked(true);
    layout->addWidget(OkCancel(&dialog));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return static_cast<CompareSource>(group->checkedId());
}

ReviewOutcome QtChangeSetWindows::ReviewChanges(const ChangeReview& review) {
    ChangeReviewDialog dialog(review, owner_);
    // A cancelled review returns a default outcome, not the filter or selection left in the
    // dialog.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Outcome();
}

std::optional<ExportScope> QtChangeSetWindows::ChooseExportScope() {
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("exportScope"));
    dialog.setWindowTitle(Tr(kExportDialogCaption));
    auto* layout = new QVBoxLayout(&dialog);
    QButtonGroup* columns = ChoiceBox(&dialog, layout, kExportColumns, kExportShownColumns, kExportAllColumns);
    QButtonGroup* rows = ChoiceBox(&dialog, layout, kExportRows, kExportShownRows, kExportAllRows);
    layout->addWidget(OkCancel(&dialog));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ExportScope{columns->checkedId() == 1, rows->checkedId() == 1};
}

void QtChangeSetWindows::BeginProgress(const UiText& text) {
    // The range 0 to 0 shows a busy indicator until Progress sets a real maximum; the null QString
    // leaves out the cancel button.
    progress_ = std::make_unique<QProgressDialog>(Tr(text), QString(), 0, 0, owner_);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(300);
    // Otherwise the dialog would hide itself on reaching the maximum, before EndProgress is
    // called.
    progress_->setAutoClose(false);
}

void QtChangeSetWindows::Progress(size_t done, size_t total) {
    if (progress_ == nullptr) return;
    // QProgressDialog counts in int; a per-mille scale holds any total.
    progress_->setMaximum(1000);
    // With 3 of 8 done the value is 375. A total of zero counts as finished, which also avoids
    // dividing by zero.
    progress_->setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
    // Lets the dialog repaint during the caller's work; user input is held back so that no command
    // can start in the middle of it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Destroys the dialog; without one open this does nothing.
void QtChangeSetWindows::EndProgress() { progress_.reset(); }

}  // namespace tavrin::app
