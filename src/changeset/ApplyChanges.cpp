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
    return SameState(change.table, change.field, Read(mgr, change), change.from, change.fromText.View());
}

bool ShowsNew(CGameDataMgr& mgr, const Change& change) {
    return SameState(change.table, change.field, Read(mgr, change), change.to, change.toText.View());
}

bool Set(CGameDataMgr& mgr, const Change& change) {
    const FieldValue value = SetByText(change.table, change.field) ? FieldValue(change.toText.View())
                                                                   : FieldValue(change.to);
    return mgr.SetFieldValue(change.table, change.index, change.field, value) == 1;
}

bool Fits(const CGameDataMgr& target, const Change& change) {
    return !SetByText(change.table, change.field) || TextFits(target, change.table, change.field, change.toText.View());
}

// The changes that can be tried: those whose field shows its old value, or the new one already,
// and whose new text fits.
std::vector<const Change*> CheckCurrent(CGameDataMgr& target, const ChangeSet& changes,
                                        std::vector<Refusal>& refused) {
    std::vector<const Change*> current;
    for (const Change& change : changes) {
        if (!ShowsOld(target, change) && !ShowsNew(target, change)) {
            refused.push_back({change, RefusalReason::Stale});
        } else if (!Fits(target, change)) {
            refused.push_back({change, RefusalReason::DoesNotFit});
        } else {
            current.push_back(&change);
        }
    }
    return current;
}

// A change sets its field when the field can be set and the change is to its text or another
// value; otherwise the field is to follow the other changes (a full name, a label of a renamed record).
bool SetsField(const Change& change) {
    return Settable(change.table, change.field) && (SetByText(change.table, change.field) || change.to != change.from);
}

bool Follows(CGameDataMgr& mgr, const Change& change) {
    return SetByText(change.table, change.field) ? ShowsNew(mgr, change)
                                                 : ShowsBoth(Read(mgr, change), change.to, change.toText.View());
}

// The sets come first; the fields that are to follow them are checked afterwards.
void SetAll(CGameDataMgr& target, const std::vector<const Change*>& changes, std::vector<Refusal>& refused) {
    for (const Change* change : changes) {
        if (SetsField(*change) && !ShowsNew(target, *change) && !Set(target, *change)) {
            refused.push_back({*change, RefusalReason::RulesRefused});
        }
    }
    for (const Change* change : changes) {
        if (!SetsField(*change) && !Follows(target, *change)) refused.push_back({*change, RefusalReason::NotFollowed});
    }
}

}  // namespace

ApplyResult ApplyChanges(CGameDataMgr& target, journal::EditJournal& journal, const ChangeSet& changes,
                         const ApplyOptions& options) {
    ApplyResult result;
    const std::vector<const Change*> current = CheckCurrent(target, changes, result.refused);
    if (changes.empty() || (!result.refused.empty() && !options.partial)) return result;
    SetAll(target, current, result.refused);
    const bool recorded = journal.Record(journal::EditKind::ApplyChanges, changes.front().table);
    if (recorded && !result.refused.empty() && !options.partial) {
        journal.Undo();
        journal.DropUndone();
        return result;
    }
    result.applied = recorded;
    return result;
}

}  // namespace tavrin::changeset
