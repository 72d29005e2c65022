#pragma once

#include <bit>
#include <cstdint>

namespace zorvlw {

// LW number code: b-1 one-bits, a zero-bit, then v - (2^b - 2) in b bits.
inline constexpr unsigned kMaxNumberWidth = 31;

// 2^b - 2, the smallest value coded with width b.
constexpr uint32_t NumberBase(unsigned width) { return (uint32_t{1} << width) - 2; }

// The largest b >= 1 with 2^b - 2 <= v, at most 31.
constexpr unsigned NumberWidth(uint32_t value) {
    if (value >= NumberBase(kMaxNumberWidth)) return kMaxNumberWidth;
    return static_cast<unsigned>(std::bit_width(value + 2)) - 1;
}

struct NumberCode {
    uint64_t bits;    // right-aligned
    unsigned length;  // 2 * width
};

constexpr NumberCode EncodeNumber(uint32_t value) {
    const unsigned width = NumberWidth(value);
    const uint64_t prefix = (uint64_t{1} << (width - 1)) - 1;  // width-1 ones, then the zero
    return {(prefix << (width + 1)) | (value - NumberBase(width)), 2 * width};
}

}  // namespace zorvlw
