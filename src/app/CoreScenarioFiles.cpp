/*
 * Loads, saves and imports scenarios by handing the caller's manager to the reader, writer and
 * importer. Loading alone takes two passes, the first into a scratch manager that is kept for
 * later loads.
 */
#include "app/CoreScenarioFiles.h"

#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioImport.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"

namespace tavrin::app {

// Defined here, where CGameDataMgr is a complete type, as deleting scratch_ requires.
CoreScenarioFiles::CoreScenarioFiles() = default;
CoreScenarioFiles::~CoreScenarioFiles() = default;

ScenarioLoad CoreScenarioFiles::LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                             uint32_t gameLanguage) {
    if (!scratch_) scratch_ = std::make_unique<CGameDataMgr>();
    const ScenarioLoad checked = ReadScenarioFile(*scratch_, file, gameLanguage);
    // Any result other than the two scenario kinds returns here, with mgr still untouched.
    if (checked.result != scenario::kBaseScenario && checked.result != scenario::kExpansionScenario) return checked;
    // Reads the file from disk again; the caller gets the result of this second pass.
    return ReadScenarioFile(mgr, file, gameLanguage);
}

// The language argument is ignored.
FileProblem CoreScenarioFiles::SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                                            uint32_t) {
    return WriteScenarioFile(mgr, file, fileKind);
}

ImportResult CoreScenarioFiles::ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                               const ImportSelection& selection, uint32_t sourceLanguage) {
    return tavrin::ImportScenario(mgr, file, selection, sourceLanguage);
}

}  // namespace tavrin::app
