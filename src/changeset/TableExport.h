// One table written out for a spreadsheet: CSV in UTF-8 with a byte-order mark and CRLF line
// ends, or JSON in the form of a table dump. What the table edits read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::changeset {

struct TableExport {
    uint32_t table = 0;
    std::span<const int32_t> fields;     // the columns, in order
    std::span<const uint32_t> records;   // the rows, in order
    // Told now and then how many of the records are written.
    std::function<void(size_t done, size_t total)> progress;
};

// An "index" column, then a column per field headed by its caption, or by "id:caption" where the
// caption is empty or another field's too; each cell the field's shown text.
std::string ExportCsv(CGameDataMgr& mgr, const TableExport& request);
// {"table","table_id","edition","columns":[{"id","caption"}],"records":[{"index","values","texts"}]},
// its keys in the order of Json: nlohmann::ordered_json as written, nlohmann::json sorted.
template <class Json>
Json TableDocument(CGameDataMgr& mgr, const TableExport& request);
// The document with its keys as written, one element per line.
std::string ExportJson(CGameDataMgr& mgr, const TableExport& request);

}  // namespace tavrin::changeset
