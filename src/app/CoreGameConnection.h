// The running game through the process reader, version detection and table transfer.
#pragma once

#include "app/ViewPorts.h"
#include "gamelink/PEReaderMem.h"

namespace tavrin::app {

class CoreGameConnection final : public GameConnection {
public:
    bool IsOpen() const override { return reader_.IsOpen(); }
    AttachResult AttachToGame() override { return reader_.AttachToGame(); }
    uint32_t DetectGameVersion() override;
    int Close() override { return reader_.Close(); }
    bool GameHasExited() override { return reader_.HasExited(); }
    bool GameChangedOutside(CGameDataMgr& mgr) override;
    void ReadAllTablesFromGame(CGameDataMgr& mgr) override;
    void WriteAllTablesToGame(CGameDataMgr& mgr) override;

private:
    CPEReader_Mem reader_;
};

}  // namespace tavrin::app
