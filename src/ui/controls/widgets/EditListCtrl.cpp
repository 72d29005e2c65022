/*
 * Shows a list with check marks and carries them between the items and a record's container.
 * Provider, kind, container and the read-only flag are set first; Create then fills the items,
 * EnableChecks gives them unchecked boxes and LoadChecks sets the marks, in that order. Changes
 * made while loading are hidden from ItemChanged, so StoreChecks writes only after a later change.
 */
#include "ui/controls/widgets/EditListCtrl.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "ui/qt/QtUtf16.h"

namespace tavrin {

CGameEditListCtrlBase::CGameEditListCtrlBase(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, &CGameEditListCtrlBase::ItemChanged);
}

void CGameEditListCtrlBase::Reset() {
    created_ = false;
    changed_ = false;
    readOnly_ = false;
}

void CGameEditListCtrlBase::Create() {
    FillItems();
    created_ = true;
}

void CGameEditListCtrlBase::EnableChecks() {
    // setFlags and setCheckState emit itemChanged, which would otherwise mark the list as changed
    // by the user.
    const QSignalBlocker quiet(this);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* it = item(i);
        Qt::ItemFlags flags = it->flags();
        flags.setFlag(Qt::ItemIsUserCheckable, !readOnly_);
        it->setFlags(flags);
        it->setCheckState(Qt::Unchecked);
    }
}

std::vector<bool> CGameEditListCtrlBase::Checks() const {
    std::vector<bool> checks(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) checks[static_cast<size_t>(i)] = item(i)->checkState() == Qt::Checked;
    return checks;
}

void CGameEditListCtrlBase::SetChecks(const std::vector<bool>& checks) {
    // Items beyond the end of checks keep their marks. Signals are not blocked here, so the menu
    // commands count as changes, while LoadChecks blocks them itself.
    for (int i = 0; i < count() && static_cast<size_t>(i) < checks.size(); ++i) {
        item(i)->setCheckState(checks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
}

void CGameEditListCtrlBase::CheckAll() { SetChecks(std::vector<bool>(static_cast<size_t>(count()), true)); }

void CGameEditListCtrlBase::InvertChecks() {
    std::vector<bool> checks = Checks();
    checks.flip();
    SetChecks(checks);
}

void CGameEditListCtrlBase::ClearChecks() { SetChecks(std::vector<bool>(static_cast<size_t>(count()), false)); }

void CGameEditListCtrlBase::ItemChanged(QListWidgetItem*) {
    if (!readOnly_) changed_ = true;
}

void CGameEditListCtrlBase::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ListEdit"));
    // The first item can stand for the whole list because EnableChecks gives every item the same
    // checkable flag.
    const bool editable = !readOnly_ && count() > 0 && (item(0)->flags() & Qt::ItemIsUserCheckable);
    menu.addAction(tr("全部选中"), this, &CGameEditListCtrlBase::CheckAll)->setEnabled(editable);
    menu.addAction(tr("反向选择"), this, &CGameEditListCtrlBase::InvertChecks)->setEnabled(editable);
    menu.addAction(tr("取消选择"), this, &CGameEditListCtrlBase::ClearChecks)->setEnabled(editable);
    // exec() returns only once the menu is closed, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

void CGameEditListCtrl::Reset() {
    CGameEditListCtrlBase::Reset();
    ResetBinding();
    container_ = nullptr;
    kind_ = kShowLabels;
}

void CGameEditListCtrl::FillItems() {
    if (provider_ == nullptr) return;
    // Inserting an item with its data already set would be silent, but setData on an item in the
    // list emits itemChanged.
    const QSignalBlocker quiet(this);
    for (const CheckListItem& entry : CheckListItems(kind_, provider_, container_)) {
        auto* it = new QListWidgetItem(ToQString(entry.text), this);
        it->setData(Qt::UserRole, entry.data);
    }
}

void CGameEditListCtrl::LoadChecks() {
    const QSignalBlocker quiet(this);
    // Marks go by row, so the number of items tells how many to load.
    SetChecks(LoadCheckMarks(kind_, container_, static_cast<size_t>(count())));
}

int CGameEditListCtrl::StoreChecks() {
    if (!IsBound() || !changed_ || readOnly_) return 0;
    // Cleared before storing, so a second call without a new change answers 0.
    changed_ = false;
    return StoreCheckMarks(kind_, container_, Checks());
}

}  // namespace tavrin
