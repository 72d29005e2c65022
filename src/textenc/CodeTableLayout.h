// Double-byte encoding classes, conversion modes and the layout of the code-table files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavrin::textenc {

enum class CodeClass : std::uint8_t { None = 0, Gbk = 1, Big5 = 2, ShiftJis = 3 };

// Inclusive byte range; first > last means empty.
struct ByteRange {
    std::uint8_t first;
    std::uint8_t last;
};

struct CodeClassInfo {
    std::array<ByteRange, 2> leads;
    std::array<ByteRange, 2> trails;
    std::uint16_t fullWidthSpace;  // byte pair in text order, first byte high
};

inline constexpr ByteRange kNoBytes{1, 0};

inline constexpr std::array<CodeClassInfo, 4> kCodeClasses{{
    {{kNoBytes, kNoBytes}, {kNoBytes, kNoBytes}, 0x2020},
    {{ByteRange{0x81, 0xFE}, kNoBytes}, {ByteRange{0x40, 0x7E}, ByteRange{0x80, 0xFE}}, 0xA1A1},
    {{ByteRange{0xA1, 0xFE}, kNoBytes}, {ByteRange{0x40, 0x7E}, ByteRange{0xA1, 0xFE}}, 0xA140},
    {{ByteRange{0x81, 0x9F}, ByteRange{0xE0, 0xFC}}, {ByteRange{0x40, 0x7E}, ByteRange{0x80, 0xFC}}, 0x8140},
}};

constexpr const CodeClassInfo& ClassInfo(CodeClass c) { return kCodeClasses[static_cast<std::size_t>(c)]; }

constexpr bool InRanges(const std::array<ByteRange, 2>& ranges, std::uint8_t b) {
    for (const ByteRange& r : ranges) {
        if (r.first <= b && b <= r.last) {
            return true;
        }
    }
    return false;
}

constexpr bool IsLeadByte(CodeClass c, std::uint8_t b) { return InRanges(ClassInfo(c).leads, b); }
constexpr bool IsTrailByte(CodeClass c, std::uint8_t b) { return InRanges(ClassInfo(c).trails, b); }
constexpr std::uint16_t FullWidthSpace(CodeClass c) { return ClassInfo(c).fullWidthSpace; }

constexpr std::size_t CountBytes(const std::array<ByteRange, 2>& ranges) {
    std::size_t n = 0;
    for (const ByteRange& r : ranges) {
        if (r.first <= r.last) {
            n += static_cast<std::size_t>(r.last - r.first + 1);
        }
    }
    return n;
}

// Calls f(byte) for every byte of the ranges, in increasing order.
template <class F>
constexpr void ForEachByte(const std::array<ByteRange, 2>& ranges, F&& f) {
    for (const ByteRange& r : ranges) {
        for (unsigned b = r.first; b <= r.last; ++b) {
            f(static_cast<std::uint8_t>(b));
        }
    }
}

constexpr std::size_t LeadCount(CodeClass c) { return CountBytes(ClassInfo(c).leads); }
constexpr std::size_t TrailCount(CodeClass c) { return CountBytes(ClassInfo(c).trails); }

// A table file holds one row per lead byte of its source class; a row holds one 2-byte target code
// per trail byte of that class, both in increasing byte order.
constexpr std::size_t RowSize(CodeClass source) { return TrailCount(source) * 2; }
constexpr std::size_t TableFileSize(CodeClass source) { return LeadCount(source) * RowSize(source); }

// Conversion modes.
inline constexpr int kModeBig5ToGbk = 0;
inline constexpr int kModeGbkToBig5 = 1;
inline constexpr int kModeGbkToShiftJis = 2;
inline constexpr int kModeShiftJisToGbk = 3;
inline constexpr int kModeShiftJisToBig5 = 4;
inline constexpr int kModeBig5ToShiftJis = 5;
inline constexpr int kModeNone = 6;
inline constexpr int kTableModeCount = 6;

struct ModeInfo {
    CodeClass source;
    CodeClass target;
    std::string_view fileName;  // empty for the combined modes
};

inline constexpr std::array<ModeInfo, kTableModeCount> kModes{{
    {CodeClass::Big5, CodeClass::Gbk, "BIG2GBK.TBL"},
    {CodeClass::Gbk, CodeClass::Big5, "GBK2BIG.TBL"},
    {CodeClass::Gbk, CodeClass::ShiftJis, "GBK2JIS.tbl"},
    {CodeClass::ShiftJis, CodeClass::Gbk, "JIS2GBK.tbl"},
    {CodeClass::ShiftJis, CodeClass::Big5, {}},
    {CodeClass::Big5, CodeClass::ShiftJis, {}},
}};

// Modes 0 to 3 each have a table file; modes 4 and 5 are composed of two of them.
inline constexpr int kFileModeCount = 4;

// The mode converting the other way: 0 <-> 1, 2 <-> 3, 4 <-> 5, 6 stays 6.
constexpr int InverseMode(int mode) {
    if (mode == kModeNone) {
        return kModeNone;
    }
    return (mode % 2 == 1) ? mode - 1 : mode + 1;
}

// Optional files with the user-defined rows of Big5 and Shift-JIS.
inline constexpr std::string_view kBig5AddonFile = "BIG2GBK-Addon.tbl";
inline constexpr std::string_view kShiftJisAddonFile = "JIS2GBK-Addon.tbl";
inline constexpr std::array<std::uint8_t, 1> kBig5AddonLeads{0xFA};
inline constexpr std::array<std::uint8_t, 4> kShiftJisAddonLeads{0xF0, 0xF1, 0xFA, 0xFB};
// The Shift-JIS add-on has two rows, or all four when the file is exactly this long.
inline constexpr std::size_t kShiftJisAddonFullSize = 4 * RowSize(CodeClass::ShiftJis);

static_assert(TableFileSize(CodeClass::Big5) == 29516);
static_assert(TableFileSize(CodeClass::Gbk) == 47880);
static_assert(TableFileSize(CodeClass::ShiftJis) == 22560);
static_assert(RowSize(CodeClass::Big5) == 314);
static_assert(kShiftJisAddonFullSize == 1504);

}  // namespace tavrin::textenc
