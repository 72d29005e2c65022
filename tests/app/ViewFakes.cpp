/*
 * Scripted doubles for the ports of CGameEditorView, which let the view run without windows, a
 * game process or real scenario files. They note the calls they receive in public fields and take
 * their answers from queues or fields that a test fills beforehand. ViewRig hands them to the view
 * as ViewPorts and links the list back to it. A question with no scripted answer fails the test,
 * whereas an unscripted file choice, edit dialog or change review simply gives an empty outcome.
 */
#include "ViewFakes.h"

#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"

namespace apptest {

// Messages with only an OK button are noted but take nothing from the queue, so a script lists
// answers for real questions alone.
MessageAnswer ScriptedPrompts::ShowMessage(MessageId id) {
    shown.push_back(id);
    if (Message(id).buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers.empty()) {
        // The failure is recorded without stopping the test, and No is returned because front() on
        // an empty queue is undefined.
        ADD_FAILURE() << "a question the script does not answer";
        return MessageAnswer::No;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// The parameter hides the member named lines; what arrives here is kept in details.
void ScriptedPrompts::ShowMessageWithDetails(MessageId id, std::span<const UiText> lines) {
    shown.push_back(id);
    details.emplace_back(lines.begin(), lines.end());
}

MessageAnswer ScriptedPrompts::ShowMessageWithLines(MessageId id, std::span<const MessageLine> shownLines) {
    lines.emplace_back(shownLines.begin(), shownLines.end());
    // Goes through ShowMessage, so the id is noted there and a question takes an answer from the
    // same queue.
    return ShowMessage(id);
}

void ScriptedPrompts::ShowMessageWithNumbers(MessageId id, std::span<const uint32_t> values) {
    shown.push_back(id);
    numbers.emplace_back(values.begin(), values.end());
}

// A scripted nullopt gives the caller the same answer as an empty queue, but only the empty queue
// fails the test.
std::optional<uint32_t> ScriptedPrompts::AskFileLanguage(uint32_t offered) {
    languageOffers.push_back(offered);
    if (languageAnswers.empty()) {
        ADD_FAILURE() << "a language question the script does not answer";
        return std::nullopt;
    }
    const std::optional<uint32_t> answer = languageAnswers.front();
    languageAnswers.pop_front();
    return answer;
}

std::optional<ChosenFile> ScriptedPrompts::ChooseFileToOpen(const FileDialogSpec& form) {
    openDialogs.push_back(form);
    // An empty queue counts as a cancelled dialog, not as a failure.
    if (openChoices.empty()) return std::nullopt;
    std::optional<ChosenFile> choice = openChoices.front();
    openChoices.pop_front();
    return choice;
}

std::optional<ChosenFile> ScriptedPrompts::ChooseFileToSave(const FileDialogSpec& form) {
    saveDialogs.push_back(form);
    if (saveChoices.empty()) return std::nullopt;
    std::optional<ChosenFile> choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
}

// Attaching while open counts as a close first. With open true and running false, closes grows by
// one, open becomes false and the result carries failure and remedy.
tavrin::AttachResult FakeGame::Attach(std::optional<uint32_t>) {
    if (open) ++closes;
    open = running;
    tavrin::AttachResult result;
    result.status = open ? tavrin::AttachStatus::Attached : failure;
    result.remedy = open ? tavrin::AccessRemedy::None : remedy;
    return result;
}

int FakeGame::Close() {
    // Counts calls, even those that find nothing open; closeResult is returned only when there was
    // something to close.
    ++closes;
    if (!open) return 0;
    open = false;
    return closeResult;
}

bool FakeGame::ReadTables(tavrin::CGameDataMgr& mgr) {
    ++reads;
    // The stamp is taken before onRead, which may change the database. Clearing changedOutside
    // first likewise lets onRead set it again.
    stampAtRead.push_back(mgr.Database().Member(tavrin::DbMember::ChangeStamp)[0]);
    changedOutside = false;
    if (onRead) onRead(mgr);
    return true;
}

tavrin::ScenarioLoad FakeFiles::LoadScenario(tavrin::CGameDataMgr& mgr, const std::filesystem::path& file,
                                             uint32_t language) {
    loads.push_back({file, 0, language});
    // A file without an entry in loadResults answers kNotAScenario together with loadProblem and
    // skips onLoad. A load has no save kind, so 0 is noted for it.
    const auto it = loadResults.find(file);
    const int result = it == loadResults.end() ? tavrin::scenario::kNotAScenario : it->second;
    if (onLoad && it != loadResults.end()) onLoad(mgr, file);
    return {result, result == tavrin::scenario::kNotAScenario ? loadProblem : tavrin::FileProblem{}};
}

tavrin::FileProblem FakeFiles::SaveScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file, uint32_t kind,
                                            uint32_t language) {
    saves.push_back({file, kind, language});
    return saveProblem;
}

tavrin::ImportResult FakeFiles::ImportScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file,
                                               const tavrin::ImportSelection& selection, uint32_t sourceLanguage) {
    imports.push_back({file, selection, sourceLanguage});
    tavrin::ImportResult result;
    // Language 0 means not given, and fileLanguage takes its place. If that is 0 as well, the
    // status is LanguageUnknown whatever importStatus says.
    result.sourceLanguage = sourceLanguage != 0 ? sourceLanguage : fileLanguage;
    result.status = result.sourceLanguage == 0 ? tavrin::ImportStatus::LanguageUnknown : importStatus;
    if (result.Imported()) result.summary = importSummary;
    return result;
}

void FakeList::Select(std::vector<uint32_t> recordIndices) {
    // The count must be taken before the move empties the vector.
    selected = static_cast<uint32_t>(recordIndices.size());
    records = std::move(recordIndices);
}

std::vector<uint32_t> FakeList::SelectedPositions() const {
    std::vector<uint32_t> positions;
    for (uint32_t i = 0; i < selected; ++i) positions.push_back(i);
    return positions;
}

std::vector<uint32_t> FakeList::SelectedRecords() const {
    // Record indices count only while they match the selection size. After Select({7, 9}) this
    // answers 7 and 9; after SelectAll with 5 rows it answers positions 0 to 4.
    return records.size() == selected ? records : SelectedPositions();
}

tavrin::ui::FindOutcome FakeList::Find(const tavrin::ui::FindRequest& request) {
    finds.push_back(request);
    findText = std::u16string(request.text);
    // An unset findOutcome means the text was found.
    return findOutcome.value_or(tavrin::ui::FindOutcome::Found);
}

tavrin::ui::FindOutcome FakeList::FindNext(const tavrin::ui::FindRequest& request,
                                           tavrin::ui::FindDirection direction) {
    findNexts.push_back(direction);
    findText = std::u16string(request.text);
    return findOutcome.value_or(tavrin::ui::FindOutcome::Found);
}

tavrin::EditDialogOutcome FakeDialogs::RunEditDialog(const tavrin::EditDialogRequest& request) {
    edits.push_back(request);
    if (editAnswers.empty()) return {};
    const tavrin::EditDialogOutcome answer = editAnswers.front();
    // Taken off the queue before onEdit runs, so a dialog opened from that hook gets the next
    // answer. Without a scripted answer the hook is not called.
    editAnswers.pop_front();
    if (onEdit) onEdit();
    return answer;
}

std::optional<tavrin::SearchState> FakeDialogs::RunFindDialog(uint32_t page, std::span<const int32_t>) {
    findPages.push_back(page);
    return findAnswer;
}

std::optional<std::vector<int32_t>> FakeDialogs::ChooseShownColumns(uint32_t, std::span<const int32_t> order) {
    columnOrders.emplace_back(order.begin(), order.end());
    return columnAnswer;
}

void FakeList::ShowPage(uint32_t page) {
    pagesShown.push_back(page);
    // The old selection is dropped before the view hears of the new page, so it cannot be read as
    // belonging to that page.
    selected = 0;
    records.clear();
    view->SetCurrentPage(page);
}

void FakeList::ClearList() {
    ++clears;
    selected = 0;
}

void FakeList::FoldColumnOrder() {
    if (view->IsPageShown()) foldedPages.push_back(view->CurrentPage());
}

void FakeList::SelectAll() { selected = rows; }

// Works on counts alone: with 10 rows and 3 selected, 7 remain. The numbers are unsigned, so
// selected must not exceed rows.
void FakeList::InvertSelection() { selected = rows - selected; }

void FakeList::ClearSelection() { selected = 0; }

ReviewOutcome FakeChangeWindows::ReviewChanges(const ChangeReview& review) {
    // Rows and selected positions are copied into containers of their own, so a test can inspect
    // them after the caller's data is gone.
    reviews.push_back({review.caption, review.fromName, review.toName, {review.rows.begin(), review.rows.end()},
                       review.canApply, review.showsCurrent, review.filter,
                       {review.selected.begin(), review.selected.end()}});
    if (reviewAnswers.empty()) return {};
    ReviewOutcome answer = reviewAnswers.front();
    reviewAnswers.pop_front();
    return answer;
}

ViewRig::ViewRig()
    : view(std::make_unique<CGameEditorView>(ViewPorts{prompts, game, files, list, frame, dialogs, changes})) {
    // Possible only once the view exists; ShowPage and FoldColumnOrder go through this pointer.
    list.view = view.get();
}

// Needs game.running to be true, or FakeGame::Attach reports a failure. A failed ASSERT_TRUE
// leaves only this helper, and the calling test goes on.
void ViewRig::Attach(uint32_t version) {
    game.version = version;
    ASSERT_TRUE(view->Execute(kCmdAttach));
    ASSERT_EQ(view->SourceKind(), kSourceMemory);
}

void ViewRig::Open(int result, const std::filesystem::path& file) {
    // Entered before opening, as FakeFiles would otherwise answer that the file is no scenario.
    // The entry stays for later loads of the same path.
    files.loadResults[file] = result;
    view->OpenScenario(file);
}

}  // namespace apptest
