#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "datafiles/FileProblem.h"
#include "platform/FileReplace.h"

namespace tavrin {

class CGameDataMgr;
class ZorvLwBinding;

// Builds the table stream of the database into out, in the edition of its ScenarioFileKind.
// False when the database cannot be written (a tile list run outside the pool, a missing
// container, a stream beyond the largest payload a reader accepts). Saving a base edition
// stores 0xFFFF into the Facility word at 144 of the records written.
bool WriteTableStream(CGameDataMgr& mgr, std::vector<uint8_t>& out);

// Writes the database as a scenario file of file kind 2 or 3: the ScenarioFileKind word, the
// scenario header and the LW container of the table stream, compressed with the library.
// Answers 1 when saved and 0 otherwise (another file kind, no library, a ScenarioFileKind that is
// not a scenario edition, a compression error, a file that cannot be written); on 0 an existing
// file keeps its bytes. The game language changes nothing in the output.
int SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind, uint32_t gameLanguage);
int SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind, uint32_t gameLanguage,
                 const ZorvLwBinding& binding, TempWriter write = WriteToTemp);

// The same save, answering why it failed: kNotAScenario for another file kind or edition word,
// kNoLibrary, kCannotEncode (the tables or their compression), kCannotWrite with the system's
// reason; kNone when saved.
FileProblem WriteScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind);
FileProblem WriteScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                              const ZorvLwBinding& binding, TempWriter write = WriteToTemp);

}  // namespace tavrin
