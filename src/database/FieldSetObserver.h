// Told of every field set made through CGameDataMgr::SetFieldValue, the rules' own sets included.
#pragma once

#include <cstdint>

#include "database/FieldValue.h"

namespace tavrin {

class FieldSetObserver {
public:
    virtual ~FieldSetObserver() = default;
    virtual void BeforeFieldSet(uint32_t table, uint32_t index, uint32_t field) = 0;
    // result is what SetFieldValue answers.
    virtual void AfterFieldSet(uint32_t table, uint32_t index, uint32_t field, const FieldValue& value,
                               int result) = 0;
};

}  // namespace tavrin
