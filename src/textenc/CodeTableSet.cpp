/*
 * Builds 64K-entry tables that map double-byte codes between Big5, GBK and Shift-JIS, and rewrites
 * text in place with them. A table is built on first need: ConvertInPlace asks MakeAvailable,
 * which goes through EnsureLocked to a table file, to the inverse of the opposite mode's table, or
 * to a composition of two tables through GBK. The tables, the record of tried files and the
 * statuses share one mutex, which the public methods take and the private ones expect to be held.
 * A built table is not changed or replaced, so conversion reads it without the lock.
 */
#include "textenc/CodeTableSet.h"

#include "platform/DataPaths.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace tavrin::textenc {
namespace {

// Big5 user-defined codes whose characters the tables lack, with their GBK codes.
struct Big5Fixup {
    std::uint16_t big5;
    std::uint16_t gbk;
};

// Each pair serves both directions: ApplyFixups writes it into the Big5 to GBK table and, turned
// round, into the GBK to Big5 table. A code listed twice would lose one of its partners.
constexpr std::array<Big5Fixup, 22> kBig5Fixups{{
    {0xFA40, 0xDBE0}, {0xFA41, 0x9859}, {0xFA42, 0x8C60}, {0xFA43, 0xAE83}, {0xFA44, 0xF6D3},
    {0xFA45, 0x977C}, {0xFA46, 0x88FB}, {0xFA47, 0xB947}, {0xFA48, 0xEB7E}, {0xFA49, 0x96D0},
    {0xFA4A, 0x844D}, {0xFA4B, 0xB2A7}, {0xFA4C, 0x98BF}, {0xFA4D, 0xBB75}, {0xFA4E, 0xE863},
    {0xFA4F, 0xC37C}, {0xFA50, 0x8897}, {0xFA51, 0x9675}, {0xFA52, 0x96DD}, {0xFA53, 0xBA7C},
    {0xFA54, 0xF7B9}, {0xFA55, 0xCCF5},
}};

// The table index of a character, with the lead byte in the high half: 0xFA and 0x40 give 0xFA40.
constexpr std::uint16_t Code(std::uint8_t lead, std::uint8_t trail) {
    return static_cast<std::uint16_t>((lead << 8) | trail);
}

// Reads at most maxBytes of a regular file; nothing when it cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    // This also turns away directories, and the error_code overload answers false on a failed
    // lookup instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(maxBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    // gcount is what was really read, so a short file gives a short vector and an empty file an
    // empty one, which still counts as found.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Calls f(sourceCode, targetCode) for each entry of the rows in bytes, in file order.
// A file shorter than its rows ends the walk early.
template <class F>
void ForEachEntry(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> leads, CodeClass source, F&& f) {
    // The file holds only target codes, high byte first. The source code follows from the position
    // alone, so leads and trails must be walked in exactly the file's order.
    std::size_t pos = 0;
    for (const std::uint8_t lead : leads) {
        bool complete = true;
        ForEachByte(ClassInfo(source).trails, [&](std::uint8_t trail) {
            // The callback cannot break out of ForEachByte, so the remaining trails of the row end
            // here until the outer loop sees the flag. An odd last byte is dropped: of 5 bytes two
            // entries are read, then 4 + 2 exceeds 5.
            if (pos + 2 > bytes.size()) {
                complete = false;
                return;
            }
            f(Code(lead, trail), Code(bytes[pos], bytes[pos + 1]));
            pos += 2;
        });
        if (!complete) {
            return;
        }
    }
}

std::vector<std::uint8_t> LeadBytes(CodeClass c) {
    std::vector<std::uint8_t> leads;
    ForEachByte(ClassInfo(c).leads, [&](std::uint8_t b) { leads.push_back(b); });
    return leads;
}

}  // namespace

std::filesystem::path DefaultTableDirectory() {
    // The files are probed in mode order, so the first one found decides the folder for all of
    // them.
    for (int mode = 0; mode < kFileModeCount; ++mode) {
        const std::filesystem::path file =
            platform::FindDataFile(kModes[static_cast<std::size_t>(mode)].fileName);
        if (!file.empty()) {
            return file.parent_path();
        }
    }
    return platform::ExecutableDirectory();
}

CodeTableSet::CodeTableSet(std::filesystem::path directory) : directory_(std::move(directory)) {}

CodeTableSet::~CodeTableSet() = default;

CodeTableSet& CodeTableSet::Shared() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together.
    static CodeTableSet shared(DefaultTableDirectory());
    return shared;
}

void CodeTableSet::SetTableDirectory(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return;
    }
    std::lock_guard lock(mutex_);
    directory_ = directory;
}

std::filesystem::path CodeTableSet::TableDirectory() const {
    std::lock_guard lock(mutex_);
    return directory_;
}

// For a mode with its own file, derive picks one way of building and there is no fallback to the
// other; MakeAvailable is the one that tries both.
bool CodeTableSet::EnsureTable(int mode, bool derive) {
    std::lock_guard lock(mutex_);
    return EnsureLocked(mode, derive);
}

TableStatus CodeTableSet::Status(int mode) const {
    if (mode < 0 || mode >= kTableModeCount) {
        return {};
    }
    std::lock_guard lock(mutex_);
    return status_[static_cast<std::size_t>(mode)];
}

int CodeTableSet::ConvertInPlace(std::span<std::uint8_t> text, int mode) {
    if (mode == kModeNone) {
        return 1;
    }
    if (mode < 0 || mode > kModeNone) {
        return -1;
    }
    // Such text answers 1 without building a table, even when the files of the mode are missing.
    if (text.empty() || text.front() == 0) {
        return 1;
    }
    const Table* table = nullptr;
    {
        // The lock covers only the lookup and building. The pointer outlives it because an entry
        // of tables_, once set, stays until the set is destroyed.
        std::lock_guard lock(mutex_);
        if (!MakeAvailable(mode)) {
            return -1;
        }
        table = tables_[static_cast<std::size_t>(mode)].get();
    }
    const ModeInfo& info = kModes[static_cast<std::size_t>(mode)];
    const std::uint16_t noCode = FullWidthSpace(info.target);
    for (std::size_t i = 0; i < text.size() && text[i] != 0;) {
        if (!IsLeadByte(info.source, text[i])) {
            ++i;
            continue;
        }
        // Characters before this point are already rewritten, so after a 0 the text is in the
        // target encoding up to here and in the source encoding from here on.
        if (i + 1 >= text.size() || !IsTrailByte(info.source, text[i + 1])) {
            return 0;
        }
        std::uint16_t target = (*table)[Code(text[i], text[i + 1])];
        // A zero entry (a short table file) would cut the string: show it as a missing character.
        if (target == 0) {
            target = noCode;
        }
        // Source and target codes are both two bytes wide, so the new code fits the old place,
        // high byte first as in Code.
        text[i] = static_cast<std::uint8_t>(target >> 8);
        text[i + 1] = static_cast<std::uint8_t>(target & 0xFF);
        i += 2;
    }
    return 1;
}

// The mode's own file takes priority over inversion. Composed modes ignore derive, so for them the
// second call merely repeats a failed first one.
bool CodeTableSet::MakeAvailable(int mode) { return EnsureLocked(mode, false) || EnsureLocked(mode, true); }

// The caller holds mutex_. It is not recursive, so nothing reached from here may lock it again.
bool CodeTableSet::EnsureLocked(int mode, bool derive) {
    if (mode < 0 || mode >= kTableModeCount) {
        return false;
    }
    if (tables_[static_cast<std::size_t>(mode)]) {
        return true;
    }
    if (mode >= kFileModeCount) {
        return Combine(mode);
    }
    return derive ? DeriveByInversion(mode) : LoadFromFile(mode);
}

bool CodeTableSet::LoadFromFile(int mode) {
    const auto m = static_cast<std::size_t>(mode);
    if (tried_[m]) {
        return tables_[m] != nullptr;
    }
    // Set before reading, so that a missing file is remembered as well and later calls answer from
    // tables_ without going to the disk.
    tried_[m] = true;
    const ModeInfo& info = kModes[m];
    const auto bytes = ReadFilePrefix(directory_ / info.fileName, TableFileSize(info.source));
    if (!bytes) {
        return false;
    }
    // make_unique zeroes the array, so entries that a short file does not reach stay 0, which
    // ConvertInPlace shows as a full-width space.
    auto table = std::make_unique<Table>();
    ForEachEntry(*bytes, LeadBytes(info.source), info.source,
                 [&](std::uint16_t source, std::uint16_t target) { (*table)[source] = target; });
    // The fixups come after the add-on and win where both name the same code. The table is stored
    // only once it is complete.
    const bool addon = ApplyAddon(mode, *table);
    ApplyFixups(mode, *table);
    tables_[m] = std::move(table);
    status_[m] = {TableOrigin::File, addon};
    return true;
}

// The add-on lists GBK codes by Big5 or Shift-JIS code, so the modes that start from GBK enter
// each pair turned round. Without an add-on file the table stays untouched and the answer is
// false.
bool CodeTableSet::ApplyAddon(int mode, Table& table) {
    const bool big5Side = mode == kModeBig5ToGbk || mode == kModeGbkToBig5;
    const bool jisSide = mode == kModeShiftJisToGbk || mode == kModeGbkToShiftJis;
    if (!big5Side && !jisSide) {
        return false;
    }
    const CodeClass addonSource = big5Side ? CodeClass::Big5 : CodeClass::ShiftJis;
    const std::string_view name = big5Side ? kBig5AddonFile : kShiftJisAddonFile;
    // One byte past the longest layout tells a four-row Shift-JIS file from a longer one.
    const auto bytes = ReadFilePrefix(directory_ / name, kShiftJisAddonFullSize + 1);
    if (!bytes) {
        return false;
    }
    std::span<const std::uint8_t> leads = kBig5AddonLeads;
    if (jisSide) {
        leads = std::span<const std::uint8_t>(kShiftJisAddonLeads).first(bytes->size() == kShiftJisAddonFullSize ? 4 : 2);
    }
    const std::uint16_t gbkSpace = FullWidthSpace(CodeClass::Gbk);
    const std::uint16_t jisSpace = FullWidthSpace(CodeClass::ShiftJis);
    ForEachEntry(*bytes, leads, addonSource, [&](std::uint16_t source, std::uint16_t gbk) {
        switch (mode) {
            case kModeBig5ToGbk:
            case kModeShiftJisToGbk:
                // Every entry replaces what the table file had, spaces and zeros included.
                table[source] = gbk;
                break;
            case kModeGbkToBig5:
                // A space or zero stands for no GBK character and must not redirect the entry of
                // the space itself. When two Big5 codes share a GBK code, the later one wins.
                if (gbk != gbkSpace && gbk != 0) {
                    table[gbk] = source;
                }
                break;
            case kModeGbkToShiftJis:
                // This only fills gaps, which the table marks with the Shift-JIS space. A filled
                // entry no longer matches, so the first add-on code for a character wins.
                if (gbk != gbkSpace && gbk != 0 && table[gbk] == jisSpace) {
                    table[gbk] = source;
                }
                break;
            default:
                break;
        }
    });
    return true;
}

void CodeTableSet::ApplyFixups(int mode, Table& table) const {
    for (const Big5Fixup& f : kBig5Fixups) {
        if (mode == kModeBig5ToGbk) {
            table[f.big5] = f.gbk;
        } else if (mode == kModeGbkToBig5) {
            table[f.gbk] = f.big5;
        }
    }
}

bool CodeTableSet::DeriveByInversion(int mode) {
    const int inverse = InverseMode(mode);
    const auto inv = static_cast<std::size_t>(inverse);
    if (!tried_[inv]) {
        // Calling the file loader directly, not MakeAvailable, keeps two opposite modes from
        // deriving each other without end.
        LoadFromFile(inverse);
    }
    if (!tables_[inv]) {
        return false;
    }
    const ModeInfo& info = kModes[static_cast<std::size_t>(mode)];
    const std::uint16_t sourceSpace = FullWidthSpace(info.source);
    const std::uint16_t targetSpace = FullWidthSpace(info.target);
    const Table& inverseTable = *tables_[inv];
    auto table = std::make_unique<Table>();
    // The target space marks an entry as still free in the loop below. Codes under 0x8000 stay 0,
    // so a zero read from the inverse table never matches and writes nothing.
    std::fill(table->begin() + 0x8000, table->end(), targetSpace);
    // The lowest code of the opposite encoding wins where several map to the same character.
    for (std::uint32_t i = 0x8000; i <= 0xFFFF; ++i) {
        const std::uint16_t d = inverseTable[i];
        if (d != sourceSpace && (*table)[d] == targetSpace) {
            (*table)[d] = static_cast<std::uint16_t>(i);
        }
    }
    (*table)[sourceSpace] = targetSpace;
    // Run after the inversion, the fixups override its choice: GBK 0xDBE0 goes to Big5 0xFA40 even
    // if a lower Big5 code also maps to it.
    ApplyFixups(mode, *table);
    tables_[static_cast<std::size_t>(mode)] = std::move(table);
    status_[static_cast<std::size_t>(mode)] = {TableOrigin::Derived, false};
    return true;
}

// Chains two tables through GBK. Big5 0xFA40, for example, becomes GBK 0xDBE0 by the first table,
// and the entry of 0xDBE0 in the second gives the Shift-JIS code.
bool CodeTableSet::Combine(int mode) {
    const int first = mode == kModeShiftJisToBig5 ? kModeShiftJisToGbk : kModeBig5ToGbk;
    const int second = mode == kModeShiftJisToBig5 ? kModeGbkToBig5 : kModeGbkToShiftJis;
    if (!MakeAvailable(first) || !MakeAvailable(second)) {
        return false;
    }
    const ModeInfo& info = kModes[static_cast<std::size_t>(mode)];
    const std::uint16_t targetSpace = FullWidthSpace(info.target);
    const Table& firstTable = *tables_[static_cast<std::size_t>(first)];
    const Table& secondTable = *tables_[static_cast<std::size_t>(second)];
    auto table = std::make_unique<Table>();
    std::fill(table->begin() + 0x8000, table->end(), targetSpace);
    // The counter is wider than 16 bits because a 16-bit one would wrap after 0xFFFF and the loop
    // would not end.
    for (std::uint32_t j = 0x8000; j <= 0xFFFF; ++j) {
        const std::uint16_t d = firstTable[j];
        // A zero entry, or one that maps a code to itself, counts as having no GBK character and
        // keeps the target space.
        if (d != 0 && d != j) {
            (*table)[j] = secondTable[d];
        }
    }
    (*table)[FullWidthSpace(info.source)] = targetSpace;
    tables_[static_cast<std::size_t>(mode)] = std::move(table);
    status_[static_cast<std::size_t>(mode)] = {TableOrigin::Combined, false};
    return true;
}

}  // namespace tavrin::textenc
