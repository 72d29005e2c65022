#include "datafiles/LwStreamDecoder.h"

#include <array>
#include <cstring>

namespace tavrin {

namespace {

constexpr uint32_t kLiteralCount = 256;
constexpr uint32_t kMinMatch = 3;
constexpr unsigned kMaxWidth = 31;

// For a byte whose unread bits stand at the top with zeros below: its leading
// one-bits plus one. 9 (for 0xFF) means the ones go on into the next byte.
constexpr std::array<uint8_t, 256> kPrefixLength = [] {
    std::array<uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned ones = 0;
        while (ones < 8 && (byte & (0x80u >> ones)) != 0) ++ones;
        table[byte] = static_cast<uint8_t>(ones + 1);
    }
    return table;
}();

// 2^b - 2 for a number of width b = 1..31; entry 0 is 0.
constexpr std::array<uint32_t, 32> kNumberBase = [] {
    std::array<uint32_t, 32> table{};
    for (unsigned width = 1; width < 32; ++width) table[width] = (uint32_t{1} << width) - 2;
    return table;
}();

static_assert(kPrefixLength[0x00] == 1 && kPrefixLength[0x80] == 2 && kPrefixLength[0xFE] == 8 &&
              kPrefixLength[0xFF] == 9);
static_assert(kNumberBase[1] == 0 && kNumberBase[2] == 2 && kNumberBase[3] == 6 && kNumberBase[31] == 0x7FFFFFFE);

// Reads LW numbers; unread bits stand at the top of a 64-bit word.
class NumberReader {
public:
    NumberReader(const uint8_t* stream, uint32_t size) : next_(stream), end_(stream + size) {}

    bool Read(uint32_t& value) {
        Refill();
        // The unary prefix, a byte at a time.
        unsigned ones = 0;
        for (;;) {
            if (count_ < 8) Refill();
            const unsigned run = kPrefixLength[bits_ >> 56];
            if (run <= 8) {
                if (static_cast<int>(run) > count_) return false;
                ones += run - 1;
                Consume(run);
                break;
            }
            if (count_ < 8) return false;
            ones += 8;
            if (ones >= kMaxWidth) return false;
            Consume(8);
        }
        const unsigned width = ones + 1;
        if (width > kMaxWidth) return false;
        if (count_ < static_cast<int>(width)) {
            Refill();
            if (count_ < static_cast<int>(width)) return false;
        }
        value = kNumberBase[width] + static_cast<uint32_t>(bits_ >> (64 - width));
        Consume(width);
        return true;
    }

private:
    // Tops the word up to at least 57 bits while the stream lasts. Bits below the
    // count are zero at the end of the stream, and otherwise the stream's next bits.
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

bool Overlap(const uint8_t* a, uint32_t aSize, const uint8_t* b, uint32_t bSize) {
    const auto first = reinterpret_cast<uintptr_t>(a);
    const auto second = reinterpret_cast<uintptr_t>(b);
    return first < second + bSize && second < first + aSize;
}

bool DecodeTokens(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                  uint32_t size) {
    NumberReader reader(stream, streamSize);
    uint32_t produced = 0;
    while (produced < size) {
        uint32_t number;
        if (!reader.Read(number)) return false;
        if (number < kLiteralCount) {
            output[produced++] = literalTable[number];
            continue;
        }
        const uint32_t distance = number - kLiteralCount;
        uint32_t lengthNumber;
        if (distance == 0 || distance > produced || !reader.Read(lengthNumber)) return false;
        const uint32_t room = size - produced;
        if (lengthNumber > room || room - lengthNumber < kMinMatch) return false;
        const uint32_t length = lengthNumber + kMinMatch;
        CopyMatch(output + produced, distance, length, size - produced);
        produced += length;
    }
    return true;
}

}  // namespace

bool DecodeLwStream(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                    uint32_t uncompressedSize) {
    if (stream == nullptr || output == nullptr || uncompressedSize == 0) return false;
    if (stream == output || Overlap(stream, streamSize, output, uncompressedSize)) return false;
    if (streamSize == uncompressedSize) {
        std::memcpy(output, stream, uncompressedSize);
        return true;
    }
    if (literalTable == nullptr) return false;
    return DecodeTokens(stream, streamSize, literalTable, output, uncompressedSize);
}

}  // namespace tavrin
