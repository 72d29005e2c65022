// The commands that edit the data in place or run the editing dialogs: the multi-item edit and
// its special modes, maximise abilities, affiliation, import, adding and deleting corps and
// buildings, find, the column commands, the parameter editor and the help texts.
#include <array>
#include <span>
#include <vector>

#include "app/CommandIds.h"
#include "app/DialogTexts.h"
#include "app/GameEditorView.h"
#include "database/GameDataMgr.h"
#include "platform/DataPaths.h"
#include "ui/controls/editlogic/EditForms.h"
#include "ui/dialogs/ColumnOrderFile.h"

namespace tavrin::app {
namespace {

// Pairs a menu command with the mode constant the edit dialog is started in.
struct EditModeOfCommand {
    uint32_t command;
    uint32_t mode;
};

// OnEditDialog searches these rows by command id. An id without a row opens nothing, so a new
// special edit mode needs a row here as well as its entry in the command table.
constexpr EditModeOfCommand kEditModes[] = {
    {kCmdEditSelection, kEditFields},
    {kCmdForceRelations, kEditForceRelations},
    {kCmdPersonRelations, kEditPersonRelations},
    {kCmdForceTechnologies, kEditForceTechnologies},
    {kCmdForceCultures, kEditForceCultures},
};

// One help command with the name of its text file and the caption of the window that shows it.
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

// Maximise abilities: the four abilities ("統率", "武勇", "知略", "政治") and the five aptitudes.
constexpr std::array<uint32_t, 4> kAbilityFields = {43, 44, 45, 46};
// OnMaximiseAbilities writes this number as it stands, without reading the old value first.
constexpr int32_t kMaximumAbility = 120;
constexpr std::array<uint32_t, 5> kAptitudeFields = {21, 22, 23, 24, 25};
constexpr int32_t kMaximumAptitude = 4;

// The picker's combo boxes and numeric boxes, by creation order.
enum AffiliationCombo : size_t { kForceSetting, kForceChoice, kCitySetting, kBaseChoice };
// The enumerators are positions among the combo boxes of one picker, so they start at 0 again for
// each picker and must stay in the order in which the boxes are created.
enum AddCorpsCombo : size_t { kCorpsForce, kCorpsCommander, kCorpsBase };
enum AddBuildingCombo : size_t { kBuildingKind, kBuildingBase };
// Numeric boxes are counted apart from combo boxes: kBuildingX and kBuildingKind are both 0, and
// the call to ChosenNumber or ChosenComboValue tells them apart.
enum AddBuildingNumber : size_t { kBuildingX, kBuildingY };

constexpr int32_t kNoChoice = -1;

// A negative value wraps around: kNoChoice (-1) becomes 4294967295, which is how a building
// without a base reaches AddBuilding.
uint32_t AsIndex(int32_t value) { return static_cast<uint32_t>(value); }

// The failure of an add command, with the reason below the message.
void ShowAddFailure(UserPrompts& prompts, MessageId message, UiText reason) {
    // The span points at the by-value parameter, so it is valid only for the length of this call.
    prompts.ShowMessageWithDetails(message, std::span(&reason, 1));
}

}  // namespace

// This entry does not pass through Execute and its enable rules, so it makes its own test for
// loaded data.
void CGameEditorView::EditSelection() {
    const StateNotice notice(*this);
    if (HasData()) OpenEditDialog(kEditFields);
}

void CGameEditorView::OnEditDialog(uint32_t command) {
    for (const EditModeOfCommand& row : kEditModes) {
        if (row.command == command) OpenEditDialog(row.mode);
    }
}

// Runs the dialog on the selected records and then brings list, change flag and journal up to
// date. Nothing happens without a selection, after a cancel or on result 0. Any other result
// refreshes the rows and is recorded, while dataChanged_ is set for result 1.
void CGameEditorView::OpenEditDialog(uint32_t mode) {
    const std::vector<uint32_t> positions = list_.SelectedPositions();
    if (positions.empty()) return;
    const EditDialogAnswer answer = dialogs_.RunEditDialog(
        {CurrentPage(), mode, list_.SelectedRecords(), versionIndex_, sourceKind_, textBoxEditMode_});
    if (!answer.accepted || answer.result == 0) return;
    for (uint32_t position : positions) list_.RefreshRow(position);
    if (answer.result == 1) dataChanged_ = true;
    // An adjustment is a plain field edit whose text box mode is not "set". With kEditModeAdd,
    // kEditFields is recorded as FieldAdjust, but kEditForceRelations still counts as FieldEdit.
    const bool adjusts = mode == kEditFields && textBoxEditMode_ != kEditModeSet;
    RecordEdit(adjusts ? journal::EditKind::FieldAdjust : journal::EditKind::FieldEdit, CurrentPage());
}

// Reuses the edit dialog as a picker by passing no records. It returns only whether the user
// accepted; the choices stay with dialogs_, and the caller fetches them by box index through
// ChosenComboValue, ChosenNumber or ChosenCheck.
bool CGameEditorView::RunPicker(uint32_t page, uint32_t textBoxEditMode) {
    return dialogs_.RunEditDialog({page, kEditPicker, {}, versionIndex_, sourceKind_, textBoxEditMode}).accepted;
}

void CGameEditorView::OnMaximiseAbilities(uint32_t) {
    const std::vector<uint32_t> positions = list_.SelectedPositions();
    if (positions.empty()) return;
    const std::vector<uint32_t> records = list_.SelectedRecords();
    // Positions (rows in the list) and records (entries in the table) are walked in parallel, so
    // the same index must mean the same item in both. Three selected rows give 3 x (4 + 5) = 27
    // field writes and three row refreshes.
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
    if (!RunPicker(CurrentPage(), textBoxEditMode_)) return;
    const std::vector<uint32_t> records = list_.SelectedRecords();
    for (uint32_t general : records) {
        const auto forceSetting = dialogs_.ChosenComboValue(kForceSetting);
        const auto force = dialogs_.ChosenComboValue(kForceChoice);
        const auto citySetting = dialogs_.ChosenComboValue(kCitySetting);
        const auto base = dialogs_.ChosenComboValue(kBaseChoice);
        // The optionals are tested, not their values, so a chosen value of 0 counts as a choice.
        // If one of the four is missing, neither force nor base is assigned.
        if (!forceSetting || !force || !citySetting || !base) continue;
        mgr_->AssignForceList(general, AsIndex(*forceSetting), AsIndex(*force));
        mgr_->AssignBaseList(general, AsIndex(*citySetting), AsIndex(*base));
    }
    if (!records.empty()) dataChanged_ = true;
    RecordEdit(journal::EditKind::Affiliation, CurrentPage());
}

// Asks for the file first, then for the parts to import, and changes nothing if either dialog is
// cancelled. The import is first tried without a language; only if that ends in LanguageUnknown is
// the user asked, and the same file and selection are run again with the answer.
void CGameEditorView::OnImportScenario(uint32_t) {
    const std::optional<ChosenFile> chosen = prompts_.ChooseFileToOpen({ImportFileFilters(), kScenarioSuffix, 1});
    if (!chosen) return;
    if (!RunPicker(kGlobalInfo, kEditModeSet)) return;
    ImportSelection selection{};
    // Check box i stands for selection[i], so the boxes must be created in the order of
    // ImportSelection. A box that gives no answer counts as not ticked.
    for (size_t i = 0; i < selection.size(); ++i) selection[i] = dialogs_.ChosenCheck(i).value_or(false);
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
    ShowPage(CurrentPage(), true);
    // The numbers are passed by position: texts first, lost characters second.
    const std::array<uint32_t, 2> summary = {result.summary.texts, result.summary.lostCharacters};
    prompts_.ShowMessageWithNumbers(MessageId::ImportSummary, summary);
}

void CGameEditorView::OnAddCorps(uint32_t) {
    if (!RunPicker(kCorps, kEditModeSet)) return;
    const auto force = dialogs_.ChosenComboValue(kCorpsForce);
    const auto commander = dialogs_.ChosenComboValue(kCorpsCommander);
    const auto base = dialogs_.ChosenComboValue(kCorpsBase);
    // A choice missing from the picker is reported here, before the data is touched; a refusal by
    // AddCorps itself gets its own reason below.
    if (!force || !commander || !base) {
        ShowAddFailure(prompts_, MessageId::AddCorpsFailed, kAddCorpsChoiceMissing);
        return;
    }
    const AddCorpsResult result = mgr_->AddCorps(AsIndex(*force), AsIndex(*commander), AsIndex(*base));
    if (result != AddCorpsResult::Added) {
        ShowAddFailure(prompts_, MessageId::AddCorpsFailed, AddCorpsRefusalText(result));
        return;
    }
    dataChanged_ = true;
    RecordEdit(journal::EditKind::AddCorps, kCorps);
    // Shows the corps page even if the command was given on another page, whereas OnAddBuilding
    // stays on the current one.
    ShowPage(kCorps, true);
}

void CGameEditorView::OnAddBuilding(uint32_t) {
    if (!RunPicker(kBuilding, kEditModeSet)) return;
    const auto kind = dialogs_.ChosenComboValue(kBuildingKind);
    const auto x = dialogs_.ChosenNumber(kBuildingX);
    const auto y = dialogs_.ChosenNumber(kBuildingY);
    // The base is the one optional choice: without it the building is still added, with kNoChoice
    // in its place, while kind, x and y are required.
    const int32_t base = dialogs_.ChosenComboValue(kBuildingBase).value_or(kNoChoice);
    if (!kind || !x || !y) {
        ShowAddFailure(prompts_, MessageId::AddBuildingFailed, kAddBuildingChoiceMissing);
        return;
    }
    const AddBuildingResult result = mgr_->AddBuilding(AsIndex(*kind), *x, *y, AsIndex(base));
    if (result != AddBuildingResult::Added) {
        ShowAddFailure(prompts_, MessageId::AddBuildingFailed, AddBuildingRefusalText(result));
        return;
    }
    dataChanged_ = true;
    RecordEdit(journal::EditKind::AddBuilding, kBuilding);
    ShowPage(CurrentPage(), true);
}

// Shared by both delete commands, which pass the member function to call. The record numbers are
// collected once, before the first removal, so a remove function has to leave the remaining
// numbers valid. False means nothing was selected, and the callers then neither record an edit nor
// redraw.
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
    // A cancelled dialog, a state that was never filled in and an empty search text all end the
    // command without the "not found" message.
    if (!state || !state->initialised || state->text.empty()) return;
    const ui::FindRequest request{static_cast<uint32_t>(state->column), state->text, state->findAll, state->exact,
                                  state->inSelection};
    if (list_.Find(request) == ui::FindOutcome::NotFound) prompts_.ShowMessage(MessageId::SearchNotFound);
    // Pane 0 shows the number of selected rows, so it is refreshed after the search whatever the
    // outcome.
    UpdateStatusPane(0);
}

void CGameEditorView::OnChooseColumns(uint32_t) {
    const uint32_t page = CurrentPage();
    const std::vector<int32_t> order = list_.FoldedColumnOrder();
    const std::optional<std::vector<int32_t>> chosen = dialogs_.ChooseShownColumns(page, order);
    if (!chosen) return;
    // Tested before columns_ is touched, so that leaving here keeps the stored columns as they
    // were.
    if (SourceHasGone()) return;
    columns_.Replace(page, *chosen);
    // False skips the fold in ShowPage, so the list's former column order is not folded after the
    // new choice has been stored.
    ShowPage(page, false);
}

void CGameEditorView::OnSaveColumnOrder(uint32_t) {
    // The order on screen is read from the list and handed over beside columns_, because nothing
    // here folds it first. Without a shown page the override stays empty and columns_ is saved
    // alone.
    const std::vector<int32_t> order = IsPageShown() ? list_.FoldedColumnOrder() : std::vector<int32_t>{};
    const ColumnOrderOverride shown = IsPageShown() ? ColumnOrderOverride{CurrentPage(), order} : ColumnOrderOverride{};
    SaveColumnOrder(columnOrderFile_, columns_, shown);
}

void CGameEditorView::OnRestoreColumns(uint32_t) {
    // The source matters only when a page has to be redrawn; with no page shown the defaults are
    // loaded regardless.
    if (IsPageShown() && SourceHasGone()) return;
    LoadDefaultColumnOrder(columns_);
    ShowPage(CurrentPage(), false);
}

// The parameter editor gets just the path: the command touches neither mgr_ nor dataChanged_, so
// the unsaved-changes question does not cover it.
void CGameEditorView::OnGameParameters(uint32_t) {
    const std::optional<ChosenFile> chosen = prompts_.ChooseFileToOpen({ParameterFileFilters(), kScenarioSuffix, 1});
    if (chosen) dialogs_.RunParameterEditor(chosen->path);
}

void CGameEditorView::OnHelpText(uint32_t command) {
    for (const HelpTextOfCommand& row : kHelpTexts) {
        if (row.command != command) continue;
        const std::filesystem::path file = platform::FindDataFile(row.file);
        // An empty path means the file was not found. The message then names the bare file from
        // the table, since there is no full path to show.
        if (file.empty()) {
            const MessageLine name{{}, std::filesystem::path(row.file).u16string()};
            prompts_.ShowMessageWithLines(MessageId::HelpFileMissing, std::span(&name, 1));
        } else {
            dialogs_.ShowTextFile(row.caption, file);
        }
    }
}

}  // namespace tavrin::app
