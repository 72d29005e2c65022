// The changes a spreadsheet of one table asks for: its cells compared with the current data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "changeset/ChangeSet.h"
#include "changeset/CsvText.h"
#include "database/GameDataMgr.h"

namespace tavrin::changeset {

// Why the document as a whole cannot be read.
enum class TableEditsError : uint8_t {
    None,
    NoHeader,
    NoIndexColumn,
    UnknownColumn,  // a header cell names no field of the table
    NotATableJson,  // not a JSON dump of a table (columns and records)
    UnclosedQuote,
};

struct TableEdits {
    ChangeSet changes;
    std::vector<size_t> unreadRows;  // the rows (1 is the first after the header) whose index names no record
    TableEditsError error = TableEditsError::None;
    std::string badColumn;  // the header cell of UnknownColumn
};

// Rows of a header and records: an "index" column, the others by caption, field identifier or
// "id:caption"; a text field takes its text, a label field its shown text or the number, and any
// other cell that differs is a text the field is to show after the other changes.
TableEdits TableEditsFromRows(CGameDataMgr& mgr, uint32_t table, const std::vector<CsvRow>& rows);
// The document as CSV, or as JSON when name ends in ".json" (the form of a dump of the table).
TableEdits ReadTableEdits(CGameDataMgr& mgr, uint32_t table, const std::string& name, std::string_view document);

}  // namespace tavrin::changeset
