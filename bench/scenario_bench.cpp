// Reading and writing a whole expansion scenario file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "database/GameDataMgr.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "samplegen/SampleScenario.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kExpansionFileKind = 3;

// Generated and saved on the first call, then only the path is returned. Every benchmark here
// starts from this one file.
const fs::path& SampleFile() {
    static const fs::path file = [] {
        const fs::path path = fs::temp_directory_path() / "tavrin-bench-sample.tvd";
        auto mgr = std::make_unique<tavrin::CGameDataMgr>();
        tavrin::GenerateSampleScenario(*mgr, tavrin::SampleOptions{true, tavrin::kLanguageChinese, 1});
        tavrin::SaveScenario(*mgr, path, kExpansionFileKind, tavrin::kLanguageChinese);
        return path;
    }();
    return file;
}

void BM_LoadScenario(benchmark::State& state) {
    // Fetched before the loop, so making the sample on the first call is not counted as loading
    // time.
    const fs::path& file = SampleFile();
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    for (auto _ : state) {
        // A result of 3 is what counts as read. The same manager is loaded again each time, so its
        // allocation stays out of the figure.
        if (tavrin::LoadScenario(*mgr, file, tavrin::kLanguageChinese) != 3) state.SkipWithError("not read");
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(SampleFile()));
}

void BM_SaveScenario(benchmark::State& state) {
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    tavrin::LoadScenario(*mgr, SampleFile(), tavrin::kLanguageChinese);
    // Written to a file of its own, so the sample the other benchmarks load is left alone; it is
    // removed after the loop.
    const fs::path out = fs::temp_directory_path() / "tavrin-bench-save.tvd";
    for (auto _ : state) {
        if (tavrin::SaveScenario(*mgr, out, kExpansionFileKind, tavrin::kLanguageChinese) != 1) {
            state.SkipWithError("not saved");
        }
    }
    fs::remove(out);
}

// The table stream alone, without the file and the codec.
void BM_ReadTableStream(benchmark::State& state) {
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    tavrin::LoadScenario(*mgr, SampleFile(), tavrin::kLanguageChinese);
    std::vector<uint8_t> stream;
    // The stream is produced from the loaded tables in memory, so the loop below touches no file.
    tavrin::WriteTableStream(*mgr, stream);
    uint32_t kindWord = 0;
    // ReadTableStream wants the stream's first four bytes as a separate word beside the stream
    // itself. Copying them avoids reading a uint32_t through a byte pointer.
    std::memcpy(&kindWord, stream.data(), sizeof kindWord);
    for (auto _ : state) {
        if (!tavrin::ReadTableStream(*mgr, stream, kindWord, tavrin::kLanguageChinese)) state.SkipWithError("not read");
    }
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}

void BM_WriteTableStream(benchmark::State& state) {
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    tavrin::LoadScenario(*mgr, SampleFile(), tavrin::kLanguageChinese);
    // One vector is handed to every iteration, so it keeps its storage between them instead of
    // being constructed anew each time.
    std::vector<uint8_t> stream;
    for (auto _ : state) {
        if (!tavrin::WriteTableStream(*mgr, stream)) state.SkipWithError("not written");
        benchmark::DoNotOptimize(stream.data());
    }
}

}  // namespace

BENCHMARK(BM_LoadScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTableStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTableStream)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
