// Scenario files as the file source reads and writes them.
#pragma once

#include <cstdint>
#include <filesystem>

#include "datafiles/FileProblem.h"
#include "datafiles/ScenarioImport.h"
#include "datafiles/ScenarioReader.h"

namespace tavrin {

class CGameDataMgr;

class ScenarioFiles {
public:
    virtual ~ScenarioFiles() = default;
    // 2 or 3 when read (the file kind), 4 or 5 for a save file, 6 when it cannot be read, with why.
    virtual ScenarioLoad LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                      uint32_t gameLanguage) = 0;
    // No problem when saved.
    virtual FileProblem SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                                     uint32_t gameLanguage) = 0;
    // Copies the selected catalogue tables of another scenario file, read as text of the source
    // language (0: told from its texts, LanguageUnknown when they do not tell it); nothing
    // changed unless imported.
    virtual ImportResult ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                        const ImportSelection& selection, uint32_t sourceLanguage) = 0;
};

// The files on disk, through the scenario reader, writer and import.
class DiskScenarioFiles final : public ScenarioFiles {
public:
    ScenarioLoad LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) override;
    FileProblem SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                             uint32_t gameLanguage) override;
    ImportResult ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                const ImportSelection& selection, uint32_t sourceLanguage) override;
};

}  // namespace tavrin
