#include "changeset/CompareData.h"

#include <algorithm>
#include <vector>

#include "changeset/FieldMatch.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"

namespace tavrin::changeset {

namespace {

void CompareRecord(CGameDataMgr& from, CGameDataMgr& to, uint32_t table, uint32_t index, ChangeSet& changes) {
    from.Arena().Reset();
    to.Arena().Reset();
    for (uint32_t field = 0; field < ColumnCount(table); ++field) {
        const FieldState before = ReadField(from, table, index, field);
        const FieldState after = ReadField(to, table, index, field);
        if (SameState(table, field, before, after.value, after.text)) continue;
        changes.push_back({table, index, field, before.value, after.value, std::u16string(before.text),
                           std::u16string(after.text)});
    }
}

constexpr uint32_t kRecordsPerProgress = 4096;

uint32_t RecordsToCompare(CGameDataMgr& from, CGameDataMgr& to, uint32_t table) {
    return Page(table).caption == nullptr ? 0 : std::min(from.RecordCount(table), to.RecordCount(table));
}

void CompareTable(CGameDataMgr& from, CGameDataMgr& to, uint32_t table, ChangeSet& changes, size_t& done,
                  size_t total, const CompareOptions& options) {
    const uint32_t records = RecordsToCompare(from, to, table);
    for (uint32_t index = 0; index < records; ++index) {
        if (from.IsRecordValid(table, index) || to.IsRecordValid(table, index)) {
            CompareRecord(from, to, table, index, changes);
        }
        if (options.progress && ++done % kRecordsPerProgress == 0) options.progress(done, total);
    }
}

}  // namespace

ChangeSet CompareData(CGameDataMgr& from, CGameDataMgr& to, const CompareOptions& options) {
    std::vector<uint32_t> tables;
    if (options.table) {
        tables.push_back(*options.table);
    } else {
        for (uint32_t table = 0; table < kTableCount; ++table) tables.push_back(table);
    }
    size_t total = 0;
    for (const uint32_t table : tables) total += RecordsToCompare(from, to, table);
    ChangeSet changes;
    size_t done = 0;
    for (const uint32_t table : tables) CompareTable(from, to, table, changes, done, total, options);
    if (options.progress) options.progress(total, total);
    return changes;
}

}  // namespace tavrin::changeset
