/*
 * Forwards the game source's requests to the process reader, which holds the open process that
 * version detection and table transfer work on.
 */
#include "datasource/GameLink.h"

#include "gamelink/GameVersion.h"
#include "gamelink/TableAddresses.h"
#include "gamelink/TableTransfer.h"

namespace tavrin {

AttachResult ProcessGameLink::Attach(std::optional<uint32_t> processId) {
    // Tests whether an id was given, not its value: an id of 0 is still opened as an id.
    return processId ? reader_.OpenByProcessId(*processId) : reader_.AttachToGame();
}

uint32_t ProcessGameLink::DetectVersion() { return DetectGameVersion(reader_); }

bool ProcessGameLink::ChangedOutside(const CGameDataMgr& mgr) { return GameChangedOutside(mgr, reader_); }

bool ProcessGameLink::FindsTables(const CGameDataMgr& mgr) {
    // Address 0 means the table was not found.
    return ResolveTableAddress(mgr, reader_, kGlobalInfo) != 0;
}

bool ProcessGameLink::ReadTables(CGameDataMgr& mgr) { return ReadAllTablesFromGame(mgr, reader_); }

void ProcessGameLink::WriteTables(CGameDataMgr& mgr) { WriteAllTablesToGame(mgr, reader_); }

}  // namespace tavrin
