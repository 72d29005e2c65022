// UTF-8 <-> UTF-16 for text that leaves or enters the program (consoles, JSON, command lines).
#pragma once

#include <string>
#include <string_view>

namespace tavrin::textenc {

// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Malformed sequences become U+FFFD, one per offending byte.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace tavrin::textenc
