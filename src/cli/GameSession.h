#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "database/GameDataMgr.h"
#include "gamelink/PEReaderMem.h"
#include "gamelink/ProcessAccess.h"

namespace tavrin::cli {

enum class GameStatus : uint8_t {
    Ready,           // done: attached to a known version, tables read or written
    NotAttached,     // the process could not be found or opened (the attach result says why)
    UnknownVersion,  // the process shows no known game version; it is closed again
    NoTables,        // the game's tables cannot be found
    Exited,          // the game has ended
    ChangedOutside,  // the game moved on since its tables were read: nothing was written
};

// The running game a memory command works on and the image its tables are read into.
class GameSession {
public:
    GameSession();

    // Opens the process named, or finds the game, and detects its version.
    GameStatus Attach(std::optional<uint32_t> processId);
    // Reads every table of the game into the image; the change stamp is cleared first, so the
    // tables are read whatever the image held.
    GameStatus ReadTables();
    // Writes the image into the game with the main view's check: nothing is written when the
    // game has ended or moved on since the tables were read. Afterwards the stamp is kept.
    GameStatus SaveTables();

    const AttachResult& Attached() const { return attached_; }
    uint32_t Version() const { return data_->VersionIndex(); }
    CGameDataMgr& Data() { return *data_; }

private:
    std::unique_ptr<CGameDataMgr> data_;
    CPEReader_Mem reader_;
    AttachResult attached_;
};

}  // namespace tavrin::cli
