/*
 * Passes version detection and table transfer to free functions, all working on the one reader_
 * that the class attaches and closes.
 */
#include "app/CoreGameConnection.h"

#include "gamelink/GameVersion.h"
#include "gamelink/TableTransfer.h"

namespace tavrin::app {

// Without the tavrin:: prefix the name would find this method itself.
uint32_t CoreGameConnection::DetectGameVersion() { return tavrin::DetectGameVersion(reader_); }

bool CoreGameConnection::GameChangedOutside(CGameDataMgr& mgr) { return tavrin::GameChangedOutside(mgr, reader_); }

void CoreGameConnection::ReadAllTablesFromGame(CGameDataMgr& mgr) { tavrin::ReadAllTablesFromGame(mgr, reader_); }

void CoreGameConnection::WriteAllTablesToGame(CGameDataMgr& mgr) { tavrin::WriteAllTablesToGame(mgr, reader_); }

}  // namespace tavrin::app
