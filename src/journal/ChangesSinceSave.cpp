/*
 * Works out what differs between the last save and now by walking the journal's entries between
 * its clean point and its position. Image runs and text sets are first turned into record indices.
 * For those records the fields are read twice, now and with the journal moved to the clean point,
 * and the two readings are compared cell by cell. FieldSetsSinceSave only joins the recorded sets
 * and leaves the data alone.
 */
#include "journal/ChangesSinceSave.h"

#include <algorithm>

#include "database/GameDataMgr.h"

namespace tavrin::journal {
namespace {

struct CellValue {
    int32_t key;
    std::u16string text;

    bool operator==(const CellValue&) const = default;
};

// The texts are copied, so the arena room the reading takes is given back.
std::vector<CellValue> ReadCells(CGameDataMgr& mgr, uint32_t table, std::span<const uint32_t> records,
                                 std::span<const int32_t> fields) {
    const uint32_t arenaUsed = mgr.Arena().Used();
    std::vector<CellValue> cells;
    cells.reserve(records.size() * fields.size());
    for (uint32_t record : records) {
        const uint8_t* data = mgr.GetRecord(table, record);
        for (int32_t field : fields) {
            const char16_t* text = nullptr;
            // A negative field still gets a cell, with key 0 and no text, so that a cell's place
            // in the list alone tells its record and field.
            const int32_t key = field < 0 ? 0 : mgr.GetFieldText(table, record, static_cast<uint32_t>(field), data, text);
            cells.push_back({key, text != nullptr ? std::u16string(text) : std::u16string()});
        }
    }
    mgr.Arena().ReleaseSince(arenaUsed);
    return cells;
}

void SortUnique(std::vector<uint32_t>& records) {
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
}

}  // namespace

std::vector<uint32_t> RecordsTouched(uint32_t table, const JournalEntry& entry) {
    std::vector<uint32_t> records;
    if (TableHasRecords(table)) {
        const uint32_t start = DbMemberOffset(TableMember(table));
        const uint32_t end = start + DbMemberSize(TableMember(table));
        const uint32_t stride = kTables[table].imageRecordSize;
        for (const ByteRun& run : entry.image.Runs()) {
            const uint32_t from = std::max(run.offset, start);
            const uint32_t to = std::min(run.offset + run.length, end);
            if (from >= to) continue;
            // The run's end is exclusive, hence the minus 1. With start 1000 and stride 100, a run
            // at 1095 of length 10 gives 95 / 100 = 0 and 104 / 100 = 1, so records 0 and 1 are
            // both touched.
            for (uint32_t r = (from - start) / stride; r <= (to - 1 - start) / stride; ++r) records.push_back(r);
        }
    }
    for (const FieldChange& set : entry.fieldSets) {
        // A text set counts its record even when no image byte of that record changed.
        if (set.table == table && std::holds_alternative<std::u16string>(set.value)) records.push_back(set.index);
    }
    SortUnique(records);
    return records;
}

std::vector<uint32_t> RecordsChangedSinceSave(const EditJournal& journal, uint32_t table) {
    const std::optional<size_t> clean = journal.CleanPosition();
    if (!clean) return {};
    // After undoing past the save the clean point lies ahead: with clean 5 and position 3, entries
    // 3 and 4 are the ones that make the difference.
    const size_t from = std::min(*clean, journal.Position());
    const size_t to = std::max(*clean, journal.Position());
    std::vector<uint32_t> records;
    for (size_t i = from; i < to; ++i) {
        const std::vector<uint32_t> touched = RecordsTouched(table, journal.Entry(i));
        records.insert(records.end(), touched.begin(), touched.end());
    }
    SortUnique(records);
    return records;
}

std::vector<SavedCell> CellsChangedSinceSave(EditJournal& journal, CGameDataMgr& mgr, uint32_t table,
                                             std::span<const int32_t> fields) {
    const std::vector<uint32_t> records = RecordsChangedSinceSave(journal, table);
    // Records are found only when there is a clean point, so this return also guards the
    // dereference below, and the division by the number of fields.
    if (records.empty() || fields.empty()) return {};
    const std::vector<CellValue> now = ReadCells(mgr, table, records, fields);
    // JumpTo moves the position, so it is kept here for the way back. Undo and Redo drop no
    // entries, which leaves that way open.
    const size_t present = journal.Position();
    journal.JumpTo(*journal.CleanPosition());
    const std::vector<CellValue> saved = ReadCells(mgr, table, records, fields);
    journal.JumpTo(present);

    std::vector<SavedCell> cells;
    for (size_t i = 0; i < now.size(); ++i) {
        // Cells run record by record: with 3 fields, cell 7 is field 7 % 3 = 1 of record 7 / 3 =
        // 2.
        const int32_t field = fields[i % fields.size()];
        if (field < 0 || now[i] == saved[i]) continue;
        cells.push_back({records[i / fields.size()], field, saved[i].text});
    }
    return cells;
}

FieldChanges FieldSetsSinceSave(const EditJournal& journal) {
    const size_t from = journal.CleanPosition().value_or(0);
    FieldChanges sets;
    // Several sets of one field all stay in, oldest first, so the order must be kept for the last
    // one to win.
    for (size_t i = from; i < journal.Position(); ++i) {
        const FieldChanges& entry = journal.Entry(i).fieldSets;
        sets.insert(sets.end(), entry.begin(), entry.end());
    }
    return sets;
}

}  // namespace tavrin::journal
