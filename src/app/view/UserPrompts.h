// The questions the main view puts to the user: message boxes and file dialogs. The program
// answers them with dialogs; tests answer them from a script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "app/view/Messages.h"
#include "ui/logic/UiText.h"

namespace tavrin::app {

struct FileFilter {
    UiText description;
    const char* patterns;          // blank-separated wildcards
    const char* suffix = nullptr;  // while chosen, added to a name typed without one instead of the dialog's
};

struct FileDialogSpec {
    std::span<const FileFilter> filters;
    const char* defaultSuffix;  // added to a name typed without one, unless the chosen filter has its own
    uint32_t initialFilter;     // 1-based
    std::filesystem::path initialFolder = {};  // empty: the folder of the last dialog
};

// A line below a message: a translated text, or a literal one (a file's path, the system's words).
struct MessageLine {
    UiText text;
    std::u16string literal;
};

struct ChosenFile {
    std::filesystem::path path;
    uint32_t filterIndex;  // 1-based, the filter left selected
};

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    virtual MessageAnswer ShowMessage(MessageId id) = 0;
    // The message with more lines after its text: why it happened and what helps.
    virtual void ShowMessageWithDetails(MessageId id, std::span<const UiText> details) = 0;
    // The message with lines below it, each on a line of its own.
    virtual MessageAnswer ShowMessageWithLines(MessageId id, std::span<const MessageLine> lines) = 0;
    // The message with its "%1", "%2", ... replaced by the numbers in order.
    virtual void ShowMessageWithNumbers(MessageId id, std::span<const uint32_t> numbers) = 0;
    // Which game language (1 Chinese, 2 Japanese) a file's texts are in, the given one offered
    // first; nothing when cancelled.
    virtual std::optional<uint32_t> AskFileLanguage(uint32_t offered) = 0;
    // An existing file to open; nothing when cancelled.
    virtual std::optional<ChosenFile> ChooseFileToOpen(const FileDialogSpec& form) = 0;
    // A file to save to, its overwriting confirmed; nothing when cancelled.
    virtual std::optional<ChosenFile> ChooseFileToSave(const FileDialogSpec& form) = 0;
};

}  // namespace tavrin::app
