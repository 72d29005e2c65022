// Message boxes and file dialogs for the main view.
#pragma once

#include <QString>

#include "app/UserPrompts.h"

// A forward declaration is enough, because this header only handles pointers to the widget.
class QWidget;

namespace tavrin::app {

class QtUserPrompts final : public UserPrompts {
public:
    explicit QtUserPrompts(QWidget* owner) : owner_(owner) {}

    MessageAnswer ShowMessage(MessageId id) override;
    std::optional<ChosenFile> ChooseFileToOpen(const FileDialogSpec& spec) override;
    std::optional<ChosenFile> ChooseFileToSave(const FileDialogSpec& spec) override;

private:
    std::optional<ChosenFile> ChooseFile(const FileDialogSpec& spec, bool save);

    // Held as a plain pointer and not deleted here, so the widget has to outlive its use by these
    // dialogs.
    QWidget* owner_;
    QString lastFolder_;
};

}  // namespace tavrin::app
