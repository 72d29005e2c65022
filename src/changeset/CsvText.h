// CSV as spreadsheet programs write it: fields quoted when they hold commas, quotes or line breaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin::changeset {

// One field, quoted when it must be.
std::string CsvField(const std::string& text);

using CsvRow = std::vector<std::string>;

// The rows of a CSV document in UTF-8, with or without a byte-order mark, lines ended by CRLF or
// LF; quoted fields may hold line breaks. False when a quoted field is not closed.
bool ParseCsv(std::string_view document, std::vector<CsvRow>& rows);

}  // namespace tavrin::changeset
