// Undo, redo and the history's points: the view's side of the edit journal.
#include "app/view/GameEditorView.h"

#include <vector>

namespace tavrin::app {

void CGameEditorView::RecordEdit(journal::EditKind kind, uint32_t page) {
    if (!journal_->Record(kind, page)) return;
    dataChanged_ = !journal_->IsAtCleanPoint();
    MarkChangesSinceSave();
}

void CGameEditorView::ShowJournalPoint() {
    dataChanged_ = !journal_->IsAtCleanPoint();
    if (!IsPageShown()) return;
    list_.ShowPage(CurrentPage());
    MarkChangesSinceSave();
}

void CGameEditorView::MarkChangesSinceSave() {
    if (!IsPageShown()) return;
    const uint32_t page = CurrentPage();
    const std::vector<journal::SavedCell> cells =
        journal::CellsChangedSinceSave(*journal_, *mgr_, page, columns_.Shown(page));
    list_.MarkChanges(cells, changedRowsOnly_);
}

void CGameEditorView::OnChangedRowsOnly(uint32_t) {
    changedRowsOnly_ = !changedRowsOnly_;
    MarkChangesSinceSave();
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
