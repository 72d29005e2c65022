/*
 * Turns command-line words into typed values and holds the small helpers that commands share. The
 * parsers take the whole argument or answer nullopt, so a caller never gets a half-read value. The
 * ones for tables and field values are built on the plain number parsers.
 */
#include "cli/CliSession.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"

namespace tavrin::cli {

using namespace scenario;

std::optional<uint32_t> ParseLanguage(std::string_view text) {
    if (text == "zh") return kLanguageChinese;
    if (text == "ja") return kLanguageJapanese;
    return std::nullopt;
}

std::optional<uint32_t> ParseUnsigned(std::string_view text) {
    uint32_t value = 0;
    // from_chars skips no spaces, takes no plus sign and reports overflow as an error. It stops at
    // the first character that is no digit, so "12a" yields 12 with end at the "a", and the check
    // of end turns that down.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<int32_t> ParseSigned(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<int32_t> ParseFieldNumber(std::string_view text) {
    if (const auto value = ParseSigned(text)) return value;
    // Reached when the text does not fit a signed number: "4294967295" becomes -1, the same 32
    // bits, while "4294967296" fits neither form and is refused.
    if (const auto value = ParseUnsigned(text)) return static_cast<int32_t>(*value);
    return std::nullopt;
}

std::optional<uint32_t> ParseTable(std::string_view text) {
    if (const auto number = ParseUnsigned(text); number && *number < kTableCount) return number;
    // A number out of range is also tried as a name; a result of kTableCount or more means there
    // is no such table.
    const uint32_t table = TableFromName(text);
    if (table < kTableCount) return table;
    return std::nullopt;
}

std::optional<TableSelection> ParseTableSelection(std::string_view text) {
    TableSelection selection;
    if (text == "all") {
        for (uint32_t table = 0; table < kTableCount; ++table) selection.tables.push_back(table);
        selection.list = true;
        return selection;
    }
    selection.list = text.find(',') != std::string_view::npos;
    // For "2,5" start goes 0, 2, 4 and the loop ends past the size of 3. The bound includes the
    // size, so a trailing comma yields an empty item that ParseTable judges like the others. Order
    // and repeats are kept.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::optional<uint32_t> table = ParseTable(text.substr(start, comma - start));
        if (!table) return std::nullopt;
        selection.tables.push_back(*table);
        start = comma + 1;
    }
    return selection;
}

bool IsScenarioResult(int result) { return result == kBaseScenario || result == kExpansionScenario; }

std::filesystem::path PathArgument(const std::string& utf8) {
    // A path built from a plain std::string would be read in the local code page on Windows; the
    // u8string makes it UTF-8 there as well.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

ScenarioLoad OpenScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t language) {
    const ScenarioLoad load = ReadScenarioFile(mgr, file, language);
    // For other results the manager keeps the version it had, as no edition is known to derive one
    // from.
    if (IsScenarioResult(load.result)) {
        mgr.SetVersion(RepresentativeFileVersion(load.result == kExpansionScenario, language));
    }
    return load;
}

void PrintError(const std::string& message) { std::cerr << "tavrin-cli: " << message << '\n'; }

}  // namespace tavrin::cli
