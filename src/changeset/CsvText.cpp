/*
 * Turns CSV text into rows of strings and single strings into CSV fields. ParseCsv drops a
 * byte-order mark, then lets ReadField take one field at a time and decides from the character it
 * stopped at whether the row goes on. Both share one position, which ReadField leaves on the
 * separator and ParseCsv moves past it.
 */
#include "changeset/CsvText.h"

namespace tavrin::changeset {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads one field from pos on; pos then stands at its ending comma or line break, or the end.
bool ReadField(std::string_view text, size_t& pos, std::string& field) {
    field.clear();
    // Only a quote at the very start opens a quoted field; in ab"c the quote is an ordinary
    // character.
    if (pos >= text.size() || text[pos] != '"') {
        const size_t end = text.find_first_of(",\r\n", pos);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        field.assign(text.substr(pos, stop - pos));
        pos = stop;
        return true;
    }
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != '"') {
            field += text[pos];
        } else if (pos + 1 < text.size() && text[pos + 1] == '"') {
            // A doubled quote stands for one: "a""b" is read as a"b.
            field += '"';
            ++pos;
        } else {
            ++pos;
            // Text between the closing quote and the next separator is dropped: "a"x,b gives a,
            // then b.
            const size_t end = text.find_first_of(",\r\n", pos);
            pos = end == std::string_view::npos ? text.size() : end;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

bool ParseCsv(std::string_view document, std::vector<CsvRow>& rows) {
    rows.clear();
    if (document.starts_with(kByteOrderMark)) document.remove_prefix(kByteOrderMark.size());
    size_t pos = 0;
    CsvRow row;
    std::string field;
    while (pos < document.size()) {
        if (!ReadField(document, pos, field)) return false;
        row.push_back(field);
        if (pos < document.size() && document[pos] == ',') {
            ++pos;
            if (pos == document.size()) row.emplace_back();
            continue;
        }
        // CRLF, a lone LF and a lone CR each end a row. An empty line becomes a row with one empty
        // field, which callers have to expect.
        if (pos < document.size() && document[pos] == '\r') ++pos;
        if (pos < document.size() && document[pos] == '\n') ++pos;
        rows.push_back(std::move(row));
        row.clear();
    }
    return true;
}

}  // namespace tavrin::changeset
