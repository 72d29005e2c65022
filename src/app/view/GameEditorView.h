// The main view's state, its command table and the flows that move data in and out of the
// editor. It needs no window: it works through the ports of ViewPorts.h and asks the user
// through UserPrompts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "app/view/ChangeSetPorts.h"
#include "app/view/UserPrompts.h"
#include "app/view/ViewPorts.h"
#include "database/Pages.h"
#include "datasource/FileSource.h"
#include "datasource/GameSource.h"
#include "editorfiles/EditorSettings.h"
#include "changeset/ChangeSet.h"
#include "journal/EditJournal.h"
#include "ui/logic/GameEditorViewBase.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::app {

// Where the data in the editor came from.
using tavrin::SourceKind;
using tavrin::kSourceMemory;
using tavrin::kSourceScenario;
using tavrin::kSourceExpansionScenario;
using tavrin::kSourceNone;

struct ViewPorts {
    UserPrompts& prompts;
    GameLink& game;
    ScenarioFiles& files;
    TableListWindow& list;
    FrameWindow& frame;
    EditorDialogs& dialogs;
    ChangeSetWindows& changes;
};

class CGameEditorView final : public ui::CGameEditorViewBase {
public:
    explicit CGameEditorView(const ViewPorts& ports);
    ~CGameEditorView() override;
    CGameEditorView(const CGameEditorView&) = delete;
    CGameEditorView& operator=(const CGameEditorView&) = delete;

    // The window was created: reads the settings file and the saved column order beside it.
    void OnCreate(const std::filesystem::path& settingsFile);
    // The first update: places the window above others when the settings ask for it and sets
    // the dialogs up.
    void OnInitialUpdate();
    // The window is being destroyed: writes the settings back; false when the file could not be written.
    bool OnDestroy();
    // The user is leaving (the exit command, the window closed): with unsaved changes, asks
    // whether to save them first. False when the user cancels or the save failed.
    bool CanClose();
    // Notices a game that ended while attached (called now and then while the editor is idle).
    void CheckGame();

    // The command table: a command is enabled when it has a handler and its rule holds.
    bool IsCommandEnabled(uint32_t command) const;
    bool IsCommandChecked(uint32_t command) const;
    bool HasHandler(uint32_t command) const;
    // Runs an enabled command; false when it is unknown or disabled.
    bool Execute(uint32_t command);

    // Opens a scenario file as the open command does with the file chosen in its dialog.
    void OpenScenario(const std::filesystem::path& file);
    void ShowPage(uint32_t page, bool fold);
    // The game-exited test before a memory operation; shows its message when the game is gone.
    bool GameHasExited();
    // The data were edited in the editor.
    void MarkDataChanged();
    // What the title names: the file's name in file mode, the game's version in memory mode.
    StatusText DocumentName() const;

    // What the list asks of its view.
    void UpdateStatusPane(int pane) override;
    bool ContextMenuFor(uint32_t& menuId) const override;
    uint32_t ReservedItemCount() const override { return 2250; }
    bool IsPageShown() const override { return CurrentPage() < kTableCount; }
    bool IsMemoryMode() const override { return sourceKind_ == kSourceMemory; }
    bool IsFileMode() const override { return sourceKind_ != kSourceMemory && sourceKind_ != kSourceNone; }
    bool HasData() const override { return sourceKind_ != kSourceNone; }
    void EditSelection() override;

    bool IsScenarioFile() const { return sourceKind_ == kSourceScenario || sourceKind_ == kSourceExpansionScenario; }
    bool IsExpansion() const { return versionIndex_ >= 5 && versionIndex_ != 10; }

    uint32_t SourceKind() const { return sourceKind_; }
    uint32_t VersionIndex() const { return versionIndex_; }
    bool DataChanged() const { return dataChanged_; }
    const std::filesystem::path& CurrentFilePath() const;
    uint32_t OpenFilterIndex() const { return openFilterIndex_; }
    uint32_t DefSaveCharSet() const { return defSaveCharSet_; }
    uint32_t TextBoxEditMode() const { return textBoxEditMode_; }
    bool IsTopMost() const { return isTopMost_; }
    const std::u16string& GamePath() const { return gamePath_; }

    CGameDataMgr& DataMgr() { return *mgr_; }
    // The edits since the data were loaded, and the point they stand at.
    const journal::EditJournal& Journal() const { return *journal_; }
    // Undoes or redoes edits until position entries of the journal are in effect.
    void GoToJournalPoint(size_t position);
    CurrentColumnLists& ColumnLists() { return columns_; }
    // Shows or hides one field's column of the page shown, as the column dialog would; the last
    // column stays.
    void SetColumnShown(int32_t field, bool shown);

private:
    using Handler = void (CGameEditorView::*)(uint32_t command);

    // Shows the view's state once, when the outermost entry into the view returns (ShowState).
    class StateNotice {
    public:
        explicit StateNotice(CGameEditorView& view) : view_(view) { ++view_.noticeDepth_; }
        ~StateNotice() {
            if (--view_.noticeDepth_ == 0) view_.ShowState();
        }
        StateNotice(const StateNotice&) = delete;
        StateNotice& operator=(const StateNotice&) = delete;

    private:
        CGameEditorView& view_;
    };

    enum class EnableRule : uint8_t {
        Always,
        HasData,
        UnsavedChanges,       // data that were changed
        FileMode,
        FileModeGameOpen,     // file mode while the game stays attached
        ScenarioFile,
        Expansion,
        PageShown,
        PageShownUnchanged,   // a page without unsaved changes
        RowsSelected,
        DataRowsSelected,     // rows of data that can still be edited
        CanUndo,              // data with a journal entry in effect
        CanRedo,              // data with an undone journal entry
    };
    enum class CheckRule : uint8_t {
        None,
        LanguageChinese,
        LanguageJapanese,
        EditModeSet,
        EditModeAdd,
        EditModeSubtract,
        IgnoreHeaderLength,
        TopMost,
        StatusBar,
        HistoryPanel,
        MapWindow,
        ChangedRowsOnly,
    };
    struct CommandRow {
        uint32_t command;
        EnableRule enable;
        CheckRule check;
        Handler handler;  // null: no handler yet, the command stays greyed
    };

    static std::span<const CommandRow> CommandTable();
    static const CommandRow* FindCommand(uint32_t command);
    bool RuleHolds(EnableRule rule) const;
    bool CheckHolds(CheckRule rule) const;

    // The handlers.
    void OnAttach(uint32_t);
    void OnDetach(uint32_t);
    void OnReattach(uint32_t);
    void OnOpen(uint32_t);
    void OnReturnToMemory(uint32_t);
    void OnSave(uint32_t);
    void OnSaveAs(uint32_t);
    void OnShowPage(uint32_t command);
    void OnCopyList(uint32_t);
    void OnRefresh(uint32_t);
    void OnReload(uint32_t);
    void OnSelectAll(uint32_t);
    void OnInvertSelection(uint32_t);
    void OnClearSelection(uint32_t);
    void OnDefaultLanguage(uint32_t command);
    void OnEditMode(uint32_t command);
    void OnIgnoreHeaderLength(uint32_t);
    void OnTopMost(uint32_t);
    void OnStatusBar(uint32_t);
    void OnAbout(uint32_t);
    void OnExit(uint32_t);
    void OnEditDialog(uint32_t command);
    void OnMaximiseAbilities(uint32_t);
    void OnAffiliation(uint32_t);
    void OnImportScenario(uint32_t);
    void OnAddCorps(uint32_t);
    void OnDeleteCorps(uint32_t);
    void OnAddBuilding(uint32_t);
    void OnDeleteBuilding(uint32_t);
    void OnFind(uint32_t);
    void OnChooseColumns(uint32_t);
    void OnSaveColumnOrder(uint32_t);
    void OnRestoreColumns(uint32_t);
    void OnGameParameters(uint32_t);
    void OnHelpText(uint32_t command);
    void OnUndo(uint32_t);
    void OnRedo(uint32_t);
    void OnHistoryPanel(uint32_t);
    void OnMapWindow(uint32_t);
    void OnChangedRowsOnly(uint32_t);
    void OnFindNext(uint32_t command);
    void OnFocusFilter(uint32_t);
    void OnCompare(uint32_t);
    void OnApplyPatch(uint32_t);
    void OnPatchFromJournal(uint32_t);
    void OnExportPage(uint32_t);
    void OnImportTable(uint32_t);

    // Ends a user action on a page: what it changed is one journal entry and the modified mark
    // follows the journal.
    void RecordEdit(journal::EditKind kind, uint32_t page);
    // The journal moved: the list shows the data as they are now.
    void ShowJournalPoint();
    // The list marks the cells of the page shown that differ from the last save.
    void MarkChangesSinceSave();
    // The game went away or moved on before the changes made to it were saved: they are kept.
    void KeepUnsavedGameEdits();
    // Attached again to a game of the version the kept changes were made for: offers to apply
    // them through the fields' rules, as one entry, and lists those refused.
    void OfferKeptGameEdits();

    // The steps of the change-set commands.
    std::optional<std::filesystem::path> ChooseScenarioToCompare();
    // A scenario file read into data of its own; none, after saying why, when it cannot be read.
    std::unique_ptr<CGameDataMgr> LoadToCompare(const std::filesystem::path& file);
    // The game's tables read into data of their own, attaching for the read when no game is attached.
    std::unique_ptr<CGameDataMgr> ReadGameToCompare(uint32_t& version);
    changeset::ChangeSet CompareWithProgress(CGameDataMgr& from, CGameDataMgr& to);
    // Shows the rows of the changes until the user applies or saves the selected ones, or closes.
    void ReviewChangeSet(ChangeReview review, const changeset::ChangeSet& changes, std::vector<ChangeRow> rows);
    // Applies the changes as one entry; when some are refused, lists them and asks whether to
    // apply the others.
    void ApplyChangeSet(const changeset::ChangeSet& changes);
    // Writes the changes into a patch file the user chooses.
    void SaveChangeSet(const changeset::ChangeSet& changes);

    // The steps the flows share.
    bool ContinueDespiteUnsavedChanges();
    // Save, discard or cancel before leaving the data; true when the user may go on.
    bool SaveOrDiscardBeforeLeaving();
    // The save flow; true when the data are saved.
    bool SaveChanges();
    // Says why a save into the file given (none: the game) failed, or that it is done; true when saved.
    bool SaveFinished(const SourceResult& saved, const std::filesystem::path& file);
    // The test before working on the data: when their source has gone (the game ended), says so,
    // leaves it and answers true.
    bool SourceHasGone();
    // The game ended while attached: says so, closes it and leaves memory mode, keeping the list.
    void LeaveEndedGame();
    void ShowFileProblem(MessageId id, const std::filesystem::path& file, const FileProblem& problem);
    void Attach();
    void Detach(bool withMessages);
    // Reads the game's tables and shows them.
    void SwitchToGame();
    // Shows the data just loaded from a source.
    void SwitchToNewData(DataSource& source);
    // No source is shown any more.
    void ForgetSource();
    // After every change: all status panes follow the view's state, then the frame's commands,
    // title and modified mark.
    void ShowState();
    void ShowAttachFailure(const AttachResult& result);
    void OpenEditDialog(uint32_t mode);
    // Runs the multi-item edit dialog as the picker of a page: its values after OK, nothing after Cancel.
    std::optional<PickerResults> RunPicker(uint32_t page, uint32_t textBoxEditMode);
    // Deletes the selected records one by one with the operation given; false when none is selected.
    bool DeleteSelected(void (CGameDataMgr::*remove)(uint32_t));
    EditorSettings CurrentSettings() const;
    // The game language that scenario files are read and written with.
    uint32_t FileGameLanguage() const;

    UserPrompts& prompts_;
    ScenarioFiles& files_;
    TableListWindow& list_;
    FrameWindow& frame_;
    EditorDialogs& dialogs_;
    ChangeSetWindows& changeWindows_;

    GameSource game_;
    std::unique_ptr<FileSource> file_;  // the file shown
    DataSource* source_ = nullptr;      // where the data shown came from
    std::unique_ptr<CGameDataMgr> mgr_;
    std::unique_ptr<journal::EditJournal> journal_;
    CurrentColumnLists columns_;
    std::filesystem::path settingsFile_;
    std::filesystem::path columnOrderFile_;
    std::u16string gamePath_;
    uint32_t defSaveCharSet_ = 1;
    uint32_t openFilterIndex_ = 1;
    bool dataChanged_ = false;
    bool isTopMost_ = false;
    bool changedRowsOnly_ = false;
    // The settings of the last find that ran, and the page it ran on (find next repeats it there).
    SearchState lastFind_;
    uint32_t lastFindPage_ = kNoPage;
    // The field sets kept from a game that went away, and the version they were made for.
    journal::FieldChanges keptGameEdits_;
    uint32_t keptGameVersion_ = kNoVersion;
    uint32_t textBoxEditMode_ = kEditModeSet;
    uint32_t versionIndex_ = 10;
    uint32_t sourceKind_ = kSourceNone;
    int noticeDepth_ = 0;
};

}  // namespace tavrin::app
