// Scripted stand-ins for everything the main view works through.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/view/CommandIds.h"
#include "app/view/GameEditorView.h"
#include "app/view/UserPrompts.h"
#include "app/view/ViewPorts.h"

namespace apptest {

using namespace tavrin::app;
using tavrin::UiText;

// Answers the questions from a script and records every message and dialog.
class ScriptedPrompts final : public UserPrompts {
public:
    std::deque<MessageAnswer> answers;  // for the Yes/No questions, in order
    std::vector<MessageId> shown;
    std::deque<std::optional<ChosenFile>> openChoices;
    std::deque<std::optional<ChosenFile>> saveChoices;
    std::vector<FileDialogSpec> openDialogs;
    std::vector<FileDialogSpec> saveDialogs;

    std::vector<std::vector<UiText>> details;  // per message shown with details
    std::vector<std::vector<MessageLine>> lines;  // per message shown with lines
    std::vector<std::vector<uint32_t>> numbers;  // per message shown with numbers
    std::deque<std::optional<uint32_t>> languageAnswers;  // for the file-language questions, in order
    std::vector<uint32_t> languageOffers;                 // the language each question offered first

    MessageAnswer ShowMessage(MessageId id) override;
    void ShowMessageWithDetails(MessageId id, std::span<const UiText> lines) override;
    MessageAnswer ShowMessageWithLines(MessageId id, std::span<const MessageLine> shownLines) override;
    void ShowMessageWithNumbers(MessageId id, std::span<const uint32_t> values) override;
    std::optional<uint32_t> AskFileLanguage(uint32_t offered) override;
    std::optional<ChosenFile> ChooseFileToOpen(const FileDialogSpec& form) override;
    std::optional<ChosenFile> ChooseFileToSave(const FileDialogSpec& form) override;
};

// A game that runs (or not) and records what the view asks of it.
class FakeGame final : public tavrin::GameLink {
public:
    bool running = true;        // a game can be found
    // Why a game that does not run could not be attached, and what helps.
    tavrin::AttachStatus failure = tavrin::AttachStatus::GameNotFound;
    tavrin::AccessRemedy remedy = tavrin::AccessRemedy::None;
    uint32_t version = 7;       // what detection answers
    bool open = false;
    bool exited = false;
    bool changedOutside = false;  // the game moved on since the last read
    int closeResult = 1;
    int closes = 0;
    int reads = 0;
    int writes = 0;
    // The change stamp's first byte at each read; it is zeroed before the game is read anew.
    std::vector<uint8_t> stampAtRead;
    std::function<void(tavrin::CGameDataMgr&)> onRead;  // lays out the game's data at a read

    bool IsOpen() const override { return open; }
    tavrin::AttachResult Attach(std::optional<uint32_t> processId) override;
    uint32_t DetectVersion() override { return open ? version : 10; }
    int Close() override;
    bool HasExited() override { return !open || exited; }
    bool ChangedOutside(const tavrin::CGameDataMgr&) override { return changedOutside; }
    bool FindsTables(const tavrin::CGameDataMgr&) override { return true; }
    // Reads, and the game has not moved on since.
    bool ReadTables(tavrin::CGameDataMgr& mgr) override;
    void WriteTables(tavrin::CGameDataMgr&) override { ++writes; }
};

class FakeFiles final : public tavrin::ScenarioFiles {
public:
    struct Call {
        std::filesystem::path file;
        uint32_t kind;  // saves only
        uint32_t language;
    };
    std::map<std::filesystem::path, int> loadResults;  // 6 for any other file
    tavrin::FileProblem loadProblem{tavrin::FileProblemKind::kMissing, {}};  // of a result 6
    tavrin::FileProblem saveProblem;  // none: saved
    struct Import {
        std::filesystem::path file;
        tavrin::ImportSelection selection;
        uint32_t sourceLanguage;
    };
    tavrin::ImportStatus importStatus = tavrin::ImportStatus::Imported;  // unless the language is unknown
    uint32_t fileLanguage = 1;  // what the imported file's texts tell: 0 nothing
    tavrin::ImportSummary importSummary;
    std::vector<Call> loads;
    std::vector<Call> saves;
    std::vector<Import> imports;
    std::function<void(tavrin::CGameDataMgr&, const std::filesystem::path&)> onLoad;  // lays out a file's data

    tavrin::ScenarioLoad LoadScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file,
                                      uint32_t language) override;
    tavrin::FileProblem SaveScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file, uint32_t kind,
                                     uint32_t language) override;
    tavrin::ImportResult ImportScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file,
                                        const tavrin::ImportSelection& selection, uint32_t sourceLanguage) override;
};

// Keeps the list's contract: showing a page sets the view's page. It leaves the status panes to
// the view, which refreshes them after every command.
class FakeList final : public TableListWindow {
public:
    CGameEditorView* view = nullptr;
    uint32_t rows = 10;      // rows of every page
    uint32_t selected = 0;   // the first rows are selected
    std::vector<uint32_t> records;  // their records when set, else each row's record is its position
    std::vector<uint32_t> shownRecords;  // the records of the rows shown, in list order
    std::vector<int32_t> folded = {3, 1, 2};  // the dragged order of the page shown
    std::optional<tavrin::ui::FindOutcome> findOutcome;  // Found when unset
    std::vector<uint32_t> refreshed;
    std::vector<tavrin::ui::FindRequest> finds;
    std::u16string findText;  // the text of the last find
    std::vector<tavrin::ui::FindDirection> findNexts;  // the directions of the find-next calls
    int filterFocuses = 0;
    int redraws = 0;
    std::vector<tavrin::journal::SavedCell> marked;  // the cells marked last
    bool onlyChangedRows = false;  // as the last marks asked
    std::vector<uint32_t> pagesShown;
    std::vector<uint32_t> foldedPages;
    int clears = 0;
    int copies = 0;

    void ShowPage(uint32_t page) override;
    void ClearList() override;
    void FoldColumnOrder() override;
    uint32_t SelectedRowCount() const override { return selected; }
    // Selects the first rows, showing these records.
    void Select(std::vector<uint32_t> recordIndices);
    std::vector<uint32_t> SelectedPositions() const override;
    std::vector<uint32_t> SelectedRecords() const override;
    std::vector<uint32_t> ShownRecords() const override { return shownRecords; }
    void RefreshRow(uint32_t position) override { refreshed.push_back(position); }
    void RedrawAll() override { ++redraws; }
    void MarkChanges(std::span<const tavrin::journal::SavedCell> cells, bool changedRowsOnly) override {
        marked.assign(cells.begin(), cells.end());
        onlyChangedRows = changedRowsOnly;
    }
    std::vector<int32_t> FoldedColumnOrder() const override { return folded; }
    tavrin::ui::FindOutcome Find(const tavrin::ui::FindRequest& request) override;
    tavrin::ui::FindOutcome FindNext(const tavrin::ui::FindRequest& request, tavrin::ui::FindDirection direction) override;
    void FocusFilter() override { ++filterFocuses; }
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
    bool historyVisible = false;
    bool mapVisible = false;
    int abouts = 0;
    int closes = 0;
    int stateChanges = 0;
    std::vector<std::pair<UiText, std::u16string>> notices;

    void SetStatusText(StatusPane pane, const StatusText& text) override { panes[pane] = text; }
    void ShowNotice(const UiText& text, const std::u16string& argument) override { notices.emplace_back(text, argument); }
    void ViewStateChanged() override { ++stateChanges; }
    void SetTopMost(bool topMost) override { topMostCalls.push_back(topMost); }
    bool IsStatusBarVisible() const override { return statusBarVisible; }
    void SetStatusBarVisible(bool visible) override { statusBarVisible = visible; }
    bool IsHistoryVisible() const override { return historyVisible; }
    void SetHistoryVisible(bool visible) override { historyVisible = visible; }
    bool IsMapVisible() const override { return mapVisible; }
    void SetMapVisible(bool visible) override { mapVisible = visible; }
    void ShowAbout() override { ++abouts; }
    void Close() override { ++closes; }
};

// Answers the dialogs from a script and records how they were run.
class FakeDialogs final : public EditorDialogs {
public:
    std::deque<tavrin::EditDialogOutcome> editAnswers;  // cancelled when empty
    std::function<void()> onEdit;  // what an edit that is answered does to the data
    std::optional<tavrin::SearchState> findAnswer;
    std::optional<std::vector<int32_t>> columnAnswer;
    std::vector<tavrin::EditDialogRequest> edits;
    std::vector<uint32_t> findPages;
    std::vector<std::vector<int32_t>> columnOrders;
    std::vector<std::filesystem::path> parameterFiles;
    std::vector<std::pair<UiText, std::filesystem::path>> textFiles;
    tavrin::CGameDataMgr* setUpWith = nullptr;

    void SetUp(tavrin::CGameDataMgr& mgr) override { setUpWith = &mgr; }
    tavrin::EditDialogOutcome RunEditDialog(const tavrin::EditDialogRequest& request) override;
    std::optional<tavrin::SearchState> RunFindDialog(uint32_t page, std::span<const int32_t>) override;
    std::optional<std::vector<int32_t>> ChooseShownColumns(uint32_t, std::span<const int32_t> order) override;
    void RunParameterEditor(const std::filesystem::path& file) override { parameterFiles.push_back(file); }
    void ShowTextFile(const UiText& caption, const std::filesystem::path& file) override {
        textFiles.emplace_back(caption, file);
    }
};

// Answers the change-set windows from a script and records what they were shown.
class FakeChangeWindows final : public ChangeSetWindows {
public:
    std::optional<CompareSource> compareAnswer;
    std::vector<CompareOffer> offers;
    std::deque<ReviewOutcome> reviewAnswers;  // closed when empty
    // What each review showed, copied.
    struct Shown {
        UiText caption;
        StatusText fromName;
        StatusText toName;
        std::vector<ChangeRow> rows;
        bool canApply;
        bool showsCurrent;
        ChangeFilter filter;
        std::vector<size_t> selected;
    };
    std::vector<Shown> reviews;
    std::optional<ExportScope> exportAnswer;
    std::vector<std::pair<size_t, size_t>> progress;  // done and total, as told
    int progressBegun = 0;
    int progressEnded = 0;

    std::optional<CompareSource> ChooseCompareSources(const CompareOffer& offer) override {
        offers.push_back(offer);
        return compareAnswer;
    }
    ReviewOutcome ReviewChanges(const ChangeReview& review) override;
    std::optional<ExportScope> ChooseExportScope() override { return exportAnswer; }
    void BeginProgress(const UiText&) override { ++progressBegun; }
    void Progress(size_t done, size_t total) override { progress.emplace_back(done, total); }
    void EndProgress() override { ++progressEnded; }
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
    FakeDialogs dialogs;
    FakeChangeWindows changes;
    std::unique_ptr<CGameEditorView> view;
};

class ViewTest : public ::testing::Test, public ViewRig {};

}  // namespace apptest
