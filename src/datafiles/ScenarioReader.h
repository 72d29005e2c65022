#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "datafiles/FileProblem.h"
#include "datafiles/ScenarioSource.h"

namespace tavrin {

class CGameDataMgr;

// Reads a scenario file into the manager's database and text pool. Answers a ScenarioResult:
// 2 or 3 for a base or expansion scenario, 4 or 5 for a save file (not read), 6 when the file
// cannot be opened or is not a valid scenario. Names are converted with the game language given.
int LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage);
int LoadScenario(CGameDataMgr& mgr, ScenarioSource& source, uint32_t gameLanguage);

// A load's ScenarioResult, and for 6 why the file could not be read.
struct ScenarioLoad {
    int result = 6;
    FileProblem problem;
};

ScenarioLoad ReadScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage);

// Reads a table stream whose edition word must equal kindWord: clears the text pool, then
// reads block after block. False at the first block that is wrong or runs past the payload;
// the blocks before it are read and that block and those after it are left as they were.
bool ReadTableStream(CGameDataMgr& mgr, std::span<const uint8_t> payload, uint32_t kindWord,
                     uint32_t gameLanguage);

}  // namespace tavrin
