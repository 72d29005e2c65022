#pragma once

#include <cstdint>
#include <string_view>

namespace tavrin::samplegen {

// SplitMix64: the same numbers from the same seed on every platform and library.
class SampleRandom {
public:
    explicit SampleRandom(uint64_t seed) : state_(seed) {}

    // A generator of its own for one part of the sample, so parts do not disturb each other.
    SampleRandom Fork(uint64_t salt) const { return SampleRandom(state_ ^ (salt * 0xD1B54A32D192ED03ull)); }

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 .. n - 1 (0 for n = 0).
    uint32_t Below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Next() % n); }
    // lo .. hi, both included.
    uint32_t Between(uint32_t lo, uint32_t hi) { return lo + Below(hi - lo + 1); }
    bool Percent(uint32_t percent) { return Below(100) < percent; }
    uint8_t Byte() { return static_cast<uint8_t>(Next() >> 56); }

    char16_t PickChar(std::u16string_view chars) { return chars[Below(static_cast<uint32_t>(chars.size()))]; }

private:
    uint64_t state_;
};

}  // namespace tavrin::samplegen
