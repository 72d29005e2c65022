/*
 * Supplies table files to tests, either copied from the build's output beside the executable or
 * built in memory from a fill value and a few chosen entries. MakeTableFile collects all of a
 * class's lead bytes and hands them to MakeRows, whose result a test can store with
 * TempDir::Write.
 */
#include "TableFixtures.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/DataPaths.h"

namespace tavrin::textenc::test {

std::filesystem::path GeneratedTableDirectory() { return platform::ExecutableDirectory(); }

void TempDir::Write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    std::ofstream out(Path() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write a fixture file");
    }
}

void TempDir::CopyGenerated(std::string_view name) const {
    std::filesystem::copy_file(GeneratedTableDirectory() / name, Path() / name);
}

// Rows come out in the order of leads, each entry high byte first. A key in entries whose lead or
// trail byte is not visited is ignored. With fill 0xA1A1, a code missing from entries gives the
// bytes A1 A1.
std::vector<std::uint8_t> MakeRows(CodeClass source, std::span<const std::uint8_t> leads, std::uint16_t fill,
                                   const Entries& entries) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint8_t lead : leads) {
        ForEachByte(ClassInfo(source).trails, [&](std::uint8_t trail) {
            const auto it = entries.find(static_cast<std::uint16_t>((lead << 8) | trail));
            const std::uint16_t value = it == entries.end() ? fill : it->second;
            bytes.push_back(static_cast<std::uint8_t>(value >> 8));
            bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        });
    }
    return bytes;
}

std::vector<std::uint8_t> MakeTableFile(CodeClass source, std::uint16_t fill, const Entries& entries) {
    std::vector<std::uint8_t> leads;
    ForEachByte(ClassInfo(source).leads, [&](std::uint8_t b) { leads.push_back(b); });
    return MakeRows(source, leads, fill, entries);
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

}  // namespace tavrin::textenc::test
