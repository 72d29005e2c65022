// The data a command works on, read from a scenario file or from the running game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "database/GameDataMgr.h"
#include "datasource/FileSource.h"
#include "datasource/GameSource.h"
#include "datasource/ScenarioFiles.h"

namespace tavrin::cli {

// Each call answers kDone, or the exit code after saying on stderr why the command stops.
class CommandSource {
public:
    CommandSource();

    // Finds the game, or opens the process named, and detects its version.
    int AttachGame(const MemoryOptions& options);
    // Reads FILE, which must be a scenario, or in the memory form every table of the game.
    int Open(const SourceOptions& options, const std::string& file);
    // Writes the data back: into the game with its change-stamp check, or into the file (OUT when given).
    int Save(const std::string& out);

    CGameDataMgr& Data() { return *data_; }
    const AttachResult& Attached() const { return attached_; }
    uint32_t GameVersion() const { return game_.Describe().version; }

private:
    // The exit code of a load or save of the file named (or of the game).
    static int Report(const SourceResult& result, const std::string& file);

    std::unique_ptr<CGameDataMgr> data_;
    DiskScenarioFiles files_;
    ProcessGameLink link_;
    GameSource game_{link_};
    std::unique_ptr<FileSource> file_;
    DataSource* source_ = nullptr;
    std::string fileName_;  // as given on the command line
    AttachResult attached_;
};

}  // namespace tavrin::cli
