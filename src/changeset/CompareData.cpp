#include "changeset/CompareData.h"

#include <algorithm>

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

void CompareTable(CGameDataMgr& from, CGameDataMgr& to, uint32_t table, ChangeSet& changes) {
    if (Page(table).caption == nullptr) return;
    const uint32_t records = std::min(from.RecordCount(table), to.RecordCount(table));
    for (uint32_t index = 0; index < records; ++index) {
        if (from.IsRecordValid(table, index) || to.IsRecordValid(table, index)) {
            CompareRecord(from, to, table, index, changes);
        }
    }
}

}  // namespace

ChangeSet CompareData(CGameDataMgr& from, CGameDataMgr& to, const CompareOptions& options) {
    ChangeSet changes;
    if (options.table) {
        CompareTable(from, to, *options.table, changes);
        return changes;
    }
    for (uint32_t table = 0; table < kTableCount; ++table) CompareTable(from, to, table, changes);
    return changes;
}

}  // namespace tavrin::changeset
