/*
 * Logs one change per outermost field set, from paired calls that share a depth counter.
 */
#include "journal/FieldSetLog.h"

#include <utility>

#include "database/GameDataMgr.h"

namespace tavrin::journal {

void FieldSetLog::BeforeFieldSet(uint32_t table, uint32_t index, uint32_t field) {
    if (depth_++ == 0) before_ = mgr_.GetFieldValue(table, index, field);
}

void FieldSetLog::AfterFieldSet(uint32_t table, uint32_t index, uint32_t field, const FieldValue& value, int result) {
    // The depth falls before the result is looked at, so a refused set still balances its
    // BeforeFieldSet.
    if (--depth_ != 0 || result != 1) return;
    changes_.push_back({table, index, field, before_, mgr_.GetFieldValue(table, index, field), Store(value)});
}

FieldChanges FieldSetLog::Take() { return std::exchange(changes_, {}); }

}  // namespace tavrin::journal
