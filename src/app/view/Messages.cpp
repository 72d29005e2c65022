/*
 * Turns message identifiers and result codes into the texts the editor shows, marked for
 * translation under the context "Message". Three constant tables are indexed by the numeric value
 * of an enumeration, so the order of their rows has to follow the enumerators. Message boxes are
 * looked up directly, refusals go through a bounds-checked helper and access remedies through a
 * switch. Nothing here changes at run time, so the functions can be called in any order.
 */
#include "app/view/Messages.h"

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
    {TAVRIN_TR_NOOP("Message", "无法打开剧本\n请确认文件是否正确或正在被其它程序使用"), Ok, Error},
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
    {TAVRIN_TR_NOOP("Message", "数据已经改动，是否保存修改?"), SaveDiscardCancel, Question},
    {TAVRIN_TR_NOOP("Message", "找不到帮助文件"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "剧本数据已导入，共 %1 项文字。\n%2 个字符无法转换为当前数据的语言，已改为“?”。"), Ok,
     Information},
    {TAVRIN_TR_NOOP("Message", "游戏退出或改动前有未保存的修改。\n是否把这些修改重新应用到游戏数据?"), YesNo, Question},
    {TAVRIN_TR_NOOP("Message", "以下修改被拒绝，没有重新应用:"), Ok, Exclamation},
    {TAVRIN_TR_NOOP("Message", "没有找到差异"), Ok, Information},
    {TAVRIN_TR_NOOP("Message", "以下修改无法应用。\n是否应用其余的修改？选择“否”则什么都不修改。"), YesNo, Question},
    {TAVRIN_TR_NOOP("Message", "无法读取补丁文件，没有做任何修改"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "无法读取表格文件，没有做任何修改"), Ok, Error},
    {TAVRIN_TR_NOOP("Message", "表格中有 %1 行的序号不是这个表的记录，已跳过。"), Ok, Exclamation},
    {TAVRIN_TR_NOOP("Message", "无法写入文件"), Ok, Error},
}};
// Ties the count to the last enumerator: 26 + 1 == 27. It does not count the rows, and std::array
// fills missing ones with empty specs, so a new enumerator needs its row at the same position.
static_assert(static_cast<std::size_t>(MessageId::ChangeFileNotWritten) + 1 == kMessageCount);

// In the order of AddCorpsResult.
constexpr UiText kAddCorpsRefusals[] = {
    {},
    TAVRIN_TR_NOOP("Message", "选定的势力不存在。"),
    TAVRIN_TR_NOOP("Message", "选定的武将不存在。"),
    TAVRIN_TR_NOOP("Message", "选定的主城不存在。"),
    TAVRIN_TR_NOOP("Message", "军团0-79都已被使用，没有空闲的军团。"),
    TAVRIN_TR_NOOP("Message", "该势力的军团数已达上限（9个）。"),
    TAVRIN_TR_NOOP("Message", "选定的武将已是其它军团的军团长。"),
};
// This array takes its size from its rows, so a missing or extra text stops the build; swapped
// rows would still compile. Here 7 rows match a last result of 6.
static_assert(std::size(kAddCorpsRefusals) == static_cast<std::size_t>(AddCorpsResult::GeneralCommandsCorps) + 1);

// In the order of AddBuildingResult.
constexpr UiText kAddBuildingRefusals[] = {
    {},
    TAVRIN_TR_NOOP("Message", "选定的建筑类型不存在。"),
    TAVRIN_TR_NOOP("Message", "坐标不在地图范围内。"),
    TAVRIN_TR_NOOP("Message", "该建筑类型的规模不受支持（规模X与规模Y须相同，且为1至3）。"),
    TAVRIN_TR_NOOP("Message", "建筑的占地超出了地图的边缘。"),
    TAVRIN_TR_NOOP("Message", "该坐标的地块不属于任何郡。"),
    TAVRIN_TR_NOOP("Message", "建筑的占地中有地块属于其它郡。"),
    TAVRIN_TR_NOOP("Message", "建筑的占地中已有其它建筑。"),
    TAVRIN_TR_NOOP("Message", "建筑数已达上限，没有空闲的建筑记录。"),
};
static_assert(std::size(kAddBuildingRefusals) == static_cast<std::size_t>(AddBuildingResult::NoFreeBuilding) + 1);

// N is deduced from the array passed in, so one helper serves both refusal tables and the bound
// follows their size.
template <class Result, std::size_t N>
UiText RefusalText(const UiText (&texts)[N], Result result) {
    const auto i = static_cast<std::size_t>(result);
    // Row 0 is the empty text for success; a value past the table gives an empty text too.
    return i < N ? texts[i] : UiText{};
}

}  // namespace

// The index is unchecked, so the identifier must be a declared enumerator. The reference points
// into the constant table and stays valid; placeholders such as "%1" in the text are still
// unreplaced.
const MessageSpec& Message(MessageId id) { return kMessages[static_cast<std::size_t>(id)]; }

UiText AddCorpsRefusalText(AddCorpsResult result) { return RefusalText(kAddCorpsRefusals, result); }

UiText AddBuildingRefusalText(AddBuildingResult result) { return RefusalText(kAddBuildingRefusals, result); }

// Without a default label, compilers that check enum switches can report a new remedy that has no
// case.
UiText AccessRemedyText(AccessRemedy remedy) {
    switch (remedy) {
        case AccessRemedy::None: return {};
        case AccessRemedy::RunAsProcessOwner:
            return TAVRIN_TR_NOOP("Message", "游戏以其它用户的身份运行。请以该用户或 root 的身份运行编辑器。");
        // Scope 1 can be answered by lowering the setting until the next boot or by giving the
        // editor the capability, so the text offers both.
        case AccessRemedy::RelaxPtraceScope:
            return TAVRIN_TR_NOOP("Message",
                                  "内核的 ptrace 限制 (kernel.yama.ptrace_scope = 1) 只允许读取子进程的内存。"
                                  "可用 sudo sysctl kernel.yama.ptrace_scope=0 放宽限制（重新启动后恢复），"
                                  "或用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器 CAP_SYS_PTRACE 权限。");
        case AccessRemedy::GrantPtraceCapability:
            return TAVRIN_TR_NOOP("Message",
                                  "内核的 ptrace 限制 (kernel.yama.ptrace_scope = 2) 只允许具有 CAP_SYS_PTRACE 权限的程序读取游戏。"
                                  "可用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器该权限，或以 root 的身份运行编辑器。");
        // Yama locks the value 3 once set, and the capability does not override it, so a reboot is
        // the only advice.
        case AccessRemedy::Reboot:
            return TAVRIN_TR_NOOP("Message",
                                  "内核的 ptrace 限制 (kernel.yama.ptrace_scope = 3) 禁止读取其它进程的内存，"
                                  "重新启动系统之前无法解除。");
        case AccessRemedy::RunAsAdministrator:
            return TAVRIN_TR_NOOP("Message", "游戏以更高的权限运行。请以管理员身份运行编辑器。");
    }
    // Reached only by a value outside the cases; callers get the same empty text as for None.
    return {};
}

}  // namespace tavrin::app
