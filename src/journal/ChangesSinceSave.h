// What the entries between the journal's clean point (the last save) and its present point
// changed in one table: the records they touched and the fields whose values differ from those
// at the last save.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "journal/EditJournal.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::journal {

// One field of a record whose value or text differs from the last save, with its text then.
struct SavedCell {
    uint32_t record;
    int32_t field;
    std::u16string text;

    bool operator==(const SavedCell&) const = default;
};

// The records of table whose image bytes an entry changed or whose texts it set, in index order.
std::vector<uint32_t> RecordsTouched(uint32_t table, const JournalEntry& entry);

// The records of table that the entries between the clean point and the present point touched,
// in index order; none at the clean point or when the journal has lost its clean point.
std::vector<uint32_t> RecordsChangedSinceSave(const EditJournal& journal, uint32_t table);

// Of those records, the fields given (in record order, then in the order given) whose value or
// text differ from the last save. It reads the values of the last save by going to the clean
// point and back: the data end byte for byte as they were.
std::vector<SavedCell> CellsChangedSinceSave(EditJournal& journal, CGameDataMgr& mgr, uint32_t table,
                                             std::span<const int32_t> fields);

// The field sets, in order, of the entries in effect since the last save (since the first entry
// when the clean point was lost): what brings the data as saved to the data as they are. None
// when the journal stands at or before its clean point.
FieldChanges FieldSetsSinceSave(const EditJournal& journal);

}  // namespace tavrin::journal
