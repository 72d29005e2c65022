// LW encode and decode beside zlib level 6 on a table dump of about 3 MB.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "datafiles/LwStreamDecoder.h"
#include "lwcodec/zorvlw.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kRecordSize = 256;
constexpr size_t kRecordCount = 12000;  // 3,072,000 bytes
constexpr uint32_t kLwHeaderSize = 268;

void PutU16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutText(Bytes& out, const std::string& text, size_t width) {
    std::string field = text.substr(0, width - 1);
    field.resize(width, '\0');
    out.insert(out.end(), field.begin(), field.end());
}

// Records of a game table: ids, two-byte-coded names, abilities, references
// to other records (0xFFFF for none), flag words and a description text.
Bytes MakeTableDump() {
    static const char* const kNameParts[] = {"\x96\x7B", "\x93\x63", "\x8F\x4D", "\x90\x4D", "\x92\xB7",
                                             "\x89\xC6", "\x8D\x4E", "\x90\x56", "\x8B\x67", "\x95\xBD",
                                             "\x8F\x9F", "\x88\xEA", "\x93\xF1", "\x8E\x4F", "\x8C\xDC"};
    static const char* const kWords[] = {"cavalry ", "spear ",  "castle ", "river ",   "autumn ", "the ",
                                         "of ",      "province ", "lord ",  "gold ",    "rice ",   "siege ",
                                         "loyal ",   "retainer ", "battle ", "at ",     "served ", "clan "};
    std::mt19937 random(20240611);
    Bytes out;
    out.reserve(kRecordSize * kRecordCount);
    for (uint32_t id = 0; id < kRecordCount; ++id) {
        const size_t start = out.size();
        PutU16(out, static_cast<uint16_t>(id));
        PutU16(out, static_cast<uint16_t>(random() % 60));  // force
        std::string family;
        std::string given;
        for (unsigned i = 0, n = 1 + random() % 2; i < n; ++i) family += kNameParts[random() % 15];
        for (unsigned i = 0, n = 1 + random() % 2; i < n; ++i) given += kNameParts[random() % 15];
        PutText(out, family, 12);
        PutText(out, given, 12);
        PutText(out, family + given, 24);
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(30 + random() % 70));  // abilities
        for (int i = 0; i < 16; ++i) out.push_back(static_cast<uint8_t>(random() % 4));      // aptitudes
        PutU32(out, random() % 5 == 0 ? (random() % kRecordCount) : 0xFFFF);                // father
        PutU32(out, random() % 3 == 0 ? (random() % kRecordCount) : 0xFFFF);                // spouse
        PutU32(out, 0xFFFFFFFFu);                                                           // lord
        PutU16(out, static_cast<uint16_t>(1500 + random() % 80));                           // birth year
        PutU16(out, static_cast<uint16_t>(1540 + random() % 80));                           // death year
        PutU32(out, (random() % 2) != 0 ? 0x00010001u : 0x00000001u);                       // flags
        for (int i = 0; i < 12; ++i) out.push_back(0);                                      // reserved
        std::string text;
        for (unsigned i = 0, n = 6 + random() % 12; i < n; ++i) text += kWords[random() % 18];
        PutText(out, text, 96);
        out.resize(start + kRecordSize, 0);
    }
    return out;
}

const Bytes& Payload() {
    static const Bytes payload = MakeTableDump();
    return payload;
}

const Bytes& LwContainer() {
    static const Bytes container = [] {
        void* out = nullptr;
        uint32_t size = 0;
        if (LW_MemoryEncode(Payload().data(), static_cast<uint32_t>(Payload().size()), &out, &size, nullptr, 0) !=
            LW_OK) {
            return Bytes{};
        }
        Bytes copy(static_cast<const uint8_t*>(out), static_cast<const uint8_t*>(out) + size);
        LW_Free(out);
        return copy;
    }();
    return container;
}

const Bytes& ZlibStream() {
    static const Bytes stream = [] {
        uLongf size = compressBound(Payload().size());
        Bytes out(size);
        if (compress2(out.data(), &size, Payload().data(), Payload().size(), 6) != Z_OK) return Bytes{};
        out.resize(size);
        return out;
    }();
    return stream;
}

void SetFigures(benchmark::State& state, size_t compressedSize) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Payload().size()));
    state.counters["ratio"] = static_cast<double>(compressedSize) / static_cast<double>(Payload().size());
}

void BM_LwEncode(benchmark::State& state) {
    const Bytes& data = Payload();
    uint32_t size = 0;
    for (auto _ : state) {
        void* container = nullptr;
        if (LW_MemoryEncode(data.data(), static_cast<uint32_t>(data.size()), &container, &size, nullptr, 0) != LW_OK) {
            state.SkipWithError("LW_MemoryEncode failed");
            return;
        }
        benchmark::DoNotOptimize(container);
        LW_Free(container);
    }
    SetFigures(state, size);
}

void BM_ZlibDeflate6(benchmark::State& state) {
    const Bytes& data = Payload();
    Bytes out(compressBound(data.size()));
    uLongf size = 0;
    for (auto _ : state) {
        size = out.size();
        if (compress2(out.data(), &size, data.data(), data.size(), 6) != Z_OK) {
            state.SkipWithError("compress2 failed");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    SetFigures(state, size);
}

void BM_LwDecodeLibrary(benchmark::State& state) {
    const Bytes& container = LwContainer();
    for (auto _ : state) {
        void* out = nullptr;
        uint32_t size = 0;
        if (LW_MemoryDecode(container.data(), static_cast<uint32_t>(container.size()), &out, &size, nullptr, 0) !=
            LW_OK) {
            state.SkipWithError("LW_MemoryDecode failed");
            return;
        }
        benchmark::DoNotOptimize(out);
        LW_Free(out);
    }
    SetFigures(state, container.size());
}

void BM_LwDecodeEditor(benchmark::State& state) {
    const Bytes& container = LwContainer();
    Bytes out(Payload().size());
    for (auto _ : state) {
        if (!tavrin::DecodeLwStream(container.data() + kLwHeaderSize,
                                    static_cast<uint32_t>(container.size() - kLwHeaderSize), container.data() + 12,
                                    out.data(), static_cast<uint32_t>(out.size()))) {
            state.SkipWithError("DecodeLwStream failed");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    if (out != Payload()) state.SkipWithError("DecodeLwStream gave other bytes");
    SetFigures(state, container.size());
}

void BM_ZlibInflate(benchmark::State& state) {
    const Bytes& stream = ZlibStream();
    Bytes out(Payload().size());
    for (auto _ : state) {
        uLongf size = out.size();
        if (uncompress(out.data(), &size, stream.data(), stream.size()) != Z_OK) {
            state.SkipWithError("uncompress failed");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    SetFigures(state, stream.size());
}

BENCHMARK(BM_LwEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDeflate6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LwDecodeLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LwDecodeEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
