#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "LwTestSupport.h"

// The encoder's output is a file format: these containers must stay byte for byte
// what they are, whatever is done to make the encoder faster.
namespace {

using lwtest::Bytes;

uint64_t Fnv1a64(const Bytes& bytes) {
    uint64_t hash = 0xCBF29CE484222325u;
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 0x100000001B3u;
    }
    return hash;
}

// Zero runs of up to maxGap bytes between clusters of small values.
Bytes SparseInZeroRuns(size_t size, uint32_t seed, unsigned maxGap) {
    std::mt19937 random(seed);
    Bytes out(size, 0);
    for (size_t i = random() % maxGap; i < size; i += 1 + random() % maxGap) {
        for (unsigned n = 1 + random() % 3; n > 0 && i < size; --n, ++i) {
            out[i] = static_cast<uint8_t>(1 + random() % 40);
        }
    }
    return out;
}

// Runs of random bytes, some longer than the longest match.
Bytes Runs(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes out;
    while (out.size() < size) {
        // One draw after the other: the order of a call's arguments differs between compilers.
        const auto value = static_cast<uint8_t>(random());
        const size_t length = 1 + random() % 1500;
        out.insert(out.end(), length, value);
    }
    out.resize(size);
    return out;
}

Bytes Words(size_t size, uint32_t seed) {
    static const char* const kWords[] = {"castle ", "river ", "of ", "the ", "lord ", "autumn ", "siege ", "\r\n"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) text += kWords[random() % 8];
    return Bytes(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

// Repeats of one block at distances around the window size, each with one byte changed.
Bytes RepeatsAtTheWindowEdge(uint32_t seed) {
    std::mt19937 random(seed);
    const Bytes block = lwtest::RandomBytes(600, seed);
    Bytes out;
    for (size_t distance = 8188; distance <= 8196; ++distance) {
        Bytes copy = block;
        copy[random() % copy.size()] ^= 1;
        out.insert(out.end(), copy.begin(), copy.end());
        const Bytes filler = lwtest::TableDump(distance - copy.size(), random());
        out.insert(out.end(), filler.begin(), filler.end());
    }
    return out;
}

struct PinnedCase {
    const char* name;
    std::function<Bytes()> make;
    uint32_t containerSize;
    uint64_t hash;
};

const PinnedCase kPinned[] = {
    {"table dump", [] { return lwtest::TableDump(40000, 3); }, 16618, 0x10CF5886FB88A6F4u},
    {"table dump across three slides", [] { return lwtest::TableDump(8192 * 3 + 517, 11); }, 10482,
     0x9DD06E5E9E56E1AAu},
    {"sparse values in zero runs", [] { return SparseInZeroRuns(120000, 5, 1200); }, 1969, 0x504E2670F03705D7u},
    {"runs longer than a match", [] { return Runs(90000, 6); }, 1333, 0x3FAE7A3B0EFF5E81u},
    {"words", [] { return Words(50000, 7); }, 10889, 0x412801D8D83E627Bu},
    {"repeats at the window edge", [] { return RepeatsAtTheWindowEdge(8); }, 32193, 0x51506F0A5454ACA9u},
    {"three bytes", [] { return Bytes{'a', 'a', 'a'}; }, 269, 0xE5E8C4448297F18Bu},
};

TEST(LwMemoryEncode, KeepsItsOutputByteForByte) {
    for (const PinnedCase& c : kPinned) {
        SCOPED_TRACE(c.name);
        Bytes container;
        ASSERT_EQ(lwtest::Encode(c.make(), container), LW_OK);
        EXPECT_EQ(container.size(), c.containerSize);
        EXPECT_EQ(Fnv1a64(container), c.hash) << std::hex << Fnv1a64(container);
    }
}

}  // namespace
