#pragma once

#include <cstdint>
#include <vector>

#include "changeset/ChangeSet.h"

namespace tavrin {
class CGameDataMgr;
}
namespace tavrin::journal {
class EditJournal;
}

namespace tavrin::changeset {

enum class RefusalReason : uint8_t {
    Stale,        // the target's field no longer shows the change's old value
    DoesNotFit,   // the new text cannot be written in the data's game language within the field
    RulesRefused, // the field's set rules refused the new value
    NotFollowed,  // a field not set by the change (read-only, or the same value with another text)
                  // does not show the new value and text after the other changes
};

struct Refusal {
    Change change;
    RefusalReason reason;
};

struct ApplyOptions {
    bool partial = false;  // apply what is not refused; otherwise nothing when anything is
};

struct ApplyResult {
    std::vector<Refusal> refused;  // the stale and unfitting ones, then those the rules refused, then those not followed
    bool applied = false;          // the data changed
};

// Applies changes to target through each field's set rules as one entry of journal, which
// watches target and has nothing unrecorded. Every change is checked against the target first;
// without partial, a refusal undoes the entry and forgets it, leaving the target as it was byte for byte.
ApplyResult ApplyChanges(CGameDataMgr& target, journal::EditJournal& journal, const ChangeSet& changes,
                         const ApplyOptions& options = {});

}  // namespace tavrin::changeset
