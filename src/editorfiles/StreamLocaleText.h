// Text in a stream locale's multibyte encoding (the user's default once the program has made
// it the global locale).
#pragma once

#include <locale>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// The whitespace-separated words of the bytes, decoded with the locale's converter;
// nullopt when the bytes are not valid text in its encoding.
std::optional<std::vector<std::u16string>> DecodeWords(std::span<const char> bytes, const std::locale& locale);

// Whether the locale's reading separates words at this UTF-16 unit.
bool IsWordSeparator(char16_t c, const std::locale& locale);

// The text in the locale's encoding; nullopt when it holds a character the encoding lacks.
std::optional<std::string> EncodeText(std::u16string_view text, const std::locale& locale);

}  // namespace tavrin
