// The message boxes of the editor: their texts, buttons and icons. Every one is captioned with
// the application name.
#pragma once

#include <cstdint>

#include "database/StructuralEdits.h"
#include "gamelink/ProcessAccess.h"
#include "ui/logic/UiText.h"

namespace tavrin::app {

inline constexpr char kApplicationName[] = "TavrinEditor";
inline constexpr char kProgramTitle[] = "TavrinEditor 1.02 (Build0727)";

enum class MessageButtons : uint8_t { Ok, YesNo, SaveDiscardCancel };
enum class MessageIcon : uint8_t { Information, Exclamation, Error, Question };
enum class MessageAnswer : uint8_t { Ok, Yes, No, Save, Discard, Cancel };

enum class MessageId : uint8_t {
    AskSaveFirst,
    UseSaveCommand,
    SaveFileNotSupported,
    CannotOpenFile,
    ChangedOutsideEditor,
    SaveFailed,
    GameExited,
    AlreadyAttached,
    GameNotFound,
    UnknownGameVersion,
    DetachFailed,
    NotAttached,
    SearchNotFound,
    ImportFailed,
    AddCorpsFailed,
    AddBuildingFailed,
    SaveBeforeLeaving,
    HelpFileMissing,
    ImportSummary,
    ApplyKeptEdits,
    KeptEditsRefused,
    NoDifferences,
    ChangesRefused,
    PatchUnreadable,
    TableUnreadable,
    TableRowsSkipped,
    ChangeFileNotWritten,
};

inline constexpr uint32_t kMessageCount = 27;

struct MessageSpec {
    UiText text;
    MessageButtons buttons;
    MessageIcon icon;
};

const MessageSpec& Message(MessageId id);

// Shown after the attach message when the game's process was found but could not be opened:
// the reason, then what would allow it (empty when nothing known helps).
inline constexpr UiText kAccessDeniedReason =
    TAVRIN_TR_NOOP("Message", "找到了游戏进程，但编辑器没有读写它的内存的权限。");
UiText AccessRemedyText(AccessRemedy remedy);

// Shown below "新增军团失败" and "新增建筑失败": the rule that refused (empty for success), or
// the choice the picker was left without.
UiText AddCorpsRefusalText(AddCorpsResult result);
UiText AddBuildingRefusalText(AddBuildingResult result);
inline constexpr UiText kAddCorpsChoiceMissing = TAVRIN_TR_NOOP("Message", "请选择势力、军团长和主城。");
inline constexpr UiText kAddBuildingChoiceMissing =
    TAVRIN_TR_NOOP("Message", "请选择建筑类型，并输入范围内的X坐标和Y坐标。");

}  // namespace tavrin::app
