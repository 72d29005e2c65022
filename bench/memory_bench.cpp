// Reading and writing all tables of a running game (tavrin-gamesim): ranges merged into vectored
// system calls beside one guarded access per range.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "database/GameDataMgr.h"
#include "datafiles/ScenarioWriter.h"
#include "gamelink/GameVersion.h"
#include "gamelink/PEReaderMem.h"
#include "gamelink/TableTransfer.h"
#include "gamelink/TransferLayout.h"
#include "gamesim/SimulatorProcess.h"
#include "samplegen/SampleScenario.h"
#include "platform/DataPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace tavrin;

constexpr uint32_t kExpansionFileKind = 3;

// A simulator on a generated sample, attached and detected; it ends with the program.
class RunningGame {
public:
    // Each step depends on the one before, and any failure returns early with ready_ still false.
    // The process id in the file name keeps two runs at the same time from sharing a file.
    RunningGame() : file_(fs::temp_directory_path() / ("tavrin-memory-bench-" + std::to_string(::getpid()) + ".tvd")) {
        auto sample = std::make_unique<CGameDataMgr>();
        if (GenerateSampleScenario(*sample, SampleOptions{true, kLanguageJapanese, 1}).status != SampleStatus::Generated ||
            SaveScenario(*sample, file_, kExpansionFileKind, kLanguageJapanese) != 1) {
            return;
        }
        // The simulator is looked for beside this program's own executable. It is started with
        // "7", and the object counts as ready only if the version detected through the reader has
        // index 7 too.
        game_ = std::make_unique<gamesim::SimulatorProcess>(platform::ExecutableDirectory() / "tavrin-gamesim", file_, "7");
        if (!game_->Ready() || !reader_.OpenByProcessId(game_->Pid())) return;
        data_->SetVersion(DetectGameVersion(reader_));
        ready_ = data_->VersionIndex() == 7;
    }
    // The reader lets go of the process before the process is ended, and the file is removed after
    // both. The error code keeps remove from throwing out of the destructor.
    ~RunningGame() {
        reader_.Close();
        game_.reset();
        std::error_code ignored;
        fs::remove(file_, ignored);
    }

    bool Ready() const { return ready_; }
    CGameDataMgr& Data() { return *data_; }
    CPEReader& Reader() { return reader_; }

private:
    fs::path file_;
    // Stays null when the sample could not be generated or saved.
    std::unique_ptr<gamesim::SimulatorProcess> game_;
    CPEReader_Mem reader_;
    // Made by its initialiser before the constructor's body runs, so Data() has an object to
    // return even when the start failed.
    std::unique_ptr<CGameDataMgr> data_ = std::make_unique<CGameDataMgr>();
    bool ready_ = false;
};

// One simulator serves all the benchmarks. It starts on the first call, and the static's
// destructor ends it when the program exits.
RunningGame& Game() {
    static RunningGame game;
    return game;
}

// The items reported are records, not bytes: two tables of 100 and 50 records would count as 150
// per iteration.
int64_t TransferredRecords() {
    int64_t records = 0;
    for (uint32_t table : kTransferOrder) records += kTables[table].expansionCount;
    return records;
}

void BM_ReadAllTablesFromGame(benchmark::State& state, TransferBatching batching) {
    RunningGame& game = Game();
    if (!game.Ready()) {
        // Ends the benchmark with a message before the loop is entered, so no time is reported for
        // a game that is not there.
        state.SkipWithError("the simulator did not start or could not be attached");
        return;
    }
    for (auto _ : state) {
        // Without a stamp to match the game's, every iteration reads all tables.
        ClearChangeStamp(game.Data());
        if (!ReadAllTablesFromGame(game.Data(), game.Reader(), batching)) state.SkipWithError("not read");
    }
    state.SetItemsProcessed(state.iterations() * TransferredRecords());
}

void BM_WriteAllTablesToGame(benchmark::State& state, TransferBatching batching) {
    RunningGame& game = Game();
    if (!game.Ready()) {
        state.SkipWithError("the simulator did not start or could not be attached");
        return;
    }
    // The tables are read from the game once, untimed, so the loop writes back the game's own
    // data. The stamp is cleared first to make that read take all tables.
    ClearChangeStamp(game.Data());
    ReadAllTablesFromGame(game.Data(), game.Reader());
    for (auto _ : state) {
        if (!WriteAllTablesToGame(game.Data(), game.Reader(), batching)) state.SkipWithError("not written");
    }
    state.SetItemsProcessed(state.iterations() * TransferredRecords());
}

}  // namespace

// The word after the function's name becomes part of the benchmark's name, and the value after it
// is passed as the batching argument, so one function measures both ways.
BENCHMARK_CAPTURE(BM_ReadAllTablesFromGame, Batched, TransferBatching::Batched)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAllTablesFromGame, Single, TransferBatching::Single)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllTablesToGame, Batched, TransferBatching::Batched)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAllTablesToGame, Single, TransferBatching::Single)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
