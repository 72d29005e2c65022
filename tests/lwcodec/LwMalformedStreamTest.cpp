/*
 * Feeds broken, random and hand-made token streams to two decoders, the library's LW_MemoryDecode
 * and the editor's DecodeLwStream. For the library a stream is wrapped in a container with header
 * and table, while the editor's decoder takes stream, table and output size directly. The two
 * differ in one point that shapes several tests: a stream exactly as long as its output is a
 * stored payload to the editor's decoder, which copies it without parsing. Tests that compare or
 * share streams skip that case.
 */
#include <gtest/gtest.h>

#include <random>

#include "LwTestSupport.h"
#include "datafiles/LwStreamDecoder.h"

namespace {

using lwtest::Bytes;
using lwtest::StreamBuilder;

struct MalformedCase {
    const char* name;
    uint32_t uncompressedSize;
    Bytes stream;
};

// In the first case one byte is written when the match reaches back 2; in the second, 1 + 5 bytes
// exceed the 4 allowed. The length number 0xFFFFFFFD plus the shortest match length 3 wraps to 0
// in 32 bits, which a plain bounds check would let through. The byte 0x00 holds four 2-bit
// literals, not the 10 bytes promised, and 0xFE announces eight value bits that never come.
const MalformedCase kMalformed[] = {
    {"match before the start", 4, StreamBuilder().Literal(0).Match(2, 3).bytes()},
    {"match past the end", 4, StreamBuilder().Literal(0).Match(1, 5).bytes()},
    {"length number overflows", 8, StreamBuilder().Literal(0).Number(257).Number(0xFFFFFFFDu).bytes()},
    {"distance 0", 4, StreamBuilder().Literal(0).Match(0, 3).bytes()},
    {"stream ends between tokens", 10, Bytes{0x00}},
    {"stream ends in a prefix", 1, Bytes{0xFF}},
    {"stream ends in the value bits", 1, Bytes{0xFE}},
    {"stream ends before a match length", 7, StreamBuilder().Literal(0).Literal(0).Literal(0).Literal(0).Number(257).bytes()},
    {"prefix longer than 30 ones", 1, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"empty stream", 3, Bytes{}},
};

TEST(LwMalformedStream, LibraryRefusesWithoutTouchingOutsideMemory) {
    for (const MalformedCase& c : kMalformed) {
        const Bytes container = lwtest::MakeContainer(c.uncompressedSize, c.stream);
        // Starts as a non-null value, so the null check below proves that the refusal cleared it.
        void* out = reinterpret_cast<void*>(1);
        uint32_t size = 0;
        EXPECT_EQ(LW_MemoryDecode(container.data(), static_cast<uint32_t>(container.size()), &out, &size, nullptr, 0),
                  LW_BAD_ARGUMENT)
            << c.name;
        EXPECT_EQ(out, nullptr) << c.name;
    }
}

TEST(LwMalformedStream, EditorDecoderRefusesWithoutTouchingOutsideMemory) {
    for (const MalformedCase& c : kMalformed) {
        // This drops the two one-byte cases, 0xFF and 0xFE, which the library test above still
        // covers.
        if (c.stream.size() == c.uncompressedSize) continue;  // would be a stored payload
        // Exact-size heap copies let a sanitizer see any access past either end.
        std::unique_ptr<uint8_t[]> stream(new uint8_t[c.stream.size()]);
        std::copy(c.stream.begin(), c.stream.end(), stream.get());
        std::unique_ptr<uint8_t[]> output(new uint8_t[c.uncompressedSize]);
        EXPECT_FALSE(tavrin::DecodeLwStream(stream.get(), static_cast<uint32_t>(c.stream.size()),
                                            lwtest::IdentityTable(), output.get(), c.uncompressedSize))
            << c.name;
    }
}

TEST(LwMalformedStream, BothDecodersAgreeOnArbitraryStreams) {
    std::mt19937 random(60);
    int successes = 0;
    for (int round = 0; round < 3000; ++round) {
        // Mostly zero bits keep the numbers small, so that many streams decode at least partly.
        Bytes stream = lwtest::RandomBytes(1 + random() % 40, random());
        for (auto& b : stream) b &= static_cast<uint8_t>(random());
        const uint32_t size = 1 + random() % 120;
        if (stream.size() == size) continue;
        // Random bytes can repeat, unlike the permutation the encoder writes, so both decoders
        // must treat the table as a plain lookup.
        const Bytes table = lwtest::RandomBytes(256, random());

        const Bytes container = lwtest::MakeContainer(size, stream, table.data());
        Bytes fromLibrary;
        const int32_t result = lwtest::Decode(container, fromLibrary);
        Bytes fromEditor(size);
        const bool decoded = tavrin::DecodeLwStream(stream.data(), static_cast<uint32_t>(stream.size()), table.data(),
                                                    fromEditor.data(), size);
        ASSERT_EQ(decoded, result == LW_OK) << round;
        if (decoded) {
            ASSERT_TRUE(fromEditor == fromLibrary) << round;
            ++successes;
        }
    }
    EXPECT_GT(successes, 100);  // the streams reach the copy paths, not only the refusals
}

TEST(LwMalformedStream, UncompressedSizeZeroIsRefused) {
    const Bytes stream = StreamBuilder().Literal(0).bytes();
    uint8_t output[4] = {};
    EXPECT_FALSE(tavrin::DecodeLwStream(stream.data(), 1, lwtest::IdentityTable(), output, 0));
    const Bytes container = lwtest::MakeContainer(0, stream);
    void* out = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(LW_MemoryDecode(container.data(), static_cast<uint32_t>(container.size()), &out, &size, nullptr, 0),
              LW_BAD_ARGUMENT);
}

TEST(LwStreamDecoder, DecodesLiteralsThroughTheTableAndRuns) {
    uint8_t table[256];
    for (unsigned i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(255 - i);
    // 0 -> 0xFF, 3 -> 0xFC, then a run of 5 with distance 2 and a copy from 4 back.
    const Bytes stream = StreamBuilder().Literal(0).Literal(3).Match(2, 5).Match(4, 3).bytes();
    uint8_t output[10];
    // The run of 5 at distance 2 reads bytes it has just written, so it has to be copied forward
    // byte by byte. After 2 + 5 bytes the last match starts at index 7 - 4 = 3 and puts 0xFC,
    // 0xFF, 0xFC into indexes 7 to 9.
    ASSERT_TRUE(tavrin::DecodeLwStream(stream.data(), static_cast<uint32_t>(stream.size()), table, output, 10));
    const uint8_t expected[10] = {0xFF, 0xFC, 0xFF, 0xFC, 0xFF, 0xFC, 0xFF, 0xFC, 0xFF, 0xFC};
    EXPECT_TRUE(std::equal(output, output + 10, expected));
}

TEST(LwStreamDecoder, CopiesAStoredPayloadEvenWhenItWouldParse) {
    const Bytes stored = {0x00, 0x00, 0x00};  // as tokens: twelve literals of rank 0
    uint8_t output[3] = {9, 9, 9};
    // Stream and output are both 3 bytes long, so the bytes are copied as they are and the table
    // may be null.
    ASSERT_TRUE(tavrin::DecodeLwStream(stored.data(), 3, nullptr, output, 3));
    EXPECT_TRUE(std::equal(output, output + 3, stored.begin()));
}

TEST(LwStreamDecoder, RefusesMissingOrSharedBuffers) {
    Bytes buffer = StreamBuilder().Literal(0).Literal(0).bytes();
    buffer.resize(16, 0);
    uint8_t output[4];
    EXPECT_FALSE(tavrin::DecodeLwStream(nullptr, 1, lwtest::IdentityTable(), output, 2));
    EXPECT_FALSE(tavrin::DecodeLwStream(buffer.data(), 1, lwtest::IdentityTable(), nullptr, 2));
    EXPECT_FALSE(tavrin::DecodeLwStream(buffer.data(), 1, nullptr, output, 2));
    EXPECT_FALSE(tavrin::DecodeLwStream(buffer.data(), 1, lwtest::IdentityTable(), buffer.data(), 2));
    // The output starts two bytes into the 4-byte stream. The next call repeats this with a stored
    // payload, where the null table is allowed but the overlap is not.
    EXPECT_FALSE(tavrin::DecodeLwStream(buffer.data(), 4, lwtest::IdentityTable(), buffer.data() + 2, 8));
    EXPECT_FALSE(tavrin::DecodeLwStream(buffer.data(), 4, nullptr, buffer.data() + 2, 4));
    // The same stream with separate buffers is accepted, so the refusals above come from the
    // pointers. Its one byte holds four literals and two are asked for; the bits left over are
    // ignored.
    EXPECT_TRUE(tavrin::DecodeLwStream(buffer.data(), 1, lwtest::IdentityTable(), output, 2));
}

}  // namespace
