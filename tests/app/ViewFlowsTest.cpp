/*
 * Drives the main view through its commands and callbacks against scripted fakes, and checks the
 * messages, view state, list, status panes and file or game calls that result. A test first
 * scripts what a fake will answer (prompts, load results, game flags, dialog outcomes), then runs
 * the command, then reads what the fakes recorded. The fixtures build a new rig for each test, and
 * the table-driven tests that change a rig's state build one per case, so queued answers and
 * recorded calls do not leak between cases. The later tests go through a rig that makes real field
 * edits, which lets them follow undo, the clean point after a save, and edits kept when a game
 * goes away.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ViewFakes.h"
#include "app/view/DialogTexts.h"
#include "app/view/MenuTables.h"
#include "datafiles/ScenarioFormat.h"
#include "database/GameDataMgr.h"
#include "support/TempFolder.h"

namespace apptest {
namespace {

using namespace tavrin::scenario;

using M = MessageId;
using Messages = std::vector<MessageId>;

// Points into the view's own database, so a test can dirty the stamp before a command. The fake
// game notes the first stamp byte at each read, and a 0 there after a nonzero byte was planted
// shows that the view cleared it first.
uint8_t* Stamp(CGameEditorView& view) { return view.DataMgr().Database().Member(tavrin::DbMember::ChangeStamp); }

// Field numbers in the general table. Valour serves the tests as a plain number, spouse as a field
// whose rules can refuse a value.
constexpr uint32_t kSpouse = 8, kValour = 44;

// Widens the decimal digits one by one. That is enough because std::to_string gives only ASCII
// digits and perhaps a minus sign, which have the same codes in UTF-16. The result is compared
// with the saved text of a marked cell.
std::u16string DigitsOf(int32_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

}  // namespace

// ---- Messages ----

TEST(MessagesTest, TextsButtonsAndIcons) {
    struct Case {
        MessageId id;
        const char* text;
        MessageButtons buttons;
        MessageIcon icon;
    };
    using enum MessageButtons;
    using enum MessageIcon;
    const Case cases[] = {
        {M::AskSaveFirst, "数据已经改动,是否要先保存?", YesNo, Question},
        {M::UseSaveCommand, "请使用文件菜单下的保存命令\n选择保存到内存或文件", Ok, Information},
        {M::SaveFileNotSupported, "目前尚不支持存档的读取", Ok, Error},
        {M::CannotOpenFile, "无法打开剧本\n请确认文件是否正确或正在被其它程序使用", Ok, Error},
        {M::ChangedOutsideEditor, "数据已经在编辑器外被改动!\n为防止错误，保存功能将被禁用", Ok, Exclamation},
        {M::SaveFailed, "保存失败，请确认文件是否正被其它程序使用", Ok, Error},
        {M::GameExited, "你已经退出游戏", Ok, Error},
        {M::AlreadyAttached, "已经Attach到游戏", Ok, Exclamation},
        {M::GameNotFound, "找不到游戏主程序，请确认它是否正在运行", Ok, Exclamation},
        {M::UnknownGameVersion, "未知的游戏版本", Ok, Error},
        {M::DetachFailed, "Dettach失败", Ok, Error},
        {M::NotAttached, "尚未Attach到游戏，无需Dettach", Ok, Exclamation},
        {M::SearchNotFound, "未找到搜索项", Ok, Information},
        {M::ImportFailed, "导入剧本数据失败", Ok, Information},
        {M::AddCorpsFailed, "新增军团失败", Ok, Error},
        {M::AddBuildingFailed, "新增建筑失败", Ok, Error},
        {M::SaveBeforeLeaving, "数据已经改动，是否保存修改?", SaveDiscardCancel, Question},
        {M::HelpFileMissing, "找不到帮助文件", Ok, Error},
        {M::ImportSummary, "剧本数据已导入，共 %1 项文字。\n%2 个字符无法转换为当前数据的语言，已改为“?”。", Ok, Information},
        {M::ApplyKeptEdits, "游戏退出或改动前有未保存的修改。\n是否把这些修改重新应用到游戏数据?", YesNo, Question},
        {M::KeptEditsRefused, "以下修改被拒绝，没有重新应用:", Ok, Exclamation},
        {M::NoDifferences, "没有找到差异", Ok, Information},
        {M::ChangesRefused, "以下修改无法应用。\n是否应用其余的修改？选择“否”则什么都不修改。", YesNo, Question},
        {M::PatchUnreadable, "无法读取补丁文件，没有做任何修改", Ok, Error},
        {M::TableUnreadable, "无法读取表格文件，没有做任何修改", Ok, Error},
        {M::TableRowsSkipped, "表格中有 %1 行的序号不是这个表的记录，已跳过。", Ok, Exclamation},
        {M::ChangeFileNotWritten, "无法写入文件", Ok, Error},
    };
    // Ties the table to the number of messages: a message added to the program fails here until it
    // gets a row with its text, buttons and icon.
    ASSERT_EQ(std::size(cases), kMessageCount);
    for (const Case& c : cases) {
        // Looked up by id and not by position, so the rows above may stand in any order.
        const MessageSpec& form = Message(c.id);
        EXPECT_STREQ(form.text.source, c.text);
        EXPECT_STREQ(form.text.context, "Message");
        EXPECT_EQ(form.buttons, c.buttons) << c.text;
        EXPECT_EQ(form.icon, c.icon) << c.text;
    }
}

// ---- Attach, detach, re-attach, return to memory mode ----

TEST_F(ViewTest, StartsWithNothingLoaded) {
    EXPECT_EQ(view->SourceKind(), kSourceNone);
    // 10 is the index of no known version: the fake game answers it while closed, and the attach
    // refuses a game that reports it.
    EXPECT_EQ(view->VersionIndex(), 10u);
    EXPECT_EQ(view->CurrentPage(), tavrin::kNoPage);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_EQ(view->DefSaveCharSet(), 1u);
    EXPECT_FALSE(view->HasData());
    EXPECT_EQ(view->ReservedItemCount(), 2250u);
}

// Starts from an open file with unsaved changes, so that each value checked afterwards (source,
// version, path, changed flag) has to be replaced by the attach and cannot just be left from the
// start.
TEST_F(ViewTest, AttachSwitchesToMemoryMode) {
    Open(kExpansionScenario, "old.tvd");
    view->MarkDataChanged();
    // Must be nonzero before the attach. If the stamp were zero already, the 0 recorded at the
    // read would not show that the view cleared it.
    Stamp(*view)[0] = 0x5A;
    // No drops the changes and lets the command go on; Yes would stop it.
    prompts.answers = {MessageAnswer::No};
    game.version = 6;

    ASSERT_TRUE(view->Execute(kCmdAttach));
    EXPECT_EQ(prompts.shown, Messages({M::AskSaveFirst}));
    EXPECT_EQ(view->SourceKind(), kSourceMemory);
    EXPECT_EQ(view->VersionIndex(), 6u);
    EXPECT_EQ(view->DataMgr().VersionIndex(), 6u);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_TRUE(view->CurrentFilePath().empty());
    EXPECT_EQ(view->CurrentPage(), 0u);
    EXPECT_EQ(game.stampAtRead, std::vector<uint8_t>({0}));  // the stamp was cleared: page 0 reads the game
    // One fold only: opening the file had no earlier page to fold, while the attach folds the
    // order of page 0, which the file had on show, before it shows page 0 of the game.
    EXPECT_EQ(list.foldedPages, std::vector<uint32_t>({0}));
    EXPECT_EQ(frame.panes[kPaneSource], VersionNameText(6));
    EXPECT_TRUE(frame.panes[kPanePath].IsBlank());
    EXPECT_TRUE(frame.panes[kPaneSelection].IsBlank());
}

// Each refusal leaves the view with nothing loaded and shows no page. They differ in the handle: a
// game of unknown version is opened to detect its version and closed again, while a game that was
// attached already stays open.
TEST_F(ViewTest, AttachRefusals) {
    struct Case {
        const char* name;
        bool running;
        bool alreadyOpen;
        uint32_t version;
        Messages messages;
        bool openAfter;
    };
    const Case cases[] = {
        {"no game", false, false, 7, {M::GameNotFound}, false},
        {"already attached", true, true, 7, {M::AlreadyAttached}, true},
        {"unknown version", true, false, 10, {M::UnknownGameVersion}, false},
    };
    for (const Case& c : cases) {
        // A rig of its own for each case, since the second case leaves the game open and messages
        // would otherwise add up.
        ViewRig rig;
        rig.game.running = c.running;
        rig.game.open = c.alreadyOpen;
        rig.game.version = c.version;
        ASSERT_TRUE(rig.view->Execute(kCmdAttach));
        EXPECT_EQ(rig.prompts.shown, c.messages) << c.name;
        EXPECT_EQ(rig.game.open, c.openAfter) << c.name;
        EXPECT_EQ(rig.view->SourceKind(), kSourceNone) << c.name;
        EXPECT_TRUE(rig.list.pagesShown.empty()) << c.name;
    }
}

// Yes does not save here. It points the user to the save command and gives up the command that
// asked, so the data, the changed flag and the attached game all stay as they were.
TEST_F(ViewTest, UnsavedChangesAnsweredYesStopTheCommand) {
    Attach(7);
    view->MarkDataChanged();
    for (uint32_t command : {kCmdAttach, kCmdDetach, kCmdOpen, kCmdReattach}) {
        prompts.shown.clear();
        // Two answers because re-attach asks twice. The other commands use one, and the assignment
        // throws away the one left over before the next round.
        prompts.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        ASSERT_TRUE(view->Execute(command));
        const Messages once = {M::AskSaveFirst, M::UseSaveCommand};
        // Re-attach asks in its detach and again in its attach.
        const Messages expected = command == kCmdReattach ? Messages({M::AskSaveFirst, M::UseSaveCommand,
                                                                      M::AskSaveFirst, M::UseSaveCommand})
                                                          : once;
        EXPECT_EQ(prompts.shown, expected) << command;
        EXPECT_TRUE(view->DataChanged());
        EXPECT_TRUE(game.open);
        EXPECT_EQ(view->SourceKind(), kSourceMemory);
        // The question comes before the file dialog, so an open that is stopped does not get as
        // far as choosing a file.
        EXPECT_TRUE(prompts.openDialogs.empty());
    }
}

// A close that fails is reported but does not hold the view in memory mode: source, version, page
// and list are reset all the same. A second detach then finds no game and only says so.
TEST_F(ViewTest, DetachReturnsToNothingLoaded) {
    Attach(7);
    list.selected = 2;
    game.closeResult = -1;
    ASSERT_TRUE(view->Execute(kCmdDetach));
    EXPECT_EQ(prompts.shown, Messages({M::DetachFailed}));
    EXPECT_FALSE(game.open);
    EXPECT_EQ(view->SourceKind(), kSourceNone);
    EXPECT_EQ(view->VersionIndex(), 10u);
    EXPECT_EQ(view->CurrentPage(), tavrin::kNoPage);
    EXPECT_EQ(list.clears, 2);  // the attach and the detach
    EXPECT_TRUE(frame.panes[kPaneSource].IsBlank());

    prompts.shown.clear();
    ASSERT_TRUE(view->Execute(kCmdDetach));
    EXPECT_EQ(prompts.shown, Messages({M::NotAttached}));
}

// Detach goes by whether a game is attached, not by what is on show. Without a game the open file
// is left alone; with a game still attached behind the file, the detach drops the file as well.
TEST_F(ViewTest, DetachWithoutAGameLeavesFileMode) {
    Open(kBaseScenario, "a.tvd");
    ASSERT_TRUE(view->Execute(kCmdDetach));
    EXPECT_EQ(prompts.shown, Messages({M::NotAttached}));
    EXPECT_EQ(view->SourceKind(), kSourceScenario);

    Attach(7);
    Open(kBaseScenario, "a.tvd");
    ASSERT_TRUE(view->Execute(kCmdDetach));  // the game stayed attached in file mode
    EXPECT_EQ(view->SourceKind(), kSourceNone);
    EXPECT_TRUE(view->CurrentFilePath().empty());
}

// The No given in the detach step clears the changed flag, so the attach step finds nothing to ask
// about. This is the difference from the answer Yes, where the flag survives and the question
// comes twice.
TEST_F(ViewTest, ReattachAsksOnceWhenTheDetachDropsTheChanges) {
    Attach(7);
    view->MarkDataChanged();
    prompts.answers = {MessageAnswer::No};
    // A version other than the first one shows that the re-attach detects the game anew and does
    // not keep the old index.
    game.version = 8;
    ASSERT_TRUE(view->Execute(kCmdReattach));
    EXPECT_EQ(prompts.shown, Messages({M::AskSaveFirst}));
    EXPECT_EQ(view->VersionIndex(), 8u);
    EXPECT_TRUE(game.open);
    EXPECT_EQ(view->SourceKind(), kSourceMemory);
}

TEST_F(ViewTest, ReattachWithoutAGameIsAnAttach) {
    Open(kBaseScenario);
    view->MarkDataChanged();
    // Both steps ask. With no game to detach, the first No leaves the changes in place, so the
    // attach step meets them again and needs an answer of its own.
    prompts.answers = {MessageAnswer::No, MessageAnswer::No};
    ASSERT_TRUE(view->Execute(kCmdReattach));
    EXPECT_EQ(prompts.shown, Messages({M::AskSaveFirst, M::AskSaveFirst}));  // no detach message
    EXPECT_EQ(view->SourceKind(), kSourceMemory);
}

TEST_F(ViewTest, ReturnToMemoryMode) {
    Attach(9);
    Open(kExpansionScenario, "b.tvd");
    Stamp(*view)[0] = 0x5A;
    // The attach has already read once. Counting from zero lets the check below see exactly the
    // one read made by the return.
    game.reads = 0;
    ASSERT_TRUE(view->Execute(kCmdReturnToMemory));
    EXPECT_EQ(view->SourceKind(), kSourceMemory);
    // Opening the expansion scenario had set version 8, as the default language gives, so 9 can
    // only come from asking the attached game again.
    EXPECT_EQ(view->VersionIndex(), 9u);
    EXPECT_TRUE(view->CurrentFilePath().empty());
    EXPECT_EQ(game.reads, 1);
    EXPECT_EQ(game.stampAtRead.back(), 0);
    EXPECT_EQ(frame.panes[kPaneSource], VersionNameText(9));
    EXPECT_TRUE(frame.panes[kPanePath].IsBlank());
}

// A failed return keeps the open file in both cases. An unknown version also keeps the handle,
// unlike in an attach, so the user can try again; a game that has ended is closed, and the command
// is then disabled.
TEST_F(ViewTest, ReturnToMemoryModeRefusals) {
    Attach(9);
    Open(kExpansionScenario, "b.tvd");
    game.version = 10;
    // Taken before the command, so that the comparison counts only closes made by the refused
    // return.
    const int closes = game.closes;
    ASSERT_TRUE(view->Execute(kCmdReturnToMemory));
    EXPECT_EQ(prompts.shown, Messages({M::UnknownGameVersion}));
    EXPECT_EQ(game.closes, closes);  // the handle stays open
    EXPECT_EQ(view->SourceKind(), kSourceExpansionScenario);

    // A game that ended is said so once and closed; the file stays open.
    prompts.shown.clear();
    game.exited = true;
    ASSERT_TRUE(view->Execute(kCmdReturnToMemory));
    EXPECT_EQ(prompts.shown, Messages({M::GameExited}));
    EXPECT_FALSE(game.open);
    EXPECT_EQ(view->SourceKind(), kSourceExpansionScenario);
    EXPECT_FALSE(view->IsCommandEnabled(kCmdReturnToMemory));
}

// ---- Pages ----

TEST_F(ViewTest, PageCommandsShowTheirPages) {
    view->Execute(kCmdLanguageJapanese);
    Open(kExpansionScenario);
    for (uint32_t page = 0; page < tavrin::kTableCount; ++page) {
        const uint32_t command = tavrin::Page(page).command;
        // A page with command 0 has no menu command to run, so it is left out.
        if (command == 0) continue;
        ASSERT_TRUE(view->Execute(command)) << command;
        EXPECT_EQ(view->CurrentPage(), page);
        EXPECT_EQ(list.pagesShown.back(), page);
    }
    // Each page display folded the dragged order into the page shown before it.
    EXPECT_EQ(list.foldedPages.size(), list.pagesShown.size() - 1);
}

// A page command reads the game again only when the game's data has moved on. The read also resets
// that flag in the fake, so one change outside costs one read. Once the game has ended, the
// command reports it and leaves both the page and the data as they were.
TEST_F(ViewTest, PagesInMemoryModeReadTheGameFirst) {
    Attach(7);
    EXPECT_EQ(game.reads, 1);
    ASSERT_TRUE(view->Execute(kCmdPageItem));  // the game has not moved on
    EXPECT_EQ(game.reads, 1);
    game.changedOutside = true;
    ASSERT_TRUE(view->Execute(kCmdPageGeneral));
    EXPECT_EQ(game.reads, 2);
    EXPECT_EQ(view->CurrentPage(), tavrin::kGeneral);

    game.exited = true;
    ASSERT_TRUE(view->Execute(kCmdPageForce));
    EXPECT_EQ(prompts.shown, Messages({M::GameExited}));
    EXPECT_EQ(view->CurrentPage(), tavrin::kGeneral);
    EXPECT_EQ(game.reads, 2);
}

TEST_F(ViewTest, RefreshAndReload) {
    Attach(7);
    view->Execute(kCmdPageItem);
    view->MarkDataChanged();
    // Refresh is refused while there are unsaved changes; it works again below, after the reload
    // has discarded them.
    EXPECT_FALSE(view->Execute(kCmdRefresh));
    Stamp(*view)[0] = 0x5A;
    prompts.answers = {MessageAnswer::Discard};
    ASSERT_TRUE(view->Execute(kCmdReload));
    EXPECT_EQ(prompts.shown, Messages({M::SaveBeforeLeaving}));
    EXPECT_FALSE(view->DataChanged());
    // The stamp planted above was cleared before the read, so the reload takes the game's data
    // anew even though the game did not report a change.
    EXPECT_EQ(game.stampAtRead.back(), 0);
    EXPECT_EQ(list.pagesShown.back(), tavrin::kItem);
    ASSERT_TRUE(view->Execute(kCmdRefresh));
    EXPECT_EQ(list.pagesShown.back(), tavrin::kItem);
}

// With nothing changed, a reload asks no question and comes back to the page that was on show.
// When the same file can no longer be read, the error is shown with the file and the reason, and
// no page is shown again.
TEST_F(ViewTest, ReloadOfAFile) {
    Open(kBaseScenario, "a.tvd");
    view->Execute(kCmdPageBase);
    ASSERT_TRUE(view->Execute(kCmdReload));
    EXPECT_EQ(files.loads.back().file, "a.tvd");
    EXPECT_EQ(list.pagesShown.back(), tavrin::kBase);
    EXPECT_TRUE(prompts.shown.empty());

    const size_t shown = list.pagesShown.size();
    files.loadResults["a.tvd"] = kNotAScenario;
    files.loadProblem = {tavrin::FileProblemKind::kTruncated, {}};
    ASSERT_TRUE(view->Execute(kCmdReload));
    EXPECT_EQ(prompts.shown, Messages({M::CannotOpenFile}));
    ASSERT_EQ(prompts.lines.size(), 1u);
    EXPECT_EQ(prompts.lines[0].size(), 2u);  // the file, then what is wrong with it
    EXPECT_EQ(list.pagesShown.size(), shown);
}

// Reload, exit and closing the window offer to save unsaved changes first.
TEST_F(ViewTest, LeavingUnsavedChangesAsksToSaveDiscardOrCancel) {
    struct Case {
        MessageAnswer answer;
        bool saveFails;
        bool goesOn;
        size_t saves;
    };
    // Only two ways stop the command: Cancel, and a Save that fails. A failed save still counts as
    // one attempt in the last column, since the writer was called.
    const Case cases[] = {
        {MessageAnswer::Save, false, true, 1},
        {MessageAnswer::Save, true, false, 1},
        {MessageAnswer::Discard, false, true, 0},
        {MessageAnswer::Cancel, false, false, 0},
    };
    for (const Case& c : cases) {
        for (const bool reload : {true, false}) {
            ViewRig rig;
            rig.files.loadResults["a.tvd"] = kBaseScenario;
            rig.view->OpenScenario("a.tvd");
            rig.view->MarkDataChanged();
            rig.prompts.answers = {c.answer};
            if (c.saveFails) rig.files.saveProblem = {tavrin::FileProblemKind::kCannotWrite, {}};
            const size_t loads = rig.files.loads.size();
            // The reload runs first, through the comma operator, and went on if it caused one more
            // load. Closing has no such trace, so the answer of CanClose is used directly.
            const bool wentOn = reload ? (rig.view->Execute(kCmdReload), rig.files.loads.size() > loads)
                                       : rig.view->CanClose();
            const std::string name = std::to_string(static_cast<int>(c.answer)) + (reload ? " reload" : " close");
            EXPECT_EQ(wentOn, c.goesOn) << name;
            EXPECT_EQ(rig.files.saves.size(), c.saves) << name;
            // Only the first message is compared, because a failed save adds its own message after
            // the question.
            EXPECT_EQ(rig.prompts.shown.front(), M::SaveBeforeLeaving) << name;
            // Whatever stops leaves the changes in place. Discard before a close also leaves the
            // flag set, since nothing is loaded in their place; before a reload the fresh data
            // clears it. So Discard gives true for close and false for reload, and a successful
            // Save gives false for both.
            const bool stillChanged = !c.goesOn || (!reload && c.answer == MessageAnswer::Discard);
            EXPECT_EQ(rig.view->DataChanged(), stillChanged) << name;
        }
    }

    // Nothing to lose: no question.
    Open(kBaseScenario, "b.tvd");
    EXPECT_TRUE(view->CanClose());
    ASSERT_TRUE(view->Execute(kCmdExit));
    EXPECT_EQ(frame.closes, 1);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ViewTest, StatusPanesAndSelection) {
    Open(kExpansionScenario, "dir/sceda02.tvd");
    EXPECT_EQ(frame.panes[kPaneSource], FileKindText(3));
    EXPECT_EQ(frame.panes[kPanePath], LiteralText(u"dir/sceda02.tvd"));
    EXPECT_TRUE(frame.panes[kPaneSelection].IsBlank());

    // Copying is refused while no row is selected.
    ASSERT_FALSE(view->Execute(kCmdCopyList));
    ASSERT_TRUE(view->Execute(kCmdSelectAll));
    EXPECT_EQ(frame.panes[kPaneSelection], SelectedRowsText(10));
    list.selected = 4;
    ASSERT_TRUE(view->Execute(kCmdInvertSelection));
    // The fake list has 10 rows, so inverting a selection of 4 leaves 6.
    EXPECT_EQ(frame.panes[kPaneSelection], SelectedRowsText(6));
    ASSERT_TRUE(view->Execute(kCmdCopyList));
    EXPECT_EQ(list.copies, 1);
    ASSERT_TRUE(view->Execute(kCmdClearSelection));
    EXPECT_TRUE(frame.panes[kPaneSelection].IsBlank());
}

TEST_F(ViewTest, ContextMenusFollowThePage) {
    uint32_t menu = 0;
    // With no page on show there is no menu to give, so the call answers false.
    EXPECT_FALSE(view->ContextMenuFor(menu));
    Open(kBaseScenario);
    // Force, general, building and corps pages have menus of their own; the global info and base
    // pages share the plain edit menu.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {kCmdPageForce, kContextMenuForce}, {kCmdPageGeneral, kContextMenuGeneral},
        {kCmdPageGlobalInfo, kContextMenuEdit}, {kCmdPageBase, kContextMenuEdit},
        {kCmdPageBuilding, kContextMenuBuilding}, {kCmdPageCorps, kContextMenuCorps},
    };
    for (const auto& [command, expected] : cases) {
        view->Execute(command);
        ASSERT_TRUE(view->ContextMenuFor(menu));
        EXPECT_EQ(menu, expected) << command;
    }
}

// ---- Open ----

TEST_F(ViewTest, OpenDialogAndFilterIndex) {
    files.loadResults["x.tvd"] = kBaseScenario;
    // One file chosen with the second filter, then a cancelled dialog. The filter chosen first is
    // what the second dialog has to offer.
    prompts.openChoices = {ChosenFile{"x.tvd", 2}, std::nullopt};
    ASSERT_TRUE(view->Execute(kCmdOpen));
    ASSERT_EQ(prompts.openDialogs.size(), 1u);
    // Refers into the list of recorded dialogs. The next open command appends to that list and may
    // move its elements, so form must not be used after it.
    const FileDialogSpec& form = prompts.openDialogs[0];
    ASSERT_EQ(form.filters.size(), 2u);
    EXPECT_STREQ(form.filters[0].description.source, "所有云岚文件(*.tvd)");
    EXPECT_STREQ(form.filters[0].patterns, "*.tvd");
    EXPECT_STREQ(form.filters[1].description.source, "云岚剧本文件(sceda??.tvd)");
    EXPECT_STREQ(form.filters[1].patterns, "sceda??.tvd");
    EXPECT_STREQ(form.defaultSuffix, "tvd");
    EXPECT_EQ(form.initialFilter, 1u);
    EXPECT_EQ(view->OpenFilterIndex(), 2u);
    EXPECT_EQ(view->CurrentFilePath(), "x.tvd");

    EXPECT_TRUE(form.initialFolder.empty());
    ASSERT_TRUE(view->Execute(kCmdOpen));  // cancelled
    EXPECT_EQ(prompts.openDialogs[1].initialFilter, 2u);
    // The cancelled dialog loads nothing, so the count stays at the one load of the first command.
    EXPECT_EQ(files.loads.size(), 1u);
    EXPECT_EQ(view->CurrentFilePath(), "x.tvd");
}

TEST_F(ViewTest, OpenedFilesGiveTheirVersion) {
    struct Case {
        uint32_t defSaveCharSet;
        int result;
        uint32_t version;
        uint32_t language;
    };
    // The default language and the kind of file decide the version together: language 2 gives 1
    // for a base and 5 for an expansion scenario, the others 4 and 8. Setting 3 reads files as
    // language 1, but in the menu neither language is checked.
    const Case cases[] = {
        {1, kBaseScenario, 4, 1},      {1, kExpansionScenario, 8, 1}, {2, kBaseScenario, 1, 2},
        {2, kExpansionScenario, 5, 2}, {3, kExpansionScenario, 8, 1}, {3, kBaseScenario, 4, 1},
    };
    const tavrin::test::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the settings are
        // complete on disk when OnCreate reads them. Each round overwrites the file of the round
        // before.
        std::ofstream(folder / "TavrinEditor.ini") << "[EditorOption]\nDefSaveCharSet=" << c.defSaveCharSet << "\n";
        ViewRig rig;
        rig.view->OnCreate(folder / "TavrinEditor.ini");
        rig.Open(c.result, "s.tvd");
        const std::string name = std::to_string(c.defSaveCharSet) + " " + std::to_string(c.result);
        EXPECT_EQ(rig.view->SourceKind(), static_cast<uint32_t>(c.result)) << name;
        EXPECT_EQ(rig.view->VersionIndex(), c.version) << name;
        EXPECT_EQ(rig.view->DataMgr().VersionIndex(), c.version) << name;
        EXPECT_EQ(rig.files.loads.back().language, c.language) << name;
        EXPECT_EQ(rig.view->CurrentPage(), 0u) << name;
        EXPECT_EQ(rig.view->IsCommandChecked(kCmdLanguageChinese), c.defSaveCharSet == 1) << name;
        EXPECT_EQ(rig.view->IsCommandChecked(kCmdLanguageJapanese), c.defSaveCharSet == 2) << name;
    }
}

TEST_F(ViewTest, OpenAndSaveAsDialogsStartInTheOpenFilesFolder) {
    Open(kBaseScenario, "games/tavrin/sceda01.tvd");
    view->Execute(kCmdOpen);
    prompts.saveChoices = {std::nullopt};
    view->Execute(kCmdSaveAs);
    EXPECT_EQ(prompts.openDialogs.back().initialFolder, "games/tavrin");
    EXPECT_EQ(prompts.saveDialogs.back().initialFolder, "games/tavrin");
}

// The title names the file or the game's version; the frame hears of every change of state,
// whichever way it came.
TEST_F(ViewTest, TitleAndStateNotices) {
    EXPECT_TRUE(view->DocumentName().IsBlank());
    Open(kExpansionScenario, "dir/sceda02.tvd");
    // The title takes the bare file name, while the path pane keeps the folder.
    EXPECT_EQ(view->DocumentName(), LiteralText(u"sceda02.tvd"));
    Attach(8);
    EXPECT_EQ(view->DocumentName(), VersionNameText(8));

    view->Execute(kCmdPageGeneral);
    list.selected = 1;
    dialogs.editAnswers = {{true, 1}};
    // Counting from here makes each step below worth exactly one notice: an edit that did not come
    // through Execute, a direct change mark, and a save.
    const int before = frame.stateChanges;
    view->EditSelection();  // a double-click or Enter in the list
    EXPECT_TRUE(view->DataChanged());
    EXPECT_EQ(frame.stateChanges, before + 1);
    view->MarkDataChanged();
    EXPECT_EQ(frame.stateChanges, before + 2);
    view->Execute(kCmdSave);
    EXPECT_EQ(frame.stateChanges, before + 3);
}

// A refused file must not cost the user anything: although No was answered to the question about
// unsaved changes, the old file, its page and its changed flag are all still there afterwards.
TEST_F(ViewTest, RefusedFilesLeaveTheViewAsItWas) {
    Open(kBaseScenario, "good.tvd");
    view->Execute(kCmdPageItem);
    view->MarkDataChanged();
    const std::pair<int, MessageId> cases[] = {
        {kBaseSaveFile, M::SaveFileNotSupported},
        {kExpansionSaveFile, M::SaveFileNotSupported},
        {kNotAScenario, M::CannotOpenFile},
    };
    for (const auto& [result, message] : cases) {
        prompts.shown.clear();
        prompts.answers = {MessageAnswer::No};
        files.loadResults["bad.tvd"] = result;
        prompts.openChoices = {ChosenFile{"bad.tvd", 1}};
        ASSERT_TRUE(view->Execute(kCmdOpen));
        EXPECT_EQ(prompts.shown, Messages({M::AskSaveFirst, message})) << result;
        ASSERT_FALSE(prompts.lines.empty());
        // The first line under the message gives the full path, even when the file was chosen by a
        // relative one.
        EXPECT_EQ(prompts.lines.back()[0].literal, std::filesystem::absolute("bad.tvd").u16string()) << result;
        EXPECT_EQ(view->SourceKind(), kSourceScenario);
        EXPECT_EQ(view->CurrentFilePath(), "good.tvd");
        EXPECT_EQ(view->CurrentPage(), tavrin::kItem);
        EXPECT_TRUE(view->DataChanged());
    }
}

// ---- Save ----

TEST_F(ViewTest, SaveToMemoryKeepsTheStamp) {
    // The stamp in the view must follow the data it writes. After the save it has to equal the 16
    // bytes at offset 528 of the global record.
    Attach(7);
    EXPECT_FALSE(view->Execute(kCmdSave));  // nothing changed
    view->MarkDataChanged();
    uint8_t* global = view->DataMgr().Database().Record(tavrin::kGlobalInfo, 0);
    // Sixteen different values, 1 to 16, so that a copy from a wrong offset or of a wrong length
    // would show.
    for (int i = 0; i < 16; ++i) global[528 + i] = static_cast<uint8_t>(i + 1);
    ASSERT_TRUE(view->Execute(kCmdSave));
    EXPECT_EQ(game.writes, 1);
    EXPECT_EQ(std::memcmp(Stamp(*view), global + 528, 16), 0);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_TRUE(prompts.shown.empty());
}

// When the game has moved on, the save writes nothing, warns, and clears the changed flag, which
// disables the save command. Once a new change is marked and the game holds still, saving works
// again and gives a notice.
TEST_F(ViewTest, SaveToMemoryRefusedAfterTheGameMovedOn) {
    Attach(7);
    view->MarkDataChanged();
    game.changedOutside = true;
    ASSERT_TRUE(view->Execute(kCmdSave));
    EXPECT_EQ(prompts.shown, Messages({M::ChangedOutsideEditor}));
    EXPECT_EQ(game.writes, 0);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_FALSE(view->IsCommandEnabled(kCmdSave));
    EXPECT_TRUE(frame.notices.empty());

    game.changedOutside = false;
    view->MarkDataChanged();
    ASSERT_TRUE(view->Execute(kCmdSave));
    ASSERT_EQ(frame.notices.size(), 1u);
    EXPECT_STREQ(frame.notices[0].first.source, "已写入游戏内存");
}

// A game that ends while attached is reported once; the editor leaves memory mode by itself and
// keeps showing the last data, read-only.
TEST_F(ViewTest, GameThatEndsIsLeftOnce) {
    Attach(7);
    view->Execute(kCmdPageGeneral);
    list.selected = 2;
    view->MarkDataChanged();
    const int changes = frame.stateChanges;
    view->CheckGame();  // still running: nothing to say or redraw
    EXPECT_EQ(frame.stateChanges, changes);
    EXPECT_TRUE(prompts.shown.empty());

    game.exited = true;
    // The count must stay the same below: the list is not cleared, because the last data remains
    // on show after the game is gone.
    const int clears = list.clears;

    view->CheckGame();
    EXPECT_EQ(prompts.shown, Messages({M::GameExited}));
    EXPECT_FALSE(game.open);
    EXPECT_EQ(view->SourceKind(), kSourceNone);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_EQ(view->CurrentPage(), tavrin::kGeneral);
    EXPECT_EQ(list.clears, clears);
    EXPECT_TRUE(frame.panes[kPaneSource].IsBlank());

    for (uint32_t command : {kCmdSave, kCmdSaveAs, kCmdEditSelection, kCmdMaximiseAbilities, kCmdPersonRelations,
                             kCmdPageForce, kCmdReload}) {
        EXPECT_FALSE(view->IsCommandEnabled(command)) << command;
    }
    EXPECT_TRUE(view->IsCommandEnabled(kCmdCopyList));
    // This call does not go through Execute and its enabled check, so the view itself has to
    // refuse the edit when no source is left.
    view->EditSelection();
    EXPECT_TRUE(dialogs.edits.empty());

    // The game was closed on the first report, so checking again says nothing more, and a detach
    // finds no game attached.
    view->CheckGame();
    ASSERT_TRUE(view->Execute(kCmdDetach));
    EXPECT_EQ(prompts.shown, Messages({M::GameExited, M::NotAttached}));
}

// The same when the game ends under a command of memory mode.
TEST_F(ViewTest, GameThatEndsUnderASave) {
    Attach(7);
    view->MarkDataChanged();
    game.exited = true;
    // The command was enabled and so did run, though it ended in the report and not in a write.
    // The same command below returns false because by then the view has no source.
    ASSERT_TRUE(view->Execute(kCmdSave));
    EXPECT_EQ(prompts.shown, Messages({M::GameExited}));
    EXPECT_EQ(game.writes, 0);
    EXPECT_EQ(view->SourceKind(), kSourceNone);
    EXPECT_FALSE(view->Execute(kCmdSave));
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(ViewTest, SaveToTheFile) {
    view->Execute(kCmdLanguageJapanese);
    Open(kExpansionScenario, "c.tvd");
    view->MarkDataChanged();
    // The system error is what adds the third line below. The message then gives the file, what
    // went wrong and its cause; with an empty error code there would be no cause to show.
    files.saveProblem = {tavrin::FileProblemKind::kCannotWrite, std::make_error_code(std::errc::no_space_on_device)};
    ASSERT_TRUE(view->Execute(kCmdSave));
    EXPECT_EQ(prompts.shown, Messages({M::SaveFailed}));
    ASSERT_EQ(prompts.lines.size(), 1u);
    ASSERT_EQ(prompts.lines[0].size(), 3u);
    EXPECT_EQ(prompts.lines[0][0].literal, std::filesystem::absolute("c.tvd").u16string());
    EXPECT_STREQ(prompts.lines[0][1].text.source, "无法写入文件。");
    EXPECT_STREQ(prompts.lines[0][2].text.source, "磁盘已满。");
    // A failed save keeps the changes marked, so the user can try again.
    EXPECT_TRUE(view->DataChanged());
    EXPECT_TRUE(frame.notices.empty());

    files.saveProblem = {};
    ASSERT_TRUE(view->Execute(kCmdSave));
    ASSERT_EQ(frame.notices.size(), 1u);
    EXPECT_EQ(frame.notices[0].second, u"c.tvd");
    ASSERT_EQ(files.saves.size(), 2u);
    EXPECT_EQ(files.saves.back().file, "c.tvd");
    EXPECT_EQ(files.saves.back().kind, 3u);
    // The language set before the open is handed to the writer as well, not only to the reader.
    EXPECT_EQ(files.saves.back().language, 2u);
    EXPECT_FALSE(view->DataChanged());
}

// Takes a base and an expansion scenario through a cancelled, a failed and a successful save. Only
// the successful one moves the view to the new path and clears the changed flag; the kind of the
// file stays the same throughout.
TEST_F(ViewTest, SaveAs) {
    for (int kind : {2, 3}) {
        Open(kind, "orig.tvd");
        view->MarkDataChanged();
        prompts.shown.clear();
        prompts.saveChoices = {std::nullopt};
        ASSERT_TRUE(view->Execute(kCmdSaveAs));
        EXPECT_TRUE(view->DataChanged());

        files.saveProblem = {tavrin::FileProblemKind::kCannotWrite, {}};
        prompts.saveChoices = {ChosenFile{"copy.tvd", 1}};
        ASSERT_TRUE(view->Execute(kCmdSaveAs));
        EXPECT_EQ(prompts.shown, Messages({M::SaveFailed}));
        EXPECT_EQ(view->CurrentFilePath(), "orig.tvd");

        files.saveProblem = {};
        prompts.saveChoices = {ChosenFile{"copy.tvd", 1}};
        ASSERT_TRUE(view->Execute(kCmdSaveAs));
        EXPECT_EQ(files.saves.back().kind, static_cast<uint32_t>(kind));
        EXPECT_EQ(view->CurrentFilePath(), "copy.tvd");
        EXPECT_EQ(frame.panes[kPanePath], LiteralText(u"copy.tvd"));
        EXPECT_EQ(view->SourceKind(), static_cast<uint32_t>(kind));
        EXPECT_FALSE(view->DataChanged());
    }
    const FileDialogSpec& form = prompts.saveDialogs.back();
    ASSERT_EQ(form.filters.size(), 1u);
    EXPECT_STREQ(form.filters[0].description.source, "云岚剧本文件(sceda*.tvd)");
    EXPECT_STREQ(form.filters[0].patterns, "*.tvd");
    EXPECT_STREQ(form.defaultSuffix, "tvd");
}

// ---- Undo, redo and the journal ----

struct JournalRig : ViewRig {
    // The edit dialog, run on one general, sets one of its fields.
    void Edit(uint32_t general, uint32_t field, int32_t value) {
        // The selection must be in place first, since the edit command works on the selected rows
        // and is disabled without them.
        list.Select({general});
        // Runs while the command waits for the dialog, so the change counts as part of that
        // command and lands in the journal. The values are captured by copy because the function
        // object stays in the fake dialogs after this method has returned.
        dialogs.onEdit = [=, this] { view->DataMgr().SetFieldValue(tavrin::kGeneral, general, field, value); };
        dialogs.editAnswers = {{true, 1}};
        // A fatal check inside a helper only leaves the helper: if it fails, the calling test goes
        // on with its next line.
        ASSERT_TRUE(view->Execute(kCmdEditSelection));
    }
    int32_t Valour(uint32_t general) { return view->DataMgr().GetFieldValue(tavrin::kGeneral, general, kValour); }
    int32_t Spouse(uint32_t general) { return view->DataMgr().GetFieldValue(tavrin::kGeneral, general, kSpouse); }
    // The game's data at every read: general 1 with valour 50, married to the general given.
    void GameHoldsGeneralOne(int32_t spouse) {
        // Runs at every later read, until a test replaces it, so each attach or re-read starts
        // from this data again. The spouse is captured by copy for that reason.
        game.onRead = [spouse](tavrin::CGameDataMgr& mgr) {
            mgr.SetFieldValue(tavrin::kGeneral, 1, kValour, 50);
            // The field rules refuse a spouse the general already has, so the value is set only
            // when it differs.
            if (mgr.GetFieldValue(tavrin::kGeneral, 1, kSpouse) != spouse) mgr.SetFieldValue(tavrin::kGeneral, 1, kSpouse, spouse);
        };
    }
};

class JournalFlowTest : public ::testing::Test, public JournalRig {};

// The changed flag and the marks both compare the data with a clean point: the loaded state at
// first, the saved state after a save. Undoing the one edit brings the data back to clean. After
// the save the same undo makes it changed, and the mark then carries the saved value, loaded + 7,
// and no longer the loaded one.
TEST_F(JournalFlowTest, UndoRedoAndSaveMoveTheCleanPointTheMarksFollow) {
    Attach(7);
    view->Execute(kCmdPageGeneral);
    const int32_t loaded = Valour(1);
    EXPECT_FALSE(view->IsCommandEnabled(kCmdUndo));
    Edit(1, kValour, loaded + 7);
    EXPECT_TRUE(view->DataChanged());
    EXPECT_EQ(list.marked, (std::vector<tavrin::journal::SavedCell>{{1, kValour, DigitsOf(loaded)}}));

    ASSERT_TRUE(view->Execute(kCmdUndo));
    EXPECT_EQ(Valour(1), loaded);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_EQ(list.pagesShown.back(), tavrin::kGeneral) << "the list shows the data undone";
    EXPECT_TRUE(list.marked.empty());
    EXPECT_FALSE(view->IsCommandEnabled(kCmdUndo));
    ASSERT_TRUE(view->Execute(kCmdRedo));
    EXPECT_EQ(Valour(1), loaded + 7);
    EXPECT_TRUE(view->DataChanged());

    ASSERT_TRUE(view->Execute(kCmdSave));
    EXPECT_EQ(game.writes, 1);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_TRUE(list.marked.empty());
    ASSERT_TRUE(view->Execute(kCmdUndo));
    EXPECT_TRUE(view->DataChanged()) << "undone past the save";
    EXPECT_EQ(list.marked, (std::vector<tavrin::journal::SavedCell>{{1, kValour, DigitsOf(loaded + 7)}}));
    // Point 1 is the state after the first journal entry, which is where the save was made, so the
    // data counts as unchanged again.
    view->GoToJournalPoint(1);
    EXPECT_FALSE(view->DataChanged());
    EXPECT_EQ(Valour(1), loaded + 7);
}

// The setting belongs to the view and not to a page. It is passed on with each new set of marks,
// so the force page gets it too, although none of its cells has changed.
TEST_F(JournalFlowTest, ChangedRowsOnlyIsAskedOfTheList) {
    Attach(7);
    EXPECT_TRUE(view->IsCommandEnabled(kCmdChangedRowsOnly)) << "a page is shown";
    view->Execute(kCmdPageGeneral);
    Edit(3, kValour, 99);
    EXPECT_FALSE(list.onlyChangedRows);
    ASSERT_TRUE(view->Execute(kCmdChangedRowsOnly));
    EXPECT_TRUE(view->IsCommandChecked(kCmdChangedRowsOnly));
    EXPECT_TRUE(list.onlyChangedRows);
    ASSERT_EQ(list.marked.size(), 1u);
    view->Execute(kCmdPageForce);
    EXPECT_TRUE(list.onlyChangedRows) << "every page until it is turned off";
    EXPECT_TRUE(list.marked.empty());
    ASSERT_TRUE(view->Execute(kCmdChangedRowsOnly));
    EXPECT_FALSE(list.onlyChangedRows);
}

TEST_F(JournalFlowTest, LoadingAnythingClearsTheJournalAfterTheQuestion) {
    struct Case {
        const char* name;
        std::function<void(JournalRig&)> load;
    };
    // The first three run into the question about unsaved changes and script one answer to let it
    // pass. In the last, the page command reads the game anew and no answer is scripted.
    const Case cases[] = {
        {"open", [](JournalRig& t) {
             t.files.loadResults["other.tvd"] = 3;
             t.prompts.answers = {MessageAnswer::No};
             t.prompts.openChoices = {ChosenFile{"other.tvd", 1}};
             t.view->Execute(kCmdOpen);
         }},
        {"reload", [](JournalRig& t) {
             t.prompts.answers = {MessageAnswer::Discard};
             t.view->Execute(kCmdReload);
         }},
        {"re-attach", [](JournalRig& t) {
             t.prompts.answers = {MessageAnswer::No};
             t.view->Execute(kCmdReattach);
         }},
        {"the game moved on", [](JournalRig& t) {
             t.game.changedOutside = true;
             t.view->Execute(kCmdPageForce);
         }},
    };
    for (const Case& c : cases) {
        JournalRig t;
        t.Attach(7);
        t.view->Execute(kCmdPageGeneral);
        t.Edit(1, kValour, 123);
        // Makes sure there is an entry to lose, or the zero count after the load would prove
        // nothing.
        ASSERT_EQ(t.view->Journal().Count(), 1u) << c.name;
        c.load(t);
        EXPECT_EQ(t.view->Journal().Count(), 0u) << c.name;
        EXPECT_FALSE(t.view->IsCommandEnabled(kCmdUndo)) << c.name;
        // An answer still in the queue would mean that the command loaded without asking.
        EXPECT_TRUE(t.prompts.answers.empty()) << c.name << ": the question came first";
    }
}

// ---- Edits kept when the game goes away ----

TEST_F(JournalFlowTest, EditsOfAGameThatEndedAreAppliedAgainThroughTheFieldRules) {
    GameHoldsGeneralOne(2);
    Attach(7);
    view->Execute(kCmdPageGeneral);
    Edit(1, kValour, 90);
    Edit(1, kSpouse, 3);
    game.exited = true;
    view->CheckGame();
    ASSERT_EQ(prompts.shown, Messages({M::GameExited}));
    // The game can be found again, which is what the attach below needs.
    game.exited = false;
    prompts.shown.clear();
    GameHoldsGeneralOne(3);  // married in the game meanwhile

    prompts.answers = {MessageAnswer::Yes};
    Attach(7);
    EXPECT_EQ(prompts.shown, Messages({M::ApplyKeptEdits, M::KeptEditsRefused}));
    EXPECT_EQ(Valour(1), 90);
    EXPECT_EQ(Spouse(1), 3);
    ASSERT_EQ(prompts.lines.size(), 1u);
    ASSERT_EQ(prompts.lines[0].size(), 1u) << "a spouse the general has already is refused, as typed";
    EXPECT_EQ(prompts.lines[0][0].literal, u"General 1 配偶: 3");
    ASSERT_EQ(view->Journal().Count(), 1u) << "one entry";
    EXPECT_EQ(view->Journal().Entry(0).facts.kind, tavrin::journal::EditKind::ApplyKeptEdits);
    EXPECT_TRUE(view->DataChanged());
    // Everything applied went into one entry, so a single undo takes it all back to what the game
    // held.
    ASSERT_TRUE(view->Execute(kCmdUndo));
    EXPECT_EQ(Valour(1), 50);

    const size_t shown = prompts.shown.size();
    view->Execute(kCmdReattach);
    // The kept edits were used up by the first offer, and the undo left no unsaved changes, so the
    // re-attach has nothing to ask.
    EXPECT_EQ(prompts.shown.size(), shown) << "offered once";
}

// A save refused because the game moved on keeps the edits as well, and clears the changed flag,
// so the re-attach asks nothing about saving. A game of version 8 is passed over in silence
// without losing the edits; the next game of version 7 gets the offer. Declining it leaves the
// game's own data and an empty journal.
TEST_F(JournalFlowTest, KeptEditsWaitForAGameOfTheirVersion) {
    GameHoldsGeneralOne(2);
    Attach(7);
    view->Execute(kCmdPageGeneral);
    Edit(1, kValour, 90);
    game.changedOutside = true;
    ASSERT_TRUE(view->Execute(kCmdSave));
    ASSERT_EQ(prompts.shown, Messages({M::ChangedOutsideEditor}));
    prompts.shown.clear();

    game.version = 8;
    view->Execute(kCmdReattach);
    EXPECT_TRUE(prompts.shown.empty()) << "version 8";
    game.version = 7;
    prompts.answers = {MessageAnswer::No};
    view->Execute(kCmdReattach);
    EXPECT_EQ(prompts.shown, Messages({M::ApplyKeptEdits}));
    EXPECT_EQ(Valour(1), 50) << "declined";
    EXPECT_FALSE(view->DataChanged());
    EXPECT_EQ(view->Journal().Count(), 0u);
}

// ---- Settings ----

TEST_F(ViewTest, SettingsAreReadAtCreationAndWrittenAtDestruction) {
    const tavrin::test::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    const std::filesystem::path file = folder / "TavrinEditor.ini";
    {
        // The inner block closes the stream, so everything is on disk before the view reads it.
        // The game path is written without its final backslash on purpose; the view is expected to
        // add one.
        std::ofstream(file) << "[Config]\nCharSet=2\nGamePath=D:\\Tavrin\n"
                               "[EditorOption]\nDefSaveCharSet=3\nIsCheckHeaderLen=0\nIsTopMost=1\nTextBoxEditMode=2\n";
    }
    view->OnCreate(file);
    EXPECT_EQ(view->DefSaveCharSet(), 3u);
    EXPECT_FALSE(view->IsCheckHeaderLen());
    EXPECT_TRUE(view->IsTopMost());
    EXPECT_EQ(view->TextBoxEditMode(), 2u);
    EXPECT_EQ(view->GamePath(), u"D:\\Tavrin\\");
    EXPECT_FALSE(view->IsCommandChecked(kCmdLanguageChinese));
    EXPECT_FALSE(view->IsCommandChecked(kCmdLanguageJapanese));
    EXPECT_TRUE(view->IsCommandChecked(kCmdEditModeSubtract));
    // The menu item has the opposite sense of the setting: a stored 0, meaning no check, shows as
    // checked.
    EXPECT_TRUE(view->IsCommandChecked(kCmdIgnoreHeaderLength));

    // Reading the settings only stores the topmost flag; this call is what hands it to the frame.
    view->OnInitialUpdate();
    EXPECT_EQ(frame.topMostCalls, std::vector<bool>({true}));

    // Toggles the flag from 1 to 0, so the file written at destruction has to differ from the one
    // read.
    view->Execute(kCmdTopMost);
    ASSERT_TRUE(view->OnDestroy());
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Compared as a whole, so the order of sections and keys counts too. The [Config] part is kept
    // with the completed path, the language line gains its explanatory remark, and IsTopMost shows
    // the toggled value.
    EXPECT_EQ(text,
              "[Config]\nCharSet=2\nGamePath=D:\\Tavrin\\\n"
              "[EditorOption]\nDefSaveCharSet=3 ;剧本和存档的默认语言 1表示中文版，2表示日文版\n"
              "IsCheckHeaderLen=0\nIsTopMost=0\nTextBoxEditMode=2\n");
}

}  // namespace apptest
