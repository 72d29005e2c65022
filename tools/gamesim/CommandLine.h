// Windows command lines: one string that the C run-time splits back into the arguments.
#pragma once

#include <string>

namespace tavrin::gamesim {

// The argument quoted, with the backslashes before a quote (and at the end) doubled.
inline std::wstring QuotedArgument(const std::wstring& arg) {
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

}  // namespace tavrin::gamesim
