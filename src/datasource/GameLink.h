// The running game as the game source reaches it: the process, its version and its tables.
#pragma once

#include <cstdint>
#include <optional>

#include "gamelink/PEReaderMem.h"
#include "gamelink/ProcessAccess.h"

namespace tavrin {

class CGameDataMgr;

class GameLink {
public:
    virtual ~GameLink() = default;

    virtual bool IsOpen() const = 0;
    // Closes any open process, then finds the game or opens the process named; why not when it fails.
    virtual AttachResult Attach(std::optional<uint32_t> processId) = 0;
    // The version index of the open game, 10 when unknown or none is open.
    virtual uint32_t DetectVersion() = 0;
    // 0 when nothing was open, 1 closed, -1 the close failed (the process is closed all the same).
    virtual int Close() = 0;
    // True when no game is open or its process has ended.
    virtual bool HasExited() = 0;
    // True when the game's change stamp differs from the database's.
    virtual bool ChangedOutside(const CGameDataMgr& mgr) = 0;
    // Whether the game's global table can be found.
    virtual bool FindsTables(const CGameDataMgr& mgr) = 0;
    // Reads every table when the game changed since the last read; answers whether it read.
    virtual bool ReadTables(CGameDataMgr& mgr) = 0;
    virtual void WriteTables(CGameDataMgr& mgr) = 0;
};

// The game's process through the process reader, version detection and table transfer.
class ProcessGameLink final : public GameLink {
public:
    bool IsOpen() const override { return reader_.IsOpen(); }
    AttachResult Attach(std::optional<uint32_t> processId) override;
    uint32_t DetectVersion() override;
    int Close() override { return reader_.Close(); }
    bool HasExited() override { return reader_.HasExited(); }
    bool ChangedOutside(const CGameDataMgr& mgr) override;
    bool FindsTables(const CGameDataMgr& mgr) override;
    bool ReadTables(CGameDataMgr& mgr) override;
    void WriteTables(CGameDataMgr& mgr) override;

private:
    CPEReader_Mem reader_;
};

}  // namespace tavrin
