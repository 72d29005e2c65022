/*
 * Writes tables of a data image as JSON or CSV. A record filter shared by both forms picks the
 * indexes, the JSON form hands them with the column ids to the changeset exporter, and the CSV
 * form asks the image for one text at a time. The dump command's entry chooses between the forms
 * and wraps a list of tables in one JSON object.
 */
#include "cli/TableDump.h"

#include <string>
#include <vector>

#include "changeset/CsvText.h"
#include "changeset/TableExport.h"
#include "database/Pages.h"
#include "textenc/Utf.h"

namespace tavrin::cli {

using changeset::CsvField;

namespace {

std::string Utf8(const char16_t* text) { return textenc::Utf16ToUtf8(text != nullptr ? text : u""); }

std::vector<uint32_t> RecordsToDump(CGameDataMgr& mgr, const DumpOptions& options) {
    std::vector<uint32_t> records;
    const uint32_t count = mgr.RecordCount(options.table);
    for (uint32_t i = 0; i < count; ++i) {
        // Indexes are kept in rising order, and unused records leave gaps: with records 0 and 2
        // valid out of three, the list is 0, 2.
        if (options.allRecords || mgr.IsRecordValid(options.table, i)) records.push_back(i);
    }
    return records;
}

}  // namespace

nlohmann::json DumpTableJson(CGameDataMgr& mgr, const DumpOptions& options) {
    std::vector<int32_t> fields(ColumnCount(options.table));
    // Column ids run from 0 without gaps, so a table of 4 columns exports 0, 1, 2, 3.
    for (size_t id = 0; id < fields.size(); ++id) fields[id] = static_cast<int32_t>(id);
    const std::vector<uint32_t> records = RecordsToDump(mgr, options);
    return changeset::TableDocument<nlohmann::json>(mgr, {options.table, fields, records, {}});
}

void DumpTableCsv(CGameDataMgr& mgr, const DumpOptions& options, std::ostream& out) {
    const uint32_t table = options.table;
    out << "index";
    for (uint32_t id = 0; id < ColumnCount(table); ++id) out << ',' << CsvField(Utf8(ColumnCaption(table, id)));
    out << "\r\n";
    for (uint32_t index : RecordsToDump(mgr, options)) {
        out << index;
        // The arena can be reset between records because each text of the previous row was
        // converted and written at once, and no pointer to it is kept.
        mgr.Arena().Reset();
        for (uint32_t id = 0; id < ColumnCount(table); ++id) {
            const char16_t* text = nullptr;
            mgr.GetFieldText(table, index, id, nullptr, text);
            out << ',' << CsvField(Utf8(text));
        }
        out << "\r\n";
    }
}

void WriteDump(CGameDataMgr& mgr, const DumpArgs& args, std::ostream& out) {
    if (!args.tables.list) {
        // Relies on the selection holding at least one table, since front() of an empty list is
        // undefined.
        const DumpOptions dump{args.tables.tables.front(), args.all};
        if (args.csv) {
            DumpTableCsv(mgr, dump, out);
        } else {
            out << DumpTableJson(mgr, dump).dump() << '\n';
        }
        return;
    }
    // One table at a time: the map alone is tens of megabytes of text.
    out << "{\"tables\":[";
    // The list form ignores args.csv; main refuses that combination before it gets here. Each
    // document is dumped and released before the next is built, and the comma goes before the
    // second and later ones.
    for (size_t i = 0; i < args.tables.tables.size(); ++i) {
        if (i > 0) out << ',';
        out << DumpTableJson(mgr, DumpOptions{args.tables.tables[i], args.all}).dump();
    }
    out << "]}\n";
}

}  // namespace tavrin::cli
