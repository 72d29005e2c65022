#pragma once

#include <cstdint>

#include "database/FieldValue.h"

namespace tavrin {

class CGameDataMgr;

// The get, text and set accessors of one record type; the manager checks table and index first.
struct RecordAccessor {
    int32_t (*get)(CGameDataMgr& mgr, const uint8_t* record, uint32_t index, uint32_t field);
    int32_t (*text)(CGameDataMgr& mgr, const uint8_t* record, uint32_t index, uint32_t field,
                    const char16_t*& text);
    int (*set)(CGameDataMgr& mgr, uint32_t index, uint32_t field, const FieldValue& value);
};

const RecordAccessor& RecordAccessorFor(uint32_t table);

}  // namespace tavrin
