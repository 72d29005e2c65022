#pragma once

#include <cstdint>

#include "database/FieldValue.h"
#include "database/TableId.h"

namespace tavrin {

class CGameDataMgr;

// Merges apply results: 1 (changed) as soon as one answers a value other than 0 and -1,
// else -1 (failed) when one answered -1, else 0 (nothing).
class ResultMerge {
public:
    void Add(int result) {
        if (result == -1) {
            failed_ = true;
        } else if (result != 0) {
            changed_ = true;
        }
    }
    int Value() const { return changed_ ? 1 : (failed_ ? -1 : 0); }

private:
    bool changed_ = false;
    bool failed_ = false;
};

// Binds an edit control to one field of one record or of a list of records.
class CEditCtrlDataMgr {
public:
    uint32_t page = kNoPage;             // kNoPage or above: not bound, never writes
    uint32_t record = 0;                 // the record when one is edited
    const uint32_t* records = nullptr;   // the records when several are edited (not owned)
    uint32_t recordCount = 1;
    uint32_t field = 0;

    void ResetBinding() { *this = CEditCtrlDataMgr{}; }
    void Bind(uint32_t table, uint32_t fieldId, uint32_t firstRecord, const uint32_t* recordList, uint32_t listLength);

    bool IsBound() const { return page < kNoPage; }
    bool SingleRecord() const { return recordCount == 1 || records == nullptr; }

    // Stores v into the field of every bound record; the results merge as in ResultMerge.
    int Store(CGameDataMgr& mgr, const FieldValue& value) const;

    // Calls fn(record index) for the single record or every record of the list, merging its results.
    template <class Fn>
    int ForEachRecord(Fn&& fn) const {
        if (SingleRecord()) return fn(record);
        ResultMerge merged;
        for (uint32_t i = 0; i < recordCount; ++i) merged.Add(fn(records[i]));
        return merged.Value();
    }
};

}  // namespace tavrin
