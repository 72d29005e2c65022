#pragma once

#include <cstdint>

namespace tavrin {

// The table's own in-use test on a record (the index is checked by the caller).
bool RecordInUse(uint32_t table, const uint8_t* record);

}  // namespace tavrin
