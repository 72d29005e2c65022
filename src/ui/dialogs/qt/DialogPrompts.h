// The messages the dialogs show, behind an interface so that tests can record them.
#pragma once

#include <QString>

class QWidget;

namespace tavrin {

class DialogPrompts {
public:
    virtual ~DialogPrompts() = default;
    // An error message box captioned "TavrinEditor".
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
};

// Message boxes on the screen.
class MessageBoxPrompts final : public DialogPrompts {
public:
    void ShowError(QWidget* parent, const QString& text) override;
};

}  // namespace tavrin
