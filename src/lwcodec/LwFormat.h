#pragma once

#include <cstdint>
#include <cstring>

namespace zorvlw {

// LW container: header, literal table, then the bit stream.
inline constexpr uint32_t kMagic = 0x1A43574C;  // "LWC" 0x1A
inline constexpr uint32_t kMagicOffset = 0;
inline constexpr uint32_t kUncompressedSizeOffset = 4;
inline constexpr uint32_t kStreamSizeOffset = 8;
inline constexpr uint32_t kLiteralTableOffset = 12;
inline constexpr uint32_t kLiteralTableSize = 256;
inline constexpr uint32_t kHeaderSize = kLiteralTableOffset + kLiteralTableSize;  // 268

// Token parameters.
inline constexpr uint32_t kLiteralCount = 256;  // first numbers below this are literals
inline constexpr uint32_t kWindowSize = 8192;
inline constexpr uint32_t kMinMatch = 3;
inline constexpr uint32_t kMaxMatch = 512;

// Bytes produced between two progress notifications.
inline constexpr uint32_t kProgressStep = 8192;

inline uint32_t LoadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void StoreU32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "containers are stored in host order");

}  // namespace zorvlw
