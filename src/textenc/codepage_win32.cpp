// Code pages through the Windows conversion calls.
#include "textenc/CodePage.h"

#include <windows.h>

#include <climits>

namespace tavrin::textenc {

// The casts between char16_t and wchar_t pointers below rely on equal sizes.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

namespace {

bool IsUsableCodePage(std::uint32_t codePage) { return codePage == CP_ACP || IsValidCodePage(codePage); }

}  // namespace

std::size_t CodePageToWide(std::uint32_t codePage, std::string_view src, char16_t* dst, std::size_t dstUnits) {
    src = src.substr(0, src.find('\0'));
    // The Windows calls take int lengths; a longer text would be cut by the cast below.
    if (!IsUsableCodePage(codePage) || src.size() > INT_MAX) {
        return 0;
    }
    const int srcLen = static_cast<int>(src.size());
    int n = 0;
    // MultiByteToWideChar reports an error for length 0, so empty text skips it and needs just the
    // terminator.
    if (srcLen > 0) {
        n = MultiByteToWideChar(codePage, 0, src.data(), srcLen, nullptr, 0);
        if (n == 0) {
            return 0;
        }
    }
    // With an explicit source length the count leaves out the terminator: "abc" gives n = 3 and
    // needed = 4.
    const std::size_t needed = static_cast<std::size_t>(n) + 1;
    if (dst == nullptr || dstUnits == 0) {
        return needed;
    }
    if (needed > dstUnits) {
        return 0;
    }
    // The buffer is offered as n units, not dstUnits, which keeps the last place for the
    // terminator. A count other than the measured one is a failure.
    if (n > 0 && MultiByteToWideChar(codePage, 0, src.data(), srcLen, reinterpret_cast<wchar_t*>(dst), n) != n) {
        return 0;
    }
    dst[n] = u'\0';
    return needed;
}

std::size_t WideToCodePage(std::uint32_t codePage, std::u16string_view src, char* dst, std::size_t dstBytes) {
    src = src.substr(0, src.find(u'\0'));
    if (!IsUsableCodePage(codePage) || src.size() > INT_MAX) {
        return 0;
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(src.data());
    const int srcLen = static_cast<int>(src.size());
    int n = 0;
    if (srcLen > 0) {
        // Null default-character arguments let the system choose the replacement; some code pages,
        // CP_UTF8 among them, accept nothing else.
        n = WideCharToMultiByte(codePage, 0, wide, srcLen, nullptr, 0, nullptr, nullptr);
        if (n == 0) {
            return 0;
        }
    }
    const std::size_t needed = static_cast<std::size_t>(n) + 1;
    if (dst == nullptr || dstBytes == 0) {
        return needed;
    }
    if (needed > dstBytes) {
        return 0;
    }
    if (n > 0 && WideCharToMultiByte(codePage, 0, wide, srcLen, dst, n, nullptr, nullptr) != n) {
        return 0;
    }
    dst[n] = '\0';
    return needed;
}

}  // namespace tavrin::textenc
