// Scripted stand-ins for everything the main view works through.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/CommandIds.h"
#include "app/GameEditorView.h"
#include "app/UserPrompts.h"
#include "app/ViewPorts.h"

namespace apptest {

using namespace tavrin::app;

// Answers the questions from a script and records every message and dialog.
class ScriptedPrompts final : public UserPrompts {
public:
    std::deque<MessageAnswer> answers;  // for the Yes/No questions, in order
    std::vector<MessageId> shown;
    std::deque<std::optional<ChosenFile>> openChoices;
    std::deque<std::optional<ChosenFile>> saveChoices;
    std::vector<FileDialogSpec> openDialogs;
    std::vector<FileDialogSpec> saveDialogs;

    MessageAnswer ShowMessage(MessageId id) override;
    std::optional<ChosenFile> ChooseFileToOpen(const FileDialogSpec& spec) override;
    std::optional<ChosenFile> ChooseFileToSave(const FileDialogSpec& spec) override;
};

// A game that runs (or not) and records what the view asks of it.
class FakeGame final : public GameConnection {
public:
    bool running = true;        // a game can be found
    uint32_t version = 7;       // what detection answers
    bool open = false;
    bool exited = false;
    bool changedOutside = false;
    int closeResult = 1;
    int closes = 0;
    int reads = 0;
    int writes = 0;
    // The change stamp's first byte at each read; the view zeroes it before the first read of a game.
    std::vector<uint8_t> stampAtRead;

    bool IsOpen() const override { return open; }
    bool AttachToGame() override;
    uint32_t DetectGameVersion() override { return open ? version : 10; }
    int Close() override;
    bool GameHasExited() override { return !open || exited; }
    bool GameChangedOutside(tavrin::CGameDataMgr&) override { return changedOutside; }
    void ReadAllTablesFromGame(tavrin::CGameDataMgr& mgr) override;
    void WriteAllTablesToGame(tavrin::CGameDataMgr&) override { ++writes; }
};

class FakeFiles final : public ScenarioFiles {
public:
    struct Call {
        std::filesystem::path file;
        uint32_t kind;  // saves only
        uint32_t language;
    };
    std::map<std::filesystem::path, int> loadResults;  // 6 for any other file
    int saveResult = 1;
    std::vector<Call> loads;
    std::vector<Call> saves;

    int LoadScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file, uint32_t language) override;
    int SaveScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file, uint32_t kind,
                     uint32_t language) override;
};

// Keeps the list's contract: showing a page sets the view's page and refreshes pane 1, and so
// does every selection command.
class FakeList final : public TableListWindow {
public:
    CGameEditorView* view = nullptr;
    uint32_t rows = 10;      // rows of every page
    uint32_t selected = 0;
    std::vector<uint32_t> pagesShown;
    std::vector<uint32_t> foldedPages;
    int clears = 0;
    int copies = 0;

    void ShowPage(uint32_t page) override;
    void ClearList() override;
    void FoldColumnOrder() override;
    uint32_t SelectedRowCount() const override { return selected; }
    void SelectAll() override;
    void InvertSelection() override;
    void ClearSelection() override;
    void CopySelectionToClipboard() override { ++copies; }
};

class FakeFrame final : public FrameWindow {
public:
    std::map<StatusPane, StatusText> panes;
    std::vector<bool> topMostCalls;
    bool statusBarVisible = true;
    int abouts = 0;
    int closes = 0;

    void SetStatusText(StatusPane pane, const StatusText& text) override { panes[pane] = text; }
    void SetTopMost(bool topMost) override { topMostCalls.push_back(topMost); }
    bool IsStatusBarVisible() const override { return statusBarVisible; }
    void SetStatusBarVisible(bool visible) override { statusBarVisible = visible; }
    void ShowAbout() override { ++abouts; }
    void Close() override { ++closes; }
};

// A view over the fakes, with a few ways into its states.
struct ViewRig {
    ViewRig();

    // Attaches to the fake game (running, with the version given).
    void Attach(uint32_t version = 7);
    // Opens a file the fake reader answers with this result.
    void Open(int result, const std::filesystem::path& file = "sceda01.tvd");

    ScriptedPrompts prompts;
    FakeGame game;
    FakeFiles files;
    FakeList list;
    FakeFrame frame;
    std::unique_ptr<CGameEditorView> view;
};

class ViewTest : public ::testing::Test, public ViewRig {};

}  // namespace apptest
