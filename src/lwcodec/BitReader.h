#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "LwNumberCode.h"

namespace zorvlw {

// Reads LW numbers, bits most significant first. Unread bits stand at the top of a 64-bit
// word; below them are the stream's next bits, or zeros once the stream is used up.
class BitReader {
public:
    BitReader(const uint8_t* stream, uint32_t size) : next_(stream), end_(stream + size) {}

    // False when the stream ends inside the number or its width would pass 31.
    bool ReadNumber(uint32_t& value) {
        Refill();
        const unsigned ones = static_cast<unsigned>(std::countl_one(bits_));
        if (ones >= kMaxNumberWidth || static_cast<int>(ones) >= count_) return false;
        const unsigned width = ones + 1;
        Consume(width);
        if (count_ < static_cast<int>(width)) {
            Refill();
            if (count_ < static_cast<int>(width)) return false;
        }
        value = NumberBase(width) + static_cast<uint32_t>(bits_ >> (64 - width));
        Consume(width);
        return true;
    }

private:
    // Tops the word up to at least 57 bits while the stream lasts.
    void Refill() {
        if (end_ - next_ >= 8) {
            uint64_t chunk;
            std::memcpy(&chunk, next_, 8);
            bits_ |= __builtin_bswap64(chunk) >> count_;
            const int bytes = (63 - count_) >> 3;
            next_ += bytes;
            count_ += bytes * 8;
            return;
        }
        while (count_ <= 56 && next_ < end_) {
            bits_ |= uint64_t{*next_++} << (56 - count_);
            count_ += 8;
        }
    }

    void Consume(unsigned n) {
        bits_ <<= n;
        count_ -= static_cast<int>(n);
    }

    const uint8_t* next_;
    const uint8_t* end_;
    uint64_t bits_ = 0;
    int count_ = 0;
};

}  // namespace zorvlw
