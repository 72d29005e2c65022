#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "database/GameDataMgr.h"
#include "support/TempFolder.h"

namespace scenariotest {

using Bytes = std::vector<uint8_t>;

inline constexpr uint32_t kBaseKind = 32;
inline constexpr uint32_t kExpansionKind = 50;

// A manager whose database is ready to be written as a scenario of the given kind word:
// the kind word and the header's magic are set, everything else is zero.
std::unique_ptr<tavrin::CGameDataMgr> NewScenario(uint32_t kindWord);

// Fills every byte of the tables and side blocks with pseudo-random values (container handles
// kept), every container with a few elements and the tile lists with short runs.
void FillRandomly(tavrin::CGameDataMgr& mgr, uint32_t seed);

// Writes a game text of plain ASCII into a field of width bytes.
void PutText(uint8_t* field, uint32_t width, std::string_view text);

// The table stream of the manager's database (fails the test when it cannot be built).
Bytes TableStream(tavrin::CGameDataMgr& mgr);

// A scenario file around a table stream stored uncompressed (C = U).
Bytes StoredFile(const tavrin::CGameDataMgr& mgr, const Bytes& payload);

// Position of the first 32-bit word equal to value at or after from, or npos.
size_t FindWord(const Bytes& bytes, uint32_t value, size_t from = 0);

void WriteFile(const std::filesystem::path& file, const Bytes& bytes);
Bytes ReadFile(const std::filesystem::path& file);

uint32_t Word(const uint8_t* p);
void SetWord(uint8_t* p, uint32_t value);

using tavrin::test::TempFolder;

}  // namespace scenariotest
