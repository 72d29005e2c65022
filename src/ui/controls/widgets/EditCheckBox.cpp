/*
 * Shows a field value as a check box and writes it back only after a click. Create reads the
 * value, so SetValue comes first; Write then clears the changed mark, and a second call without
 * another click answers 0.
 */
#include "ui/controls/widgets/EditCheckBox.h"

namespace tavrin {

CGameEditCheckBoxBase::CGameEditCheckBoxBase(QWidget* parent) : QCheckBox(parent) {
    // clicked is not emitted by setChecked(), so Create leaves the box unchanged.
    connect(this, &QCheckBox::clicked, this, [this] { changed_ = true; });
}

void CGameEditCheckBoxBase::Reset() {
    created_ = false;
    changed_ = false;
    value_ = 0;
}

void CGameEditCheckBoxBase::Create() {
    setChecked(value_ == 1);
    created_ = true;
}

void CGameEditCheckBoxDef::Reset() {
    CGameEditCheckBoxBase::Reset();
    ResetBinding();
}

int CGameEditCheckBoxDef::Write(CGameDataMgr& mgr) {
    if (!IsBound() || !changed_) return 0;
    changed_ = false;
    return Store(mgr, isChecked() ? 1 : 0);
}

}  // namespace tavrin
