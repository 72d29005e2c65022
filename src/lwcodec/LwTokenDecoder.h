#pragma once

// The LW token loop, built into the library's decoder and the editor's stream decoder alike.

#include <cstdint>
#include <cstring>

#include "BitReader.h"
#include "LwFormat.h"

namespace zorvlw {

// Copies length bytes from distance back, as a byte-by-byte forward copy would.
// room is the space left in the output from destination on.
inline void CopyMatch(uint8_t* destination, uint32_t distance, uint32_t length, uint32_t room) {
    const uint8_t* source = destination - distance;
    if (distance >= 8 && length <= 16 && room >= 16) {
        // Short match: two words, each read after the bytes it depends on are written.
        uint64_t word;
        std::memcpy(&word, source, 8);
        std::memcpy(destination, &word, 8);
        std::memcpy(&word, source + 8, 8);
        std::memcpy(destination + 8, &word, 8);
        return;
    }
    if (distance >= length) {
        std::memcpy(destination, source, length);
        return;
    }
    uint32_t period = distance;
    while (length > period) {
        std::memcpy(destination, source, period);
        destination += period;
        length -= period;
        period *= 2;
    }
    std::memcpy(destination, source, length);
}

// Decodes the bit stream into exactly size bytes (size > 0), literals looked up in the 256-byte
// table; onStep() is called each time kProgressStep or more bytes have come since the last call.
// False when the stream is malformed: it ends early, a match has distance 0 or reaches before the
// output or past its end, or a number does not fit.
template <class OnStep>
bool DecodeTokens(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                  uint32_t size, OnStep&& onStep) {
    BitReader reader(stream, streamSize);
    uint32_t produced = 0;
    uint32_t sinceStep = 0;
    while (produced < size) {
        uint32_t number;
        if (!reader.ReadNumber(number)) return false;
        uint32_t length = 1;
        if (number < kLiteralCount) {
            output[produced] = literalTable[number];
        } else {
            const uint32_t distance = number - kLiteralCount;
            uint32_t lengthNumber;
            if (distance == 0 || distance > produced || !reader.ReadNumber(lengthNumber)) return false;
            const uint32_t room = size - produced;
            if (lengthNumber > room || room - lengthNumber < kMinMatch) return false;
            length = lengthNumber + kMinMatch;
            CopyMatch(output + produced, distance, length, room);
        }
        produced += length;
        sinceStep += length;
        if (sinceStep >= kProgressStep) {
            sinceStep = 0;
            onStep();
        }
    }
    return true;
}

}  // namespace zorvlw
