#include "datasource/GameSource.h"

#include "database/GameDataMgr.h"
#include "gamelink/TableTransfer.h"

namespace tavrin {

uint32_t GameSource::DetectVersion() {
    version_ = link_.DetectVersion();
    return version_;
}

SourceResult GameSource::Load(CGameDataMgr& mgr) {
    if (link_.HasExited()) return {SourceStatus::Gone, {}};
    mgr.SetVersion(version_);
    ClearChangeStamp(mgr);
    // A game whose stamp bytes are all zero would match the cleared stamp and not be read.
    if (!link_.FindsTables(mgr) || !link_.ReadTables(mgr)) return {SourceStatus::NoTables, {}};
    return {};
}

SourceResult GameSource::Save(CGameDataMgr& mgr) {
    if (link_.HasExited()) return {SourceStatus::Gone, {}};
    if (link_.ChangedOutside(mgr)) return {SourceStatus::ChangedOutside, {}};
    link_.WriteTables(mgr);
    KeepChangeStamp(mgr);
    return {};
}

}  // namespace tavrin
