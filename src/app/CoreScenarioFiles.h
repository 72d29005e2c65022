// Scenario files through the scenario reader and writer.
#pragma once

#include <memory>

#include "app/ViewPorts.h"

namespace tavrin::app {

class CoreScenarioFiles final : public ScenarioFiles {
public:
    CoreScenarioFiles();
    ~CoreScenarioFiles() override;

    // A file that the reader refuses leaves the data as they were: the reader stops part-way
    // through a damaged file, so every file is read into a scratch manager first.
    ScenarioLoad LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) override;
    FileProblem SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                             uint32_t gameLanguage) override;
    ImportResult ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                const ImportSelection& selection, uint32_t sourceLanguage) override;

private:
    std::unique_ptr<CGameDataMgr> scratch_;
};

}  // namespace tavrin::app
