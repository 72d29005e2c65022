#include "changeset/ApplyChanges.h"

#include "changeset/FieldMatch.h"
#include "database/GameDataMgr.h"
#include "journal/EditJournal.h"

namespace tavrin::changeset {

namespace {

FieldState Read(CGameDataMgr& mgr, const Change& change) {
    mgr.Arena().Reset();
    return ReadField(mgr, change.table, change.index, change.field);
}

bool ShowsOld(CGameDataMgr& mgr, const Change& change) {
    return SameState(change.table, change.field, Read(mgr, change), change.from, change.fromText);
}

bool ShowsNew(CGameDataMgr& mgr, const Change& change) {
    return SameState(change.table, change.field, Read(mgr, change), change.to, change.toText);
}

bool Set(CGameDataMgr& mgr, const Change& change) {
    const FieldValue value = SetByText(change.table, change.field) ? FieldValue(std::u16string_view(change.toText))
                                                                   : FieldValue(change.to);
    return mgr.SetFieldValue(change.table, change.index, change.field, value) == 1;
}

// The changes that can be tried: those whose field shows its old value, or the new one already.
std::vector<const Change*> CheckCurrent(CGameDataMgr& target, const ChangeSet& changes,
                                        std::vector<Refusal>& refused) {
    std::vector<const Change*> current;
    for (const Change& change : changes) {
        if (ShowsOld(target, change) || ShowsNew(target, change)) {
            current.push_back(&change);
        } else {
            refused.push_back({change, RefusalReason::Stale});
        }
    }
    return current;
}

// Sets the settable fields first; the fields that follow them are checked afterwards.
void SetAll(CGameDataMgr& target, const std::vector<const Change*>& changes, std::vector<Refusal>& refused) {
    for (const Change* change : changes) {
        if (Settable(change->table, change->field) && !ShowsNew(target, *change) && !Set(target, *change)) {
            refused.push_back({*change, RefusalReason::RulesRefused});
        }
    }
    for (const Change* change : changes) {
        if (!Settable(change->table, change->field) && !ShowsNew(target, *change)) {
            refused.push_back({*change, RefusalReason::NotSettable});
        }
    }
}

}  // namespace

ApplyResult ApplyChanges(CGameDataMgr& target, journal::EditJournal& journal, const ChangeSet& changes,
                         const ApplyOptions& options) {
    ApplyResult result;
    const std::vector<const Change*> current = CheckCurrent(target, changes, result.refused);
    if (changes.empty() || (!result.refused.empty() && !options.partial)) return result;
    SetAll(target, current, result.refused);
    const bool recorded = journal.Record(journal::EditKind::Import, changes.front().table);
    if (recorded && !result.refused.empty() && !options.partial) {
        journal.Undo();
        return result;
    }
    result.applied = recorded;
    return result;
}

}  // namespace tavrin::changeset
