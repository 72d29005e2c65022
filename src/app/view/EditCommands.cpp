// The commands that edit the data in place or run the editing dialogs: the multi-item edit and
// its special modes, maximise abilities, affiliation, import, adding and deleting corps and
// buildings, find, the column commands, the parameter editor and the help texts.
#include <array>
#include <span>
#include <vector>

#include "app/view/CommandIds.h"
#include "app/view/DialogTexts.h"
#include "app/view/GameEditorView.h"
#include "database/GameDataMgr.h"
#include "database/layouts/PeopleLayout.h"
#include "editorfiles/ColumnOrderFile.h"
#include "platform/DataPaths.h"
#include "ui/controls/editlogic/EditForms.h"
#include "ui/dialogs/models/ColumnChoice.h"

namespace tavrin::app {
namespace {

// Pairs a command with the mode its edit dialog runs in. OnEditDialog does nothing for a command
// without a row, so a new mode needs one here.
struct EditModeOfCommand {
    uint32_t command;
    uint32_t mode;
};

constexpr EditModeOfCommand kEditModes[] = {
    {kCmdEditSelection, kEditFields},
    {kCmdForceRelations, kEditForceRelations},
    {kCmdPersonRelations, kEditPersonRelations},
    {kCmdForceTechnologies, kEditForceTechnologies},
    {kCmdForceCultures, kEditForceCultures},
};

struct HelpTextOfCommand {
    uint32_t command;
    const char* file;
    UiText caption;
};

constexpr HelpTextOfCommand kHelpTexts[] = {
    {kCmdHelpIntroduction, kHelpIntroductionFile, kHelpIntroductionCaption},
    {kCmdHelpHistory, kHelpHistoryFile, kHelpHistoryCaption},
    {kCmdHelpFaq, kHelpFaqFile, kHelpFaqCaption},
};

// Maximise abilities: the four abilities and the five aptitudes.
constexpr std::array<uint32_t, 4> kAbilityFields = {GeneralField::Leadership, GeneralField::Valour,
                                                    GeneralField::Intellect, GeneralField::Politics};
constexpr int32_t kMaximumAbility = 120;
constexpr std::array<uint32_t, 5> kAptitudeFields = {GeneralField::Infantry, GeneralField::Cavalry,
                                                     GeneralField::Archery, GeneralField::Gunnery,
                                                     GeneralField::Siege};
constexpr int32_t kMaximumAptitude = 4;

// Stands for a building without a chosen base; AsIndex turns it into 4294967295 for AddBuilding.
constexpr int32_t kNoChoice = -1;

// Picker choices are signed, while the data manager takes unsigned indices. The cast keeps 3 as 3
// but wraps -1 to 4294967295, so callers first check that a required choice was made.
uint32_t AsIndex(int32_t value) { return static_cast<uint32_t>(value); }

// The failure of an add command, with the reason below the message.
void ShowAddFailure(UserPrompts& prompts, MessageId message, UiText reason) {
    // The span views the by-value parameter, so it is valid only until this function returns.
    prompts.ShowMessageWithDetails(message, std::span(&reason, 1));
}

}  // namespace

// Opens the field edit without going through Execute, so it has to check for data itself.
void CGameEditorView::EditSelection() {
    const StateNotice notice(*this);
    if (HasData()) OpenEditDialog(kEditFields);
}

void CGameEditorView::OnEditDialog(uint32_t command) {
    for (const EditModeOfCommand& row : kEditModes) {
        if (row.command == command) OpenEditDialog(row.mode);
    }
}

// Runs the edit dialog on the selection, then brings the rows, the unsaved flag and the journal up
// to date. Positions are places in the list and records are indices into the table: the dialog
// works on records, the refresh on positions.
void CGameEditorView::OpenEditDialog(uint32_t mode) {
    // Taken before the dialog runs, so the rows refreshed afterwards are the ones that were
    // selected for the edit.
    const std::vector<uint32_t> positions = list_.SelectedPositions();
    if (positions.empty()) return;
    const EditDialogOutcome outcome = dialogs_.RunEditDialog(
        {CurrentPage(), mode, list_.SelectedRecords(), versionIndex_, sourceKind_, textBoxEditMode_});
    if (!outcome.accepted || outcome.result == 0) return;
    for (uint32_t position : positions) list_.RefreshRow(position);
    // Only result 1 marks unsaved data; other nonzero results still refresh the rows and reach the
    // journal.
    if (outcome.result == 1) dataChanged_ = true;
    // The text box mode counts only for kEditFields. A field edit in add mode is journaled as
    // FieldAdjust, while a relations edit in the same mode stays a FieldEdit.
    const bool adjusts = mode == kEditFields && textBoxEditMode_ != kEditModeSet;
    RecordEdit(adjusts ? journal::EditKind::FieldAdjust : journal::EditKind::FieldEdit, CurrentPage());
}

// Runs the edit dialog in picker mode with no records and returns the choices. An empty result
// means the dialog was not accepted; single choices inside a result can still be missing, so
// callers test the ones they need.
std::optional<PickerResults> CGameEditorView::RunPicker(uint32_t page, uint32_t textBoxEditMode) {
    EditDialogOutcome outcome =
        dialogs_.RunEditDialog({page, kEditPicker, {}, versionIndex_, sourceKind_, textBoxEditMode});
    if (!outcome.accepted) return std::nullopt;
    return std::move(outcome.picks);
}

// Sets the values rather than adding to them, so a second run on the same rows gives the same
// data.
void CGameEditorView::OnMaximiseAbilities(uint32_t) {
    const std::vector<uint32_t> positions = list_.SelectedPositions();
    if (positions.empty()) return;
    const std::vector<uint32_t> records = list_.SelectedRecords();
    // The two lists run in parallel: positions[i] is the row showing records[i]. The double bound
    // keeps the loop inside the shorter one.
    for (size_t i = 0; i < positions.size() && i < records.size(); ++i) {
        for (uint32_t field : kAbilityFields) mgr_->SetFieldValue(CurrentPage(), records[i], field, kMaximumAbility);
        for (uint32_t field : kAptitudeFields) mgr_->SetFieldValue(CurrentPage(), records[i], field, kMaximumAptitude);
        list_.RefreshRow(positions[i]);
    }
    list_.RedrawAll();
    dataChanged_ = true;
    RecordEdit(journal::EditKind::MaximiseAbilities, CurrentPage());
}

void CGameEditorView::OnAffiliation(uint32_t) {
    const std::optional<PickerResults> picks = RunPicker(CurrentPage(), textBoxEditMode_);
    if (!picks) return;
    const std::vector<uint32_t> records = list_.SelectedRecords();
    // All four choices must be present before a record is touched, because each record gets both a
    // force and a base.
    if (picks->forceSetting && picks->force && picks->citySetting && picks->base) {
        for (uint32_t general : records) {
            mgr_->AssignForceList(general, AsIndex(*picks->forceSetting), AsIndex(*picks->force));
            mgr_->AssignBaseList(general, AsIndex(*picks->citySetting), AsIndex(*picks->base));
        }
    }
    if (!records.empty()) dataChanged_ = true;
    RecordEdit(journal::EditKind::Affiliation, CurrentPage());
}

// Asks for the file and then for the categories before anything is read, so cancelling either
// dialog leaves the tables as they were.
void CGameEditorView::OnImportScenario(uint32_t) {
    const std::optional<ChosenFile> chosen = prompts_.ChooseFileToOpen({ImportFileFilters(), kScenarioSuffix, 1});
    if (!chosen) return;
    const std::optional<PickerResults> picks = RunPicker(kGlobalInfo, kEditModeSet);
    if (!picks) return;
    // Starts zeroed, so categories the picker did not return stay unselected; surplus picker
    // entries are ignored.
    ImportSelection selection{};
    for (size_t i = 0; i < selection.size() && i < picks->categories.size(); ++i) selection[i] = picks->categories[i];
    // The first attempt names no language. Only if the file's text does not settle it is the user
    // asked, and the import runs again with the answer; declining ends the command without a
    // message.
    ImportResult result = files_.ImportScenario(*mgr_, chosen->path, selection, kLanguageNone);
    if (result.status == ImportStatus::LanguageUnknown) {
        const std::optional<uint32_t> language = prompts_.AskFileLanguage(mgr_->GameLanguage());
        if (!language) return;
        result = files_.ImportScenario(*mgr_, chosen->path, selection, *language);
    }
    if (!result.Imported()) {
        prompts_.ShowMessage(MessageId::ImportFailed);
        return;
    }
    // The imported tables are unsaved changes: without the flag they could not be saved and
    // would be dropped without a question by the next open or attach.
    dataChanged_ = true;
    RecordEdit(journal::EditKind::Import, CurrentPage());
    // The tables changed underneath the list, so the whole page is shown again instead of
    // refreshing single rows.
    ShowPage(CurrentPage(), true);
    const std::array<uint32_t, 2> summary = {result.summary.texts, result.summary.lostCharacters};
    prompts_.ShowMessageWithNumbers(MessageId::ImportSummary, summary);
}

void CGameEditorView::OnAddCorps(uint32_t) {
    const std::optional<PickerResults> picks = RunPicker(kCorps, kEditModeSet);
    if (!picks) return;
    // These test whether a choice was made, not its value, so index 0 is a valid choice.
    if (!picks->force || !picks->commander || !picks->base) {
        ShowAddFailure(prompts_, MessageId::AddCorpsFailed, kAddCorpsChoiceMissing);
        return;
    }
    const AddCorpsResult result =
        mgr_->AddCorps(AsIndex(*picks->force), AsIndex(*picks->commander), AsIndex(*picks->base));
    // A refusal by the data manager returns before the flag and the journal are touched. It uses
    // the same message as a missing choice, with its own reason below.
    if (result != AddCorpsResult::Added) {
        ShowAddFailure(prompts_, MessageId::AddCorpsFailed, AddCorpsRefusalText(result));
        return;
    }
    dataChanged_ = true;
    RecordEdit(journal::EditKind::AddCorps, kCorps);
    // Moves to the corps page wherever the command was run, whereas OnAddBuilding shows the
    // current page again.
    ShowPage(kCorps, true);
}

void CGameEditorView::OnAddBuilding(uint32_t) {
    const std::optional<PickerResults> picks = RunPicker(kBuilding, kEditModeSet);
    if (!picks) return;
    // The kind and both coordinates are required, but the base may be left out.
    if (!picks->buildingKind || !picks->x || !picks->y) {
        ShowAddFailure(prompts_, MessageId::AddBuildingFailed, kAddBuildingChoiceMissing);
        return;
    }
    const int32_t base = picks->base.value_or(kNoChoice);
    const AddBuildingResult result =
        mgr_->AddBuilding(AsIndex(*picks->buildingKind), *picks->x, *picks->y, AsIndex(base));
    if (result != AddBuildingResult::Added) {
        ShowAddFailure(prompts_, MessageId::AddBuildingFailed, AddBuildingRefusalText(result));
        return;
    }
    dataChanged_ = true;
    RecordEdit(journal::EditKind::AddBuilding, kBuilding);
    ShowPage(CurrentPage(), true);
}

// Shared by the delete commands: remove is the data manager's method to call for each selected
// record. The records are copied first, so deleting cannot alter the sequence being walked. False
// means nothing was selected, and the callers then skip the journal and the page.
bool CGameEditorView::DeleteSelected(void (CGameDataMgr::*remove)(uint32_t)) {
    const std::vector<uint32_t> records = list_.SelectedRecords();
    if (records.empty()) return false;
    for (uint32_t record : records) ((*mgr_).*remove)(record);
    dataChanged_ = true;
    return true;
}

void CGameEditorView::OnDeleteCorps(uint32_t) {
    if (!DeleteSelected(&CGameDataMgr::DeleteCorps)) return;
    RecordEdit(journal::EditKind::DeleteCorps, kCorps);
    ShowPage(kCorps, true);
}

void CGameEditorView::OnDeleteBuilding(uint32_t) {
    if (!DeleteSelected(&CGameDataMgr::DeleteBuilding)) return;
    RecordEdit(journal::EditKind::DeleteBuilding, kBuilding);
    ShowPage(CurrentPage(), true);
}

void CGameEditorView::OnFind(uint32_t) {
    const uint32_t page = CurrentPage();
    const std::optional<SearchState> state = dialogs_.RunFindDialog(page, columns_.Shown(page));
    // A cancelled dialog or an empty text returns before anything is stored, so the previous
    // search stays available to find next.
    if (!state || !state->initialised || state->text.empty()) return;
    // Stored before searching, so find next can repeat even a search without a match. The page is
    // kept too, because the column index belongs to that page.
    lastFind_ = *state;
    lastFindPage_ = page;
    const ui::FindRequest request{static_cast<uint32_t>(state->column), state->text, state->findAll, state->exact,
                                  state->inSelection};
    if (list_.Find(request) == ui::FindOutcome::NotFound) prompts_.ShowMessage(MessageId::SearchNotFound);
}

// Without a find on this page yet, the find dialog asks for one.
void CGameEditorView::OnFindNext(uint32_t command) {
    if (lastFindPage_ != CurrentPage()) {
        OnFind(kCmdFind);
        return;
    }
    // Steps through single matches in the whole list, so the find-all and in-selection choices are
    // switched off while column, text and exactness are kept.
    const ui::FindRequest request{static_cast<uint32_t>(lastFind_.column), lastFind_.text, false, lastFind_.exact, false};
    const auto direction = command == kCmdFindPrevious ? ui::FindDirection::Previous : ui::FindDirection::Next;
    if (list_.FindNext(request, direction) == ui::FindOutcome::NotFound) prompts_.ShowMessage(MessageId::SearchNotFound);
}

void CGameEditorView::OnFocusFilter(uint32_t) { list_.FocusFilter(); }

void CGameEditorView::OnChooseColumns(uint32_t) {
    const uint32_t page = CurrentPage();
    const std::vector<int32_t> order = list_.FoldedColumnOrder();
    const std::optional<std::vector<int32_t>> chosen = dialogs_.ChooseShownColumns(page, order);
    if (!chosen) return;
    // The game may have ended while the dialog was open. SourceHasGone then tells the user, and
    // the stored columns stay unchanged.
    if (SourceHasGone()) return;
    columns_.Replace(page, *chosen);
    ShowPage(page, false);
}

// Shows or hides one column: the current order becomes one flag per field, one flag is changed,
// and ChosenColumns turns the order and flags into a new order.
void CGameEditorView::SetColumnShown(int32_t field, bool shown) {
    const StateNotice notice(*this);
    // The field indexes flags below, so negative values are refused before the cast and values
    // past the page's columns after it.
    if (!IsPageShown() || field < 0 || static_cast<uint32_t>(field) >= ColumnCount(CurrentPage())) return;
    const uint32_t page = CurrentPage();
    const std::vector<int32_t> order = list_.FoldedColumnOrder();
    ColumnFlags flags = ShownColumnFlags(order);
    flags[static_cast<size_t>(field)] = shown ? 1 : 0;
    const std::vector<int32_t> chosen = ChosenColumns(order, flags);
    // A request that would hide the last shown column is ignored, as is one that changes nothing.
    if (chosen.empty() || chosen == order) return;
    if (SourceHasGone()) return;
    columns_.Replace(page, chosen);
    ShowPage(page, false);
}

void CGameEditorView::OnSaveColumnOrder(uint32_t) {
    // The shown page's order comes from the list itself and is passed beside columns_, so the file
    // gets what is on screen. Without a page the override is empty.
    const std::vector<int32_t> order = IsPageShown() ? list_.FoldedColumnOrder() : std::vector<int32_t>{};
    const ColumnOrderOverride shown = IsPageShown() ? ColumnOrderOverride{CurrentPage(), order} : ColumnOrderOverride{};
    SaveColumnOrder(columnOrderFile_, columns_, shown);
}

void CGameEditorView::OnRestoreColumns(uint32_t) {
    if (IsPageShown() && SourceHasGone()) return;
    LoadDefaultColumnOrder(columns_);
    // No fold here: the list still has the old order, which must not replace the defaults just
    // loaded.
    ShowPage(CurrentPage(), false);
}

void CGameEditorView::OnGameParameters(uint32_t) {
    const std::optional<ChosenFile> chosen = prompts_.ChooseFileToOpen({ParameterFileFilters(), kScenarioSuffix, 1});
    // The parameter editor gets only the path; the loaded tables, the unsaved flag and the journal
    // are not involved.
    if (chosen) dialogs_.RunParameterEditor(chosen->path);
}

void CGameEditorView::OnHelpText(uint32_t command) {
    for (const HelpTextOfCommand& row : kHelpTexts) {
        if (row.command != command) continue;
        const std::filesystem::path file = platform::FindDataFile(row.file);
        // An empty path means the file was not found. Its bare name is then shown as literal text,
        // not as a translatable one.
        if (file.empty()) {
            const MessageLine name{{}, std::filesystem::path(row.file).u16string()};
            prompts_.ShowMessageWithLines(MessageId::HelpFileMissing, std::span(&name, 1));
        } else {
            dialogs_.ShowTextFile(row.caption, file);
        }
    }
}

}  // namespace tavrin::app
