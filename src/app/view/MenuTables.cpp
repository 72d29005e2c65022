/*
 * Holds the main menu, the context menus and the keyboard shortcuts as constant tables, and hands
 * them out as spans. Small constexpr helpers build the entries; a popup entry refers to the array
 * of its submenu, so the main menu is a tree whose leaves carry command ids. Context menus are
 * found by id through a second table. Nothing here runs a command or knows whether it is enabled
 * or checked: the id is the only link to the view's command table. The tables are static, so the
 * spans stay valid while the program runs.
 */
#include "app/view/MenuTables.h"

#include <array>

#include "app/view/CommandIds.h"

namespace tavrin::app {
namespace {

using Kind = MenuEntry::Kind;

constexpr MenuEntry Item(uint32_t command, UiText text) { return {Kind::Command, command, text, {}}; }
// A separator is simply a value-initialised entry, so it relies on the defaults of MenuEntry's
// members.
constexpr MenuEntry Separator() { return {}; }
// The span does not own its items: they must be an array of static storage defined above the popup
// that uses it. Its length comes from the array, so adding an entry needs no count changed.
constexpr MenuEntry Popup(UiText text, std::span<const MenuEntry> items) { return {Kind::Popup, 0, text, items}; }

// In an entry's text, "&" marks the access key and the part after the tab is the shortcut shown to
// the user. That part binds nothing: "F6" works through the row for kCmdAttach in kAccelerators,
// so a shortcut must be changed in both places.
constexpr MenuEntry kFileMenu[] = {
    Item(kCmdAttach, TAVRIN_TR_NOOP("Menu", "Attach to Tavrin\tF6")),
    Item(kCmdDetach, TAVRIN_TR_NOOP("Menu", "Detach from Tavrin\tF7")),
    Item(kCmdReattach, TAVRIN_TR_NOOP("Menu", "Reattach\tF8")),
    Separator(),
    Item(kCmdOpen, TAVRIN_TR_NOOP("Menu", "打开剧本(&O)...\tCtrl+O")),
    Item(kCmdReturnToMemory, TAVRIN_TR_NOOP("Menu", "切换回内存修改模式(&B)")),
    Separator(),
    Item(kCmdSave, TAVRIN_TR_NOOP("Menu", "保存修改(&S)\tCtrl+S")),
    Item(kCmdSaveAs, TAVRIN_TR_NOOP("Menu", "另存为(&A)...")),
    Separator(),
    Item(kCmdExit, TAVRIN_TR_NOOP("Menu", "退出(&X)")),
};

constexpr MenuEntry kOtherPagesMenu[] = {
    Item(kCmdPageRegion, TAVRIN_TR_NOOP("Menu", "地方信息")),
    Item(kCmdPageProvince, TAVRIN_TR_NOOP("Menu", "国信息")),
    Item(kCmdPageDistrict, TAVRIN_TR_NOOP("Menu", "郡信息(A)")),
    Item(kCmdPageCastleType, TAVRIN_TR_NOOP("Menu", "城郭信息")),
    Item(kCmdPageOffice, TAVRIN_TR_NOOP("Menu", "役职信息")),
    Item(kCmdPageCourtRank, TAVRIN_TR_NOOP("Menu", "官位信息")),
    Item(kCmdPageFacility, TAVRIN_TR_NOOP("Menu", "设施信息")),
    Item(kCmdPageTroopType, TAVRIN_TR_NOOP("Menu", "兵种特性")),
    Item(kCmdPageTactic, TAVRIN_TR_NOOP("Menu", "战法信息")),
    Item(kCmdPageTechnology, TAVRIN_TR_NOOP("Menu", "技术信息")),
    Item(kCmdPageCulture, TAVRIN_TR_NOOP("Menu", "文化信息")),
    Item(kCmdPageOtherForce, TAVRIN_TR_NOOP("Menu", "诸势力信息")),
};

// The texts here are not unique: "保存" also stands in the memory patch menu with a different
// command. Entries are told apart by command id, not by text.
constexpr MenuEntry kColumnOrderMenu[] = {
    Item(kCmdChooseColumns, TAVRIN_TR_NOOP("Menu", "设置显示项目")),
    Separator(),
    Item(kCmdSaveColumnOrder, TAVRIN_TR_NOOP("Menu", "保存")),
    Item(kCmdRestoreColumns, TAVRIN_TR_NOOP("Menu", "恢复默认设置")),
};

// Nine page commands stand here directly and twelve more in the nested popup. The access letters
// in use (U, Y, G, F, M, C, H, I, S, R) all differ; a new entry needs a free one to keep each key
// unambiguous.
constexpr MenuEntry kEditMenu[] = {
    Item(kCmdUndo, TAVRIN_TR_NOOP("Menu", "撤销(&U)\tCtrl+Z")),
    Item(kCmdRedo, TAVRIN_TR_NOOP("Menu", "重做(&Y)\tCtrl+Y")),
    Separator(),
    Item(kCmdPageGlobalInfo, TAVRIN_TR_NOOP("Menu", "全局信息(&G)")),
    Item(kCmdPageForce, TAVRIN_TR_NOOP("Menu", "势力信息(&F)")),
    Item(kCmdPageCorps, TAVRIN_TR_NOOP("Menu", "军团信息(&M)")),
    Item(kCmdPageBase, TAVRIN_TR_NOOP("Menu", "据点信息(&C)")),
    Item(kCmdPageGeneral, TAVRIN_TR_NOOP("Menu", "历史武将(&H)")),
    Item(kCmdPageItem, TAVRIN_TR_NOOP("Menu", "物品信息(&I)")),
    Item(kCmdPageBuilding, TAVRIN_TR_NOOP("Menu", "建筑信息")),
    Item(kCmdPageRename, TAVRIN_TR_NOOP("Menu", "改名信息(&S)")),
    Item(kCmdPageMapTile, TAVRIN_TR_NOOP("Menu", "坐标信息")),
    Popup(TAVRIN_TR_NOOP("Menu", "其它"), kOtherPagesMenu),
    Separator(),
    Item(kCmdCopyList, TAVRIN_TR_NOOP("Menu", "复制列表框内容到剪贴板\tCtrl+C")),
    Separator(),
    Item(kCmdRefresh, TAVRIN_TR_NOOP("Menu", "刷新显示(&R)\tF5")),
    Item(kCmdReload, TAVRIN_TR_NOOP("Menu", "重新载入\tCtrl+R")),
    Separator(),
    Item(kCmdSelectAll, TAVRIN_TR_NOOP("Menu", "全选\tCtrl+A")),
    Item(kCmdInvertSelection, TAVRIN_TR_NOOP("Menu", "反向选择")),
    Item(kCmdClearSelection, TAVRIN_TR_NOOP("Menu", "取消选择")),
    Separator(),
    Popup(TAVRIN_TR_NOOP("Menu", "列表框标题顺序"), kColumnOrderMenu),
};

constexpr MenuEntry kMemoryPatchMenu[] = {
    Item(kCmdPatchLoad, TAVRIN_TR_NOOP("Menu", "载入")),
    Item(kCmdPatchSave, TAVRIN_TR_NOOP("Menu", "保存")),
    Separator(),
    Item(kCmdPatchSettings, TAVRIN_TR_NOOP("Menu", "设置...")),
};

constexpr MenuEntry kPatchMenu[] = {
    Item(kCmdCompare, TAVRIN_TR_NOOP("Menu", "比较...")),
    Item(kCmdApplyPatch, TAVRIN_TR_NOOP("Menu", "应用补丁...")),
    Item(kCmdPatchFromJournal, TAVRIN_TR_NOOP("Menu", "未保存的修改另存为补丁...")),
    Separator(),
    Popup(TAVRIN_TR_NOOP("Menu", "内存补丁"), kMemoryPatchMenu),
};

constexpr MenuEntry kSearchMenu[] = {
    Item(kCmdFind, TAVRIN_TR_NOOP("Menu", "查找(&F)...\tCtrl+F")),
    Item(kCmdFindNext, TAVRIN_TR_NOOP("Menu", "查找下一个(&N)\tF3")),
    Item(kCmdFindPrevious, TAVRIN_TR_NOOP("Menu", "查找上一个(&P)\tShift+F3")),
    Separator(),
    Item(kCmdFocusFilter, TAVRIN_TR_NOOP("Menu", "筛选列表(&L)\tCtrl+L")),
};

// Chooses the default language of the game's data, not that of the interface, which comes from the
// system or the settings' "CharSet".
constexpr MenuEntry kLanguageMenu[] = {
    Item(kCmdLanguageChinese, TAVRIN_TR_NOOP("Menu", "中文(&C)")),
    Item(kCmdLanguageJapanese, TAVRIN_TR_NOOP("Menu", "日文(&J)")),
};

// Alternatives rather than switches: the view holds one edit mode at a time, and its check rules
// decide which of the three is marked.
constexpr MenuEntry kEditModeMenu[] = {
    Item(kCmdEditModeSet, TAVRIN_TR_NOOP("Menu", "直接设定")),
    Item(kCmdEditModeAdd, TAVRIN_TR_NOOP("Menu", "增加指定值")),
    Item(kCmdEditModeSubtract, TAVRIN_TR_NOOP("Menu", "减少指定值")),
};

constexpr MenuEntry kOptionsMenu[] = {
    Popup(TAVRIN_TR_NOOP("Menu", "文本框编辑模式"), kEditModeMenu),
    Item(kCmdIgnoreHeaderLength, TAVRIN_TR_NOOP("Menu", "设定栏宽时不考虑标题长度")),
    Item(kCmdTopMost, TAVRIN_TR_NOOP("Menu", "总在最前面")),
};

// The panel, map and changed-rows commands flip their state each time they run, so their texts
// name the thing shown and not an action such as show or hide.
constexpr MenuEntry kViewMenu[] = {
    Item(kCmdStatusBar, TAVRIN_TR_NOOP("Menu", "状态栏(&S)")),
    Item(kCmdHistoryPanel, TAVRIN_TR_NOOP("Menu", "编辑历史(&H)")),
    Item(kCmdMapWindow, TAVRIN_TR_NOOP("Menu", "地图(&M)")),
    Item(kCmdPatchFromJournal, TAVRIN_TR_NOOP("Menu", "未保存的修改另存为补丁...")),
    Item(kCmdChangedRowsOnly, TAVRIN_TR_NOOP("Menu", "只看改动过的记录")),
};

constexpr MenuEntry kConversionMenu[] = {
    Item(kCmdJapaneseToChinese, TAVRIN_TR_NOOP("Menu", "日文->中文(&J)...")),
    Item(kCmdChineseToJapanese, TAVRIN_TR_NOOP("Menu", "中文->日文(&C)...")),
};

constexpr MenuEntry kMiscMenu[] = {
    Popup(TAVRIN_TR_NOOP("Menu", "中日文转换(&C)"), kConversionMenu),
    Item(kCmdImportScenario, TAVRIN_TR_NOOP("Menu", "导入剧本数据...")),
    Item(kCmdExportPage, TAVRIN_TR_NOOP("Menu", "导出当前页...")),
    Item(kCmdImportTable, TAVRIN_TR_NOOP("Menu", "导入表格...")),
    Separator(),
    Item(kCmdGameParameters, TAVRIN_TR_NOOP("Menu", "游戏参数设定...")),
};

constexpr MenuEntry kHelpMenu[] = {
    Item(kCmdAbout, TAVRIN_TR_NOOP("Menu", "关于 TavrinEditor(&A)...")),
    Separator(),
    Item(kCmdHelpIntroduction, TAVRIN_TR_NOOP("Menu", "功能介绍(&I)")),
    Item(kCmdHelpHistory, TAVRIN_TR_NOOP("Menu", "更新历史(&H)")),
    Item(kCmdHelpFaq, TAVRIN_TR_NOOP("Menu", "FAQ(&F)")),
};

// The order here is the order of the menu bar. The nine access letters differ, so each one opens a
// single menu.
constexpr MenuEntry kMainMenu[] = {
    Popup(TAVRIN_TR_NOOP("Menu", "文件(&F)"), kFileMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "编辑(&E)"), kEditMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "补丁(&P)"), kPatchMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "搜索(&S)"), kSearchMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "默认游戏语言(&L)"), kLanguageMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "选项(&O)"), kOptionsMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "视图(&V)"), kViewMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "其它(&M)"), kMiscMenu),
    Popup(TAVRIN_TR_NOOP("Menu", "帮助(&H)"), kHelpMenu),
};

// One shared entry that comes first in all five context menus below; a change of its text or
// command reaches each of them.
constexpr MenuEntry kEditItem = Item(kCmdEditSelection, TAVRIN_TR_NOOP("Menu", "多项修改"));

constexpr MenuEntry kEditContextMenu[] = {kEditItem};

constexpr MenuEntry kGeneralContextMenu[] = {
    kEditItem,
    Item(kCmdPersonRelations, TAVRIN_TR_NOOP("Menu", "人物关系")),
    Separator(),
    Item(kCmdMaximiseAbilities, TAVRIN_TR_NOOP("Menu", "能力全满")),
    Item(kCmdMaximiseTactics, TAVRIN_TR_NOOP("Menu", "战法全满")),
    Separator(),
    Item(kCmdAffiliation, TAVRIN_TR_NOOP("Menu", "所属设定...")),
};

// The technology and culture entries have the same texts as two entries of the other-pages menu
// but carry commands of their own, so the two pairs must not be merged.
constexpr MenuEntry kForceContextMenu[] = {
    kEditItem,
    Separator(),
    Item(kCmdForceTechnologies, TAVRIN_TR_NOOP("Menu", "技术信息")),
    Item(kCmdForceCultures, TAVRIN_TR_NOOP("Menu", "文化信息")),
    Separator(),
    Item(kCmdForceRelations, TAVRIN_TR_NOOP("Menu", "势力关系")),
    Separator(),
    Item(kCmdAddForce, TAVRIN_TR_NOOP("Menu", "增加势力")),
    Item(kCmdDeleteForce, TAVRIN_TR_NOOP("Menu", "删除势力")),
};

constexpr MenuEntry kCorpsContextMenu[] = {
    kEditItem,
    Separator(),
    Item(kCmdAddCorps, TAVRIN_TR_NOOP("Menu", "增加军团")),
    Item(kCmdDeleteCorps, TAVRIN_TR_NOOP("Menu", "删除军团")),
};

constexpr MenuEntry kBuildingContextMenu[] = {
    kEditItem,
    Separator(),
    Item(kCmdAddBuilding, TAVRIN_TR_NOOP("Menu", "增加建筑")),
    Item(kCmdDeleteBuilding, TAVRIN_TR_NOOP("Menu", "删除建筑")),
};

struct ContextMenuRow {
    uint32_t id;
    std::span<const MenuEntry> items;
};

// A new context menu needs a row here as well as its array; without the row, ContextMenu finds
// nothing for its id.
constexpr ContextMenuRow kContextMenus[] = {
    {kContextMenuEdit, kEditContextMenu},       {kContextMenuGeneral, kGeneralContextMenu},
    {kContextMenuForce, kForceContextMenu},     {kContextMenuCorps, kCorpsContextMenu},
    {kContextMenuBuilding, kBuildingContextMenu},
};

// Each row gives the Ctrl state, the key, the command and, where written, true for Shift. Z with
// Ctrl undoes, while Z with Ctrl and Shift redoes. Several keys may lead to one command: copy has
// Ctrl+C and Ctrl+Insert, redo has Ctrl+Y and Ctrl+Shift+Z, and the menu texts name only the first
// of each pair.
constexpr Accelerator kAccelerators[] = {
    {true, AcceleratorKey::C, kCmdCopyList},    {true, AcceleratorKey::Insert, kCmdCopyList},
    {false, AcceleratorKey::F5, kCmdRefresh},   {true, AcceleratorKey::A, kCmdSelectAll},
    {false, AcceleratorKey::F6, kCmdAttach},    {false, AcceleratorKey::F7, kCmdDetach},
    {false, AcceleratorKey::F8, kCmdReattach},  {true, AcceleratorKey::O, kCmdOpen},
    {true, AcceleratorKey::S, kCmdSave},        {true, AcceleratorKey::F, kCmdFind},
    {true, AcceleratorKey::R, kCmdReload},
    {true, AcceleratorKey::Z, kCmdUndo},        {true, AcceleratorKey::Y, kCmdRedo},
    {true, AcceleratorKey::Z, kCmdRedo, true},
    {false, AcceleratorKey::F3, kCmdFindNext},  {false, AcceleratorKey::F3, kCmdFindPrevious, true},
    {true, AcceleratorKey::L, kCmdFocusFilter},
};

}  // namespace

std::span<const MenuEntry> MainMenu() { return kMainMenu; }

// Searches the rows for the id; kContextMenuCorps, for example, gives four entries, one of them a
// separator. An unknown id gives an empty span, which a caller can test before it opens a menu.
std::span<const MenuEntry> ContextMenu(uint32_t menuId) {
    for (const ContextMenuRow& row : kContextMenus) {
        if (row.id == menuId) return row.items;
    }
    return {};
}

std::span<const Accelerator> Accelerators() { return kAccelerators; }

}  // namespace tavrin::app
