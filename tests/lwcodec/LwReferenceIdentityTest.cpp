#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "LwReferenceEncoder.h"
#include "LwTestSupport.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioWriter.h"
#include "samplegen/SampleScenario.h"

// The encoder writes, byte for byte, the containers of the first encoder (kept in
// tests/lwreference), whatever finds its matches.
namespace {

using lwtest::Bytes;

Bytes SampleStream(bool expansion, uint32_t language) {
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    if (tavrin::GenerateSampleScenario(*mgr, tavrin::SampleOptions{expansion, language, 1}).status !=
        tavrin::SampleStatus::Generated) {
        return {};
    }
    Bytes stream;
    tavrin::WriteTableStream(*mgr, stream);
    return stream;
}

Bytes Repeated(size_t size, uint8_t value) { return Bytes(size, value); }

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A block, filler, and the block again so that it starts distance bytes after the first copy:
// matches of the full length right at (and just past) the window's reach.
Bytes BlockAgainAt(size_t distance, size_t blockSize, uint32_t seed) {
    const Bytes block = lwtest::RandomBytes(blockSize, seed);
    Bytes out = Concat(block, lwtest::TableDump(distance - blockSize, seed + 1));
    out.resize(distance);
    return Concat(out, block);
}

// Random bytes of a small alphabet with copies of earlier stretches: many ties of equal length.
Bytes Mixed(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    const unsigned alphabet = 2 + random() % 12;
    Bytes out;
    while (out.size() < size) {
        if (out.size() > 16 && random() % 3 == 0) {
            const size_t back = 1 + random() % std::min<size_t>(out.size(), 9000);
            const size_t length = 1 + random() % 700;
            for (size_t i = 0; i < length; ++i) out.push_back(out[out.size() - back]);
        } else {
            for (unsigned n = 1 + random() % 20; n > 0; --n) out.push_back(static_cast<uint8_t>(random() % alphabet));
        }
    }
    out.resize(size);
    return out;
}

void ExpectSameContainer(const Bytes& data) {
    Bytes container;
    const int32_t result = lwtest::Encode(data, container);
    const std::vector<uint8_t> reference =
        lwreference::EncodeContainer(data.data(), static_cast<uint32_t>(data.size()));
    if (reference.empty()) {
        EXPECT_EQ(result, LW_NOT_SHORTER);
        return;
    }
    ASSERT_EQ(result, LW_OK);
    ASSERT_EQ(container.size(), reference.size());
    EXPECT_TRUE(container == reference) << "the containers differ";
}

struct IdentityCase {
    std::string name;
    std::function<Bytes()> make;
};

std::vector<IdentityCase> Cases() {
    using tavrin::kLanguageChinese;
    using tavrin::kLanguageJapanese;
    std::vector<IdentityCase> cases = {
        {"base sample, Chinese", [] { return SampleStream(false, kLanguageChinese); }},
        {"base sample, Japanese", [] { return SampleStream(false, kLanguageJapanese); }},
        {"expansion sample, Chinese", [] { return SampleStream(true, kLanguageChinese); }},
        {"expansion sample, Japanese", [] { return SampleStream(true, kLanguageJapanese); }},
        {"one byte", [] { return Bytes{7}; }},
        {"two bytes", [] { return Bytes{7, 7}; }},
        {"three equal bytes", [] { return Bytes{'a', 'a', 'a'}; }},
        {"a long run", [] { return Repeated(100000, 0); }},
        {"a run ending one byte past the first slide", [] { return Repeated(7681, 'x'); }},
        {"random bytes", [] { return lwtest::RandomBytes(50000, 4); }},
        {"random bytes with a run behind", [] { return Concat(lwtest::RandomBytes(9000, 5), Repeated(3000, 9)); }},
        {"a full match 8191 back", [] { return BlockAgainAt(8191, 600, 6); }},
        {"a full match 8192 back", [] { return BlockAgainAt(8192, 600, 7); }},
        {"a full match 8193 back", [] { return BlockAgainAt(8193, 600, 8); }},
        // Past the end, comparisons see the bytes one window back: these endings choose between
        // matches of equal clipped length by what lies there.
        {"the last window repeated, cut short", [] { return BlockAgainAt(8192, 8192, 9); }},
        {"a block repeated near the end", [] { return Concat(BlockAgainAt(4000, 300, 10), lwtest::RandomBytes(100, 11)); }},
        {"zeros to the end of the first window", [] { return Concat(lwtest::TableDump(3000, 12), Repeated(4000, 0)); }},
    };
    for (size_t size : {2u, 518u, 519u, 520u, 521u, 7679u, 7680u, 7681u, 8191u, 8192u, 8193u, 8703u, 8704u, 16383u,
                        16384u, 16385u, 8192u * 3 + 517}) {
        cases.push_back({"a table dump of " + std::to_string(size) + " bytes",
                         [size] { return lwtest::TableDump(size, static_cast<uint32_t>(size)); }});
    }
    // From 256 KiB on, chunks of the input are searched on threads of their own: chunk
    // boundaries inside runs, copies and ties, on two to four threads.
    for (size_t size : {256u * 1024 - 1, 256u * 1024, 300000u}) {
        cases.push_back({"a table dump of " + std::to_string(size) + " bytes",
                         [size] { return lwtest::TableDump(size, static_cast<uint32_t>(size)); }});
    }
    cases.push_back({"a run over the middle of a large input",
                     [] { return Concat(Concat(lwtest::TableDump(100000, 13), Repeated(200000, 0)),
                                        lwtest::TableDump(100000, 14)); }});
    cases.push_back({"a run to the end of a large input", [] { return Repeated(600000, 0); }});
    cases.push_back({"large random bytes", [] { return lwtest::RandomBytes(300000, 15); }});
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        cases.push_back({"large mixed input " + std::to_string(seed),
                         [seed] { return Mixed(262144 + seed * 90001u, 1000 + seed); }});
    }
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        cases.push_back({"mixed input " + std::to_string(seed),
                         [seed] { return Mixed(1 + (seed * 7919u) % 40000, seed); }});
    }
    return cases;
}

TEST(LwMemoryEncode, WritesTheReferenceEncodersBytes) {
    for (const IdentityCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Bytes data = c.make();
        ASSERT_FALSE(data.empty());
        ExpectSameContainer(data);
    }
}

}  // namespace
