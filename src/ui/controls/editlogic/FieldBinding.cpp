/*
 * Ties an edit control to a field and writes values into its records; an unbound control stores
 * nothing and answers 0.
 */
#include "ui/controls/editlogic/FieldBinding.h"

#include "database/GameDataMgr.h"

namespace tavrin {

void CEditCtrlDataMgr::Bind(uint32_t table, uint32_t fieldId, uint32_t firstRecord, const uint32_t* recordList,
                            uint32_t listLength) {
    page = table;
    field = fieldId;
    record = firstRecord;
    // A list of 0 or 1 entries is dropped, leaving firstRecord as the target.
    records = listLength > 1 ? recordList : nullptr;
    recordCount = listLength;
}

int CEditCtrlDataMgr::Store(CGameDataMgr& mgr, const FieldValue& value) const {
    if (!IsBound()) return 0;
    return ForEachRecord([&](uint32_t index) { return mgr.SetFieldValue(page, index, field, value); });
}

}  // namespace tavrin
