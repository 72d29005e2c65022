// One field set by a user's action: where, the value it held and the value it was given.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "database/FieldValue.h"

namespace tavrin::journal {

// A FieldValue that owns its text.
using StoredFieldValue = std::variant<int32_t, std::u16string, Bytes12>;

StoredFieldValue Store(const FieldValue& value);
FieldValue View(const StoredFieldValue& value);

struct FieldChange {
    uint32_t table;
    uint32_t index;
    uint32_t field;
    int32_t before;  // the field's value as a number, before and after the set
    int32_t after;
    StoredFieldValue value;  // what the field was set to
};

using FieldChanges = std::vector<FieldChange>;

}  // namespace tavrin::journal
