/*
 * Turns an edited table, as CSV or JSON, into the changes that lead from the present data to it.
 * JSON is first brought into the same rows as CSV, so one routine matches the header to fields,
 * finds each record by its index and compares the cells with what the fields show now. Nothing is
 * written to the data here. An unusable header ends the reading with an error, while a row with an
 * unusable index is only noted and passed over.
 */
#include "changeset/TableEdits.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "changeset/FieldMatch.h"
#include "database/FieldTable.h"
#include "database/Pages.h"
#include "textenc/Utf.h"

namespace tavrin::changeset {

namespace {

constexpr std::string_view kIndexColumn = "index";

// The whole text must be the number: "12a", " 12" and "+5" give nothing, and neither does a number
// outside the range of T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<uint32_t> ParseUnsigned(std::string_view text) { return ParseNumber<uint32_t>(text); }

// A signed number, or an unsigned one above the signed range taken as its bits.
std::optional<int32_t> ParseFieldNumber(std::string_view text) {
    // "-5" gives -5. "4294967295" is too large for the signed parse, so it is taken as unsigned
    // and becomes -1; "4294967296" fits neither.
    if (const auto value = ParseNumber<int32_t>(text)) return value;
    if (const auto value = ParseUnsigned(text)) return static_cast<int32_t>(*value);
    return std::nullopt;
}

std::string Utf8(const char16_t* text) { return textenc::Utf16ToUtf8(text != nullptr ? text : u""); }

// The field of header cell at position (after the index column), or nullopt.
std::optional<uint32_t> ColumnField(uint32_t table, const std::string& header, size_t position) {
    // The id may stand alone or before a colon: "7" and "7:Name" both mean field 7. An id out of
    // range falls through to the caption tests.
    const size_t colon = header.find(':');
    if (const std::optional<uint32_t> id = ParseUnsigned(header.substr(0, colon)); id && *id < ColumnCount(table)) {
        return id;
    }
    // A dump's header lists every field in order; its captions need not be unique or present.
    if (position < ColumnCount(table) && Utf8(ColumnCaption(table, static_cast<uint32_t>(position))) == header) {
        return static_cast<uint32_t>(position);
    }
    // When several fields share a caption, the lowest field number wins.
    for (uint32_t id = 0; id < ColumnCount(table); ++id) {
        if (!header.empty() && Utf8(ColumnCaption(table, id)) == header) return id;
    }
    return std::nullopt;
}

std::optional<int32_t> LabelValue(CGameDataMgr& mgr, uint32_t table, uint32_t field, const std::u16string& text) {
    const FieldDesc* desc = FindField(table, field);
    if (desc == nullptr || desc->show.kind != ShowKind::Label) return std::nullopt;
    const StrArrayInfoBase* labels = mgr.GetLabelProvider(static_cast<uint32_t>(desc->show.slot));
    if (labels == nullptr) return std::nullopt;
    // A label's position is its value; of equal labels the first is taken.
    for (uint32_t value = 0; value < labels->Count(); ++value) {
        const char16_t* label = labels->Label(value, nullptr);
        if (label != nullptr && text == label) return static_cast<int32_t>(value);
    }
    return std::nullopt;
}

// The change a cell asks for, none when it shows the current state. A cell that names no value of
// its field keeps the value and asks for the text: the field is to show it after the other changes.
std::optional<Change> CellChange(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field,
                                 const std::string& cell) {
    mgr.Arena().Reset();
    const FieldState current = ReadField(mgr, table, index, field);
    const std::u16string text = textenc::Utf8ToUtf16(cell);
    if (current.text == text) return std::nullopt;
    // Both sides start with the current value, and the current text is copied here, before the
    // next cell resets the arena.
    Change change{table, index, field, current.value, current.value, std::u16string(current.text), text};
    if (SetByText(table, field)) return change;
    // Labels are tried before numbers, so a label made of digits is understood as the label.
    std::optional<int32_t> value = LabelValue(mgr, table, field, text);
    if (!value) value = ParseFieldNumber(cell);
    // A cell may give the number behind the shown text. If the field shows a label for value 3, a
    // cell with "3" asks for nothing, while "5" sets to to 5.
    if (value && *value == current.value) return std::nullopt;
    if (value) change.to = *value;
    return change;
}


// Columns are named by field id, which ColumnField understands directly. Text fields take their
// cell from texts and the others from values, both at the column's position. A missing member or
// wrong type throws, and ReadTableEdits catches it.
std::vector<CsvRow> JsonRows(uint32_t table, const nlohmann::json& json) {
    std::vector<CsvRow> rows(1, CsvRow{std::string(kIndexColumn)});
    std::vector<uint32_t> fields;
    for (const nlohmann::json& column : json.at("columns")) {
        fields.push_back(column.at("id").get<uint32_t>());
        rows[0].push_back(std::to_string(fields.back()));
    }
    for (const nlohmann::json& record : json.at("records")) {
        CsvRow row{std::to_string(record.at("index").get<uint32_t>())};
        const nlohmann::json& values = record.at("values");
        const nlohmann::json& texts = record.at("texts");
        for (size_t k = 0; k < fields.size(); ++k) {
            row.push_back(SetByText(table, fields[k]) ? texts.at(k).get<std::string>()
                                                      : std::to_string(values.at(k).get<int32_t>()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

TableEdits TableEditsFromRows(CGameDataMgr& mgr, uint32_t table, const std::vector<CsvRow>& rows) {
    TableEdits edits;
    if (rows.empty()) {
        edits.error = TableEditsError::NoHeader;
        return edits;
    }
    const CsvRow& header = rows.front();
    const auto indexColumn = std::find(header.begin(), header.end(), kIndexColumn);
    if (indexColumn == header.end()) {
        edits.error = TableEditsError::NoIndexColumn;
        return edits;
    }
    const size_t indexAt = static_cast<size_t>(indexColumn - header.begin());
    std::vector<std::optional<uint32_t>> fields(header.size());
    for (size_t c = 0; c < header.size(); ++c) {
        if (c == indexAt) continue;
        // The position leaves out the index column. With index in column 1, columns 0 and 2 have
        // positions 0 and 1.
        fields[c] = ColumnField(table, header[c], c - (c > indexAt ? 1 : 0));
        if (!fields[c]) {
            edits.error = TableEditsError::UnknownColumn;
            edits.badColumn = header[c];
            return edits;
        }
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        // The CSV parser gives an empty line as one empty field; it is no unread row.
        if (row.size() == 1 && row.front().empty()) continue;
        const std::optional<uint32_t> index = indexAt < row.size() ? ParseUnsigned(row[indexAt]) : std::nullopt;
        if (!index || *index >= mgr.RecordCount(table)) {
            // r counts the header as 0, so the first data row is 1.
            edits.unreadRows.push_back(r);
            continue;
        }
        // Cells missing at the end of a short row leave their fields alone, and cells beyond the
        // header are ignored. An empty cell that is present is compared like any other.
        for (size_t c = 0; c < row.size() && c < header.size(); ++c) {
            if (c == indexAt) continue;
            if (std::optional<Change> change = CellChange(mgr, table, *index, *fields[c], row[c])) {
                edits.changes.push_back(std::move(*change));
            }
        }
    }
    // Rows and columns may come in any order, but a ChangeSet is ordered by record and field; the
    // table is the same throughout. Being stable, the sort keeps repeated edits of one cell in
    // document order.
    std::stable_sort(edits.changes.begin(), edits.changes.end(), [](const Change& a, const Change& b) {
        return a.index != b.index ? a.index < b.index : a.field < b.field;
    });
    return edits;
}

TableEdits ReadTableEdits(CGameDataMgr& mgr, uint32_t table, const std::string& name, std::string_view document) {
    if (name.ends_with(".json") || name.ends_with(".JSON")) {
        const nlohmann::json json = nlohmann::json::parse(document, nullptr, false);
        // Unparsable JSON and JSON of another shape both end in the error below: the first skips
        // the return, the second throws out of it.
        try {
            if (!json.is_discarded()) return TableEditsFromRows(mgr, table, JsonRows(table, json));
        } catch (const nlohmann::json::exception&) {
        }
        TableEdits edits;
        edits.error = TableEditsError::NotATableJson;
        return edits;
    }
    std::vector<CsvRow> rows;
    if (!ParseCsv(document, rows)) {
        TableEdits edits;
        edits.error = TableEditsError::UnclosedQuote;
        return edits;
    }
    return TableEditsFromRows(mgr, table, rows);
}

}  // namespace tavrin::changeset
