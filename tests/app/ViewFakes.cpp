#include "ViewFakes.h"

#include "database/GameDataMgr.h"

namespace apptest {

MessageAnswer ScriptedPrompts::ShowMessage(MessageId id) {
    shown.push_back(id);
    if (Message(id).buttons != MessageButtons::YesNo) return MessageAnswer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "a question the script does not answer";
        return MessageAnswer::No;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<ChosenFile> ScriptedPrompts::ChooseFileToOpen(const FileDialogSpec& spec) {
    openDialogs.push_back(spec);
    if (openChoices.empty()) return std::nullopt;
    std::optional<ChosenFile> choice = openChoices.front();
    openChoices.pop_front();
    return choice;
}

std::optional<ChosenFile> ScriptedPrompts::ChooseFileToSave(const FileDialogSpec& spec) {
    saveDialogs.push_back(spec);
    if (saveChoices.empty()) return std::nullopt;
    std::optional<ChosenFile> choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
}

bool FakeGame::AttachToGame() {
    if (open) ++closes;
    open = running;
    return open;
}

int FakeGame::Close() {
    ++closes;
    if (!open) return 0;
    open = false;
    return closeResult;
}

void FakeGame::ReadAllTablesFromGame(tavrin::CGameDataMgr& mgr) {
    ++reads;
    stampAtRead.push_back(mgr.Database().Member(tavrin::DbMember::ChangeStamp)[0]);
}

int FakeFiles::LoadScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file, uint32_t language) {
    loads.push_back({file, 0, language});
    const auto it = loadResults.find(file);
    return it == loadResults.end() ? 6 : it->second;
}

int FakeFiles::SaveScenario(tavrin::CGameDataMgr&, const std::filesystem::path& file, uint32_t kind,
                            uint32_t language) {
    saves.push_back({file, kind, language});
    return saveResult;
}

void FakeList::ShowPage(uint32_t page) {
    pagesShown.push_back(page);
    selected = 0;
    view->SetCurrentPage(page);
    view->UpdateStatusPane(0);
}

void FakeList::ClearList() {
    ++clears;
    selected = 0;
}

void FakeList::FoldColumnOrder() {
    if (view->IsPageShown()) foldedPages.push_back(view->CurrentPage());
}

void FakeList::SelectAll() {
    selected = rows;
    view->UpdateStatusPane(0);
}

void FakeList::InvertSelection() {
    selected = rows - selected;
    view->UpdateStatusPane(0);
}

void FakeList::ClearSelection() {
    selected = 0;
    view->UpdateStatusPane(0);
}

ViewRig::ViewRig() : view(std::make_unique<CGameEditorView>(ViewPorts{prompts, game, files, list, frame})) {
    list.view = view.get();
}

void ViewRig::Attach(uint32_t version) {
    game.version = version;
    ASSERT_TRUE(view->Execute(kCmdAttach));
    ASSERT_EQ(view->SourceKind(), kSourceMemory);
}

void ViewRig::Open(int result, const std::filesystem::path& file) {
    files.loadResults[file] = result;
    view->OpenScenario(file);
}

}  // namespace apptest
