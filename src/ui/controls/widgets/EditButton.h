#pragma once

#include <QPushButton>

#include <memory>
#include <vector>

namespace tavrin {

class CGameEditTextBoxBase;

// What a button does when clicked.
class ButtonOp {
public:
    virtual ~ButtonOp() = default;
    virtual void Execute() = 0;
};

// Empties numeric boxes and marks them modified, so that the dialog writes the empty value.
class ButtonOp_TextBoxClear final : public ButtonOp {
public:
    explicit ButtonOp_TextBoxClear(std::vector<CGameEditTextBoxBase*> boxes) : boxes_(std::move(boxes)) {}
    void Execute() override;

private:
    std::vector<CGameEditTextBoxBase*> boxes_;  // not owned
};

// A push button that runs its action.
class CGameEditButtonBase : public QPushButton {
    Q_OBJECT

public:
    explicit CGameEditButtonBase(QWidget* parent = nullptr);

    void SetAction(std::unique_ptr<ButtonOp> action) { action_ = std::move(action); }

private:
    std::unique_ptr<ButtonOp> action_;
};

}  // namespace tavrin
