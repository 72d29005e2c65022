// The changes a spreadsheet of one table asks for: its cells compared with the current data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "changeset/ChangeSet.h"
#include "cli/CsvText.h"
#include "database/GameDataMgr.h"

namespace tavrin::cli {

struct TableEdits {
    changeset::ChangeSet changes;
    std::vector<std::string> unreadRows;  // rows whose index names no record
    std::optional<std::string> error;      // the document as a whole cannot be read
};

// Rows of a header and records: an "index" column, the others by caption, field identifier or
// "id:caption"; a text field takes its text, a label field its shown text or the number, and any
// other cell that differs is a text the field is to show after the other changes.
TableEdits TableEditsFromRows(CGameDataMgr& mgr, uint32_t table, const std::vector<CsvRow>& rows);
// The document as CSV, or as JSON when name ends in ".json" (the form of a dump of the table).
TableEdits ReadTableEdits(CGameDataMgr& mgr, uint32_t table, const std::string& name, std::string_view document);

}  // namespace tavrin::cli
