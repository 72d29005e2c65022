#pragma once

#include <cstdint>

#include "LwNumberCode.h"

namespace zorvlw {

// Writes bits most significant first into a buffer of fixed capacity. Once the
// buffer is full, later bits are dropped; Full() then tells the stream is too long.
class BitWriter {
public:
    BitWriter(uint8_t* buffer, uint32_t capacity) : buffer_(buffer), capacity_(capacity) {}

    void PutBits(uint64_t bits, unsigned length) {  // length <= 32
        pending_ = (pending_ << length) | bits;
        pendingLength_ += length;
        if (pendingLength_ >= 32) {
            pendingLength_ -= 32;
            PutWord(static_cast<uint32_t>(pending_ >> pendingLength_));
        }
    }

    void PutNumber(uint32_t value) {
        const NumberCode code = EncodeNumber(value);
        if (code.length > 32) {
            PutBits(code.bits >> 32, code.length - 32);
            PutBits(code.bits & 0xFFFFFFFFu, 32);
        } else {
            PutBits(code.bits, code.length);
        }
    }

    // Seven zero bits complete a partly filled last byte.
    void Finish() {
        PutBits(0, 7);
        while (pendingLength_ >= 8) {
            pendingLength_ -= 8;
            PutByte(static_cast<uint8_t>(pending_ >> pendingLength_));
        }
    }

    uint32_t Size() const { return size_; }
    bool Full() const { return size_ >= capacity_; }

private:
    void PutWord(uint32_t word) {
        if (capacity_ - size_ >= 4) {
            buffer_[size_] = static_cast<uint8_t>(word >> 24);
            buffer_[size_ + 1] = static_cast<uint8_t>(word >> 16);
            buffer_[size_ + 2] = static_cast<uint8_t>(word >> 8);
            buffer_[size_ + 3] = static_cast<uint8_t>(word);
            size_ += 4;
            return;
        }
        for (int shift = 24; shift >= 0; shift -= 8) PutByte(static_cast<uint8_t>(word >> shift));
    }

    void PutByte(uint8_t byte) {
        if (size_ < capacity_) buffer_[size_++] = byte;
    }

    uint8_t* buffer_;
    uint32_t capacity_;
    uint32_t size_ = 0;
    uint64_t pending_ = 0;
    unsigned pendingLength_ = 0;
};

}  // namespace zorvlw
