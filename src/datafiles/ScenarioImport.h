#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace tavrin {

class CGameDataMgr;

// The catalogue tables an import can copy, in the order of its check marks.
inline constexpr size_t kImportCategoryCount = 13;
using ImportSelection = std::array<bool, kImportCategoryCount>;

// Copies the selected catalogue tables, whole records with their containers and texts, from a
// scenario file of the same edition as the open data. False, with nothing changed, for a file
// that cannot be read, a save file or a file of the other edition.
bool ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file, const ImportSelection& selection);

}  // namespace tavrin
