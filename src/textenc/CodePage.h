// Conversion between a Windows code page and UTF-16, with the results of the Windows calls
// (flags 0): characters the code page lacks become '?', undefined bytes become the code
// page's default character, and a result that does not fit is a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavrin::textenc {

inline constexpr std::uint32_t kCodePageAnsi = 0;  // the system's ANSI code page
inline constexpr std::uint32_t kCodePageShiftJis = 932;
inline constexpr std::uint32_t kCodePageGbk = 936;
inline constexpr std::uint32_t kCodePageKorean = 949;
inline constexpr std::uint32_t kCodePageBig5 = 950;
inline constexpr std::uint32_t kCodePageWestern = 1252;

// Converts src, read up to its first NUL, and writes it with a terminator to dst.
// Answers the UTF-16 units written, terminator included; 0 when dst is too small or the code
// page is unknown. With dst null or dstUnits 0, answers the units needed and writes nothing.
std::size_t CodePageToWide(std::uint32_t codePage, std::string_view src, char16_t* dst, std::size_t dstUnits);

// Converts src, read up to its first NUL, and writes it with a terminator to dst.
// Answers the bytes written, terminator included; 0 when dst is too small or the code page is
// unknown. With dst null or dstBytes 0, answers the bytes needed and writes nothing.
std::size_t WideToCodePage(std::uint32_t codePage, std::u16string_view src, char* dst, std::size_t dstBytes);

}  // namespace tavrin::textenc
