#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// The LW container layout as the fuzz targets build and take it apart.
namespace fuzzlw {

inline constexpr uint32_t kMagic = 0x1A43574C;
inline constexpr size_t kHeaderSize = 268;
inline constexpr size_t kTableOffset = 12;
inline constexpr size_t kTableSize = 256;

// Outputs larger than this only exercise the allocator: the decoders' checks do not depend on
// the size, and each run's allocation of up to 4 GiB would slow the fuzzer to a crawl.
inline constexpr uint32_t kMaxOutput = 1u << 20;

inline uint32_t LoadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + 4);
}

inline std::vector<uint8_t> MakeContainer(uint32_t size, std::span<const uint8_t> table,
                                          std::span<const uint8_t> stream) {
    std::vector<uint8_t> container;
    container.reserve(kHeaderSize + stream.size());
    AppendU32(container, kMagic);
    AppendU32(container, size);
    AppendU32(container, static_cast<uint32_t>(stream.size()));
    container.insert(container.end(), table.begin(), table.end());
    container.insert(container.end(), stream.begin(), stream.end());
    return container;
}

}  // namespace fuzzlw
