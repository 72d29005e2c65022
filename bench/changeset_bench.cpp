// A compare of two whole expansion scenarios beside one load of one of them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "changeset/CompareData.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "samplegen/SampleScenario.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kExpansionFileKind = 3;

// A sample of the seed given, written once per run under a name of the run's own, removed at exit.
struct SampleFile {
    fs::path path;

    explicit SampleFile(uint32_t seed) {
        static const std::string run = std::to_string(std::random_device{}());
        path = fs::temp_directory_path() / ("tavrin-bench-changeset-" + run + "-" + std::to_string(seed) + ".tvd");
        auto mgr = std::make_unique<tavrin::CGameDataMgr>();
        tavrin::GenerateSampleScenario(*mgr, tavrin::SampleOptions{true, tavrin::kLanguageChinese, seed});
        tavrin::SaveScenario(*mgr, path, kExpansionFileKind, tavrin::kLanguageChinese);
    }
    ~SampleFile() {
        std::error_code error;
        fs::remove(path, error);
    }
};

const fs::path& FirstSample() {
    static const SampleFile file(1);
    return file.path;
}

const fs::path& SecondSample() {
    static const SampleFile file(2);
    return file.path;
}

std::unique_ptr<tavrin::CGameDataMgr> Loaded(const fs::path& file) {
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    tavrin::LoadScenario(*mgr, file, tavrin::kLanguageChinese);
    return mgr;
}

void BM_LoadScenario(benchmark::State& state) {
    auto mgr = std::make_unique<tavrin::CGameDataMgr>();
    for (auto _ : state) {
        if (tavrin::LoadScenario(*mgr, FirstSample(), tavrin::kLanguageChinese) != 3) state.SkipWithError("not read");
    }
}

// Every table with a page, all map rows; the samples differ almost everywhere.
void BM_CompareScenarios(benchmark::State& state) {
    const auto from = Loaded(FirstSample());
    const auto to = Loaded(SecondSample());
    size_t changes = 0;
    for (auto _ : state) {
        changes = tavrin::changeset::CompareData(*from, *to).size();
        benchmark::DoNotOptimize(changes);
    }
    state.counters["changes"] = static_cast<double>(changes);
}

// A file beside an edited copy of itself: the few differences of a session's edits.
void BM_CompareWithEditedCopy(benchmark::State& state) {
    const auto from = Loaded(FirstSample());
    const auto to = Loaded(FirstSample());
    for (uint32_t general = 1; general < 50; ++general) to->SetFieldValue(tavrin::kGeneral, general, 44, 99);
    size_t changes = 0;
    for (auto _ : state) {
        changes = tavrin::changeset::CompareData(*from, *to).size();
        benchmark::DoNotOptimize(changes);
    }
    state.counters["changes"] = static_cast<double>(changes);
}

}  // namespace

BENCHMARK(BM_LoadScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareScenarios)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareWithEditedCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
