// Scenario files read ahead: a file is read and decoded on a worker thread while the program
// does other work, and the load that then asks for it takes the data read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>

#include "database/GameDataMgr.h"
#include "datasource/ScenarioFiles.h"

namespace tavrin {

class ReadAheadScenarioFiles final : public ScenarioFiles {
public:
    // Reads and writes through files, which must outlive this.
    explicit ReadAheadScenarioFiles(ScenarioFiles& files) : files_(files) {}
    // Waits for a read still running.
    ~ReadAheadScenarioFiles() override;
    ReadAheadScenarioFiles(const ReadAheadScenarioFiles&) = delete;
    ReadAheadScenarioFiles& operator=(const ReadAheadScenarioFiles&) = delete;

    // Starts reading file as text of the game language given; a read started before is waited for
    // and dropped.
    void Start(const std::filesystem::path& file, uint32_t gameLanguage);

    // The first load after Start takes what the worker read when it asks for the same file in the
    // same language, with the same result and problem; any other load reads the file itself.
    ScenarioLoad LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) override;
    FileProblem SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                             uint32_t gameLanguage) override {
        return files_.SaveScenario(mgr, file, fileKind, gameLanguage);
    }
    ImportResult ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                const ImportSelection& selection, uint32_t sourceLanguage) override {
        return files_.ImportScenario(mgr, file, selection, sourceLanguage);
    }

private:
    struct ReadFile {
        std::filesystem::path file;
        uint32_t gameLanguage;
        std::unique_ptr<CGameDataMgr> data;
        ScenarioLoad load;
    };

    ScenarioFiles& files_;
    std::future<ReadFile> reading_;
};

}  // namespace tavrin
