// LW encode and decode beside zlib level 6 on the table stream of a full expansion sample.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

#include "database/GameDataMgr.h"
#include "datafiles/LwStreamDecoder.h"
#include "datafiles/ScenarioWriter.h"
#include "samplegen/SampleScenario.h"
#include "lwcodec/zorvlw.h"

namespace {

using Bytes = std::vector<uint8_t>;

// BM_LwDecodeEditor skips this many bytes to reach the compressed data, as DecodeLwStream takes
// the bare stream and not the container.
constexpr uint32_t kLwHeaderSize = 268;

// The table stream of a full expansion sample scenario.
Bytes MakeScenarioStream() {
    // The manager is needed only until its tables are written out; it is freed on return and the
    // bytes alone remain.
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    tavrin::GenerateSampleScenario(*mgr, tavrin::SampleOptions{true, tavrin::kLanguageChinese, 1});
    Bytes stream;
    tavrin::WriteTableStream(*mgr, stream);
    return stream;
}

// Built on first use and then shared, so both codecs work on the same bytes and every ratio has
// the same divisor.
const Bytes& Payload() {
    static const Bytes payload = MakeScenarioStream();
    return payload;
}

// Encoded once for the two decode benchmarks. The library allocates the output itself, so it is
// copied into a vector and given back with LW_Free. The static keeps whatever the first call
// produced, for the whole run.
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
        // The size goes in as the room available and comes back as the length written.
        // compressBound gives the worst case, so the buffer is cut down to the real length
        // afterwards.
        uLongf size = compressBound(Payload().size());
        Bytes out(size);
        if (compress2(out.data(), &size, Payload().data(), Payload().size(), 6) != Z_OK) return Bytes{};
        out.resize(size);
        return out;
    }();
    return stream;
}

// Throughput counts uncompressed bytes for encoding and decoding alike, so the rates can be
// compared. The ratio is compressed over plain: 250,000 bytes from 1,000,000 give 0.25, and
// smaller is better.
void SetFigures(benchmark::State& state, size_t compressedSize) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Payload().size()));
    state.counters["ratio"] = static_cast<double>(compressedSize) / static_cast<double>(Payload().size());
}

void BM_LwEncode(benchmark::State& state) {
    const Bytes& data = Payload();
    // Declared outside the loop because the size of the last container is needed for the ratio.
    uint32_t size = 0;
    for (auto _ : state) {
        void* container = nullptr;
        if (LW_MemoryEncode(data.data(), static_cast<uint32_t>(data.size()), &container, &size, nullptr, 0) != LW_OK) {
            state.SkipWithError("LW_MemoryEncode failed");
            return;
        }
        benchmark::DoNotOptimize(container);
        // Each iteration frees its own container; without this the memory would grow with the
        // iteration count. Allocation and release are thus part of the encoder's time.
        LW_Free(container);
    }
    SetFigures(state, size);
}

void BM_ZlibDeflate6(benchmark::State& state) {
    const Bytes& data = Payload();
    Bytes out(compressBound(data.size()));
    uLongf size = 0;
    for (auto _ : state) {
        // Reset each time, since compress2 has overwritten it with the length of the last result
        // and would otherwise take that as the room available.
        size = out.size();
        if (compress2(out.data(), &size, data.data(), data.size(), 6) != Z_OK) {
            state.SkipWithError("compress2 failed");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    SetFigures(state, size);
}

// The library allocates a new output on each call, and that cost is in the figure;
// BM_LwDecodeEditor writes into one buffer made beforehand.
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
        // The third argument points 12 bytes into the container, inside the header, so the header
        // has to be kept with the stream.
        if (!tavrin::DecodeLwStream(container.data() + kLwHeaderSize,
                                    static_cast<uint32_t>(container.size() - kLwHeaderSize), container.data() + 12,
                                    out.data(), static_cast<uint32_t>(out.size()))) {
            state.SkipWithError("DecodeLwStream failed");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Compared once after the loop, so the check costs no measured time; it covers the output of
    // the last iteration.
    if (out != Payload()) state.SkipWithError("DecodeLwStream gave other bytes");
    SetFigures(state, container.size());
}

void BM_ZlibInflate(benchmark::State& state) {
    const Bytes& stream = ZlibStream();
    Bytes out(Payload().size());
    for (auto _ : state) {
        // uncompress needs the room available on entry and replaces it with the length written, so
        // it is set again for every call.
        uLongf size = out.size();
        if (uncompress(out.data(), &size, stream.data(), stream.size()) != Z_OK) {
            state.SkipWithError("uncompress failed");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    SetFigures(state, stream.size());
}

// The encoder runs threads of its own on large inputs: its figures are wall-clock time.
BENCHMARK(BM_LwEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibDeflate6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LwDecodeLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LwDecodeEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
