/*
 * Asks the user through message boxes and file dialogs, and blocks until there is an answer. The
 * message methods differ only in how they build the text; Show then picks the buttons from the
 * message's specification and maps the clicked one to an answer. Opening and saving share
 * ChooseFile, which remembers the folder of the last chosen file for the next call.
 */
#include "app/qt/QtUserPrompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "app/qt/QtTexts.h"
#include "app/view/DialogTexts.h"
#include "database/Versions.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin::app {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    // Reached only by a value outside the four cases.
    return QMessageBox::NoIcon;
}

// "Description (patterns)": Qt filters by the last parenthesis and, with the details hidden,
// shows the description alone.
QString FilterString(const FileFilter& filter) {
    return Tr(filter.description) + QStringLiteral(" (") + QString::fromUtf8(filter.patterns) + QLatin1Char(')');
}

}  // namespace

MessageAnswer QtUserPrompts::ShowMessage(MessageId id) { return Show(Message(id), Tr(Message(id).text)); }

void QtUserPrompts::ShowMessageWithDetails(MessageId id, std::span<const UiText> details) {
    QString text = Tr(Message(id).text);
    // Each detail becomes a paragraph of its own, set off by an empty line.
    for (const UiText& detail : details) text += QStringLiteral("\n\n") + Tr(detail);
    Show(Message(id), text);
}

MessageAnswer QtUserPrompts::ShowMessageWithLines(MessageId id, std::span<const MessageLine> lines) {
    QString text = Tr(Message(id).text);
    for (const MessageLine& line : lines) {
        // A line holds either a translatable text or a literal one, such as a name, which is shown
        // as it is.
        text += QLatin1Char('\n') + (line.text.IsEmpty() ? ToQString(line.literal) : Tr(line.text));
    }
    return Show(Message(id), text);
}

// The buttons are added by hand, not as Qt's standard ones, so that their labels come from the
// program's own translated texts.
MessageAnswer QtUserPrompts::Show(const MessageSpec& form, const QString& text) {
    QMessageBox box(IconOf(form.icon), QString::fromUtf8(kApplicationName), text, QMessageBox::NoButton, owner_);
    if (form.buttons == MessageButtons::Ok) {
        box.addButton(Tr(kOkButton), QMessageBox::AcceptRole);
        box.exec();
        return MessageAnswer::Ok;
    }
    if (form.buttons == MessageButtons::SaveDiscardCancel) {
        QPushButton* save = box.addButton(Tr(kSaveButton), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(Tr(kDiscardButton), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(Tr(kCancelButton), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        // Escape and the window's close button count as Cancel, so leaving the box never discards
        // anything.
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save) return MessageAnswer::Save;
        return box.clickedButton() == discard ? MessageAnswer::Discard : MessageAnswer::Cancel;
    }
    // As in a Yes/No box of the platform, Escape answers neither: both buttons are actions.
    QPushButton* yes = box.addButton(Tr(kYesButton), QMessageBox::ActionRole);
    box.addButton(Tr(kNoButton), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtUserPrompts::ShowMessageWithNumbers(MessageId id, std::span<const uint32_t> numbers) {
    QString text = Tr(Message(id).text);
    // Each arg call fills the lowest placeholder still left, so the numbers go in by order: "%1 /
    // %2" with 3 and 10 becomes "3 / %2" and then "3 / 10".
    for (uint32_t number : numbers) text = text.arg(number);
    Show(Message(id), text);
}

std::optional<uint32_t> QtUserPrompts::AskFileLanguage(uint32_t offered) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationName), Tr(kFileLanguageQuestion),
                    QMessageBox::NoButton, owner_);
    QPushButton* chinese = box.addButton(Tr(kChineseButton), QMessageBox::AcceptRole);
    QPushButton* japanese = box.addButton(Tr(kJapaneseButton), QMessageBox::AcceptRole);
    // Escape picks Cancel, which ends in the empty result below.
    box.setEscapeButton(box.addButton(Tr(kCancelButton), QMessageBox::RejectRole));
    // An offered language other than Japanese preselects Chinese.
    box.setDefaultButton(offered == kLanguageJapanese ? japanese : chinese);
    box.exec();
    if (box.clickedButton() == chinese) return kLanguageChinese;
    if (box.clickedButton() == japanese) return kLanguageJapanese;
    return std::nullopt;
}

std::optional<ChosenFile> QtUserPrompts::ChooseFileToOpen(const FileDialogSpec& form) { return ChooseFile(form, false); }

std::optional<ChosenFile> QtUserPrompts::ChooseFileToSave(const FileDialogSpec& form) { return ChooseFile(form, true); }

std::optional<ChosenFile> QtUserPrompts::ChooseFile(const FileDialogSpec& form, bool save) {
    // A folder given by the form wins over the remembered one.
    const QString folder =
        form.initialFolder.empty() ? lastFolder_ : QString::fromStdU16String(form.initialFolder.u16string());
    QFileDialog dialog(owner_, Tr(save ? kSaveAsCaption : kOpenCaption), folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening insists on an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const FileFilter& filter : form.filters) filters << FilterString(filter);
    dialog.setNameFilters(filters);
    // initialFilter counts from 1, so 2 selects filters[1]. Zero or a number past the end leaves
    // the dialog's own choice.
    if (form.initialFilter >= 1 && form.initialFilter <= static_cast<uint32_t>(filters.size())) {
        dialog.selectNameFilter(filters[static_cast<qsizetype>(form.initialFilter - 1)]);
    }
    // Gives the suffix for a filter's index. The form's default steps in when the filter has no
    // suffix of its own or when indexOf found nothing and returned -1.
    const auto suffixOf = [&form](qsizetype filter) {
        const bool own = filter >= 0 && filter < static_cast<qsizetype>(form.filters.size()) &&
                         form.filters[static_cast<size_t>(filter)].suffix != nullptr;
        return QString::fromUtf8(own ? form.filters[static_cast<size_t>(filter)].suffix : form.defaultSuffix);
    };
    // Set once by hand because filterSelected is sent only when the user picks another filter. Qt
    // adds this suffix to a typed name that has none.
    dialog.setDefaultSuffix(suffixOf(filters.indexOf(dialog.selectedNameFilter())));
    // The lambda refers to locals of this method, which live until after exec has returned.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filters.indexOf(filter))); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

    const QString file = dialog.selectedFiles().front();
    // Only an accepted dialog gets here, so cancelling keeps the earlier folder.
    lastFolder_ = QFileInfo(file).absolutePath();
    const qsizetype filter = filters.indexOf(dialog.selectedNameFilter());
    // The filter is returned counting from 1, like initialFilter: index 0 becomes 1. One that is
    // not in the list also counts as 1.
    return ChosenFile{file.toStdU16String(), static_cast<uint32_t>(filter < 0 ? 1 : filter + 1)};
}

}  // namespace tavrin::app
