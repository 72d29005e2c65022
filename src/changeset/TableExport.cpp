/*
 * Writes the chosen fields and records of one table as CSV text or as a JSON document. Both forms
 * share one row loop, which reads a row's field states into a buffer and hands them to a callback
 * that appends the row to the output. CSV keeps just the shown texts, while JSON carries the raw
 * values beside them. The order of the request's fields fixes the order of columns, values and
 * texts alike, so a position in a row means the same field throughout.
 */
#include "changeset/TableExport.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "changeset/CsvText.h"
#include "changeset/FieldMatch.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "database/TableId.h"
#include "textenc/Utf.h"

namespace tavrin::changeset {

namespace {

// Lets spreadsheet programs recognise the CSV as UTF-8 instead of taking it for text in a local
// code page.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kLineEnd[] = "\r\n";
constexpr size_t kRecordsPerProgress = 4096;

std::string Caption(uint32_t table, uint32_t field) {
    const char16_t* caption = ColumnCaption(table, field);
    return textenc::Utf16ToUtf8(caption != nullptr ? caption : u"");
}

// Checks against the whole table, not just the exported columns, so a field's header stays the
// same whichever fields are chosen. An empty caption counts as not unique.
bool CaptionIsUnique(uint32_t table, uint32_t field) {
    const std::string caption = Caption(table, field);
    if (caption.empty()) return false;
    for (uint32_t other = 0; other < ColumnCount(table); ++other) {
        if (other != field && Caption(table, other) == caption) return false;
    }
    return true;
}

std::string Header(uint32_t table, uint32_t field) {
    // If fields 3 and 7 share a caption, their headers begin "3:" and "7:"; a field 5 without a
    // caption is headed "5:".
    return CaptionIsUnique(table, field) ? Caption(table, field) : std::to_string(field) + ':' + Caption(table, field);
}

// Calls visit(record, states) for each row with the states of its fields, and tells the progress.
template <class Visit>
void ForEachRow(CGameDataMgr& mgr, const TableExport& request, Visit visit) {
    const size_t total = request.records.size();
    // One buffer serves all rows and the next row overwrites it, so visit has to copy what it
    // keeps. Both callers do so by converting the text to UTF-8.
    std::vector<FieldState> states(request.fields.size());
    for (size_t row = 0; row < total; ++row) {
        const uint32_t record = request.records[row];
        // Reset once per row and not between fields, so that what the row's earlier reads left in
        // the arena still stands when visit runs.
        mgr.Arena().Reset();
        for (size_t k = 0; k < request.fields.size(); ++k) {
            states[k] = ReadField(mgr, request.table, record, static_cast<uint32_t>(request.fields[k]));
        }
        visit(record, states);
        // With 10000 records this tells 4096 and 8192, and the call after the loop tells 10000.
        // That last call also comes when there are no records.
        if (request.progress && (row + 1) % kRecordsPerProgress == 0) request.progress(row + 1, total);
    }
    if (request.progress) request.progress(total, total);
}

}  // namespace

std::string ExportCsv(CGameDataMgr& mgr, const TableExport& request) {
    std::string out = kByteOrderMark;
    out += "index";
    for (const int32_t field : request.fields) out += ',' + CsvField(Header(request.table, static_cast<uint32_t>(field)));
    ForEachRow(mgr, request, [&](uint32_t record, const std::vector<FieldState>& states) {
        // The line end goes before each row and once more at the return, so a table without
        // records still ends its header line properly.
        out += kLineEnd + std::to_string(record);
        for (const FieldState& state : states) out += ',' + CsvField(textenc::Utf16ToUtf8(state.text));
    });
    return out + kLineEnd;
}

template <class Json>
Json TableDocument(CGameDataMgr& mgr, const TableExport& request) {
    Json columns = Json::array();
    for (const int32_t field : request.fields) {
        // The nested braces become an object because each inner pair starts with a string;
        // nlohmann::json would otherwise build an array.
        columns.push_back({{"id", field}, {"caption", Caption(request.table, static_cast<uint32_t>(field))}});
    }
    Json records = Json::array();
    ForEachRow(mgr, request, [&](uint32_t record, const std::vector<FieldState>& states) {
        Json values = Json::array();
        Json texts = Json::array();
        for (const FieldState& state : states) {
            values.push_back(state.value);
            texts.push_back(textenc::Utf16ToUtf8(state.text));
        }
        records.push_back({{"index", record}, {"values", std::move(values)}, {"texts", std::move(texts)}});
    });
    // The table number indexes kTables directly, so it must be a valid one.
    return {{"table", std::string(kTables[request.table].name)},
            {"table_id", request.table},
            {"edition", mgr.EditionIsExpansion() ? "expansion" : "base"},
            {"columns", std::move(columns)},
            {"records", std::move(records)}};
}

// The template's body is in this source file, so callers elsewhere can link only against the Json
// types instantiated here.
template nlohmann::json TableDocument<nlohmann::json>(CGameDataMgr& mgr, const TableExport& request);
template nlohmann::ordered_json TableDocument<nlohmann::ordered_json>(CGameDataMgr& mgr, const TableExport& request);

std::string ExportJson(CGameDataMgr& mgr, const TableExport& request) {
    return TableDocument<nlohmann::ordered_json>(mgr, request).dump(1) + '\n';
}

}  // namespace tavrin::changeset
