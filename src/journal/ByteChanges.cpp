/*
 * Finds the bytes where a block of memory differs from its shadow copy, keeps both versions as
 * runs, and can write either version back. TakeAndSync builds the runs and brings the shadow up to
 * date in the same call. Write later puts one side into block and shadow alike, so the two stay
 * equal at those bytes.
 */
#include "journal/ByteChanges.h"

#include <algorithm>
#include <cstring>

namespace tavrin::journal {
namespace {

// Blocks compared whole before their bytes are looked at one by one.
constexpr size_t kCompareBlock = 4096;
// Runs closer than this are kept as one: a run costs more than the equal bytes between.
constexpr size_t kJoinGap = 8;

// Offsets must come in ascending order, since only the last run is looked at. With a run at offset
// 10 of length 2, a change at 20 stretches it to length 11, while one at 21 starts a new run.
void AddChangedByte(std::vector<ByteRun>& runs, size_t offset) {
    if (!runs.empty() && offset <= size_t{runs.back().offset} + runs.back().length + kJoinGap) {
        runs.back().length = static_cast<uint32_t>(offset + 1 - runs.back().offset);
    } else {
        runs.push_back({static_cast<uint32_t>(offset), 1});
    }
}

}  // namespace

ByteChanges ByteChanges::TakeAndSync(std::span<uint8_t> shadow, std::span<const uint8_t> current) {
    ByteChanges changes;
    const size_t size = std::min(shadow.size(), current.size());
    for (size_t block = 0; block < size; block += kCompareBlock) {
        const size_t n = std::min(kCompareBlock, size - block);
        if (std::memcmp(shadow.data() + block, current.data() + block, n) == 0) continue;
        for (size_t i = block; i < block + n; ++i) {
            if (shadow[i] != current[i]) AddChangedByte(changes.runs_, i);
        }
    }
    size_t total = 0;
    for (const ByteRun& run : changes.runs_) total += run.length;
    changes.before_.reserve(total);
    changes.after_.reserve(total);
    for (const ByteRun& run : changes.runs_) {
        const auto from = static_cast<std::ptrdiff_t>(run.offset);
        const auto to = from + static_cast<std::ptrdiff_t>(run.length);
        // The old bytes have to be taken from the shadow before the copy below overwrites them.
        changes.before_.insert(changes.before_.end(), shadow.begin() + from, shadow.begin() + to);
        changes.after_.insert(changes.after_.end(), current.begin() + from, current.begin() + to);
        std::copy(current.begin() + from, current.begin() + to, shadow.begin() + from);
    }
    changes.runs_.shrink_to_fit();
    return changes;
}

void ByteChanges::Write(const std::vector<uint8_t>& side, std::span<uint8_t> block, std::span<uint8_t> shadow) const {
    size_t at = 0;
    for (const ByteRun& run : runs_) {
        // The runs' bytes lie end to end in side, so at moves on by each run's length.
        std::memcpy(block.data() + run.offset, side.data() + at, run.length);
        std::memcpy(shadow.data() + run.offset, side.data() + at, run.length);
        at += run.length;
    }
}

size_t ByteChanges::MemoryBytes() const {
    return sizeof(*this) + runs_.capacity() * sizeof(ByteRun) + before_.capacity() + after_.capacity();
}

}  // namespace tavrin::journal
