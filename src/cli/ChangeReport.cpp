/*
 * Turns change sets, refusals and read errors into what the user of the command line sees. Changes
 * go to the stream given and refusals to stderr, one line each, while the error functions only
 * return a sentence that the caller prints after the file name. CSV rows and refusal lines both
 * take their table names and captions from ChangeJson, so the two agree.
 */
#include "cli/ChangeReport.h"

#include "cli/CliSession.h"
#include "changeset/CsvText.h"

namespace tavrin::cli {

using namespace changeset;

namespace {

// These are both the CSV header and the keys looked up in ChangeJson, in column order. The look-up
// is on a const object, where nlohmann::json requires the key to exist, so a name added here must
// be a member there too.
constexpr const char* kChangeMembers[] = {"table", "table_id", "index", "field", "caption",
                                          "from",  "to",       "from_text", "to_text"};

std::string CsvValue(const nlohmann::ordered_json& value) {
    // Calling dump on a string would add JSON quotes and escapes, so strings are taken raw and
    // quoted by the CSV rules instead. A number is written as its digits.
    return value.is_string() ? CsvField(value.get<std::string>()) : value.dump();
}

std::string ReasonText(RefusalReason reason) {
    // There is no default case, so a compiler that checks switches can point out a reason added
    // without a text. The return after it serves values outside the enumeration.
    switch (reason) {
        case RefusalReason::Stale: return "the target no longer shows the old value";
        case RefusalReason::DoesNotFit: return "the text cannot be written in the data's game language within the field";
        case RefusalReason::RulesRefused: return "the field refused the value";
        case RefusalReason::NotFollowed: return "the field is not set by the change and does not show it after the others";
    }
    return {};
}

std::string Where(const Change& change) {
    const nlohmann::ordered_json json = ChangeJson(change);
    // The field's number stands beside its caption because a caption may be empty or shared by
    // several fields. Record 12 and field 3 read as the table's name, then "12 field 3" and the
    // caption in parentheses.
    return json["table"].get<std::string>() + " " + std::to_string(change.index) + " field " +
           std::to_string(change.field) + " (" + json["caption"].get<std::string>() + ")";
}

}  // namespace

void WriteChanges(const ChangeSet& changes, bool csv, std::ostream& out) {
    if (!csv) {
        out << ChangesJson(changes).dump() << '\n';
        return;
    }
    // An empty change set still gets this header row, so the CSV form is never empty.
    for (size_t i = 0; i < std::size(kChangeMembers); ++i) out << (i > 0 ? "," : "") << kChangeMembers[i];
    out << "\r\n";
    for (const Change& change : changes) {
        const nlohmann::ordered_json json = ChangeJson(change);
        for (size_t i = 0; i < std::size(kChangeMembers); ++i) {
            out << (i > 0 ? "," : "") << CsvValue(json[kChangeMembers[i]]);
        }
        out << "\r\n";
    }
}

void PrintRefusals(const std::vector<Refusal>& refused) {
    for (const Refusal& refusal : refused) {
        PrintError("refused: " + Where(refusal.change) + ": " + ReasonText(refusal.reason));
    }
}

// The text is empty for None, so callers test the error first and print only when there is one.
std::string PatchErrorText(const PatchRead& patch) {
    switch (patch.error) {
        case PatchError::None: return {};
        case PatchError::NotJson: return "not a JSON document";
        case PatchError::NotAPatch: return "not a patch (no version or no list of changes)";
        case PatchError::UnknownVersion:
            return "a patch of another version (this program reads version " + std::to_string(kPatchVersion) + ")";
        case PatchError::BadChange:
            return "change " + std::to_string(patch.badChange) + " lacks a member or names no field of a page";
    }
    return {};
}

std::string TableEditsErrorText(const TableEdits& edits) {
    switch (edits.error) {
        case TableEditsError::None: return {};
        case TableEditsError::NoHeader: return "no header row";
        case TableEditsError::NoIndexColumn: return "no \"index\" column";
        case TableEditsError::UnknownColumn: return "column \"" + edits.badColumn + "\" names no field of the table";
        case TableEditsError::NotATableJson: return "not a JSON dump of a table (columns and records)";
        case TableEditsError::UnclosedQuote: return "a quoted field is not closed";
    }
    return {};
}

// Rows count from 1 below the header, so row 1 is the second row as a spreadsheet numbers them.
std::string UnreadRowText(size_t row) { return "row " + std::to_string(row) + ": the index names no record of the table"; }

}  // namespace tavrin::cli
