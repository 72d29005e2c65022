/*
 * Turns one line of text into an action on the simulated game and a one-line answer. RunCommand
 * splits the line into words, picks the command by its first word and the word count, and hands
 * the argument words to Peek or Table, which parse them and write a value or an error. Peek and
 * Table only read the game, while "advance" changes it. The words are views into the caller's
 * text, so nothing here may keep them after the call.
 */
#include "GameCommands.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::gamesim {

namespace {

// More than any table takes; a peek answers in one line.
constexpr uint32_t kMostPeekBytes = 1u << 20;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end leave an empty last word, which is dropped: "advance \r" gives one
        // word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<uint32_t> ParseNumber(std::string_view text) {
    int base = 10;
    // std::from_chars takes no "0x" in base 16, so the prefix is cut off here: "0x1F" is parsed as
    // "1F" and gives 31. A bare "0x" stays decimal and is refused at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Parsing stops at the first character that does not fit, so the end must be checked too:
    // "12a" would otherwise pass as 12. A value beyond 32 bits is reported in ec.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<uint32_t> ParseTable(std::string_view text) {
    // A number outside the table range is not refused yet; it is still tried as a name.
    if (const std::optional<uint32_t> number = ParseNumber(text); number && *number < kTableCount) return number;
    const uint32_t table = TableFromName(text);
    return table < kTableCount ? std::optional<uint32_t>(table) : std::nullopt;
}

std::string Hex32(uint32_t value) {
    // "0x", eight digits and the closing zero: 2 + 8 + 1 = 11.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

void Peek(const SimulatedGame& game, std::string_view address, std::string_view bytes, std::ostream& out) {
    const std::optional<uint32_t> start = ParseNumber(address);
    const std::optional<uint32_t> size = ParseNumber(bytes);
    if (!start || !size || *size > kMostPeekBytes) {
        out << "error peek takes an address and at most " << kMostPeekBytes << " bytes\n";
        return;
    }
    const std::optional<std::vector<uint8_t>> memory = game.Memory().Load(*start, *size);
    if (!memory) {
        out << "error " << Hex32(*start) << " +" << *size << " is not laid out\n";
        return;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string line;
    line.reserve(memory->size() * 3);
    for (uint8_t b : *memory) {
        // The space goes before a byte unless it is the first, so the bytes 10 and 255 give "0a
        // ff" with no blank at the end.
        if (!line.empty()) line += ' ';
        line += kDigits[b >> 4];
        line += kDigits[b & 15];
    }
    out << line << '\n';
}

void Table(const SimulatedGame& game, std::string_view name, std::ostream& out) {
    const std::optional<uint32_t> table = ParseTable(name);
    if (!table) {
        out << "error not a table: " << name << '\n';
    } else if (game.TableAddress(*table) == 0) {
        out << "error the game is not searched for table " << kTables[*table].name << '\n';
    } else {
        out << Hex32(game.TableAddress(*table)) << '\n';
    }
}

}  // namespace

CommandOutcome RunCommand(SimulatedGame& game, std::string_view line, std::ostream& out) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return CommandOutcome::Continue;
    const std::string_view command = words[0];
    // The word count is part of the match: "quit now" gets the error line and the game goes on.
    if (command == "quit" && words.size() == 1) return CommandOutcome::Quit;
    if (command == "advance" && words.size() == 1) {
        const GameDate date = game.Advance();
        out << "date " << date.year << ' ' << date.month << ' ' << date.day << '\n';
    } else if (command == "peek" && words.size() == 3) {
        Peek(game, words[1], words[2], out);
    } else if (command == "table" && words.size() == 2) {
        Table(game, words[1], out);
    } else {
        out << "error commands: advance, peek ADDRESS BYTES, table TABLE, quit\n";
    }
    return CommandOutcome::Continue;
}

}  // namespace tavrin::gamesim
