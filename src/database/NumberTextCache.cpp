/*
 * Turns unsigned numbers into UTF-16 decimal text, taking digits lowest first and then reversing
 * them, and keeps each text in a static slot for later calls.
 */
#include "database/NumberTextCache.h"

namespace tavrin {

uint32_t DecimalDigits(uint32_t value, char16_t* out) {
    char16_t reversed[10];
    uint32_t n = 0;
    do {
        reversed[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (uint32_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
}

const char16_t* NumberTextCache::Text(uint32_t value) {
    static char16_t slots[kLargestCached + 1][kSlotUnits];
    char16_t* slot = slots[value];
    // A zero first unit marks an unfilled slot, since even the value 0 writes a '0'.
    if (slot[0] == 0) {
        const uint32_t n = DecimalDigits(value, slot);
        slot[n] = 0;
    }
    return slot;
}

}  // namespace tavrin
