// Undo, redo and the history's points: the view's side of the edit journal.
#include "app/view/GameEditorView.h"

namespace tavrin::app {

void CGameEditorView::RecordEdit(journal::EditKind kind, uint32_t page) {
    if (journal_->Record(kind, page)) dataChanged_ = !journal_->IsAtCleanPoint();
}

void CGameEditorView::ShowJournalPoint() {
    dataChanged_ = !journal_->IsAtCleanPoint();
    if (IsPageShown()) list_.ShowPage(CurrentPage());
}

void CGameEditorView::OnUndo(uint32_t) {
    if (journal_->Undo()) ShowJournalPoint();
}

void CGameEditorView::OnRedo(uint32_t) {
    if (journal_->Redo()) ShowJournalPoint();
}

void CGameEditorView::OnHistoryPanel(uint32_t) { frame_.SetHistoryVisible(!frame_.IsHistoryVisible()); }

void CGameEditorView::GoToJournalPoint(size_t position) {
    const StateNotice notice(*this);
    if (!HasData() || position == journal_->Position() || position > journal_->Count()) return;
    journal_->JumpTo(position);
    ShowJournalPoint();
}

}  // namespace tavrin::app
