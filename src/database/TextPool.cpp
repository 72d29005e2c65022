/*
 * Hands out and fills fixed-stride text slots in one zeroed block, noting writes so that clearing
 * an untouched pool costs nothing.
 */
#include "database/TextPool.h"

#include <algorithm>

namespace tavrin {

TextPool::TextPool() : units_(AllocateZeroed<char16_t>(kTextPoolUnits)) {}

char16_t* TextPool::Slot(TextSegment segment, uint32_t i) {
    // Set before the range check, so even a request that returns null marks the pool as written.
    written_ = true;
    const TextSegmentInfo& s = SegmentInfo(segment);
    return i < s.slotCount ? units_.get() + s.start + i * s.stride : nullptr;
}

const char16_t* TextPool::Slot(TextSegment segment, uint32_t i) const {
    const TextSegmentInfo& s = SegmentInfo(segment);
    return i < s.slotCount ? units_.get() + s.start + i * s.stride : nullptr;
}

void TextPool::SetSlot(TextSegment segment, uint32_t i, const char16_t* text) {
    char16_t* slot = Slot(segment, i);
    if (slot == nullptr) return;
    // A stride of 7 leaves 6 units of text. Units behind the terminator keep their old contents.
    const uint32_t limit = SegmentInfo(segment).stride - 1;
    uint32_t n = 0;
    if (text != nullptr) {
        while (n < limit && text[n] != 0) {
            slot[n] = text[n];
            ++n;
        }
    }
    slot[n] = 0;
}

void TextPool::Clear() {
    if (!written_) return;
    std::fill_n(units_.get(), kTextPoolUnits, char16_t{0});
    written_ = false;
}

}  // namespace tavrin
