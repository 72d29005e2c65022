/*
 * Passes each request on to the free functions that read, write and import scenario files, keeping
 * no state between calls.
 */
#include "datasource/ScenarioFiles.h"

#include "datafiles/ScenarioWriter.h"

namespace tavrin {

ScenarioLoad DiskScenarioFiles::LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                             uint32_t gameLanguage) {
    return ReadScenarioFile(mgr, file, gameLanguage);
}

FileProblem DiskScenarioFiles::SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                                            uint32_t) {
    // The language is dropped because the writer's output does not depend on it.
    return WriteScenarioFile(mgr, file, fileKind);
}

ImportResult DiskScenarioFiles::ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                               const ImportSelection& selection, uint32_t sourceLanguage) {
    // The qualification is needed: unqualified, the name would find this method and call itself.
    return tavrin::ImportScenario(mgr, file, selection, sourceLanguage);
}

}  // namespace tavrin
