/*
 * Checks the in-memory encoder and decoder of the library, with the editor's decoder as a second
 * reader of the same containers. A container holds the magic, the uncompressed size and the stream
 * size as 32-bit numbers, then a 256-byte table from rank to byte value at offset 12, then the
 * token stream. The encoder tests parse that stream back into tokens to see which literals and
 * matches were chosen. The round trips run varied inputs through the encoder, check the token
 * limits and decode with both decoders. The remaining tests cover refusals, progress calls and the
 * release of returned buffers through LW_Free.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LwTestSupport.h"
#include "datafiles/LwStreamDecoder.h"

namespace {

using lwtest::Bytes;
using lwtest::LiteralToken;
using lwtest::MatchToken;
using lwtest::Token;

// The parser needs the uncompressed size from the header, since the stream has no end mark and its
// last byte may hold padding bits.
std::vector<Token> TokensOf(const Bytes& container) {
    return lwtest::ParseTokens(&container[lwtest::kHeaderSize],
                               static_cast<uint32_t>(container.size() - lwtest::kHeaderSize),
                               lwtest::LoadU32(&container[4]));
}

// Decodes with the library and with the editor's decoder; both must give `original`.
void ExpectBothDecodersGive(const Bytes& container, const Bytes& original) {
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    Bytes fromLibrary;
    ASSERT_EQ(lwtest::Decode(container, fromLibrary), LW_OK);
    EXPECT_TRUE(fromLibrary == original);

    Bytes fromEditor(original.size());
    // The editor's decoder does not see the header, so the stream and the table at offset 12 are
    // picked out of the container here.
    ASSERT_TRUE(tavrin::DecodeLwStream(&container[lwtest::kHeaderSize],
                                       static_cast<uint32_t>(container.size() - lwtest::kHeaderSize), &container[12],
                                       fromEditor.data(), static_cast<uint32_t>(fromEditor.size())));
    EXPECT_TRUE(fromEditor == original);
}

// Stream invariants of the encoder: a literal first, distances 1..8191, lengths 3..512.
void ExpectEncoderLimits(const Bytes& container) {
    const std::vector<Token> tokens = TokensOf(container);
    ASSERT_FALSE(tokens.empty());
    // A match copies earlier output, and at the start there is none.
    EXPECT_FALSE(tokens.front().isMatch);
    for (const Token& token : tokens) {
        if (!token.isMatch) continue;
        ASSERT_GE(token.rankOrDistance, 1u);
        ASSERT_LE(token.rankOrDistance, 8191u);
        ASSERT_GE(token.length, 3u);
        ASSERT_LE(token.length, 512u);
    }
}

TEST(LwMemoryEncode, WritesHeaderAndAPermutationTable) {
    const Bytes data = lwtest::TableDump(50000, 1);
    Bytes container;
    ASSERT_EQ(lwtest::Encode(data, container), LW_OK);
    EXPECT_EQ(lwtest::LoadU32(&container[0]), lwtest::kMagic);
    EXPECT_EQ(lwtest::LoadU32(&container[4]), data.size());
    EXPECT_EQ(lwtest::LoadU32(&container[8]) + lwtest::kHeaderSize, container.size());
    // Sorted, the table must read 0 to 255, which holds only if each byte value has exactly one
    // rank.
    Bytes table(container.begin() + 12, container.begin() + 268);
    std::sort(table.begin(), table.end());
    for (unsigned i = 0; i < 256; ++i) ASSERT_EQ(table[i], i);
}

TEST(LwMemoryEncode, RanksLiteralsByCountWithTheExchangeSortTieOrder) {
    const Bytes data = {'a', 'b', 'c', 'c'};
    Bytes container;
    ASSERT_EQ(lwtest::Encode(data, container), LW_OK);
    // The byte c occurs twice and gets rank 0. Between a and b, with one occurrence each, b must
    // come first, where a stable sort would keep a ahead. The order goes into the table and the
    // ranks, so another sort would change the container's bytes.
    EXPECT_EQ(container[12], 'c');
    EXPECT_EQ(container[13], 'b');
    EXPECT_EQ(container[14], 'a');
    // a, b, c, c coded by rank: 2, 1, 0, 0.
    EXPECT_EQ(TokensOf(container), (std::vector<Token>{LiteralToken(2), LiteralToken(1), LiteralToken(0),
                                                       LiteralToken(0)}));
}

TEST(LwMemoryEncode, CodesARunAsOneLiteralAndDistanceOneMatches) {
    const Bytes data(1000, 0x41);
    Bytes container;
    ASSERT_EQ(lwtest::Encode(data, container), LW_OK);
    // 1000 bytes are 1 literal + 512, the longest match, + 487. At distance 1 each copied byte is
    // the one written just before it.
    EXPECT_EQ(TokensOf(container),
              (std::vector<Token>{LiteralToken(0), MatchToken(1, 512), MatchToken(1, 487)}));
    ExpectBothDecodersGive(container, data);
}

TEST(LwMemoryEncode, TakesTheMostRecentOfEquallyLongMatches) {
    // "QRST" four times, each followed by another digit and 30 bytes found nowhere else:
    // every later copy matches all earlier ones over four bytes and must take the nearest.
    Bytes data;
    for (int copy = 0; copy < 4; ++copy) {
        // The digit differs from copy to copy, which ends each match after exactly four bytes.
        data.insert(data.end(), {'Q', 'R', 'S', 'T', static_cast<uint8_t>('1' + copy)});
        if (copy == 3) break;
        // The values run from 0x80 to 0x80 + 89, so they fit a byte and do not repeat. One copy
        // with its digit and filler is 4 + 1 + 30 = 35 bytes, the distance expected below; the
        // older copies would lie 70 and 105 back.
        for (int i = 0; i < 30; ++i) data.push_back(static_cast<uint8_t>(0x80 + 30 * copy + i));
    }
    data.insert(data.end(), 3000, '4');  // makes the whole shorter than its input
    Bytes container;
    ASSERT_EQ(lwtest::Encode(data, container), LW_OK);

    std::vector<Token> fourByteMatches;
    for (const Token& token : TokensOf(container)) {
        if (token.isMatch && token.length == 4) fourByteMatches.push_back(token);
    }
    EXPECT_EQ(fourByteMatches, (std::vector<Token>(3, MatchToken(35, 4))));
    ExpectBothDecodersGive(container, data);
}

TEST(LwMemoryEncode, RefusesInputThatDoesNotShrink) {
    Bytes distinct(256);
    for (unsigned i = 0; i < 256; ++i) distinct[i] = static_cast<uint8_t>(i);
    // With 256 distinct bytes there is nothing to match, and one literal of each rank costs 3108
    // bits, or 389 bytes against 256. The single byte takes 2 bits, padded to 1 byte, and equal
    // length is already a refusal.
    for (const Bytes& data : {distinct, Bytes{7}, lwtest::RandomBytes(100000, 5)}) {
        void* container = reinterpret_cast<void*>(1);
        uint32_t size = 77;
        EXPECT_EQ(LW_MemoryEncode(data.data(), static_cast<uint32_t>(data.size()), &container, &size, nullptr, 0),
                  LW_NOT_SHORTER);
        EXPECT_EQ(container, nullptr);
    }
}

TEST(LwMemoryEncode, RefusesMissingArgumentsUntouched) {
    // These bytes would compress well, so each refusal can come only from the one bad argument in
    // its call.
    const Bytes data(100, 1);
    void* container = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(LW_MemoryEncode(nullptr, 100, &container, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_MemoryEncode(data.data(), 0, &container, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_MemoryEncode(data.data(), 100, nullptr, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_MemoryEncode(data.data(), 100, &container, nullptr, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(container, nullptr);
    EXPECT_EQ(size, 0u);
}

TEST(LwMemoryEncode, GivesTheSameOutputOnEveryCall) {
    const Bytes first = lwtest::TableDump(40000, 2);
    const Bytes other = lwtest::RandomBytes(30000, 3);
    Bytes a;
    Bytes b;
    Bytes ignored;
    ASSERT_EQ(lwtest::Encode(first, a), LW_OK);
    // Runs unrelated data through the encoder so that state left over from a call would show up in
    // the next one. The status does not matter here.
    lwtest::Encode(other, ignored);
    ASSERT_EQ(lwtest::Encode(first, b), LW_OK);
    EXPECT_TRUE(a == b);
}

TEST(LwMemoryEncode, ReportsProgressPerWindowAndAtTheEnd) {
    // The window first slides after 7680 bytes, then every 8192; the larger input is parsed on two threads.
    for (const uint32_t large : {7680u + 72 * 8192u, 7680u + 72 * 8192u + 1}) {
        SCOPED_TRACE(large);
        const Bytes data = lwtest::TableDump(large, 5);
        lwtest::NotifyCounter counter;
        void* container = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(LW_MemoryEncode(data.data(), large, &container, &size, counter.Target(), 1024), LW_OK);
        // Both sizes give 72 + 1 slides and one final call, 74 in all. The extra byte must not
        // change the count, nor may the way the input is split between threads.
        EXPECT_EQ(counter.count, (large - 7680u) / 8192u + 1u + 1u);
        EXPECT_EQ(LW_Free(container), LW_OK);
    }
    const Bytes data = lwtest::TableDump(100000, 4);
    lwtest::NotifyCounter counter;
    void* container = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(LW_MemoryEncode(data.data(), static_cast<uint32_t>(data.size()), &container, &size, counter.Target(),
                              1024),
              LW_OK);
    // 92320 / 8192 is 11, so 11 + 1 slides and the final call make 13.
    EXPECT_EQ(counter.count, (100000u - 7680u) / 8192u + 1u + 1u);
    EXPECT_EQ(counter.lastMessage, 1024u);

    lwtest::NotifyCounter decodeCounter;
    void* output = nullptr;
    uint32_t outputSize = 0;
    ASSERT_EQ(LW_MemoryDecode(container, size, &output, &outputSize, decodeCounter.Target(), 77), LW_OK);
    // A match of up to 512 bytes can run past a window boundary by up to 511, so the steps between
    // calls vary with the data. For 100000 bytes the two bounds allow 12 or 13 calls.
    EXPECT_GE(decodeCounter.count, 100000u / (8192u + 511u) + 1u);
    EXPECT_LE(decodeCounter.count, 100000u / 8192u + 1u);
    EXPECT_EQ(decodeCounter.lastMessage, 77u);
    EXPECT_EQ(LW_Free(output), LW_OK);
    EXPECT_EQ(LW_Free(container), LW_OK);
}

// The input is made by a function, so each one is built when its turn comes and not held in memory
// for the whole run, which matters for the five megabyte case.
struct RoundTripCase {
    const char* name;
    std::function<Bytes()> make;
};

// After the first period each byte equals the one exactly period bytes before it. The block itself
// is random, so that distance is the one that offers long matches.
Bytes Periodic(size_t size, size_t period, uint32_t seed) {
    const Bytes block = lwtest::RandomBytes(period, seed);
    Bytes out(size);
    for (size_t i = 0; i < size; ++i) out[i] = block[i % period];
    return out;
}

Bytes TableDumpWithNoise(size_t size, uint32_t seed) {
    Bytes out = lwtest::TableDump(size, seed);
    const Bytes noise = lwtest::RandomBytes(size, seed + 1);
    // Noise replaces 700 bytes out of every 5003, at 1000, 6003 and so on, which makes the encoder
    // switch between matches and literals. The bound keeps the last patch inside the buffer.
    for (size_t i = 1000; i + 700 < size; i += 5003) {
        std::copy_n(noise.begin() + static_cast<std::ptrdiff_t>(i), 700, out.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

Bytes SmallAlphabet(size_t size, uint32_t seed) {
    Bytes out = lwtest::RandomBytes(size, seed);
    for (auto& b : out) b = static_cast<uint8_t>("ab\n"[b % 3]);
    return out;
}

// Several sizes sit where the encoder's window moves: 7680 bytes end right at the first slide and
// 7681 go one past it. The period of 8191 needs the largest distance the encoder may use.
const RoundTripCase kRoundTrips[] = {
    {"two bytes", [] { return Bytes{9, 9}; }},
    {"short text", [] { return Bytes{'a', 'b', 'a', 'b', 'a', 'b', 'a', 'b', 'c', 'a', 'b', 'a', 'b'}; }},
    {"zeros of one window", [] { return Bytes(8192, 0); }},
    {"zeros across slides", [] { return Bytes(7680 * 3 + 1, 0); }},
    {"small alphabet", [] { return SmallAlphabet(70001, 11); }},
    {"table dump at the first slide", [] { return lwtest::TableDump(7680, 12); }},
    {"table dump one past the first slide", [] { return lwtest::TableDump(7681, 13); }},
    {"table dump of whole windows", [] { return lwtest::TableDump(8192 * 7, 14); }},
    {"period just below the window", [] { return Periodic(60000, 8191, 15); }},
    {"long periodic matches", [] { return Periodic(200000, 700, 18); }},
    {"table dump with noise", [] { return TableDumpWithNoise(150000, 19); }},
    {"table dump of five megabytes", [] { return lwtest::TableDump(5 * 1024 * 1024 + 3, 20); }},
};

TEST(LwMemoryCodec, RoundTripsThroughBothDecoders) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        const Bytes data = c.make();
        Bytes container;
        ASSERT_EQ(lwtest::Encode(data, container), LW_OK);
        // Only the stream has to be shorter than the input. The header does not count, so a small
        // input can succeed with a container larger than itself.
        EXPECT_LT(container.size() - lwtest::kHeaderSize, data.size());
        ExpectEncoderLimits(container);
        ExpectBothDecodersGive(container, data);
    }
}

TEST(LwMemoryEncode, ReachesBackAtMostOneWindowLessOneByte) {
    struct Case {
        size_t period;
        int32_t result;
    };
    // With a period of 8191 the previous copy is just within reach. One byte more puts it out of
    // reach, and what remains is random bytes that do not shrink.
    for (const Case c : {Case{8191, LW_OK}, Case{8192, LW_NOT_SHORTER}, Case{9000, LW_NOT_SHORTER}}) {
        Bytes container;
        EXPECT_EQ(lwtest::Encode(Periodic(60000, c.period, 16), container), c.result) << c.period;
    }
}

TEST(LwMemoryDecode, RefusesBadContainers) {
    Bytes valid;
    ASSERT_EQ(lwtest::Encode(lwtest::TableDump(20000, 30), valid), LW_OK);
    Bytes longer = valid;
    longer.push_back(0);
    Bytes shorter(valid.begin(), valid.end() - 1);
    Bytes wrongMagic = valid;
    wrongMagic[3] = 0x1B;
    Bytes zeroSize = valid;
    lwtest::StoreU32(&zeroSize[4], 0);
    Bytes hugeStream = valid;
    // Added to the 268 header bytes in 32 bits, this size wraps to 267, so a check on the plain
    // sum could be fooled.
    lwtest::StoreU32(&hugeStream[8], 0xFFFFFFFFu);
    const Bytes headerOnly(valid.begin(), valid.begin() + 100);

    struct Case {
        const char* name;
        Bytes container;
        int32_t result;
    };
    const Case cases[] = {
        {"one byte longer", longer, LW_BAD_ARGUMENT},     {"one byte shorter", shorter, LW_BAD_ARGUMENT},
        {"wrong magic", wrongMagic, LW_BAD_MAGIC},        {"uncompressed size 0", zeroSize, LW_BAD_ARGUMENT},
        {"stream size overflows", hugeStream, LW_BAD_ARGUMENT}, {"cut inside the header", headerOnly, LW_BAD_ARGUMENT},
        {"three bytes", Bytes{'L', 'W', 'C'}, LW_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        // A non-null start value shows that each refusal, even of a container too short to hold a
        // header, sets the pointer to null.
        void* out = reinterpret_cast<void*>(1);
        uint32_t size = 0;
        EXPECT_EQ(LW_MemoryDecode(c.container.data(), static_cast<uint32_t>(c.container.size()), &out, &size,
                                  nullptr, 0),
                  c.result)
            << c.name;
        EXPECT_EQ(out, nullptr) << c.name;
    }
}

TEST(LwMemoryDecode, RefusesMissingArguments) {
    // 268 header bytes and a one-byte stream give the 269 passed below.
    const Bytes container = lwtest::MakeContainer(1, lwtest::StreamBuilder().Literal(0).bytes());
    void* out = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(LW_MemoryDecode(nullptr, 269, &out, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_MemoryDecode(container.data(), 0, &out, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_MemoryDecode(container.data(), 269, nullptr, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_MemoryDecode(container.data(), 269, &out, nullptr, nullptr, 0), LW_BAD_ARGUMENT);
}

// Refused calls leave null in the result pointer, so callers can free it without looking at the
// status.
TEST(LwFree, AcceptsNull) { EXPECT_EQ(LW_Free(nullptr), LW_OK); }

}  // namespace
