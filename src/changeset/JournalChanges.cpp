/*
 * Builds the change set since the last save by reading the same cells twice, now and at the
 * journal's clean position. The touched records are listed first, while the journal stands at the
 * present; then the journal jumps to the clean position and back. Both readings use the same list,
 * so they pair up by position.
 */
#include "changeset/JournalChanges.h"

#include <string>
#include <vector>

#include "changeset/FieldMatch.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "journal/ChangesSinceSave.h"
#include "journal/EditJournal.h"

namespace tavrin::changeset {

namespace {

struct Cell {
    uint32_t table;
    uint32_t index;
    uint32_t field;
    int32_t value;
    std::u16string text;
};

// The texts are copied into the cells because the arena is reset for each record, and the first
// reading must also outlive the jump.
std::vector<Cell> ReadTouched(CGameDataMgr& mgr, const std::vector<std::vector<uint32_t>>& touched) {
    std::vector<Cell> cells;
    for (uint32_t table = 0; table < touched.size(); ++table) {
        for (const uint32_t index : touched[table]) {
            mgr.Arena().Reset();
            for (uint32_t field = 0; field < ColumnCount(table); ++field) {
                const FieldState state = ReadField(mgr, table, index, field);
                cells.push_back({table, index, field, state.value, std::u16string(state.text)});
            }
        }
    }
    return cells;
}

}  // namespace

ChangeSet ChangesSinceSave(journal::EditJournal& journal, CGameDataMgr& mgr) {
    const std::optional<size_t> clean = journal.CleanPosition();
    if (!clean || *clean == journal.Position()) return {};
    std::vector<std::vector<uint32_t>> touched(kTableCount);
    for (uint32_t table = 0; table < kTableCount; ++table) {
        if (Page(table).caption != nullptr) touched[table] = journal::RecordsChangedSinceSave(journal, table);
    }
    const std::vector<Cell> now = ReadTouched(mgr, touched);
    const size_t present = journal.Position();
    journal.JumpTo(*clean);
    const std::vector<Cell> saved = ReadTouched(mgr, touched);
    // The present position was noted before the first jump; without this return the data would
    // stay in their saved state.
    journal.JumpTo(present);

    ChangeSet changes;
    // saved[i] and now[i] are the same table, record and field.
    for (size_t i = 0; i < now.size(); ++i) {
        const Cell& before = saved[i];
        const Cell& after = now[i];
        if (SameState(after.table, after.field, {before.value, before.text}, after.value, after.text)) continue;
        changes.push_back({after.table, after.index, after.field, before.value, after.value, before.text, after.text});
    }
    return changes;
}

}  // namespace tavrin::changeset
