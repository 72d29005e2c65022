#pragma once

#include <atomic>
#include <cstdint>

#include "LwFormat.h"

namespace zorvlw {

// A dictionary that starts this far before a position finds the same matches for it as one
// that started at the beginning of the input; starting on a window boundary, it also sees the
// same bytes past the end of the input.
inline constexpr uint32_t kWarmUp = kWindowSize + kMaxMatch;
// A finder takes no chunk shorter than this, unless nothing longer is left.
inline constexpr uint32_t kMinChunk = 64 * 1024;
// Between two slides of its window the coding thread moves at most a window and a match on,
// so a chunk that starts this far past the position it last told is one it has not reached.
inline constexpr uint32_t kLead = kWindowSize + kMaxMatch;

// Shares the input between the coding thread, which parses from the beginning, and the finder
// threads, which take chunks from the end. One word holds both the position the coding thread
// last told and the start of the lowest chunk taken, so a chunk is only taken against the
// newest position.
class WorkShare {
public:
    WorkShare(uint32_t size, unsigned finders) : state_(Pack(0, size)), finders_(finders) {}

    // The coding thread tells its position and learns where it must stop.
    uint32_t Update(uint32_t at) {
        uint64_t state = state_.load(std::memory_order_acquire);
        while (!state_.compare_exchange_weak(state, Pack(at, Taken(state)), std::memory_order_acq_rel)) {
        }
        return Taken(state);
    }

    // The coding thread has stopped at its position: nothing below it may be taken any more.
    void Finish(uint32_t at) { Update(at); }

    // Takes the next chunk below those taken, a share of what lies between them and the coding
    // thread; false when what is left is the coding thread's.
    bool Take(uint32_t& start, uint32_t& end) {
        uint64_t state = state_.load(std::memory_order_acquire);
        for (;;) {
            const uint64_t told = Told(state);
            const uint64_t taken = Taken(state);
            const uint64_t lowest = ChunkStartAtOrAfter(told + kLead);
            if (taken < lowest + kMinChunk / 2) return false;
            uint64_t length = (taken - told) / (2 * (finders_ + 1));
            if (length < kMinChunk) length = kMinChunk;
            const uint64_t from = taken >= lowest + length ? ChunkStartAtOrBefore(taken - length) : lowest;
            if (taken - from < kMinChunk / 2) return false;
            if (state_.compare_exchange_weak(state, Pack(static_cast<uint32_t>(told), static_cast<uint32_t>(from)),
                                             std::memory_order_acq_rel)) {
                start = static_cast<uint32_t>(from);
                end = static_cast<uint32_t>(taken);
                return true;
            }
        }
    }

private:
    static uint64_t Pack(uint32_t told, uint32_t taken) { return uint64_t{taken} << 32 | told; }
    static uint32_t Told(uint64_t state) { return static_cast<uint32_t>(state); }
    static uint32_t Taken(uint64_t state) { return static_cast<uint32_t>(state >> 32); }
    // Chunks start a warm-up past a window boundary (at is at least the warm-up).
    static uint64_t ChunkStartAtOrBefore(uint64_t at) { return (at - kWarmUp) / kWindowSize * kWindowSize + kWarmUp; }
    static uint64_t ChunkStartAtOrAfter(uint64_t at) { return ChunkStartAtOrBefore(at + kWindowSize - 1); }

    std::atomic<uint64_t> state_;
    unsigned finders_;
};

}  // namespace zorvlw
