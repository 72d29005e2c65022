// The running game as a data source.
#pragma once

#include <cstdint>
#include <optional>

#include "datasource/DataSource.h"
#include "datasource/GameLink.h"

namespace tavrin {

class GameSource final : public DataSource {
public:
    explicit GameSource(GameLink& link) : link_(link) {}

    bool IsOpen() const { return link_.IsOpen(); }
    // Finds the game, or opens the process named.
    AttachResult Attach(std::optional<uint32_t> processId) { return link_.Attach(processId); }
    // Detects the open game's version, which its tables are read and shown as; 10 when unknown.
    uint32_t DetectVersion();
    int Close() { return link_.Close(); }

    // Reads every table of the game, whatever the manager held before.
    SourceResult Load(CGameDataMgr& mgr) override;
    // Writes the tables into the game unless the game moved on since they were read; afterwards
    // the game's stamp is the manager's.
    SourceResult Save(CGameDataMgr& mgr) override;
    bool HasGone() override { return link_.HasExited(); }
    bool ChangedOutside(const CGameDataMgr& mgr) override { return link_.ChangedOutside(mgr); }
    SourceDescription Describe() const override { return {kSourceMemory, version_, {}}; }

private:
    GameLink& link_;
    uint32_t version_ = kNoVersion;
};

}  // namespace tavrin
