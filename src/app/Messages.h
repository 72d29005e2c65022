// The message boxes of the editor: their texts, buttons and icons. Every one is captioned with
// the application name.
#pragma once

#include <cstdint>

#include "app/UiText.h"
#include "gamelink/ProcessAccess.h"

namespace tavrin::app {

inline constexpr char kApplicationName[] = "TavrinEditor";
inline constexpr char kProgramTitle[] = "TavrinEditor 1.02 (Build0727)";

enum class MessageButtons : uint8_t { Ok, YesNo };
enum class MessageIcon : uint8_t { Information, Exclamation, Error, Question };
enum class MessageAnswer : uint8_t { Ok, Yes, No };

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
};

inline constexpr uint32_t kMessageCount = 16;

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

}  // namespace tavrin::app
