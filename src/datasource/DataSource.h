// Where the data in a manager come from and go back to: a scenario file or the running game.
#pragma once

#include <cstdint>
#include <filesystem>

#include "database/Versions.h"
#include "datafiles/FileProblem.h"

namespace tavrin {

class CGameDataMgr;

// What a source holds.
enum SourceKind : uint32_t {
    kSourceMemory = 0,             // the running game
    kSourceScenario = 2,           // a base scenario file
    kSourceExpansionScenario = 3,  // an expansion scenario file
    kSourceNone = 6,
};

enum class SourceStatus : uint8_t {
    Done,
    SaveFile,        // a save file: not read
    Unreadable,      // the file cannot be read or is no scenario
    Unwritable,      // the file could not be written
    Gone,            // the game has ended
    NoTables,        // the game's tables cannot be found or read
    ChangedOutside,  // the game moved on since its tables were read: nothing was written
};

struct SourceResult {
    SourceStatus status = SourceStatus::Done;
    FileProblem problem;  // why a file could not be read or written

    bool IsDone() const { return status == SourceStatus::Done; }
};

// What titles and messages name a source by.
struct SourceDescription {
    uint32_t kind = kSourceNone;
    uint32_t version = kNoVersion;  // the VersionIndex its data are shown as
    std::filesystem::path file;     // a file's path; empty for the game
};

class DataSource {
public:
    virtual ~DataSource() = default;

    // Reads all of the source's data into the manager, with the version it describes. A source
    // that cannot be read leaves the manager as it was.
    virtual SourceResult Load(CGameDataMgr& mgr) = 0;
    // Writes the manager's data back into the source.
    virtual SourceResult Save(CGameDataMgr& mgr) = 0;
    // True when the source can no longer be read or written.
    virtual bool HasGone() = 0;
    // True when the source changed since the manager's data were read from it.
    virtual bool ChangedOutside(const CGameDataMgr& mgr) = 0;
    virtual SourceDescription Describe() const = 0;
};

}  // namespace tavrin
