// Texts of the editor's own dialogs: the about box, the file dialogs and the message box buttons.
#pragma once

#include <span>

#include "app/UiText.h"
#include "app/UserPrompts.h"

namespace tavrin::app {

inline constexpr UiText kAboutCaption = TAVRIN_TR_NOOP("Dialog", "关于");
inline constexpr UiText kOkButton = TAVRIN_TR_NOOP("Dialog", "确定");
inline constexpr UiText kYesButton = TAVRIN_TR_NOOP("Dialog", "是(&Y)");
inline constexpr UiText kNoButton = TAVRIN_TR_NOOP("Dialog", "否(&N)");
inline constexpr UiText kOpenCaption = TAVRIN_TR_NOOP("Dialog", "打开");
inline constexpr UiText kSaveAsCaption = TAVRIN_TR_NOOP("Dialog", "另存为");

inline constexpr char kScenarioSuffix[] = "tvd";

// The open command's filters: every game file, then the scenario files.
std::span<const FileFilter> OpenFileFilters();
// The save-as command's one filter.
std::span<const FileFilter> SaveAsFileFilters();
// The import command's one filter: scenario files.
std::span<const FileFilter> ImportFileFilters();
// The parameter command's one filter: the game's parameter file.
std::span<const FileFilter> ParameterFileFilters();

// The help texts of commands 32785, 32786 and 32787.
inline constexpr char kHelpIntroductionFile[] = "Readme.txt";
inline constexpr char kHelpHistoryFile[] = "ChangeLog.txt";
inline constexpr char kHelpFaqFile[] = "FAQ.txt";

}  // namespace tavrin::app
