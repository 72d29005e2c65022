// LoadScenario on arbitrary files, from memory.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioSource.h"

namespace {

// One manager for all inputs, as the editor keeps one for all the files it opens.
tavrin::CGameDataMgr* g_mgr = nullptr;

}  // namespace

// The manager's tables are made before the first input, whose time they would otherwise count in.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_mgr = new tavrin::CGameDataMgr();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavrin::scenario;
    tavrin::MemoryScenarioSource source(std::span<const uint8_t>(data, size));
    // Both game languages, chosen by the input so that a finding reproduces.
    const uint32_t language = 1 + static_cast<uint32_t>(size & 1);
    const int result = tavrin::LoadScenario(*g_mgr, source, language);
    FUZZ_CHECK(result >= kBaseScenario && result <= kNotAScenario);
    return 0;
}
