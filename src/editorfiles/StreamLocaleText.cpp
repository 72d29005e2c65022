// The standard converters of a locale work in wchar_t; text leaves this unit as UTF-16.
#include "editorfiles/StreamLocaleText.h"

#include <algorithm>
#include <cwchar>

namespace tavrin {

namespace {

using Converter = std::codecvt<wchar_t, char, std::mbstate_t>;

// Expects a character that passed FitsUtf16; a larger one would give wrong surrogates.
void AppendUtf16(std::u16string& out, wchar_t c) {
    const auto code = static_cast<char32_t>(c);
    // A 16-bit wchar_t already holds UTF-16 units, so halves of pairs go through one by one.
    if (sizeof(wchar_t) == 2 || code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        // For U+1F600 the offset is 0xF600: its upper bits 0x3D give 0xD83D and its low ten bits
        // 0x200 give 0xDE00.
        out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    }
}

// Whether UTF-16 can hold the character: glibc's UTF-8 converter also yields values past
// U+10FFFF, and a 32-bit wchar_t can hold a surrogate's value.
bool FitsUtf16(wchar_t c) {
    const auto code = static_cast<char32_t>(c);
    return sizeof(wchar_t) == 2 || code < 0xD800 || (code >= 0xE000 && code <= 0x10FFFF);
}

std::optional<std::wstring> ToWide(std::u16string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (sizeof(wchar_t) == 2) {
            wide.push_back(static_cast<wchar_t>(c));
        } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // The reverse of AppendUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The second half is then skipped.
            wide.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00)));
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            // Half a pair stands for no character, so the whole text is refused rather than
            // altered.
            return std::nullopt;
        } else {
            wide.push_back(static_cast<wchar_t>(c));
        }
    }
    return wide;
}

}  // namespace

std::optional<std::vector<std::u16string>> DecodeWords(std::span<const char> bytes, const std::locale& locale) {
    const Converter& converter = std::use_facet<Converter>(locale);
    const std::ctype<wchar_t>& ctype = std::use_facet<std::ctype<wchar_t>>(locale);
    // Room for one wchar_t per input byte, cut down below to the number actually produced.
    std::wstring wide(bytes.size(), L'\0');
    std::mbstate_t state{};
    const char* fromNext = bytes.data();
    wchar_t* toNext = wide.data();
    const auto result = converter.in(state, bytes.data(), bytes.data() + bytes.size(), fromNext, wide.data(),
                                     wide.data() + wide.size(), toNext);
    // A sequence cut off at the end is left pending in the state.
    const bool complete = fromNext == bytes.data() + bytes.size() && std::mbsinit(&state) != 0;
    if (result != Converter::ok || !complete) return std::nullopt;
    wide.resize(static_cast<size_t>(toNext - wide.data()));
    // Has to come before the words are built, because AppendUtf16 doesn't check its input.
    if (!std::all_of(wide.begin(), wide.end(), FitsUtf16)) return std::nullopt;

    std::vector<std::u16string> words;
    std::u16string word;
    for (wchar_t c : wide) {
        // Whitespace is tested on the wide character, before any split into surrogates. Runs of it
        // yield no empty words, as a word is stored only when it has content.
        if (ctype.is(std::ctype_base::space, c)) {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is cleared before the next word.
            word.clear();
        } else {
            AppendUtf16(word, c);
        }
    }
    // The last word may have no whitespace after it.
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

bool IsWordSeparator(char16_t c, const std::locale& locale) {
    // A surrogate is only half a character, so the locale is not asked about it.
    if (c >= 0xD800 && c < 0xE000) return false;
    return std::use_facet<std::ctype<wchar_t>>(locale).is(std::ctype_base::space, static_cast<wchar_t>(c));
}

std::optional<std::string> EncodeText(std::u16string_view text, const std::locale& locale) {
    const std::optional<std::wstring> wide = ToWide(text);
    if (!wide) return std::nullopt;
    const Converter& converter = std::use_facet<Converter>(locale);
    // max_length is the most bytes one character takes, raised to 1 if reported lower; the 16
    // spare bytes leave room for the closing shift sequence. Three characters at 6 bytes give 34.
    std::string bytes(wide->size() * static_cast<size_t>(std::max(converter.max_length(), 1)) + 16, '\0');
    std::mbstate_t state{};
    const wchar_t* fromNext = wide->data();
    char* toNext = bytes.data();
    const auto result = converter.out(state, wide->data(), wide->data() + wide->size(), fromNext, bytes.data(),
                                      bytes.data() + bytes.size(), toNext);
    // A character the encoding lacks stops the conversion early, and no partial text is returned.
    if (result != Converter::ok || fromNext != wide->data() + wide->size()) return std::nullopt;
    // Preset to the end of the text, so the final length is right even when unshift has nothing to
    // add. In a stateful encoding, unshift writes the bytes that lead back to the initial state.
    char* unshiftNext = toNext;
    if (converter.unshift(state, toNext, bytes.data() + bytes.size(), unshiftNext) == Converter::error) {
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(unshiftNext - bytes.data()));
    return bytes;
}

}  // namespace tavrin
