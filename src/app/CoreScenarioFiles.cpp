#include "app/CoreScenarioFiles.h"

#include "database/GameDataMgr.h"
#include "datafiles/ScenarioImport.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"

namespace tavrin::app {

CoreScenarioFiles::CoreScenarioFiles() = default;
CoreScenarioFiles::~CoreScenarioFiles() = default;

int CoreScenarioFiles::LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) {
    if (!scratch_) scratch_ = std::make_unique<CGameDataMgr>();
    const int checked = tavrin::LoadScenario(*scratch_, file, gameLanguage);
    if (checked != 2 && checked != 3) return checked;
    return tavrin::LoadScenario(mgr, file, gameLanguage);
}

int CoreScenarioFiles::SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                                    uint32_t gameLanguage) {
    return tavrin::SaveScenario(mgr, file, fileKind, gameLanguage);
}

bool CoreScenarioFiles::ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                       const ImportSelection& selection) {
    return tavrin::ImportScenario(mgr, file, selection);
}

}  // namespace tavrin::app
