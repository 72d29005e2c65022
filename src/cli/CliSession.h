#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Commands.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioReader.h"

namespace tavrin::cli {

// "zh" = 1, "ja" = 2; nullopt for anything else.
std::optional<uint32_t> ParseLanguage(std::string_view text);
// A TableId number or name (General, Force, ...), or nullopt.
std::optional<uint32_t> ParseTable(std::string_view text);
// One table, a comma-separated list of them, or "all" (TableId order).
std::optional<TableSelection> ParseTableSelection(std::string_view text);
std::optional<uint32_t> ParseUnsigned(std::string_view text);
std::optional<int32_t> ParseSigned(std::string_view text);
// A field value: signed, or unsigned up to 0xFFFFFFFF taken as its 32 bits.
std::optional<int32_t> ParseFieldNumber(std::string_view text);

// A path given on the command line, whose text is UTF-8 on every system.
std::filesystem::path PathArgument(const std::string& utf8);

// Reads a scenario file; on a scenario (2 or 3) the version follows from its edition and the
// language. For 6, why the file could not be read.
ScenarioLoad OpenScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t language);
bool IsScenarioResult(int result);

void PrintError(const std::string& message);

}  // namespace tavrin::cli
