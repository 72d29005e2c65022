// Temporary table folders and hand-made table files for the code-table tests.
#pragma once

#include "support/TempFolder.h"
#include "textenc/CodeTableLayout.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace tavrin::textenc::test {

// The folder holding the table files that the build generated.
std::filesystem::path GeneratedTableDirectory();

// A fresh empty folder for table files, removed with its contents when the object goes.
class TempDir : public tavrin::test::TempFolder {
public:
    void Write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    void CopyGenerated(std::string_view name) const;
};

using Entries = std::map<std::uint16_t, std::uint16_t>;

// Rows for the given lead bytes in the table-file layout of source: every entry is fill except
// those in entries.
std::vector<std::uint8_t> MakeRows(CodeClass source, std::span<const std::uint8_t> leads, std::uint16_t fill,
                                   const Entries& entries = {});

// A whole table file of source's layout.
std::vector<std::uint8_t> MakeTableFile(CodeClass source, std::uint16_t fill, const Entries& entries = {});

// The bytes of text with a terminator, as a convertible buffer.
std::vector<std::uint8_t> Bytes(std::string_view text);

}  // namespace tavrin::textenc::test
