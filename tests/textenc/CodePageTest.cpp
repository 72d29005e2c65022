/*
 * Checks two conversions: code page bytes to and from UTF-16, and UTF-16 to and from UTF-8. The
 * code page cases mostly go through two helpers that ask for the size, convert into a buffer of
 * that size and drop the terminator, so expected values are plain strings. Malformed and
 * unmappable input is compared with the replacement character expected of it, with separate
 * answers where the two back ends differ. The size and failure rules the helpers rely on are
 * tested by direct calls.
 */
#include "textenc/CodePage.h"
#include "textenc/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin::textenc {
namespace {

// The Windows build converts with the system's calls, the others with iconv.
#ifdef _WIN32
constexpr bool kWindowsApi = true;
#else
constexpr bool kWindowsApi = false;
#endif

std::u16string ToWide(std::uint32_t codePage, std::string_view bytes) {
    // The size counts the terminator, so "AB" gives 3 and even empty text gives 1. A size of 0
    // therefore means failure and leaves the string empty.
    std::u16string out(CodePageToWide(codePage, bytes, nullptr, 0), u'\0');
    if (out.empty() || CodePageToWide(codePage, bytes, out.data(), out.size()) != out.size()) {
        return u"<failed>";
    }
    out.pop_back();
    return out;
}

std::string FromWide(std::uint32_t codePage, std::u16string_view text) {
    std::string out(WideToCodePage(codePage, text, nullptr, 0), '\0');
    // The converting call must report the same count as the measuring call; a mismatch shows up as
    // "<failed>" instead of as a wrongly sized text.
    if (out.empty() || WideToCodePage(codePage, text, out.data(), out.size()) != out.size()) {
        return "<failed>";
    }
    out.pop_back();
    return out;
}

TEST(CodePageConversion, AsciiIsTheSameInEveryCodePage) {
    for (const std::uint32_t cp : {kCodePageAnsi, kCodePageShiftJis, kCodePageGbk, kCodePageKorean, kCodePageBig5,
                                   kCodePageWestern}) {
        EXPECT_EQ(ToWide(cp, "Tavrin 1.02"), u"Tavrin 1.02") << cp;
        EXPECT_EQ(FromWide(cp, u"Tavrin 1.02"), "Tavrin 1.02") << cp;
    }
}

TEST(CodePageConversion, DecodesDoubleByteCharacters) {
    struct Case {
        std::uint32_t codePage;
        std::string bytes;
        std::u16string text;
    };
    // The Shift-JIS bytes mix widths: 8E 52 is one kanji and B1 alone is a half-width katakana, so
    // three bytes give two characters.
    const std::vector<Case> cases{
        {kCodePageShiftJis, "\x8E\x52\xB1", u"山ｱ"},
        {kCodePageGbk, "\xC9\xBD", u"山"},
        {kCodePageBig5, "\xA4\x73", u"山"},
        {kCodePageKorean, "\xBB\xEA", u"산"},
        {kCodePageWestern, "caf\xE9", u"café"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text) << c.codePage;
        EXPECT_EQ(FromWide(c.codePage, c.text), c.bytes) << c.codePage;
    }
}

TEST(CodePageConversion, UndefinedBytesBecomeTheDefaultCharacter) {
    struct Case {
        std::uint32_t codePage;
        std::string bytes;
        std::u16string text;
    };
    // Where the Windows calls answer otherwise, each build pins its own back end's answer.
    const std::vector<Case> cases{
        {kCodePageShiftJis, "A\x85\x40" "B", u"A\u30FBB"},  // undefined code: one character
        {kCodePageShiftJis, "A\x81 B", kWindowsApi ? u"A\u30FBB" : u"A\u30FB B"},  // lead byte, no trail byte
        {kCodePageShiftJis, "AB\x81", u"AB\u30FB"},          // lead byte at the end
        {kCodePageGbk, "A\xFF" "B", kWindowsApi ? u"A\uF8F5B" : u"A?B"},  // Windows' GBK maps FF to U+F8F5
        {kCodePageBig5, "\xA4", u"?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text) << c.codePage;
    }
}

TEST(CodePageConversion, MissingCharactersBecomeQuestionMarks) {
    EXPECT_EQ(FromWide(kCodePageGbk, u"A\u30FBB"), "A?B");
    EXPECT_EQ(FromWide(kCodePageBig5, u"\U0001F600!"), kWindowsApi ? "?" "?!" : "?!")
        << "one mark for a surrogate pair (one for each of its halves on Windows)";
    EXPECT_EQ(FromWide(kCodePageShiftJis, u"\xDC00x\xD800"), "?x?") << "lone surrogates";
}

TEST(CodePageConversion, ReadsUpToTheFirstNul) {
    // The explicit length keeps the NUL and "CD" inside the view; a view made from the bare
    // literal would end at the NUL and test nothing.
    EXPECT_EQ(ToWide(kCodePageGbk, std::string_view("AB\0CD", 5)), u"AB");
    EXPECT_EQ(FromWide(kCodePageGbk, std::u16string_view(u"AB\0CD", 5)), "AB");
}

TEST(CodePageConversion, CountsTheTerminatorAndRefusesTooSmallBuffers) {
    EXPECT_EQ(CodePageToWide(kCodePageGbk, "", nullptr, 0), 1u);
    // One unit for C9 BD, one for A and one for the terminator make 3. The literal is split
    // because A is a hex digit and would join the escape before it.
    EXPECT_EQ(CodePageToWide(kCodePageGbk, "\xC9\xBD" "A", nullptr, 0), 3u);
    char16_t wide[2] = {u'x', u'x'};
    // Two units are one short of the 3 needed. The call answers 0, and the first unit still holds
    // its old value.
    EXPECT_EQ(CodePageToWide(kCodePageGbk, "\xC9\xBD" "A", wide, 2), 0u);
    EXPECT_EQ(wide[0], u'x');

    // Towards bytes the same text needs 4: two for 山, one for A, one for the terminator.
    EXPECT_EQ(WideToCodePage(kCodePageGbk, u"山A", nullptr, 0), 4u);
    char bytes[3] = {'x', 'x', 'x'};
    EXPECT_EQ(WideToCodePage(kCodePageGbk, u"山A", bytes, 3), 0u);
    EXPECT_EQ(bytes[0], 'x');
    EXPECT_EQ(WideToCodePage(kCodePageGbk, u"山", bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), std::string("\xC9\xBD\0", 3));
}

TEST(CodePageConversion, UnknownCodePageFails) {
    char16_t wide[4];
    char bytes[4];
    EXPECT_EQ(CodePageToWide(4242, "A", wide, 4), 0u);
    EXPECT_EQ(WideToCodePage(4242, u"A", bytes, 4), 0u);
}

TEST(UtfConversion, ConvertsBothWays) {
    const std::u16string text = u"A é 山 \U0001F600";
    // The sample has UTF-8 sequences of one, two, three and four bytes; the surrogate pair must
    // become a single four-byte sequence.
    EXPECT_EQ(Utf16ToUtf8(text), "A \xC3\xA9 \xE5\xB1\xB1 \xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
}

TEST(UtfConversion, ReplacesMalformedInput) {
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b");
    // C0 AF is an overlong form of '/'. It must not decode to the slash; both bytes are replaced
    // separately.
    EXPECT_EQ(Utf8ToUtf16("a\xC0\xAF" "b"), u"a\uFFFD\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xE5\xB1"), u"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD") << "encoded surrogate";
}

}  // namespace
}  // namespace tavrin::textenc
