/*
 * Finds the field differences between two data managers in two passes. The first plans how the
 * fields of a table are compared, then walks its records and collects candidates, where possible
 * from the record bytes alone. The second reads values and texts of the candidates on both sides
 * and keeps those that really differ. The first pass visits tables, records and fields in rising
 * order and the second keeps it, which gives the order a ChangeSet needs.
 */
#include "changeset/CompareData.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "changeset/FieldMatch.h"
#include "database/FieldAccess.h"
#include "database/FieldTable.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"

namespace tavrin::changeset {

namespace {

// How a field is compared: by its text, by the raw bytes its value is read from, or by its value.
// Equal raw bytes give equal values; only where they differ are the values and texts read.
enum class Compare : uint8_t { Text, Never, Raw, Value };

// offset and width are set only for Compare::Raw and stay 0 otherwise. desc is null for a field
// without a description, which is planned as Never.
struct FieldPlan {
    Compare compare = Compare::Value;
    const FieldDesc* desc = nullptr;
    uint16_t offset = 0;
    uint8_t width = 0;  // of the raw bytes: 1 or 4
};

// Made once per table and used for each of its records; fields is indexed by field number.
struct TablePlan {
    uint32_t recordSize = 0;
    std::vector<FieldPlan> fields;
};

FieldPlan PlanField(uint32_t table, uint32_t field, uint32_t recordSize) {
    const FieldDesc* desc = FindField(table, field);
    if (SetByText(table, field)) return {Compare::Text, desc};
    if (desc == nullptr) return {Compare::Never};  // a constant of the record's index
    // Raw comparison needs the bytes to lie inside the record. With a record size of 12, a 4-byte
    // field at offset 8 ends at 12 and is compared raw; at offset 10 it would end at 14, so it
    // goes by value instead.
    const auto raw = [&](uint8_t width) {
        return desc->read.offset + width <= recordSize ? FieldPlan{Compare::Raw, desc, desc->read.offset, width}
                                                       : FieldPlan{Compare::Value, desc};
    };
    switch (desc->read.kind) {
        case ReadKind::None:
        case ReadKind::Index:
        case ReadKind::Value12: return {Compare::Never, desc};
        case ReadKind::I32:
        case ReadKind::Container: return raw(4);
        case ReadKind::U8:
        case ReadKind::Bits: return raw(1);
        case ReadKind::Hook: return {Compare::Value, desc};
    }
    return {Compare::Value, desc};
}

TablePlan PlanTable(uint32_t table) {
    TablePlan plan;
    plan.recordSize = kTables[table].imageRecordSize;
    for (uint32_t field = 0; field < ColumnCount(table); ++field) plan.fields.push_back(PlanField(table, field, plan.recordSize));
    return plan;
}

// A field whose value or text may differ.
struct Candidate {
    uint32_t index;
    uint16_t field;
    uint16_t table;
};

bool SameRaw(const uint8_t* before, const uint8_t* after, const FieldPlan& plan) {
    if (plan.width == 1) return before[plan.offset] == after[plan.offset];
    uint32_t a = 0;
    uint32_t b = 0;
    // The offset need not be a multiple of four, so the bytes are copied into integers rather than
    // read through a cast pointer.
    std::memcpy(&a, before + plan.offset, sizeof a);
    std::memcpy(&b, after + plan.offset, sizeof b);
    return a == b;
}

// Whether the field may differ: false where the bytes its value is read from are the same.
bool MayDiffer(CGameDataMgr& from, CGameDataMgr& to, uint32_t table, uint32_t index, uint32_t field,
               const FieldPlan& plan, const uint8_t* before, const uint8_t* after, bool sameBytes) {
    switch (plan.compare) {
        case Compare::Text: return true;
        case Compare::Never: return false;
        case Compare::Raw: return !sameBytes && !SameRaw(before, after, plan);
        case Compare::Value:
            return tavrin::ReadField(from, table, plan.desc, before, index, field) !=
                   tavrin::ReadField(to, table, plan.desc, after, index, field);
    }
    return true;
}

void FindCandidates(CGameDataMgr& from, CGameDataMgr& to, uint32_t table, uint32_t index, const TablePlan& plan,
                    std::vector<Candidate>& candidates) {
    const uint8_t* before = from.GetRecord(table, index);
    const uint8_t* after = to.GetRecord(table, index);
    if (before == nullptr || after == nullptr) return;
    // One valid side is enough, so a record that came into use or went out of use between the two
    // states is still compared.
    if (!from.IsRecordValid(table, index, before) && !to.IsRecordValid(table, index, after)) return;
    // One memcmp rules out the raw fields of an unchanged record at once. Text and Value fields do
    // not look at this flag.
    const bool sameBytes = plan.recordSize > 0 && std::memcmp(before, after, plan.recordSize) == 0;
    for (uint32_t field = 0; field < plan.fields.size(); ++field) {
        if (MayDiffer(from, to, table, index, field, plan.fields[field], before, after, sameBytes)) {
            candidates.push_back({index, static_cast<uint16_t>(field), static_cast<uint16_t>(table)});
        }
    }
}

// The candidates that differ, with both sides' values and texts.
ChangeSet ReadChanges(CGameDataMgr& from, CGameDataMgr& to, const std::vector<TablePlan>& plans,
                      const std::vector<Candidate>& candidates) {
    ChangeSet changes;
    changes.reserve(candidates.size());
    const uint8_t* before = nullptr;
    const uint8_t* after = nullptr;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& at = candidates[i];
        const uint32_t table = at.table;
        // Candidates of one record are adjacent, so arenas are reset and records fetched once per
        // record. A reset ends the life of texts read earlier; changes holds its own copies by
        // then.
        if (i == 0 || at.index != candidates[i - 1].index || at.table != candidates[i - 1].table) {
            from.Arena().Reset();
            to.Arena().Reset();
            before = from.GetRecord(table, at.index);
            after = to.GetRecord(table, at.index);
        }
        const FieldPlan& field = plans[table].fields[at.field];
        const char16_t* beforeText = nullptr;
        const char16_t* afterText = nullptr;
        const int32_t beforeValue = ReadFieldText(from, table, field.desc, before, at.index, at.field, beforeText);
        const int32_t afterValue = ReadFieldText(to, table, field.desc, after, at.index, at.field, afterText);
        // Raw bytes can differ while the value does not, as when a field takes only some bits of
        // its byte and another bit changed. Such candidates are dropped here, and so are text
        // fields with equal texts.
        const bool same = field.compare == Compare::Text
                              ? std::u16string_view(beforeText) == std::u16string_view(afterText)
                              : beforeValue == afterValue;
        if (!same) changes.push_back({table, at.index, at.field, beforeValue, afterValue, beforeText, afterText});
    }
    return changes;
}

constexpr uint32_t kRecordsPerProgress = 4096;

uint32_t RecordsToCompare(CGameDataMgr& from, CGameDataMgr& to, uint32_t table) {
    // Only indexes both sides have are compared: 10 records against 12 gives 10. A table whose
    // page has no caption counts as 0, in the total and in the walk alike.
    return Page(table).caption == nullptr ? 0 : std::min(from.RecordCount(table), to.RecordCount(table));
}

void FindTableCandidates(CGameDataMgr& from, CGameDataMgr& to, uint32_t table, const TablePlan& plan,
                         std::vector<Candidate>& candidates, size_t& done, size_t total, const CompareOptions& options) {
    const uint32_t records = RecordsToCompare(from, to, table);
    for (uint32_t index = 0; index < records; ++index) {
        FindCandidates(from, to, table, index, plan, candidates);
        // done runs on across tables. With 10000 records in all, 4096 and 8192 are told here, and
        // CompareData closes with 10000.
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
    // First the fields that may differ, from their raw bytes, then their values and texts.
    std::vector<TablePlan> plans(kTableCount);
    std::vector<Candidate> candidates;
    size_t done = 0;
    for (const uint32_t table : tables) {
        plans[table] = PlanTable(table);
        FindTableCandidates(from, to, table, plans[table], candidates, done, total, options);
    }
    ChangeSet changes = ReadChanges(from, to, plans, candidates);
    if (options.progress) options.progress(total, total);
    return changes;
}

}  // namespace tavrin::changeset
