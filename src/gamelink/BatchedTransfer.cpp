/*
 * Walks the ranges once from front to back, handing runs of non-empty ranges to the vectored
 * callback. maxPerCall must be at least 1, or next would never advance.
 */
#include "gamelink/BatchedTransfer.h"

#include <algorithm>

namespace tavrin {

void TransferInBatches(std::span<MemoryRange> ranges, size_t maxPerCall, const VectoredTransfer& vectored,
                       const SingleTransfer& single) {
    size_t next = 0;
    while (next < ranges.size()) {
        if (ranges[next].size == 0) {
            ranges[next++].done = true;
            continue;
        }
        size_t end = next;
        while (end < ranges.size() && end - next < maxPerCall && ranges[end].size != 0) ++end;
        const std::span<MemoryRange> call = ranges.subspan(next, end - next);
        const size_t moved = std::min(vectored(call), call.size());
        for (size_t i = 0; i < moved; ++i) call[i].done = true;
        next += moved;
        // With 5 ranges and moved == 2, range 2 goes through single and the next call starts at
        // range 3.
        if (moved < call.size()) {
            ranges[next].done = single(ranges[next]);
            ++next;
        }
    }
}

}  // namespace tavrin
