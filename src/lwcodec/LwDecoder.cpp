#include "LwDecoder.h"

#include <bit>
#include <cstring>

#include "LwFormat.h"
#include "LwNumberCode.h"

namespace zorvlw {

namespace {

// Reads bits most significant first; unread bits stand at the top of a 64-bit word.
class BitReader {
public:
    BitReader(const uint8_t* stream, uint32_t size) : next_(stream), end_(stream + size) {}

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

// Copies length bytes from distance back, as a byte-by-byte forward copy would.
// room is the space left in the output from destination on.
void CopyMatch(uint8_t* destination, uint32_t distance, uint32_t length, uint32_t room) {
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

}  // namespace

bool DecodeLwTokens(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                    uint32_t size, const ProgressNotifier& progress) {
    BitReader reader(stream, streamSize);
    uint32_t produced = 0;
    uint32_t sinceNotification = 0;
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
            if (lengthNumber > size - produced || size - produced - lengthNumber < kMinMatch) return false;
            length = lengthNumber + kMinMatch;
            CopyMatch(output + produced, distance, length, size - produced);
        }
        produced += length;
        sinceNotification += length;
        if (sinceNotification >= kProgressStep) {
            sinceNotification = 0;
            progress.Send();
        }
    }
    progress.Send();
    return true;
}

}  // namespace zorvlw
