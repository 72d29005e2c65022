/*
 * Pins the menu and shortcut tables of the app as text, so that an entry added, removed,
 * renumbered, reworded or moved makes a comparison fail. Render flattens a MenuEntry tree into
 * lines and Rendered hands them back as one vector, which the main menu and context menu tests
 * compare with literal lists. The page test works without a list and checks that menu commands and
 * database pages agree in both directions. The shortcut test spells each entry as key names and a
 * command id, in table order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/view/CommandIds.h"
#include "app/view/MenuTables.h"
#include "database/Pages.h"
#include "textenc/Utf.h"

using namespace tavrin::app;

namespace {

// One line per entry: "id text", "-" for a separator, "[text]" for a pop-up with its items
// indented below it.
void Render(std::span<const MenuEntry> items, std::vector<std::string>& out, const std::string& indent = "") {
    // Depth-first in menu order: a pop-up pushes its own line before its items, and every level
    // adds two spaces, so an item of the pop-up inside 编辑 starts with four.
    for (const MenuEntry& item : items) {
        switch (item.kind) {
            case MenuEntry::Kind::Separator: out.push_back(indent + "-"); break;
            // The source text goes in unchanged, with its & marks and the tab before the shortcut,
            // so a change to either shows up as a difference.
            case MenuEntry::Kind::Command:
                out.push_back(indent + std::to_string(item.command) + " " + item.text.source);
                break;
            case MenuEntry::Kind::Popup:
                out.push_back(indent + "[" + item.text.source + "]");
                Render(item.items, out, indent + "  ");
                break;
        }
    }
}

std::vector<std::string> Rendered(std::span<const MenuEntry> items) {
    std::vector<std::string> out;
    Render(items, out);
    return out;
}

}  // namespace

// Ids need not be unique in the menu: 33052 stands under both 补丁 and 视图.
TEST(MenuTablesTest, MainMenu) {
    const std::vector<std::string> expected = {
        "[文件(&F)]",
        "  32771 Attach to Tavrin\tF6",
        "  32772 Detach from Tavrin\tF7",
        "  32773 Reattach\tF8",
        "  -",
        "  32774 打开剧本(&O)...\tCtrl+O",
        "  32775 切换回内存修改模式(&B)",
        "  -",
        "  32776 保存修改(&S)\tCtrl+S",
        "  32777 另存为(&A)...",
        "  -",
        "  57665 退出(&X)",
        "[编辑(&E)]",
        "  33020 撤销(&U)\tCtrl+Z",
        "  33021 重做(&Y)\tCtrl+Y",
        "  -",
        "  32819 全局信息(&G)",
        "  32820 势力信息(&F)",
        "  32821 军团信息(&M)",
        "  32822 据点信息(&C)",
        "  32825 历史武将(&H)",
        "  32826 物品信息(&I)",
        "  32842 建筑信息",
        "  32972 改名信息(&S)",
        "  32999 坐标信息",
        "  [其它]",
        "    32827 地方信息",
        "    32828 国信息",
        "    32971 郡信息(A)",
        "    32973 城郭信息",
        "    32831 役职信息",
        "    32830 官位信息",
        "    32832 设施信息",
        "    32974 兵种特性",
        "    32836 战法信息",
        "    32834 技术信息",
        "    33004 文化信息",
        "    32985 诸势力信息",
        "  -",
        "  32778 复制列表框内容到剪贴板\tCtrl+C",
        "  -",
        "  32788 刷新显示(&R)\tF5",
        "  32789 重新载入\tCtrl+R",
        "  -",
        "  32790 全选\tCtrl+A",
        "  32791 反向选择",
        "  32792 取消选择",
        "  -",
        "  [列表框标题顺序]",
        "    32981 设置显示项目",
        "    -",
        "    32793 保存",
        "    32794 恢复默认设置",
        "[补丁(&P)]",
        "  33050 比较...",
        "  33051 应用补丁...",
        "  33052 未保存的修改另存为补丁...",
        "  -",
        "  [内存补丁]",
        "    32890 载入",
        "    32891 保存",
        "    -",
        "    32894 设置...",
        "[搜索(&S)]",
        "  32780 查找(&F)...\tCtrl+F",
        "  33041 查找下一个(&N)\tF3",
        "  33042 查找上一个(&P)\tShift+F3",
        "  -",
        "  33040 筛选列表(&L)\tCtrl+L",
        "[默认游戏语言(&L)]",
        "  32781 中文(&C)",
        "  32782 日文(&J)",
        "[选项(&O)]",
        "  [文本框编辑模式]",
        "    32978 直接设定",
        "    32979 增加指定值",
        "    32980 减少指定值",
        "  32783 设定栏宽时不考虑标题长度",
        "  32784 总在最前面",
        "[视图(&V)]",
        "  59393 状态栏(&S)",
        "  33022 编辑历史(&H)",
        "  33030 地图(&M)",
        "  33052 未保存的修改另存为补丁...",
        "  33023 只看改动过的记录",
        "[其它(&M)]",
        "  [中日文转换(&C)]",
        "    32873 日文->中文(&J)...",
        "    32874 中文->日文(&C)...",
        "  32998 导入剧本数据...",
        "  33053 导出当前页...",
        "  33054 导入表格...",
        "  -",
        "  32987 游戏参数设定...",
        "[帮助(&H)]",
        "  57664 关于 TavrinEditor(&A)...",
        "  -",
        "  32785 功能介绍(&I)",
        "  32786 更新历史(&H)",
        "  32787 FAQ(&F)",
    };
    EXPECT_EQ(Rendered(MainMenu()), expected);
    // The language and option items are reached through these positions.
    EXPECT_STREQ(MainMenu()[4].text.source, "默认游戏语言(&L)");
    // Positions count the top-level pop-ups from zero: 文件 0, 编辑 1, 补丁 2, 搜索 3, 默认游戏语言 4, 选项 5. A
    // pop-up inserted before these two shifts both.
    EXPECT_STREQ(MainMenu()[5].text.source, "选项(&O)");
}

// The walk over the menu shows that a page command appears at most once and bears its page's
// caption; the loop after it shows that no page with a command was left out.
TEST(MenuTablesTest, PageItemsCarryThePageCaptions) {
    std::set<uint32_t> pagesInMenu;
    // A lambda cannot name itself, so it receives itself as self. The written return type is
    // needed because the body calls self before a type could be deduced.
    auto visit = [&](auto& self, std::span<const MenuEntry> items) -> void {
        for (const MenuEntry& item : items) {
            // Descends before the kind check, since the check skips pop-ups and their items would
            // otherwise go unvisited.
            self(self, item.items);
            if (item.kind != MenuEntry::Kind::Command) continue;
            const uint32_t page = tavrin::PageOfCommand(item.command);
            // Only page commands have to be unique. 33052, which is in the menu twice, would fail
            // the insert below if it mapped to a page.
            if (page == tavrin::kNoPage) continue;
            EXPECT_TRUE(pagesInMenu.insert(page).second) << "page " << page << " twice";
            // The menu text is UTF-8 and the caption UTF-16, hence the conversion. The whole text
            // is compared, so a mark such as (&G) has to be in the caption too.
            EXPECT_EQ(tavrin::textenc::Utf8ToUtf16(item.text.source), tavrin::Page(page).caption);
        }
    };
    visit(visit, MainMenu());
    // A page whose command is 0 has no menu item and must be absent from the set; any other page
    // must have been met.
    for (uint32_t page = 0; page < tavrin::kTableCount; ++page) {
        EXPECT_EQ(pagesInMenu.count(page), tavrin::Page(page).command != 0 ? 1u : 0u) << "page " << page;
    }
}

TEST(MenuTablesTest, ContextMenus) {
    EXPECT_EQ(Rendered(ContextMenu(130)), std::vector<std::string>({"32796 多项修改"}));
    EXPECT_EQ(Rendered(ContextMenu(131)),
              std::vector<std::string>({"32796 多项修改", "32970 人物关系", "-", "32967 能力全满", "32968 战法全满", "-",
                                        "32969 所属设定..."}));
    EXPECT_EQ(Rendered(ContextMenu(137)),
              std::vector<std::string>({"32796 多项修改", "-", "33007 技术信息", "33009 文化信息", "-", "32977 势力关系",
                                        "-", "32993 增加势力", "32994 删除势力"}));
    EXPECT_EQ(Rendered(ContextMenu(138)), std::vector<std::string>({"32796 多项修改", "-", "32991 增加军团", "32992 删除军团"}));
    EXPECT_EQ(Rendered(ContextMenu(139)), std::vector<std::string>({"32796 多项修改", "-", "33001 增加建筑", "33002 删除建筑"}));
    // An id with no context menu answers an empty list.
    EXPECT_TRUE(ContextMenu(128).empty());
    EXPECT_TRUE(ContextMenu(136).empty());
}

TEST(MenuTablesTest, Accelerators) {
    std::vector<std::string> rendered;
    // Indexed by the numeric value of the key enum, so the names must stand in the enum's order,
    // and a new key needs its name at the same position.
    const char* keys[] = {"A", "C", "F", "L", "O", "R", "S", "Y", "Z", "Insert", "F3", "F5", "F6", "F7", "F8"};
    for (const Accelerator& a : Accelerators()) {
        rendered.push_back(std::string(a.control ? "Ctrl+" : "") + (a.shift ? "Shift+" : "") +
                           keys[static_cast<int>(a.key)] + " " + std::to_string(a.command));
    }
    // Two commands have a second key: 32778 also answers to Ctrl+Insert and 33021 to Ctrl+Shift+Z,
    // while the menu text names only Ctrl+C and Ctrl+Y.
    EXPECT_EQ(rendered, std::vector<std::string>({"Ctrl+C 32778", "Ctrl+Insert 32778", "F5 32788", "Ctrl+A 32790",
                                                  "F6 32771", "F7 32772", "F8 32773", "Ctrl+O 32774", "Ctrl+S 32776",
                                                  "Ctrl+F 32780", "Ctrl+R 32789", "Ctrl+Z 33020", "Ctrl+Y 33021",
                                                  "Ctrl+Shift+Z 33021", "F3 33041", "Shift+F3 33042",
                                                  "Ctrl+L 33040"}));
}
