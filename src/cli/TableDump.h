#pragma once

#include <cstdint>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/Commands.h"
#include "database/GameDataMgr.h"

namespace tavrin::cli {

struct DumpOptions {
    uint32_t table = 0;
    bool allRecords = false;  // records not in use too
};

// {"table","table_id","edition","columns":[{"id","caption"}],"records":[{"index","values","texts"}]}
nlohmann::json DumpTableJson(CGameDataMgr& mgr, const DumpOptions& options);
// The same as CSV: a header row of captions, then the texts of each record.
void DumpTableCsv(CGameDataMgr& mgr, const DumpOptions& options, std::ostream& out);
// What a dump command prints: one table as JSON or CSV, or a list as {"tables":[...]} (JSON only).
void WriteDump(CGameDataMgr& mgr, const DumpArgs& args, std::ostream& out);

}  // namespace tavrin::cli
