// The editor's settings in "TavrinEditor.ini" and the rules by which they are read and written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "editorfiles/ProfileFile.h"

namespace tavrin {

inline constexpr char kSettingsFileName[] = "TavrinEditor.ini";

// No interface language given in the settings file.
inline constexpr int32_t kNoCharSetOverride = -1;

// The text box edit modes as the settings file keeps them: what a number typed into an edit box
// does to the field.
enum SettingsEditMode : uint32_t { kEditModeSet = 0, kEditModeAdd = 1, kEditModeSubtract = 2 };

struct EditorSettings {
    std::u16string gamePath;      // ends in a path separator when not empty
    uint32_t defSaveCharSet = 1;  // 1 Chinese, 2 Japanese; 3 is kept and counts as not Japanese
    bool isCheckHeaderLen = true;
    bool isTopMost = false;
    uint32_t textBoxEditMode = kEditModeSet;
};

// The interface language override "CharSet" of section "Config": 0 to 4 as written, anything
// else as it reads (kNoCharSetOverride when missing).
int32_t ReadCharSetOverride(const ProfileDocument& doc);

// Reads every key with the present value as its default and keeps only the values allowed.
void ReadEditorSettings(const ProfileDocument& doc, EditorSettings& settings);

// The game language scenario files are read and written as under "DefSaveCharSet".
uint32_t ScenarioFileLanguage(uint32_t defSaveCharSet);

// Writes every key; "DefSaveCharSet" carries its comment after the number.
void WriteEditorSettings(ProfileDocument& doc, const EditorSettings& settings);

// The settings file: beside the executable when that folder is writable, else in the user's
// configuration folder.
std::filesystem::path SettingsFilePath(const std::filesystem::path& executableDirectory,
                                       const std::filesystem::path& userConfigDirectory);

// Whether a file can be created in the folder (tried with a file that is removed again).
bool IsFolderWritable(const std::filesystem::path& folder);

}  // namespace tavrin
