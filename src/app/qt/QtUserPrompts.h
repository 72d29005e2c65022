// Message boxes and file dialogs for the main view.
#pragma once

#include <QString>

#include "app/view/UserPrompts.h"

class QWidget;

namespace tavrin::app {

class QtUserPrompts final : public UserPrompts {
public:
    explicit QtUserPrompts(QWidget* owner) : owner_(owner) {}

    MessageAnswer ShowMessage(MessageId id) override;
    void ShowMessageWithDetails(MessageId id, std::span<const UiText> details) override;
    MessageAnswer ShowMessageWithLines(MessageId id, std::span<const MessageLine> lines) override;
    void ShowMessageWithNumbers(MessageId id, std::span<const uint32_t> numbers) override;
    std::optional<uint32_t> AskFileLanguage(uint32_t offered) override;
    std::optional<ChosenFile> ChooseFileToOpen(const FileDialogSpec& form) override;
    std::optional<ChosenFile> ChooseFileToSave(const FileDialogSpec& form) override;

private:
    MessageAnswer Show(const MessageSpec& form, const QString& text);
    // The save flag picks the caption, the accept mode and whether the file must already exist.
    std::optional<ChosenFile> ChooseFile(const FileDialogSpec& form, bool save);

    // Parent of the boxes and dialogs; it is not deleted here.
    QWidget* owner_;
    // Folder of the last accepted file, shared by opening and saving and used when a form names
    // none. It is kept in memory only.
    QString lastFolder_;
};

}  // namespace tavrin::app
