#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "lwcodec/zorvlw.h"

namespace lwtest {

using Bytes = std::vector<uint8_t>;

inline constexpr uint32_t kMagic = 0x1A43574C;
inline constexpr uint32_t kHeaderSize = 268;

// Number width as the format defines it: step down from (2^31 - 2, 31) while
// the candidate is greater than the value.
inline unsigned ReferenceWidth(uint32_t value) {
    uint32_t candidate = 0x7FFFFFFE;
    unsigned width = 31;
    while (candidate > value) {
        candidate = (candidate - 2) / 2;
        --width;
    }
    return width;
}

// Builds bit streams by hand, most significant bit first.
class StreamBuilder {
public:
    StreamBuilder& Bit(bool one) {
        if (bitCount_ % 8 == 0) bytes_.push_back(0);
        if (one) bytes_.back() |= static_cast<uint8_t>(0x80u >> (bitCount_ % 8));
        ++bitCount_;
        return *this;
    }
    StreamBuilder& Bits(uint32_t value, unsigned count) {
        for (unsigned i = count; i-- > 0;) Bit(((value >> i) & 1) != 0);
        return *this;
    }
    StreamBuilder& Number(uint32_t value) {
        const unsigned width = ReferenceWidth(value);
        for (unsigned i = 1; i < width; ++i) Bit(true);
        Bit(false);
        return Bits(value - ((uint32_t{1} << width) - 2), width);
    }
    StreamBuilder& Literal(uint32_t rank) { return Number(rank); }
    StreamBuilder& Match(uint32_t distance, uint32_t length) { return Number(distance + 256).Number(length - 3); }

    std::string BitText() const {
        std::string text;
        for (size_t i = 0; i < bitCount_; ++i) text += (bytes_[i / 8] & (0x80u >> (i % 8))) != 0 ? '1' : '0';
        return text;
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    size_t bitCount_ = 0;
};

// One token of a stream: a literal rank, or a match.
struct Token {
    bool isMatch;
    uint32_t rankOrDistance;
    uint32_t length;
    bool operator==(const Token&) const = default;
};

inline Token LiteralToken(uint32_t rank) { return {false, rank, 1}; }
inline Token MatchToken(uint32_t distance, uint32_t length) { return {true, distance, length}; }

// Parses a stream bit by bit until `size` bytes are covered; stops early at a malformed token.
std::vector<Token> ParseTokens(const uint8_t* stream, uint32_t streamSize, uint32_t size);

// A container built around a hand-made stream.
Bytes MakeContainer(uint32_t uncompressedSize, const Bytes& stream, const uint8_t* table = nullptr);
// The identity literal table.
const uint8_t* IdentityTable();

uint32_t LoadU32(const uint8_t* p);
void StoreU32(uint8_t* p, uint32_t value);

// Calls LW_MemoryEncode; on success `container` holds a copy of the container.
int32_t Encode(const Bytes& data, Bytes& container);
// Calls LW_MemoryDecode; on success `data` holds a copy of the output.
int32_t Decode(const Bytes& container, Bytes& data);

// Test inputs.
Bytes RandomBytes(size_t size, uint32_t seed);
Bytes TableDump(size_t size, uint32_t seed);  // records with repeated fields and text

// Counts progress messages: through the notify target on POSIX, as messages sent to a window of
// its own on Windows.
class NotifyCounter {
public:
    NotifyCounter();
    ~NotifyCounter();
    NotifyCounter(const NotifyCounter&) = delete;
    NotifyCounter& operator=(const NotifyCounter&) = delete;

    // The notify argument of the LW_ calls.
    void* Target();
    void Count(unsigned msg) {
        ++count;
        lastMessage = msg;
    }

    unsigned count = 0;
    unsigned lastMessage = 0;

private:
#ifdef _WIN32
    void* window_ = nullptr;
#else
    LW_NotifyTarget target_{[](void* ctx, unsigned msg) { static_cast<NotifyCounter*>(ctx)->Count(msg); }, this};
#endif
};

}  // namespace lwtest
