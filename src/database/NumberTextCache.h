#pragma once

#include <cstdint>

namespace tavrin {

// Writes the decimal digits of value (no terminator) and answers their count (1 to 10).
uint32_t DecimalDigits(uint32_t value, char16_t* out);

// Program-wide texts of the numbers 0 to 32,768, filled on first use of each.
class NumberTextCache {
public:
    static constexpr uint32_t kLargestCached = 32768;
    static constexpr uint32_t kSlotUnits = 6;

    static const char16_t* Text(uint32_t value);
};

}  // namespace tavrin
