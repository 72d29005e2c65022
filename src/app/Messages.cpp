/*
 * Holds the wording, buttons and icon of the message boxes in one table indexed by MessageId, and
 * the advice shown when the game's process cannot be opened. The texts are wrapped in
 * TAVRIN_TR_NOOP and returned as UiText.
 */
#include "app/Messages.h"

#include <array>
#include <cstddef>

namespace tavrin::app {
namespace {

using enum MessageButtons;
using enum MessageIcon;

// In the order of MessageId.
constexpr std::array<MessageSpec, kMessageCount> kMessages = {{
    {TAVRIN_TR_NOOP("Message", "数据已经改动,是否要先保存?"), YesNo, Question},
    {TAVRIN_TR_NOOP("Message", "请使用文件菜单下的保存命令\n选择保存到内存或文件"), Ok, Information},
    {TAVRIN_TR_NOOP("Message", "目前尚不支持存档的读取"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "无法打开存档\n请确认文件是否正确或正在被其它程序使用"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "数据已经在编辑器外被改动!\n为防止错误，保存功能将被禁用"), Ok, Exclamation},
    {TAVRIN_TR_NOOP("Message", "保存失败，请确认文件是否正被其它程序使用"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "你已经退出游戏"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "已经Attach到游戏"), Ok, Exclamation},
    {TAVRIN_TR_NOOP("Message", "找不到游戏主程序，请确认它是否正在运行"), Ok, Exclamation},
    {TAVRIN_TR_NOOP("Message", "未知的游戏版本"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "Dettach失败"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "尚未Attach到游戏，无需Dettach"), Ok, Exclamation},
    {TAVRIN_TR_NOOP("Message", "未找到搜索项"), Ok, Information},
    {TAVRIN_TR_NOOP("Message", "导入剧本数据失败"), Ok, Information},
    {TAVRIN_TR_NOOP("Message", "新增军团失败"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "新增建筑失败"), Ok, Error},
}};
// The last id is 15, so 15 + 1 must equal 16. This ties the count to the enumeration but does not
// compare rows with ids: a new message needs its row at the same position as its enumerator.
static_assert(static_cast<std::size_t>(MessageId::AddBuildingFailed) + 1 == kMessageCount);

}  // namespace

// The id is used as an index without a range check, so it must be one of the enumerators. The
// reference points into a constant table and stays valid throughout the program.
const MessageSpec& Message(MessageId id) { return kMessages[static_cast<std::size_t>(id)]; }

// ShowAttachFailure adds the result as a second detail line and leaves it out when it is empty.
UiText AccessRemedyText(AccessRemedy remedy) {
    switch (remedy) {
        case AccessRemedy::None: return {};
        case AccessRemedy::RunAsProcessOwner:
            return TAVRIN_TR_NOOP("Message", "游戏以其它用户的身份运行。请以该用户或 root 的身份运行编辑器。");
        case AccessRemedy::RelaxPtraceScope:
            return TAVRIN_TR_NOOP("Message",
                                  "内核的 ptrace 限制 (kernel.yama.ptrace_scope = 1) 只允许读取子进程的内存。"
                                  "可用 sudo sysctl kernel.yama.ptrace_scope=0 放宽限制（重新启动后恢复），"
                                  "或用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器 CAP_SYS_PTRACE 权限。");
        case AccessRemedy::GrantPtraceCapability:
            return TAVRIN_TR_NOOP("Message",
                                  "内核的 ptrace 限制 (kernel.yama.ptrace_scope = 2) 只允许具有 CAP_SYS_PTRACE 权限的程序读取游戏。"
                                  "可用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器该权限，或以 root 的身份运行编辑器。");
        // At level 3 the kernel does not let the setting be lowered again while it runs, so this
        // text offers no command, unlike those for levels 1 and 2.
        case AccessRemedy::Reboot:
            return TAVRIN_TR_NOOP("Message",
                                  "内核的 ptrace 限制 (kernel.yama.ptrace_scope = 3) 禁止读取其它进程的内存，"
                                  "重新启动系统之前无法解除。");
        case AccessRemedy::RunAsAdministrator:
            return TAVRIN_TR_NOOP("Message", "游戏以更高的权限运行。请以管理员身份运行编辑器。");
    }
    // Reached only by a value outside the enumeration, which is treated like None.
    return {};
}

}  // namespace tavrin::app
