// The code tables between Big5, GBK and Shift-JIS, loaded lazily from table files.
#pragma once

#include "textenc/CodeTableLayout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>

namespace tavrin::textenc {

// How the table of a mode came to be.
enum class TableOrigin : std::uint8_t {
    None,      // not built (not needed yet, or its files are missing)
    File,      // read from the mode's own table file
    Derived,   // inverted from the table of the opposite mode
    Combined,  // composed of two tables through GBK
};

struct TableStatus {
    TableOrigin origin = TableOrigin::None;
    bool addonApplied = false;  // an add-on file was merged in
};

// The first data folder holding any code-table file, else the executable's folder.
std::filesystem::path DefaultTableDirectory();

class CodeTableSet {
public:
    // Table files are looked up in directory (the current directory when empty).
    explicit CodeTableSet(std::filesystem::path directory = {});
    ~CodeTableSet();
    CodeTableSet(const CodeTableSet&) = delete;
    CodeTableSet& operator=(const CodeTableSet&) = delete;

    // The one set shared by the whole program; its directory starts as DefaultTableDirectory().
    static CodeTableSet& Shared();

    // The folder of the table files. An empty path is ignored. Tables already built are kept.
    void SetTableDirectory(const std::filesystem::path& directory);
    std::filesystem::path TableDirectory() const;

    // Makes the table of mode 0-5 available: from its own file, or (derive) by inverting the
    // opposite mode's file. Modes 4 and 5 are always composed. Each file is read at most once.
    bool EnsureTable(int mode, bool derive);

    // Converts the double-byte characters of text up to its first zero byte (or its end).
    // Answers 1 done, 0 stopped at a lead byte without a valid trail byte (the rest unchanged),
    // -1 mode out of range or no table. Mode 6 and empty text answer 1. The length never changes.
    int ConvertInPlace(std::span<std::uint8_t> text, int mode);

    TableStatus Status(int mode) const;

private:
    using Table = std::array<std::uint16_t, 0x10000>;

    bool EnsureLocked(int mode, bool derive);
    bool LoadFromFile(int mode);
    bool DeriveByInversion(int mode);
    bool Combine(int mode);
    bool MakeAvailable(int mode);
    bool ApplyAddon(int mode, Table& table);
    void ApplyFixups(int mode, Table& table) const;

    mutable std::mutex mutex_;
    std::filesystem::path directory_;
    std::array<std::unique_ptr<Table>, kTableModeCount> tables_;
    std::array<bool, kTableModeCount> tried_{};
    std::array<TableStatus, kTableModeCount> status_{};
};

}  // namespace tavrin::textenc
