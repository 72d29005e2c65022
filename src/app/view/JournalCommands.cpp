// Undo, redo and the history's points: the view's side of the edit journal.
#include "app/view/GameEditorView.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "journal/ChangesSinceSave.h"

namespace tavrin::app {

namespace {

std::u16string Digits(int64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// "General 12 武勇: 130": the table, the record, the field and the value it was to get.
std::u16string RefusedSetLine(const journal::FieldChange& set) {
    const std::string_view table = kTables[set.table].name;
    std::u16string line(table.begin(), table.end());
    line += u' ' + Digits(set.index) + u' ';
    const char16_t* caption = ColumnCaption(set.table, set.field);
    // A field without a caption is named by its number, so the line still identifies it.
    line += caption != nullptr && caption[0] != u'\0' ? std::u16string(caption) : Digits(set.field);
    line += u": ";
    if (const auto* text = std::get_if<std::u16string>(&set.value)) {
        line += *text;
    } else {
        line += Digits(set.after);
    }
    return line;
}

}  // namespace

// Called after the data have changed. When the journal records nothing, the modified mark and the
// list's marks stay as they are.
void CGameEditorView::RecordEdit(journal::EditKind kind, uint32_t page) {
    if (!journal_->Record(kind, page)) return;
    dataChanged_ = !journal_->IsAtCleanPoint();
    MarkChangesSinceSave();
}

void CGameEditorView::ShowJournalPoint() {
    // Set before the page test, so the modified mark is right even when no page is shown. Undoing
    // back to the clean point clears it.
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

// Reads the source kind, the version and the journal, so it must run before the view leaves the
// game. An empty result leaves sets kept earlier in place; a new one replaces them.
void CGameEditorView::KeepUnsavedGameEdits() {
    if (!IsMemoryMode() || !dataChanged_) return;
    journal::FieldChanges sets = journal::FieldSetsSinceSave(*journal_);
    if (sets.empty()) return;
    keptGameEdits_ = std::move(sets);
    keptGameVersion_ = versionIndex_;
}

void CGameEditorView::OfferKeptGameEdits() {
    if (keptGameEdits_.empty() || keptGameVersion_ != versionIndex_) return;
    // Taken out before the question, so the edits are offered once: any answer but Yes drops them.
    const journal::FieldChanges sets = std::exchange(keptGameEdits_, {});
    keptGameVersion_ = kNoVersion;
    if (prompts_.ShowMessage(MessageId::ApplyKeptEdits) != MessageAnswer::Yes) return;
    std::vector<MessageLine> refused;
    for (const journal::FieldChange& set : sets) {
        // A refused set does not stop the ones after it; it is only collected for the message at
        // the end.
        if (mgr_->SetFieldValue(set.table, set.index, set.field, journal::View(set.value)) != 1) {
            refused.push_back({{}, RefusedSetLine(set)});
        }
    }
    // Recorded once after the loop, so one undo takes back all the accepted sets together.
    RecordEdit(journal::EditKind::ApplyKeptEdits, CurrentPage());
    ShowJournalPoint();
    if (!refused.empty()) prompts_.ShowMessageWithLines(MessageId::KeptEditsRefused, refused);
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

void CGameEditorView::OnMapWindow(uint32_t) { frame_.SetMapVisible(!frame_.IsMapVisible()); }

// Position 0 undoes everything and Count() puts every entry into effect; a larger position is
// ignored. The notice is created first, so it also covers the early return.
void CGameEditorView::GoToJournalPoint(size_t position) {
    const StateNotice notice(*this);
    if (!HasData() || position == journal_->Position() || position > journal_->Count()) return;
    journal_->JumpTo(position);
    ShowJournalPoint();
}

}  // namespace tavrin::app
