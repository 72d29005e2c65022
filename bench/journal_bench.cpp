// The edit journal on an expansion scenario: the cost of ending one action, and the memory a long
// session of single and multi-item edits keeps (goal: under 50 MB).
#include <benchmark/benchmark.h>

#include <memory>

#include "database/GameDataMgr.h"
#include "database/layouts/PeopleLayout.h"
#include "journal/EditJournal.h"
#include "samplegen/SampleScenario.h"

namespace {

using namespace tavrin;
using GF = GeneralField;

constexpr uint32_t kGenerals = 2600;
constexpr uint32_t kSingleEdits = 10000;
constexpr uint32_t kMultiItemEdits = 50;

std::unique_ptr<CGameDataMgr> Sample() {
    auto mgr = std::make_unique<CGameDataMgr>();
    GenerateSampleScenario(*mgr, SampleOptions{true, kLanguageChinese, 1});
    return mgr;
}

void BM_RecordOneEdit(benchmark::State& state) {
    const auto mgr = Sample();
    journal::EditJournal journal(*mgr);
    int32_t value = 0;
    for (auto _ : state) {
        mgr->SetFieldValue(kGeneral, 7, GF::Valour, 1 + value++ % 100);
        if (!journal.Record(journal::EditKind::FieldEdit, kGeneral)) state.SkipWithError("no entry");
    }
}

void BM_UndoRedoMultiItemEdit(benchmark::State& state) {
    const auto mgr = Sample();
    journal::EditJournal journal(*mgr);
    for (uint32_t g = 0; g < kGenerals; ++g) {
        mgr->SetFieldValue(kGeneral, g, GF::Valour, static_cast<int32_t>(1 + g % 100));
    }
    journal.Record(journal::EditKind::FieldEdit, kGeneral);
    for (auto _ : state) {
        journal.Undo();
        journal.Redo();
    }
}

// A value other than the one the general has, so that every edit is an entry.
void ChangeStrength(CGameDataMgr& mgr, uint32_t general) {
    mgr.SetFieldValue(kGeneral, general, GF::Valour, 1 + mgr.GetFieldValue(kGeneral, general, GF::Valour) % 120);
}

// 10,000 single edits and 50 multi-item edits over every general, the multi-item edits spread
// among the single ones.
void BM_SessionMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto mgr = Sample();
        journal::EditJournal journal(*mgr);
        state.ResumeTiming();
        for (uint32_t edit = 0; edit < kSingleEdits; ++edit) {
            const uint32_t general = edit % kGenerals;
            ChangeStrength(*mgr, general);
            journal.Record(journal::EditKind::FieldEdit, kGeneral);
            if (edit % (kSingleEdits / kMultiItemEdits) != 0) continue;
            for (uint32_t g = 0; g < kGenerals; ++g) ChangeStrength(*mgr, g);
            journal.Record(journal::EditKind::FieldEdit, kGeneral);
        }
        state.counters["entries"] = static_cast<double>(journal.Count());
        state.counters["journal_MB"] = static_cast<double>(journal.MemoryBytes()) / 1e6;
    }
}

}  // namespace

BENCHMARK(BM_RecordOneEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoMultiItemEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SessionMemory)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
