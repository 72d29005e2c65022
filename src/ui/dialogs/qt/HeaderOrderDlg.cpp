/*
 * Shows a page's fields as a check list and writes the ticks back to the caller's flags on OK.
 * ChooseShownColumns drives a whole run: it derives flags from the present order, lends them and
 * the captions to the dialog, runs it, and turns the edited flags into a new column list. The
 * dialog holds only pointers to that data, so it is detached again before the function returns.
 * The list is rebuilt at the first show of each run.
 */
#include "ui/dialogs/qt/HeaderOrderDlg.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "database/Pages.h"
#include "ui/dialogs/models/PageHeaderNames.h"
#include "ui/dialogs/qt/DialogGeometry.h"

namespace tavrin {

CHeaderOrderDlg::CHeaderOrderDlg(QWidget* parent) : QDialog(parent) {
    layout_.SetWidthUnit(fontMetrics().horizontalAdvance(QLatin1Char('1')));

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformItemSizes(true);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Key presses reach the list, not the dialog, so Space has to be caught on its way there.
    list_->installEventFilter(this);

    ok_ = new QPushButton(tr("确定"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("取消"), this);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QString CHeaderOrderDlg::NameText(uint32_t index) const {
    // An index beyond the names is treated like a null name, so a count larger than the table is
    // harmless here.
    const char16_t* name = index < names_.size() ? names_[index] : nullptr;
    return name != nullptr ? ToQString(name) : tr("未知");
}

QString CHeaderOrderDlg::ItemText(uint32_t index) const {
    // The name goes in last, so a percent sign in it is not taken for a placeholder. Index 3 with
    // the name "A" gives "3:A".
    return numbered_ ? QStringLiteral("%1:%2").arg(index).arg(NameText(index)) : NameText(index);
}

void CHeaderOrderDlg::InitDialog() {
    layout_.ResetLayout();
    std::vector<QString> names;
    names.reserve(count_);
    for (uint32_t i = 0; i < count_; ++i) names.push_back(NameText(i));
    std::vector<std::u16string_view> views;
    // The views point into `names`, which must stay unchanged until the width has been computed.
    for (const QString& name : names) views.push_back(AsU16View(name));
    const int width = ColumnListWidth(AsU16View(title_), views, numbered_, layout_.Current().widthUnit);
    PlaceAt(list_, layout_.AddControl(width, ColumnListHeight(layout_.Current().rowHeight)));

    list_->clear();
    for (uint32_t i = 0; i < count_; ++i) {
        // Passing the list as parent appends the item, so row i stands for identifier i; accept()
        // relies on this.
        auto* item = new QListWidgetItem(ItemText(i), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Without flags, or beyond the end of the flag table, an item starts unticked.
        const bool shown = flags_ != nullptr && i < flags_->size() && (*flags_)[i] != 0;
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }

    PlaceDialogButtons(this, layout_, ok_, cancel_);
    setWindowTitle(title_);
    list_->setFocus();
}

void CHeaderOrderDlg::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        InitDialog();
    }
    QDialog::showEvent(event);
}

// Space ticks or clears every selected item at once, following the current item.
bool CHeaderOrderDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        ToggleSelectedChecks();
        // Consuming the event keeps the list's own Space handling from toggling the current item a
        // second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CHeaderOrderDlg::ToggleSelectedChecks() {
    QListWidgetItem* current = list_->currentItem();
    if (current == nullptr) return;
    // The new state comes from the current item alone. If it is unticked, a mixed selection
    // becomes fully ticked instead of each item flipping.
    const Qt::CheckState state = current->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    // The current item need not be part of the selection, so it is set separately.
    current->setCheckState(state);
    for (QListWidgetItem* item : list_->selectedItems()) item->setCheckState(state);
}

void CHeaderOrderDlg::accept() {
    if (flags_ != nullptr) {
        // Flags past the listed rows keep their incoming value, so such identifiers remain among
        // the chosen columns.
        const int items = std::min(list_->count(), static_cast<int>(flags_->size()));
        for (int i = 0; i < items; ++i) (*flags_)[static_cast<size_t>(i)] = list_->item(i)->checkState() == Qt::Checked;
    }
    QDialog::accept();
}

void CHeaderOrderDlg::done(int result) {
    initialised_ = false;
    QDialog::done(result);
}

std::optional<std::vector<int32_t>> ChooseShownColumns(CHeaderOrderDlg& dialog, uint32_t page,
                                                       std::span<const int32_t> order) {
    ColumnFlags flags = ShownColumnFlags(order);
    const std::vector<const char16_t*> names = PageHeaderNames(page);
    dialog.SetTitle(CHeaderOrderDlg::tr("列表框显示项目设置"));
    dialog.SetNames(names);
    dialog.SetCheckFlags(&flags);
    dialog.SetCount(ColumnCount(page));
    dialog.SetNumbered(false);
    const int result = dialog.exec();
    // The names and flags are locals of this function, and the dialog outlives them; clearing both
    // leaves it no dangling pointers.
    dialog.SetNames({});
    dialog.SetCheckFlags(nullptr);
    // Cancel never reaches accept(), so the flags were not changed and the caller keeps its
    // present list.
    if (result != QDialog::Accepted) return std::nullopt;
    return ChosenColumns(order, flags);
}

}  // namespace tavrin
