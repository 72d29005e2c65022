/*
 * Runs the editor's commands against one set of tables, mgr_, filled from the running game or from
 * a scenario file. A command id is looked up in a table, its enable rule is tested, and its
 * handler is called. source_ points at the origin of the data, either game_ or the object owned by
 * file_, and is null when there is none. New data is loaded into mgr_ first; SwitchToNewData then
 * resets the unsaved flag, the journal and the page. Save results end in SaveFinished, and an
 * ended game in LeaveEndedGame.
 */
#include "app/view/GameEditorView.h"

#include <vector>

#include "app/view/CommandIds.h"
#include "app/view/DialogTexts.h"
#include "app/view/FileProblemTexts.h"
#include "app/view/MenuTables.h"
#include "database/GameDataMgr.h"
#include "database/Versions.h"
#include "editorfiles/ColumnOrderFile.h"

namespace tavrin::app {

// journal_ is built on *mgr_, and members are initialised in the order of their declaration, so
// the class must declare mgr_ before journal_.
CGameEditorView::CGameEditorView(const ViewPorts& ports)
    : prompts_(ports.prompts),
      files_(ports.files),
      list_(ports.list),
      frame_(ports.frame),
      dialogs_(ports.dialogs),
      changeWindows_(ports.changes),
      game_(ports.game),
      mgr_(std::make_unique<CGameDataMgr>()),
      journal_(std::make_unique<journal::EditJournal>(*mgr_)) {}

// Defined here, where CGameDataMgr is a complete type, because destroying it through a unique_ptr
// requires that.
CGameEditorView::~CGameEditorView() = default;

// Reads the settings over the current values, then loads the column order file that lies beside
// the settings file. OnDestroy saves nothing unless this has set settingsFile_.
void CGameEditorView::OnCreate(const std::filesystem::path& settingsFile) {
    settingsFile_ = settingsFile;
    EditorSettings settings = CurrentSettings();
    ReadEditorSettings(LoadProfile(settingsFile_), settings);
    gamePath_ = std::move(settings.gamePath);
    defSaveCharSet_ = settings.defSaveCharSet;
    SetCheckHeaderLen(settings.isCheckHeaderLen);
    isTopMost_ = settings.isTopMost;
    textBoxEditMode_ = settings.textBoxEditMode;
    columnOrderFile_ = settingsFile_.parent_path() / kSavedColumnOrderFile;
    LoadColumnOrder(columnOrderFile_, columns_);
}

// Applies the top-most setting that OnCreate read, so it has to run after it.
void CGameEditorView::OnInitialUpdate() {
    if (isTopMost_) frame_.SetTopMost(true);
    dialogs_.SetUp(*mgr_);
}

bool CGameEditorView::OnDestroy() {
    if (settingsFile_.empty()) return false;
    // The settings are written into the profile as loaded from disk, not into an empty document.
    ProfileDocument doc = LoadProfile(settingsFile_);
    WriteEditorSettings(doc, CurrentSettings());
    return SaveProfile(settingsFile_, doc);
}

// The values are given by position and must follow the field order of EditorSettings.
EditorSettings CGameEditorView::CurrentSettings() const {
    return {gamePath_, defSaveCharSet_, IsCheckHeaderLen(), isTopMost_, textBoxEditMode_};
}

// Gives the first row for the command, or null for an unknown one.
const CGameEditorView::CommandRow* CGameEditorView::FindCommand(uint32_t command) {
    for (const CommandRow& row : CommandTable()) {
        if (row.command == command) return &row;
    }
    return nullptr;
}

bool CGameEditorView::HasHandler(uint32_t command) const {
    const CommandRow* row = FindCommand(command);
    return row != nullptr && row->handler != nullptr;
}

bool CGameEditorView::IsCommandEnabled(uint32_t command) const {
    const CommandRow* row = FindCommand(command);
    return row != nullptr && row->handler != nullptr && RuleHolds(row->enable);
}

bool CGameEditorView::IsCommandChecked(uint32_t command) const {
    const CommandRow* row = FindCommand(command);
    return row != nullptr && CheckHolds(row->check);
}

bool CGameEditorView::Execute(uint32_t command) {
    const StateNotice notice(*this);
    // This test also guards the call below: it fails for an unknown command and for a row without
    // a handler, so neither pointer can be null there.
    if (!IsCommandEnabled(command)) return false;
    (this->*FindCommand(command)->handler)(command);
    return true;
}

void CGameEditorView::MarkDataChanged() {
    const StateNotice notice(*this);
    dataChanged_ = true;
}

StatusText CGameEditorView::DocumentName() const {
    if (source_ == nullptr) return {};
    const SourceDescription shown = source_->Describe();
    // A source without a file goes by its version name. For a file only the last part of the path
    // is shown, so data/sceda01.tvd gives sceda01.tvd.
    return shown.file.empty() ? VersionNameText(shown.version) : LiteralText(shown.file.filename().u16string());
}

const std::filesystem::path& CGameEditorView::CurrentFilePath() const {
    // Gives the returned reference something lasting to refer to when no file is open, so callers
    // can test it with empty().
    static const std::filesystem::path kNoFile;
    return file_ != nullptr ? file_->File() : kNoFile;
}

bool CGameEditorView::CanClose() {
    const StateNotice notice(*this);
    return SaveOrDiscardBeforeLeaving();
}

void CGameEditorView::CheckGame() {
    if (game_.IsOpen()) GameHasExited();
}

// Tests the view's present state on each call. A value outside the cases ends in false and leaves
// the command disabled.
bool CGameEditorView::RuleHolds(EnableRule rule) const {
    switch (rule) {
        case EnableRule::Always: return true;
        case EnableRule::HasData: return HasData();
        case EnableRule::UnsavedChanges: return HasData() && dataChanged_;
        case EnableRule::FileMode: return IsFileMode();
        case EnableRule::FileModeGameOpen: return IsFileMode() && game_.IsOpen();
        case EnableRule::ScenarioFile: return IsScenarioFile();
        case EnableRule::Expansion: return IsExpansion();
        case EnableRule::PageShown: return IsPageShown();
        case EnableRule::PageShownUnchanged: return IsPageShown() && !dataChanged_;
        case EnableRule::RowsSelected: return list_.SelectedRowCount() > 0;
        // Asks for data as well as rows, because the list keeps its rows after the game has ended,
        // when they can no longer be edited.
        case EnableRule::DataRowsSelected: return HasData() && list_.SelectedRowCount() > 0;
        case EnableRule::CanUndo: return HasData() && journal_->CanUndo();
        case EnableRule::CanRedo: return HasData() && journal_->CanRedo();
    }
    return false;
}

bool CGameEditorView::CheckHolds(CheckRule rule) const {
    switch (rule) {
        case CheckRule::None: return false;
        case CheckRule::LanguageChinese: return defSaveCharSet_ == kLanguageChinese;
        case CheckRule::LanguageJapanese: return defSaveCharSet_ == kLanguageJapanese;
        case CheckRule::EditModeSet: return textBoxEditMode_ == kEditModeSet;
        case CheckRule::EditModeAdd: return textBoxEditMode_ == kEditModeAdd;
        case CheckRule::EditModeSubtract: return textBoxEditMode_ == kEditModeSubtract;
        // Inverted: the item is checked while the header length check is off.
        case CheckRule::IgnoreHeaderLength: return !IsCheckHeaderLen();
        case CheckRule::TopMost: return isTopMost_;
        case CheckRule::StatusBar: return frame_.IsStatusBarVisible();
        case CheckRule::HistoryPanel: return frame_.IsHistoryVisible();
        case CheckRule::MapWindow: return frame_.IsMapVisible();
        case CheckRule::ChangedRowsOnly: return changedRowsOnly_;
    }
    return false;
}

// ---- Flows ----

bool CGameEditorView::ContinueDespiteUnsavedChanges() {
    // Answering Yes does not save. The user is pointed to the save command and the calling
    // operation stops; with another answer it goes on despite the changes.
    if (dataChanged_ && prompts_.ShowMessage(MessageId::AskSaveFirst) == MessageAnswer::Yes) {
        prompts_.ShowMessage(MessageId::UseSaveCommand);
        return false;
    }
    return true;
}

// Unlike ContinueDespiteUnsavedChanges, this one saves by itself. True lets the caller go on:
// nothing was unsaved, the save succeeded, or the changes were discarded. A failed save or another
// answer, such as cancelling, gives false.
bool CGameEditorView::SaveOrDiscardBeforeLeaving() {
    if (!dataChanged_) return true;
    switch (prompts_.ShowMessage(MessageId::SaveBeforeLeaving)) {
        case MessageAnswer::Save: return SaveChanges();
        case MessageAnswer::Discard: return true;
        default: return false;
    }
}

void CGameEditorView::ShowFileProblem(MessageId id, const std::filesystem::path& file, const FileProblem& problem) {
    const std::vector<MessageLine> lines = FileProblemLines(file, problem);
    prompts_.ShowMessageWithLines(id, lines);
}

// The checks all come before SwitchToGame, so an attach that fails leaves the loaded data and its
// source in place.
void CGameEditorView::Attach() {
    if (!ContinueDespiteUnsavedChanges()) return;
    if (game_.IsOpen()) {
        prompts_.ShowMessage(MessageId::AlreadyAttached);
        return;
    }
    if (const AttachResult attached = game_.Attach(std::nullopt); !attached) {
        ShowAttachFailure(attached);
        return;
    }
    // Values from kNoVersion upwards mean an unknown version. The game is closed again, or it
    // would stay attached with nothing loaded from it.
    if (game_.DetectVersion() >= kNoVersion) {
        prompts_.ShowMessage(MessageId::UnknownGameVersion);
        game_.Close();
        return;
    }
    SwitchToGame();
}

// Both outcomes use the same message; a denied access adds the reason, and a remedy if there is a
// text for it.
void CGameEditorView::ShowAttachFailure(const AttachResult& result) {
    if (result.status != AttachStatus::AccessDenied) {
        prompts_.ShowMessage(MessageId::GameNotFound);
        return;
    }
    std::vector<UiText> details = {kAccessDeniedReason};
    if (const UiText remedy = AccessRemedyText(result.remedy); !remedy.IsEmpty()) details.push_back(remedy);
    prompts_.ShowMessageWithDetails(MessageId::GameNotFound, details);
}

void CGameEditorView::Detach(bool withMessages) {
    if (!ContinueDespiteUnsavedChanges()) return;
    if (!game_.IsOpen()) {
        if (withMessages) prompts_.ShowMessage(MessageId::NotAttached);
        return;
    }
    // A negative result is at most reported: the cleanup below runs even when closing failed.
    if (game_.Close() < 0 && withMessages) prompts_.ShowMessage(MessageId::DetachFailed);
    // Folded first, while the page is still set and the list still has its columns.
    list_.FoldColumnOrder();
    dataChanged_ = false;
    journal_->Clear();
    ForgetSource();
    SetCurrentPage(kNoPage);
    list_.ClearList();
}

// The tables are loaded before SwitchToNewData shows a page from them. Kept edits are offered
// last, once the new data is in place.
void CGameEditorView::SwitchToGame() {
    file_.reset();
    game_.Load(*mgr_);
    SwitchToNewData(game_);
    OfferKeptGameEdits();
}

// Common end of opening a file and of switching to the game. The source must already have been
// loaded into mgr_; the journal is cleared because its entries belong to the replaced tables.
void CGameEditorView::SwitchToNewData(DataSource& source) {
    list_.FoldColumnOrder();
    const SourceDescription shown = source.Describe();
    source_ = &source;
    dataChanged_ = false;
    journal_->Clear();
    sourceKind_ = shown.kind;
    SetCurrentPage(kNoPage);
    versionIndex_ = shown.version;
    list_.ClearList();
    ShowPage(kGlobalInfo, true);
}

// Drops the link to the data's origin but leaves mgr_ as it is, so the list can go on showing the
// last data.
void CGameEditorView::ForgetSource() {
    source_ = nullptr;
    file_.reset();
    sourceKind_ = kSourceNone;
    versionIndex_ = kNoVersion;
}

void CGameEditorView::OpenScenario(const std::filesystem::path& file) {
    const StateNotice notice(*this);
    // Held in a local pointer until loading succeeds, so a file that cannot be opened leaves file_
    // and source_ as they were.
    auto opened = std::make_unique<FileSource>(files_, file, FileGameLanguage());
    const SourceResult load = opened->Load(*mgr_);
    if (load.status == SourceStatus::SaveFile) {
        ShowFileProblem(MessageId::SaveFileNotSupported, file, load.problem);
        return;
    }
    if (!load.IsDone()) {
        ShowFileProblem(MessageId::CannotOpenFile, file, load.problem);
        return;
    }
    // file_ takes ownership first, because source_ is only a plain pointer to the object it holds.
    file_ = std::move(opened);
    SwitchToNewData(*file_);
}

// Shows a table's page and marks its changes. Page numbers from kTableCount upwards are ignored,
// which covers a missing page. The column commands pass fold as false, so the order they have just
// stored is not replaced by the list's old one.
void CGameEditorView::ShowPage(uint32_t page, bool fold) {
    const StateNotice notice(*this);
    if (page >= kTableCount) return;
    if (SourceHasGone()) return;
    if (fold) list_.FoldColumnOrder();
    // Data that was changed outside the editor is loaded again before it is shown, unless the page
    // has no columns to show. The journal is cleared with it, as its entries describe the earlier
    // tables.
    if (source_ != nullptr && columns_.ShownCount(page) != 0 && source_->ChangedOutside(*mgr_)) {
        source_->Load(*mgr_);
        journal_->Clear();
    }
    list_.ShowPage(page);
    MarkChangesSinceSave();
}

bool CGameEditorView::SourceHasGone() {
    if (source_ == nullptr || !source_->HasGone()) return false;
    // Only the game goes away.
    const StateNotice notice(*this);
    // Clears source_ as well, so the next call returns false and the user is told only once.
    LeaveEndedGame();
    return true;
}

bool CGameEditorView::GameHasExited() {
    if (!game_.HasGone()) return false;
    // For a game that is already closed the caller still gets true, but the message is not
    // repeated.
    if (game_.IsOpen()) {
        const StateNotice notice(*this);
        LeaveEndedGame();
    }
    return true;
}

void CGameEditorView::LeaveEndedGame() {
    prompts_.ShowMessage(MessageId::GameExited);
    game_.Close();
    // With a scenario file loaded, only the connection to the game ends; the file and its unsaved
    // changes stay.
    if (!IsMemoryMode()) return;
    // Has to come before the flag and the source are cleared below, while the view still knows of
    // the edits.
    KeepUnsavedGameEdits();
    // The list keeps the last data, read-only: nothing is loaded that could be saved or edited.
    dataChanged_ = false;
    ForgetSource();
}

void CGameEditorView::UpdateStatusPane(int n) {
    switch (n) {
        case 0: {
            // No selection gives an empty pane, not a count of 0.
            const uint32_t selected = IsPageShown() ? list_.SelectedRowCount() : 0;
            frame_.SetStatusText(kPaneSelection, selected > 0 ? SelectedRowsText(selected) : StatusText{});
            break;
        }
        // Shows the game's version, the kind of file, or nothing when no data is loaded.
        case 1:
            frame_.SetStatusText(kPaneSource, IsMemoryMode() ? VersionNameText(versionIndex_)
                                              : IsFileMode() ? FileKindText(sourceKind_)
                                                             : StatusText{});
            break;
        case 2:
            frame_.SetStatusText(kPanePath, IsFileMode() ? LiteralText(CurrentFilePath().u16string()) : StatusText{});
            break;
        default:
            break;
    }
}

void CGameEditorView::ShowState() {
    UpdateStatusPane(0);
    UpdateStatusPane(1);
    UpdateStatusPane(2);
    frame_.ViewStateChanged();
}

uint32_t CGameEditorView::FileGameLanguage() const {
    return ScenarioFileLanguage(defSaveCharSet_);
}

// ---- What the list asks ----

bool CGameEditorView::ContextMenuFor(uint32_t& menuId) const {
    // menuId is left untouched here, so the caller must test the result before using it.
    if (!IsPageShown()) return false;
    switch (CurrentPage()) {
        case kForce: menuId = kContextMenuForce; break;
        case kCorps: menuId = kContextMenuCorps; break;
        case kGeneral: menuId = kContextMenuGeneral; break;
        case kBuilding: menuId = kContextMenuBuilding; break;
        default: menuId = kContextMenuEdit; break;
    }
    return true;
}

// ---- Handlers ----

void CGameEditorView::OnAttach(uint32_t) { Attach(); }

void CGameEditorView::OnDetach(uint32_t) { Detach(true); }

void CGameEditorView::OnReattach(uint32_t) {
    // Without messages, a missing connection is no error here and control goes straight on to
    // Attach.
    Detach(false);
    Attach();
}

void CGameEditorView::OnOpen(uint32_t) {
    if (!ContinueDespiteUnsavedChanges()) return;
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToOpen({OpenFileFilters(), kScenarioSuffix, openFilterIndex_, CurrentFilePath().parent_path()});
    if (!chosen) return;
    // Remembered before the file is opened, so the next dialog starts with the same filter even if
    // opening fails.
    openFilterIndex_ = chosen->filterIndex;
    OpenScenario(chosen->path);
}

void CGameEditorView::OnReturnToMemory(uint32_t) {
    if (!ContinueDespiteUnsavedChanges()) return;
    // The game can end while a file is being edited, so this is checked before its version is
    // asked for.
    if (GameHasExited()) return;
    if (game_.DetectVersion() >= kNoVersion) {
        prompts_.ShowMessage(MessageId::UnknownGameVersion);
        return;
    }
    SwitchToGame();
}

void CGameEditorView::OnSave(uint32_t) { SaveChanges(); }

// True means nothing is left to save. SaveOrDiscardBeforeLeaving passes this result on, so a false
// keeps the user from leaving.
bool CGameEditorView::SaveChanges() {
    if (!dataChanged_) return true;
    if (!HasData()) return false;
    return SaveFinished(source_->Save(*mgr_), CurrentFilePath());
}

// Turns the outcome of either save command into view state and a message; file names the target
// and is empty for the game.
bool CGameEditorView::SaveFinished(const SourceResult& saved, const std::filesystem::path& file) {
    switch (saved.status) {
        case SourceStatus::Done:
            dataChanged_ = false;
            // The journal's clean mark is set before the rows are marked, so the markings are
            // worked out against the state just saved.
            journal_->MarkClean();
            MarkChangesSinceSave();
            if (file.empty()) {
                frame_.ShowNotice(kSavedToGameNotice, {});
            } else {
                frame_.ShowNotice(kSavedToFileNotice, file.filename().u16string());
            }
            return true;
        case SourceStatus::Gone:
            LeaveEndedGame();
            return false;
        // The edits are kept aside before the flag is cleared. The result is still false, so a
        // close or reload that asked for the save stops here.
        case SourceStatus::ChangedOutside:
            KeepUnsavedGameEdits();
            prompts_.ShowMessage(MessageId::ChangedOutsideEditor);
            dataChanged_ = false;
            return false;
        // The flag stays set, so the changes still count as unsaved and saving can be tried again.
        default:
            ShowFileProblem(MessageId::SaveFailed, file, saved.problem);
            return false;
    }
}

void CGameEditorView::OnSaveAs(uint32_t) {
    // Only file mode has a file_ to save through; the game's data has none.
    if (!IsFileMode()) return;
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToSave({SaveAsFileFilters(), kScenarioSuffix, 1, CurrentFilePath().parent_path()});
    if (!chosen) return;
    if (!SaveFinished(file_->SaveAs(*mgr_, chosen->path), chosen->path)) return;
}

void CGameEditorView::OnShowPage(uint32_t command) { ShowPage(PageOfCommand(command), true); }

void CGameEditorView::OnCopyList(uint32_t) {
    if (IsPageShown()) list_.CopySelectionToClipboard();
}

void CGameEditorView::OnRefresh(uint32_t) { ShowPage(CurrentPage(), true); }

void CGameEditorView::OnReload(uint32_t) {
    if (!SaveOrDiscardBeforeLeaving()) return;
    // After a discard the flag is still set, so it is cleared here; a successful save has already
    // done so.
    dataChanged_ = false;
    const SourceResult load = source_->Load(*mgr_);
    // Cleared whatever the load returned, since the old entries no longer fit. Only an unreadable
    // source is reported here; an ended game is found by ShowPage.
    journal_->Clear();
    if (load.status == SourceStatus::Unreadable) {
        ShowFileProblem(MessageId::CannotOpenFile, CurrentFilePath(), load.problem);
        return;
    }
    ShowPage(CurrentPage(), true);
}

void CGameEditorView::OnSelectAll(uint32_t) { list_.SelectAll(); }

void CGameEditorView::OnInvertSelection(uint32_t) { list_.InvertSelection(); }

void CGameEditorView::OnClearSelection(uint32_t) { list_.ClearSelection(); }

void CGameEditorView::OnDefaultLanguage(uint32_t command) {
    // Any command other than the Japanese one selects Chinese.
    defSaveCharSet_ = command == kCmdLanguageJapanese ? kLanguageJapanese : kLanguageChinese;
    // An open file source takes the new language at once, not only when the next file is opened.
    if (file_ != nullptr) file_->SetGameLanguage(FileGameLanguage());
}

// The mode is the command's distance from kCmdEditModeSet: that command gives 0 and the next id
// gives 1. The command ids must therefore stay consecutive and in the order of the modes.
void CGameEditorView::OnEditMode(uint32_t command) { textBoxEditMode_ = command - kCmdEditModeSet; }

void CGameEditorView::OnIgnoreHeaderLength(uint32_t) { SetCheckHeaderLen(!IsCheckHeaderLen()); }

void CGameEditorView::OnTopMost(uint32_t) {
    // The member is changed along with the window, because CurrentSettings takes the value to be
    // saved from it.
    isTopMost_ = !isTopMost_;
    frame_.SetTopMost(isTopMost_);
}

void CGameEditorView::OnStatusBar(uint32_t) { frame_.SetStatusBarVisible(!frame_.IsStatusBarVisible()); }

void CGameEditorView::OnAbout(uint32_t) { frame_.ShowAbout(); }

void CGameEditorView::OnExit(uint32_t) { frame_.Close(); }

}  // namespace tavrin::app
