// What one entry of the journal did, as facts the view words in the interface language.
#pragma once

#include <cstdint>
#include <optional>

#include "journal/FieldChange.h"

namespace tavrin::journal {

enum class EditKind : uint8_t {
    FieldEdit,          // fields set in the list or an edit dialog
    FieldAdjust,        // fields raised or lowered by a value
    MaximiseAbilities,
    Affiliation,
    Import,
    AddCorps,
    DeleteCorps,
    AddBuilding,
    DeleteBuilding,
    ApplyKeptEdits,     // the unsaved sets of a game that went away, applied again
    ApplyChanges,       // a change set: a compare, a patch or a spreadsheet
};

struct EditFacts {
    EditKind kind = EditKind::FieldEdit;
    uint32_t table = 0;
    uint32_t records = 0;          // records of the table that changed
    std::optional<uint32_t> field; // the one field that was set, when only one was
    std::optional<int32_t> delta;  // the change every set made to that field's value, when the same
    std::optional<int32_t> value;  // the number every set gave that field, when the same
};

// The facts of an action on table whose sets were fieldSets and which changed changedRecords
// records of the table in all.
EditFacts SummariseEdit(EditKind kind, uint32_t table, uint32_t changedRecords, const FieldChanges& fieldSets);

}  // namespace tavrin::journal
