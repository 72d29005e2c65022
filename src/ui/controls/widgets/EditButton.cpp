/*
 * Runs a button's owned action on click, or nothing when none is set.
 */
#include "ui/controls/widgets/EditButton.h"

#include "ui/controls/widgets/EditTextBox.h"

namespace tavrin {

void ButtonOp_TextBoxClear::Execute() {
    for (CGameEditTextBoxBase* box : boxes_) {
        box->clear();
        // Set after clear(), so the mark stands whatever clear() does to the flag.
        box->setModified(true);
    }
}

CGameEditButtonBase::CGameEditButtonBase(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (action_ != nullptr) action_->Execute();
    });
}

}  // namespace tavrin
