// Texts of the editor's own dialogs: the about box, the file dialogs and the message box buttons.
#pragma once

#include <span>

#include "app/view/UserPrompts.h"
#include "ui/logic/UiText.h"

namespace tavrin::app {

inline constexpr UiText kAboutCaption = TAVRIN_TR_NOOP("Dialog", "关于");
inline constexpr UiText kOkButton = TAVRIN_TR_NOOP("Dialog", "确定");
inline constexpr UiText kYesButton = TAVRIN_TR_NOOP("Dialog", "是(&Y)");
inline constexpr UiText kNoButton = TAVRIN_TR_NOOP("Dialog", "否(&N)");
inline constexpr UiText kOpenCaption = TAVRIN_TR_NOOP("Dialog", "打开");
inline constexpr UiText kSaveAsCaption = TAVRIN_TR_NOOP("Dialog", "另存为");
inline constexpr UiText kSaveButton = TAVRIN_TR_NOOP("Dialog", "保存(&S)");
inline constexpr UiText kDiscardButton = TAVRIN_TR_NOOP("Dialog", "不保存(&D)");
inline constexpr UiText kCloseButton = TAVRIN_TR_NOOP("Dialog", "关闭");

// The status bar's notice after a save; "%1" is the file's name.
inline constexpr UiText kSavedToFileNotice = TAVRIN_TR_NOOP("Dialog", "已保存到 %1");
inline constexpr UiText kSavedToGameNotice = TAVRIN_TR_NOOP("Dialog", "已写入游戏内存");

inline constexpr UiText kFileLanguageQuestion =
    TAVRIN_TR_NOOP("Dialog", "无法从文件中的文字判断这个剧本是中文版还是日文版。\n请选择它的语言：");
inline constexpr UiText kChineseButton = TAVRIN_TR_NOOP("Dialog", "中文(&C)");
inline constexpr UiText kJapaneseButton = TAVRIN_TR_NOOP("Dialog", "日文(&J)");
inline constexpr UiText kCancelButton = TAVRIN_TR_NOOP("Dialog", "取消");

inline constexpr char kScenarioSuffix[] = "tvd";

// The open command's filters: every game file, then the scenario files.
std::span<const FileFilter> OpenFileFilters();
// The save-as command's one filter.
std::span<const FileFilter> SaveAsFileFilters();
// The import command's one filter: scenario files.
std::span<const FileFilter> ImportFileFilters();
// The parameter command's one filter: the game's parameter file.
std::span<const FileFilter> ParameterFileFilters();

// The help texts of commands 32785, 32786 and 32787, and their windows' captions.
inline constexpr char kHelpIntroductionFile[] = "Readme.txt";
inline constexpr char kHelpHistoryFile[] = "ChangeLog.txt";
inline constexpr char kHelpFaqFile[] = "FAQ.txt";
inline constexpr UiText kHelpIntroductionCaption = TAVRIN_TR_NOOP("Dialog", "功能介绍");
inline constexpr UiText kHelpHistoryCaption = TAVRIN_TR_NOOP("Dialog", "更新历史");
inline constexpr UiText kHelpFaqCaption = TAVRIN_TR_NOOP("Dialog", "FAQ");

}  // namespace tavrin::app
