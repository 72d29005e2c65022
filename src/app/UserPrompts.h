// The questions the main view puts to the user: message boxes and file dialogs. The program
// answers them with dialogs; tests answer them from a script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "app/Messages.h"
#include "app/UiText.h"

namespace tavrin::app {

struct FileFilter {
    UiText description;
    const char* patterns;  // blank-separated wildcards
};

struct FileDialogSpec {
    std::span<const FileFilter> filters;
    const char* defaultSuffix;  // added to a name typed without one
    uint32_t initialFilter;     // 1-based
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
    // An existing file to open; nothing when cancelled.
    virtual std::optional<ChosenFile> ChooseFileToOpen(const FileDialogSpec& form) = 0;
    // A file to save to, its overwriting confirmed; nothing when cancelled.
    virtual std::optional<ChosenFile> ChooseFileToSave(const FileDialogSpec& form) = 0;
};

}  // namespace tavrin::app
