#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "gamelink/PEReader.h"

namespace tavrin {

// A vectored transfer of consecutive ranges that moves a prefix of them and stops at the first
// byte it cannot move (as process_vm_readv and process_vm_writev do). It answers how many of the
// ranges it moved completely, and leaves the buffers of the others (on reading) as they were.
using VectoredTransfer = std::function<size_t(std::span<MemoryRange> ranges)>;
// One range on its own, answering whether it went through.
using SingleTransfer = std::function<bool(MemoryRange& range)>;

// Moves the ranges in calls of at most maxPerCall ranges. The range a call stops at goes through
// the single transfer, and the next call starts after it, so every range ends as a single
// transfer would have left it. Empty ranges are done without a call.
void TransferInBatches(std::span<MemoryRange> ranges, size_t maxPerCall, const VectoredTransfer& vectored,
                       const SingleTransfer& single);

}  // namespace tavrin
