/*
 * Copies 16- and 32-bit values to and from raw bytes with memcpy, so p needs no alignment; the
 * signed pair goes through the unsigned one and keeps the bits.
 */
#pragma once

#include <cstdint>
#include <cstring>

namespace tavrin {

// Little-endian loads and stores on record bytes.
inline uint32_t LoadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline uint16_t LoadU16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline int32_t LoadI32(const uint8_t* p) { return static_cast<int32_t>(LoadU32(p)); }
inline void StoreU32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline void StoreU16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
inline void StoreI32(uint8_t* p, int32_t v) { StoreU32(p, static_cast<uint32_t>(v)); }

// Nothing above swaps bytes, so a big-endian build has to stop here.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are stored in host order");

}  // namespace tavrin
