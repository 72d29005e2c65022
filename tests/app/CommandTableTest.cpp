/*
 * Checks the commands of the main view against written-down expectations: in which states they are
 * enabled, which of them have a handler and which carry a check mark. The table of rules and the
 * list of states belong together by position, so the parameterised test brings a new view into one
 * state and reads that state's character from every row. Another test gathers the commands of the
 * menus and shortcut keys and holds them against the table and the handlers. The rest run commands
 * and look at the view's settings and at what the fake frame recorded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ViewFakes.h"
#include "app/view/MenuTables.h"
#include "datafiles/ScenarioFormat.h"

namespace apptest {
namespace {

using namespace tavrin::scenario;

// The states the enablement rules tell apart, in the order of the expectation strings below.
enum class State {
    None,
    Memory,             // version 7
    MemoryChanged,
    MemorySelected,     // three rows selected
    Scenario,           // kind 2, Chinese: version 4
    ScenarioChanged,
    ExpansionJapanese,  // kind 3, Japanese: version 5
    ExpansionWithGame,  // kind 3 opened while the game stays attached: version 8
};
// The position in this array is also the position in Rule::enabled, and the test parameter indexes
// both. A new state therefore needs its entry here and a character at the same place in every row.
constexpr State kStates[] = {State::None,     State::Memory,          State::MemoryChanged,     State::MemorySelected,
                             State::Scenario, State::ScenarioChanged, State::ExpansionJapanese, State::ExpansionWithGame};

struct Rule {
    uint32_t command;
    const char* enabled;  // 'x' per state where the command is enabled
};

// Two rows read out: kCmdSave has its 'x' at positions 2 and 5, so it is enabled in MemoryChanged
// and ScenarioChanged, the two states with the changed flag set. kCmdPageCulture has '.' at 4 and
// 5, so the base scenario, version 4, does not offer that page, while both expansion states do.
constexpr Rule kRules[] = {
    {kCmdAttach, "xxxxxxxx"},           {kCmdDetach, "xxxxxxxx"},          {kCmdReattach, "xxxxxxxx"},
    {kCmdOpen, "xxxxxxxx"},             {kCmdReturnToMemory, ".......x"},  {kCmdSave, "..x..x.."},
    {kCmdSaveAs, "....xxxx"},           {kCmdExit, "xxxxxxxx"},            {kCmdPageGlobalInfo, ".xxxxxxx"},
    {kCmdPageGeneral, ".xxxxxxx"},      {kCmdPageTechnology, ".xxxxxxx"},  {kCmdPageBuilding, ".xxxxxxx"},
    {kCmdPageOtherForce, "....xxxx"},   {kCmdPageMapTile, "....xxxx"},     {kCmdPageCulture, ".xxx..xx"},
    {kCmdCopyList, "...x...."},         {kCmdRefresh, ".x.xx.xx"},         {kCmdReload, ".xxxxxxx"},
    {kCmdSelectAll, ".xxxxxxx"},        {kCmdInvertSelection, ".xxxxxxx"}, {kCmdClearSelection, ".xxxxxxx"},
    {kCmdLanguageChinese, "xxxxxxxx"},  {kCmdLanguageJapanese, "xxxxxxxx"}, {kCmdEditModeSet, "xxxxxxxx"},
    {kCmdEditModeAdd, "xxxxxxxx"},      {kCmdEditModeSubtract, "xxxxxxxx"}, {kCmdIgnoreHeaderLength, "xxxxxxxx"},
    {kCmdTopMost, "xxxxxxxx"},          {kCmdStatusBar, "xxxxxxxx"},       {kCmdAbout, "xxxxxxxx"},
    {kCmdChooseColumns, ".xxxxxxx"},    {kCmdSaveColumnOrder, "xxxxxxxx"}, {kCmdRestoreColumns, "xxxxxxxx"},
    {kCmdFind, ".xxxxxxx"},             {kCmdEditSelection, "...x...."},   {kCmdForceRelations, "....xxxx"},
    {kCmdPersonRelations, "...x...."},  {kCmdForceTechnologies, ".xxxxxxx"}, {kCmdForceCultures, ".xxx..xx"},
    {kCmdMaximiseAbilities, "...x...."}, {kCmdAffiliation, "....xxxx"},    {kCmdAddCorps, "....xxxx"},
    {kCmdDeleteCorps, "....xxxx"},      {kCmdAddBuilding, "....xxxx"},     {kCmdDeleteBuilding, "....xxxx"},
    {kCmdImportScenario, "....xxxx"},   {kCmdGameParameters, "xxxxxxxx"},  {kCmdHelpIntroduction, "xxxxxxxx"},
    {kCmdHelpHistory, "xxxxxxxx"},      {kCmdHelpFaq, "xxxxxxxx"},         {kCmdUndo, "........"},
    {kCmdRedo, "........"},             {kCmdHistoryPanel, "xxxxxxxx"},
    {kCmdChangedRowsOnly, ".xxxxxxx"}, {kCmdMapWindow, "xxxxxxxx"},
};

// The commands that nothing stands behind.
const std::set<uint32_t> kWithoutHandler = {
    kCmdJapaneseToChinese, kCmdChineseToJapanese, kCmdPatchLoad,         kCmdPatchSave,     kCmdPatchSettings,
    kCmdMaximiseTactics,   kCmdAddForce,          kCmdDeleteForce,
};

void CollectCommands(std::span<const MenuEntry> items, std::set<uint32_t>& out) {
    for (const MenuEntry& item : items) {
        if (item.kind == MenuEntry::Kind::Command) out.insert(item.command);
        // Goes down into the children whatever kind the entry is; an entry without children ends
        // the recursion, as its loop has nothing to run over.
        CollectCommands(item.items, out);
    }
}

std::set<uint32_t> MenuAndKeyCommands() {
    std::set<uint32_t> commands;
    CollectCommands(MainMenu(), commands);
    // The context menus are named one by one, so a new one is covered by these tests once it has
    // been added here.
    for (uint32_t menu : {kContextMenuEdit, kContextMenuGeneral, kContextMenuForce, kContextMenuCorps, kContextMenuBuilding}) {
        CollectCommands(ContextMenu(menu), commands);
    }
    for (const Accelerator& a : Accelerators()) commands.insert(a.command);
    return commands;
}

class CommandStateTest : public ViewTest, public ::testing::WithParamInterface<size_t> {
protected:
    void Enter(State state) {
        switch (state) {
            case State::None: break;
            case State::Memory: Attach(7); break;
            case State::MemoryChanged:
                Attach(7);
                view->MarkDataChanged();
                break;
            case State::MemorySelected:
                Attach(7);
                list.selected = 3;
                break;
            case State::Scenario: Open(kBaseScenario); break;
            case State::ScenarioChanged:
                Open(kBaseScenario);
                view->MarkDataChanged();
                break;
            case State::ExpansionJapanese:
                // The language has to be switched before the file is opened, because a file is
                // read with the language set at that moment; the other way round the state would
                // not be the Japanese one.
                view->Execute(kCmdLanguageJapanese);
                Open(kExpansionScenario);
                break;
            case State::ExpansionWithGame:
                // Attaching comes first: the file then takes over as the source while the game
                // stays attached, the one state in which kCmdReturnToMemory is enabled.
                Attach(9);
                Open(kExpansionScenario);
                break;
        }
    }
};

}  // namespace

TEST_P(CommandStateTest, EnablementFollowsTheRules) {
    const size_t s = GetParam();
    Enter(kStates[s]);
    for (const Rule& rule : kRules) {
        EXPECT_EQ(view->IsCommandEnabled(rule.command), rule.enabled[s] == 'x') << "command " << rule.command;
    }
    for (uint32_t command : kWithoutHandler) {
        EXPECT_FALSE(view->IsCommandEnabled(command)) << "command " << command;
        EXPECT_FALSE(view->Execute(command)) << "command " << command;
    }
}

INSTANTIATE_TEST_SUITE_P(States, CommandStateTest, ::testing::Range<size_t>(0, std::size(kStates)));

TEST_F(ViewTest, EveryCommandOfTheMenusHasARow) {
    const std::set<uint32_t> commands = MenuAndKeyCommands();
    for (const Rule& rule : kRules) EXPECT_EQ(commands.count(rule.command), 1u) << "command " << rule.command;
    for (uint32_t command : commands) {
        // Handlers and kWithoutHandler have to agree both ways: a missing handler fails here, and
        // so does a command that has gained one but is still in the list.
        EXPECT_EQ(view->HasHandler(command), kWithoutHandler.count(command) == 0) << "command " << command;
    }
    EXPECT_FALSE(view->HasHandler(12345));
    EXPECT_FALSE(view->Execute(12345));
}

TEST_F(ViewTest, CheckMarksFollowTheSettings) {
    auto checked = [&] {
        std::string marks;
        for (uint32_t c : {kCmdLanguageChinese, kCmdLanguageJapanese, kCmdEditModeSet, kCmdEditModeAdd,
                           kCmdEditModeSubtract, kCmdIgnoreHeaderLength, kCmdTopMost, kCmdStatusBar, kCmdHistoryPanel,
                           kCmdMapWindow}) {
            marks += view->IsCommandChecked(c) ? 'x' : '.';
        }
        return marks;
    };
    EXPECT_EQ(checked(), "x.x....x..");

    view->Execute(kCmdLanguageJapanese);
    EXPECT_EQ(view->DefSaveCharSet(), 2u);
    view->Execute(kCmdEditModeSubtract);
    EXPECT_EQ(view->TextBoxEditMode(), 2u);
    view->Execute(kCmdIgnoreHeaderLength);
    // Mark and getter are opposites: with "ignore" ticked, the header length is not checked.
    EXPECT_FALSE(view->IsCheckHeaderLen());
    view->Execute(kCmdTopMost);
    view->Execute(kCmdStatusBar);
    view->Execute(kCmdHistoryPanel);
    view->Execute(kCmdMapWindow);
    EXPECT_EQ(checked(), ".x..xxx.xx");
    EXPECT_EQ(frame.topMostCalls, std::vector<bool>({true}));
    EXPECT_FALSE(frame.statusBarVisible);

    view->Execute(kCmdLanguageChinese);
    view->Execute(kCmdEditModeAdd);
    view->Execute(kCmdIgnoreHeaderLength);
    view->Execute(kCmdTopMost);
    view->Execute(kCmdStatusBar);
    view->Execute(kCmdHistoryPanel);
    view->Execute(kCmdMapWindow);
    // Language and edit mode are one choice out of several, so Add takes the mark from Subtract.
    // The other five are switches, and the second run puts them back to where they started.
    EXPECT_EQ(checked(), "x..x...x..");
    EXPECT_TRUE(view->IsCheckHeaderLen());
    EXPECT_FALSE(view->IsTopMost());
    EXPECT_EQ(frame.topMostCalls, std::vector<bool>({true, false}));
}

// No source is opened first, so both commands have to work in an empty view.
TEST_F(ViewTest, FrameCommands) {
    view->Execute(kCmdAbout);
    view->Execute(kCmdExit);
    EXPECT_EQ(frame.abouts, 1);
    EXPECT_EQ(frame.closes, 1);
}

}  // namespace apptest
