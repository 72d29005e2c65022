/*
 * Runs the editor's commands and keeps track of where the data in mgr_ came from: a running game,
 * a scenario file or neither. A command id enters through Execute, which finds its table row,
 * tests the enable rule and calls the handler. Attaching, opening a file and returning to the game
 * all end in SwitchToNewData, which resets the state as a whole and shows the first page through
 * ShowPage. Attach, Detach, OnOpen and OnReturnToMemory ask about dataChanged_ before going on,
 * and SaveChanges writes back to the source the data came from.
 */
#include "app/GameEditorView.h"

#include <vector>

#include "app/CommandIds.h"
#include "app/DialogTexts.h"
#include "app/FileProblemTexts.h"
#include "app/MenuTables.h"
#include "database/GameDataMgr.h"
#include "database/Versions.h"
#include "datafiles/ScenarioFormat.h"
#include "gamelink/TableTransfer.h"
#include "ui/ListCopy.h"
#include "ui/dialogs/ColumnOrderFile.h"

namespace tavrin::app {

CGameEditorView::CGameEditorView(const ViewPorts& ports)
    : prompts_(ports.prompts),
      game_(ports.game),
      files_(ports.files),
      list_(ports.list),
      frame_(ports.frame),
      dialogs_(ports.dialogs),
      mgr_(std::make_unique<CGameDataMgr>()) {}

// Defaulted here, where GameDataMgr.h is included, because destroying mgr_ needs the complete
// type.
CGameEditorView::~CGameEditorView() = default;

// Must run before OnInitialUpdate, which uses isTopMost_, and before OnDestroy, which saves
// nothing without settingsFile_. The settings struct starts from the present member values, so the
// reader works on filled fields. The column order file lies in the same folder as the settings
// file.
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

void CGameEditorView::OnInitialUpdate() {
    if (isTopMost_) frame_.SetTopMost(true);
    dialogs_.SetUp(*mgr_);
}

// Writes the settings into the document just loaded from the same file rather than into a blank
// one. Returns false if OnCreate was given no path or if saving fails.
bool CGameEditorView::OnDestroy() {
    if (settingsFile_.empty()) return false;
    ProfileDocument doc = LoadProfile(settingsFile_);
    WriteEditorSettings(doc, CurrentSettings());
    return SaveProfile(settingsFile_, doc);
}

// The values are matched by position, so their order here has to follow the members of
// EditorSettings.
EditorSettings CGameEditorView::CurrentSettings() const {
    return {gamePath_, defSaveCharSet_, IsCheckHeaderLen(), isTopMost_, textBoxEditMode_};
}

// Linear search that gives the first matching row, or nullptr for an unknown id; callers have to
// test the result.
const CGameEditorView::CommandRow* CGameEditorView::FindCommand(uint32_t command) {
    for (const CommandRow& row : CommandTable()) {
        if (row.command == command) return &row;
    }
    return nullptr;
}

// A row may exist without a handler, so finding the row is not enough.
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
    // IsCommandEnabled has already established that the row and its handler exist, which is why
    // the result of FindCommand is used below without a test. The handler receives the command id,
    // so one handler can serve several commands, as OnShowPage and OnEditMode do.
    if (!IsCommandEnabled(command)) return false;
    (this->*FindCommand(command)->handler)(command);
    return true;
}

void CGameEditorView::MarkDataChanged() {
    const StateNotice notice(*this);
    dataChanged_ = true;
}

StatusText CGameEditorView::DocumentName() const {
    if (IsMemoryMode()) return VersionNameText(versionIndex_);
    if (IsFileMode()) return LiteralText(currentFilePath_.filename().u16string());
    return {};
}

bool CGameEditorView::CanClose() {
    const StateNotice notice(*this);
    return SaveOrDiscardBeforeLeaving();
}

// The result is ignored on purpose: GameHasExited itself shows the message and closes the link
// when the game has ended.
void CGameEditorView::CheckGame() {
    if (game_.IsOpen()) GameHasExited();
}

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
        case EnableRule::DataRowsSelected: return HasData() && list_.SelectedRowCount() > 0;
    }
    // Reached only by a value outside the enumeration, which counts as disabled. With no default
    // label, compilers can warn when a new rule has no case.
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
        case CheckRule::IgnoreHeaderLength: return !IsCheckHeaderLen();
        case CheckRule::TopMost: return isTopMost_;
        case CheckRule::StatusBar: return frame_.IsStatusBarVisible();
    }
    return false;
}

// ---- Flows ----

bool CGameEditorView::ContinueDespiteUnsavedChanges() {
    // Yes does not save: it points the user to the save command and stops the caller. Any other
    // answer lets the caller go on and lose the changes.
    if (dataChanged_ && prompts_.ShowMessage(MessageId::AskSaveFirst) == MessageAnswer::Yes) {
        prompts_.ShowMessage(MessageId::UseSaveCommand);
        return false;
    }
    return true;
}

// Unlike ContinueDespiteUnsavedChanges, this saves by itself, and a failed save returns false so
// that the caller does not leave. An answer that is neither save nor discard also keeps the user
// here.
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

// Each failure leaves the shown data as it was: the state is replaced only in SwitchToNewData,
// after the game has been opened and its version recognised.
void CGameEditorView::Attach() {
    if (!ContinueDespiteUnsavedChanges()) return;
    if (game_.IsOpen()) {
        prompts_.ShowMessage(MessageId::AlreadyAttached);
        return;
    }
    if (const AttachResult attached = game_.AttachToGame(); !attached) {
        ShowAttachFailure(attached);
        return;
    }
    const uint32_t version = game_.DetectGameVersion();
    // Values from kNoVersion upwards mean "not recognised". The link is closed again, or the next
    // attempt would stop at AlreadyAttached.
    if (version >= kNoVersion) {
        prompts_.ShowMessage(MessageId::UnknownGameVersion);
        game_.Close();
        return;
    }
    SwitchToNewData(kSourceMemory, version, {});
}

void CGameEditorView::ShowAttachFailure(const AttachResult& result) {
    if (result.status != AttachStatus::AccessDenied) {
        prompts_.ShowMessage(MessageId::GameNotFound);
        return;
    }
    std::vector<UiText> details = {kAccessDeniedReason};
    // The remedy line is added only if there is one; AccessRemedyText gives an empty text for
    // AccessRemedy::None.
    if (const UiText remedy = AccessRemedyText(result.remedy); !remedy.IsEmpty()) details.push_back(remedy);
    prompts_.ShowMessageWithDetails(MessageId::GameNotFound, details);
}

// withMessages silences only the "not attached" and "detach failed" boxes; the question about
// unsaved changes comes either way.
void CGameEditorView::Detach(bool withMessages) {
    if (!ContinueDespiteUnsavedChanges()) return;
    if (!game_.IsOpen()) {
        if (withMessages) prompts_.ShowMessage(MessageId::NotAttached);
        return;
    }
    // A failed close is reported but does not stop the reset below, so the view ends up without
    // data in both cases.
    if (game_.Close() < 0 && withMessages) prompts_.ShowMessage(MessageId::DetachFailed);
    list_.FoldColumnOrder();
    dataChanged_ = false;
    versionIndex_ = kNoVersion;
    sourceKind_ = kSourceNone;
    SetCurrentPage(kNoPage);
    currentFilePath_.clear();
    list_.ClearList();
    UpdateAllStatusPanes();
}

// Replaces the whole state for a new source. A scenario file is already in mgr_ when this runs,
// while the tables of a game are read later by ShowPage. Source and version must therefore be set
// before that call, and the old column order is folded before the page is reset.
void CGameEditorView::SwitchToNewData(uint32_t source, uint32_t version, std::filesystem::path file) {
    list_.FoldColumnOrder();
    if (source == kSourceMemory) ClearChangeStamp(*mgr_);
    dataChanged_ = false;
    currentFilePath_ = std::move(file);
    sourceKind_ = source;
    SetCurrentPage(kNoPage);
    versionIndex_ = version;
    mgr_->SetVersion(version);
    list_.ClearList();
    ShowPage(kGlobalInfo, true);
    UpdateAllStatusPanes();
}

// Does not ask about unsaved changes; OnOpen does that before it calls. Save files and unreadable
// files are reported and leave page, path and source kind unchanged.
void CGameEditorView::OpenScenario(const std::filesystem::path& file) {
    const StateNotice notice(*this);
    const ScenarioLoad load = files_.LoadScenario(*mgr_, file, FileGameLanguage());
    if (load.result == scenario::kBaseSaveFile || load.result == scenario::kExpansionSaveFile) {
        ShowFileProblem(MessageId::SaveFileNotSupported, file, load.problem);
        return;
    }
    if (load.result == scenario::kNotAScenario) {
        ShowFileProblem(MessageId::CannotOpenFile, file, load.problem);
        return;
    }
    // With the three refusals gone, the load result is used directly as the source kind, so the
    // numbers of the scenario results and the kSource constants have to agree.
    const uint32_t kind = static_cast<uint32_t>(load.result);
    const uint32_t version = RepresentativeFileVersion(kind == kSourceExpansionScenario, FileGameLanguage());
    SwitchToNewData(kind, version, file);
}

// Shows a page and, for a game, refreshes the data first. An out-of-range page is ignored, and a
// game that has ended stops the call before anything is read. Pass fold as false when columns_ has
// just been replaced.
void CGameEditorView::ShowPage(uint32_t page, bool fold) {
    const StateNotice notice(*this);
    if (page >= kTableCount) return;
    if (IsMemoryMode() && GameHasExited()) return;
    if (fold) list_.FoldColumnOrder();
    // Reads all tables, not just the one shown, and skips the read when the page has no visible
    // columns.
    if (IsMemoryMode() && columns_.ShownCount(page) != 0) game_.ReadAllTablesFromGame(*mgr_);
    list_.ShowPage(page);
}

// A query with a side effect: if the game has ended while the link is still open, it also runs
// LeaveEndedGame. The IsOpen test keeps the message from coming back on later calls once the link
// is closed.
bool CGameEditorView::GameHasExited() {
    if (!game_.GameHasExited()) return false;
    if (game_.IsOpen()) {
        const StateNotice notice(*this);
        LeaveEndedGame();
    }
    return true;
}

void CGameEditorView::LeaveEndedGame() {
    prompts_.ShowMessage(MessageId::GameExited);
    game_.Close();
    // A scenario file can be on screen while the game is attached. Its data and change flag do not
    // depend on the game, so only the link is closed then.
    if (!IsMemoryMode()) return;
    // The list keeps the last data, read-only: nothing is loaded that could be saved or edited.
    dataChanged_ = false;
    sourceKind_ = kSourceNone;
    versionIndex_ = kNoVersion;
    UpdateAllStatusPanes();
}

// n is 0 for the selection, 1 for the source and 2 for the path; other numbers do nothing. A pane
// with nothing to show is set to an empty text, which removes what stood there before.
void CGameEditorView::UpdateStatusPane(int n) {
    switch (n) {
        case 0: {
            const uint32_t selected = IsPageShown() ? list_.SelectedRowCount() : 0;
            frame_.SetStatusText(kPaneSelection, selected > 0 ? SelectedRowsText(selected) : StatusText{});
            break;
        }
        case 1:
            frame_.SetStatusText(kPaneSource, IsMemoryMode() ? VersionNameText(versionIndex_)
                                              : IsFileMode() ? FileKindText(sourceKind_)
                                                             : StatusText{});
            break;
        case 2:
            frame_.SetStatusText(kPanePath, IsFileMode() ? LiteralText(currentFilePath_.u16string()) : StatusText{});
            break;
        default:
            break;
    }
}

void CGameEditorView::UpdateAllStatusPanes() {
    UpdateStatusPane(0);
    UpdateStatusPane(1);
    UpdateStatusPane(2);
}

// Reduces the setting to the two languages used for files: anything other than Japanese is treated
// as Chinese.
uint32_t CGameEditorView::FileGameLanguage() const {
    return defSaveCharSet_ == kLanguageJapanese ? kLanguageJapanese : kLanguageChinese;
}

// ---- What the list asks ----

bool CGameEditorView::ContextMenuFor(uint32_t& menuId) const {
    // When no page is shown, menuId is left untouched, so callers must check the result before
    // using it.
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

size_t CGameEditorView::HeaderLineLength() const {
    return ui::HeaderLineLength(CurrentPage(), columns_.Shown(CurrentPage()));
}

std::u16string CGameEditorView::HeaderLine() const { return ui::HeaderLine(CurrentPage(), columns_.Shown(CurrentPage())); }

// ---- Handlers ----

void CGameEditorView::OnAttach(uint32_t) { Attach(); }

void CGameEditorView::OnDetach(uint32_t) { Detach(true); }

// Detaches without the "not attached" box, so the command also works when no game is linked. Once
// Detach has closed a game, dataChanged_ is clear and Attach does not ask again.
void CGameEditorView::OnReattach(uint32_t) {
    Detach(false);
    Attach();
}

void CGameEditorView::OnOpen(uint32_t) {
    if (!ContinueDespiteUnsavedChanges()) return;
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToOpen({OpenFileFilters(), kScenarioSuffix, openFilterIndex_, currentFilePath_.parent_path()});
    if (!chosen) return;
    // Remembered as soon as a file is chosen, even if OpenScenario then refuses it, so the next
    // dialog starts with the same filter.
    openFilterIndex_ = chosen->filterIndex;
    OpenScenario(chosen->path);
}

// Goes back from a file to the game that is still attached. The version is detected anew; if it is
// not recognised, the file stays on screen and, unlike in Attach, the link stays open.
void CGameEditorView::OnReturnToMemory(uint32_t) {
    if (!ContinueDespiteUnsavedChanges()) return;
    if (GameHasExited()) return;
    const uint32_t version = game_.DetectGameVersion();
    if (version >= kNoVersion) {
        prompts_.ShowMessage(MessageId::UnknownGameVersion);
        return;
    }
    SwitchToNewData(kSourceMemory, version, {});
}

void CGameEditorView::OnSave(uint32_t) { SaveChanges(); }

// Returns true when nothing is left unsaved, including when there was nothing to save;
// SaveOrDiscardBeforeLeaving passes this on to decide whether to go ahead.
bool CGameEditorView::SaveChanges() {
    if (!dataChanged_) return true;
    if (IsMemoryMode()) {
        if (GameHasExited()) return false;
        // Checked before writing, because the write covers all tables and would overwrite what was
        // changed outside the editor.
        const bool changedOutside = game_.GameChangedOutside(*mgr_);
        if (changedOutside) {
            prompts_.ShowMessage(MessageId::ChangedOutsideEditor);
        } else {
            game_.WriteAllTablesToGame(*mgr_);
            KeepChangeStamp(*mgr_);
            frame_.ShowNotice(kSavedToGameNotice, {});
        }
        // Cleared after a refusal too: commands under EnableRule::UnsavedChanges are then disabled
        // until the next edit, which is what the message announces. The return value still reports
        // the refusal.
        dataChanged_ = false;
        return !changedOutside;
    }
    return SaveToFile(currentFilePath_, sourceKind_);
}

// The change flag is cleared only after a successful save, so a failure leaves the changes marked
// and the user can try again.
bool CGameEditorView::SaveToFile(const std::filesystem::path& file, uint32_t kind) {
    if (const FileProblem problem = files_.SaveScenario(*mgr_, file, kind, FileGameLanguage()); !problem.IsNone()) {
        ShowFileProblem(MessageId::SaveFailed, file, problem);
        return false;
    }
    dataChanged_ = false;
    frame_.ShowNotice(kSavedToFileNotice, file.filename().u16string());
    return true;
}

void CGameEditorView::OnSaveAs(uint32_t) {
    if (!IsFileMode()) return;
    const uint32_t kind = sourceKind_ == kSourceExpansionScenario ? kSourceExpansionScenario : kSourceScenario;
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToSave({SaveAsFileFilters(), kScenarioSuffix, 1, currentFilePath_.parent_path()});
    if (!chosen) return;
    if (!SaveToFile(chosen->path, kind)) return;
    // The new path is taken over after the save has succeeded; until then the document still
    // belongs to the old file.
    currentFilePath_ = chosen->path;
    UpdateStatusPane(2);
}

void CGameEditorView::OnShowPage(uint32_t command) { ShowPage(PageOfCommand(command), true); }

void CGameEditorView::OnCopyList(uint32_t) {
    if (IsPageShown()) list_.CopySelectionToClipboard();
}

void CGameEditorView::OnRefresh(uint32_t) { ShowPage(CurrentPage(), true); }

// Drops the data in favour of its source, after offering to save. For a game only the change stamp
// is cleared here and ShowPage does the reading; a file is loaded again at once, and if it is no
// longer a scenario the page is not redrawn.
void CGameEditorView::OnReload(uint32_t) {
    if (!SaveOrDiscardBeforeLeaving()) return;
    dataChanged_ = false;
    if (IsMemoryMode()) {
        ClearChangeStamp(*mgr_);
    } else if (const ScenarioLoad load = files_.LoadScenario(*mgr_, currentFilePath_, FileGameLanguage());
               load.result == scenario::kNotAScenario) {
        ShowFileProblem(MessageId::CannotOpenFile, currentFilePath_, load.problem);
        return;
    }
    ShowPage(CurrentPage(), true);
}

void CGameEditorView::OnSelectAll(uint32_t) { list_.SelectAll(); }

void CGameEditorView::OnInvertSelection(uint32_t) { list_.InvertSelection(); }

void CGameEditorView::OnClearSelection(uint32_t) { list_.ClearSelection(); }

void CGameEditorView::OnDefaultLanguage(uint32_t command) {
    defSaveCharSet_ = command == kCmdLanguageJapanese ? kLanguageJapanese : kLanguageChinese;
}

// Relies on consecutive command ids: the "set" command gives 0, the next id 1, the one after it 2.
// They must follow the order of the kEditMode values that CheckHolds compares with.
void CGameEditorView::OnEditMode(uint32_t command) { textBoxEditMode_ = command - kCmdEditModeSet; }

void CGameEditorView::OnIgnoreHeaderLength(uint32_t) { SetCheckHeaderLen(!IsCheckHeaderLen()); }

void CGameEditorView::OnTopMost(uint32_t) {
    // The flag is kept beside the window state because CurrentSettings stores it and
    // OnInitialUpdate applies it at the next start.
    isTopMost_ = !isTopMost_;
    frame_.SetTopMost(isTopMost_);
}

void CGameEditorView::OnStatusBar(uint32_t) { frame_.SetStatusBarVisible(!frame_.IsStatusBarVisible()); }

void CGameEditorView::OnAbout(uint32_t) { frame_.ShowAbout(); }

void CGameEditorView::OnExit(uint32_t) { frame_.Close(); }

}  // namespace tavrin::app
