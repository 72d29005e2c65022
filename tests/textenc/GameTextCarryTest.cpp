// Telling a text's game language, and carrying texts between the two languages.
#include "textenc/GameLanguageEvidence.h"
#include "textenc/GameTextCarry.h"

#include "textenc/CodePage.h"
#include "textenc/GameTextCodec.h"
#include "TableFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin::textenc {
namespace {

using Text = std::vector<std::uint8_t>;

// The text in a code page, with its terminator, in a field of width bytes (its size when 0).
Text Encoded(std::uint32_t codePage, std::u16string_view text, std::size_t width = 0) {
    // The size includes the terminator: 山 alone gives 3 bytes.
    std::string bytes(WideToCodePage(codePage, text, nullptr, 0), '\0');
    WideToCodePage(codePage, text, bytes.data(), bytes.size());
    Text field(bytes.begin(), bytes.end());
    // The width can widen a field with zeros but never cuts it, so a width that is too small
    // leaves the whole text and its terminator.
    if (width > field.size()) field.resize(width, 0);
    return field;
}

Text Big5(std::u16string_view text, std::size_t width = 0) { return Encoded(kCodePageBig5, text, width); }
Text ShiftJis(std::u16string_view text, std::size_t width = 0) { return Encoded(kCodePageShiftJis, text, width); }
// Adds no terminator, so the text runs to the last byte of its field. A literal with an embedded
// NUL needs a view with an explicit length.
Text Raw(std::string_view bytes) { return {bytes.begin(), bytes.end()}; }

TEST(GameLanguageEvidence, DecidesOnlyWhenTheTextsAgree) {
    struct Case {
        const char* name;
        std::vector<Text> texts;
        std::uint32_t verdict;
    };
    // A verdict needs a text that is well formed in one language alone. Big5 山 is A4 73, which
    // Shift-JIS also reads, as a half-width katakana and 's', so it decides nothing. In A4 E0 the
    // E0 would be a Shift-JIS lead byte without a trail, which leaves Big5. The other way round,
    // ｻｸﾗ is BB B8 D7, and Big5 is left with the lone lead byte D7.
    const Case cases[] = {
        {"kana and kanji of Shift-JIS", {ShiftJis(u"山田"), ShiftJis(u"さくら")}, kGameLanguageJapanese},
        {"half-width katakana", {ShiftJis(u"ｻｸﾗ"), Raw("plain")}, kGameLanguageJapanese},
        {"Big5 with a trail byte Shift-JIS lacks", {Big5(u"山田"), Raw("\xA4\xFD")}, kGameLanguageChinese},
        {"Big5 ending in a Shift-JIS lead byte", {Raw("\xA4\xE0")}, kGameLanguageChinese},
        {"plain ASCII only", {Raw("Tavrin"), Raw("")}, kGameLanguageNone},
        {"no texts", {}, kGameLanguageNone},
        {"valid in both encodings", {Big5(u"山")}, kGameLanguageNone},
        {"each language somewhere", {ShiftJis(u"さくら"), Raw("\xA4\xFD")}, kGameLanguageNone},
        {"readable in neither", {Raw("\x80\x80"), Raw("\xFF")}, kGameLanguageNone},
    };
    for (const Case& c : cases) {
        GameLanguageEvidence evidence;
        // Evidence adds up over the texts, so a fresh object is needed for each case.
        for (const Text& text : c.texts) evidence.Add(text);
        EXPECT_EQ(evidence.Verdict(), c.verdict) << c.name;
    }
}

TEST(GameLanguageEvidence, WellFormednessStopsAtTheTerminator) {
    // The 80 behind the terminator would be malformed in Big5 but is not looked at.
    EXPECT_TRUE(IsWellFormedGameText(Raw(std::string_view("\xA4\x73\0\x80", 4)), kGameLanguageChinese));
    EXPECT_FALSE(IsWellFormedGameText(Raw("\xA4"), kGameLanguageChinese)) << "a lead byte at the end of the field";
    // Without a language even plain ASCII does not count as well formed.
    EXPECT_FALSE(IsWellFormedGameText(Raw("abc"), kGameLanguageNone));
}

class GameTextCarry : public ::testing::Test {
protected:
    GameTextCarry() : tables_(test::GeneratedTableDirectory()) {}

    CodeTableSet tables_;
};

TEST_F(GameTextCarry, BringsEveryCharacterOverOrCountsIt) {
    struct Case {
        const char* name;
        std::uint32_t from;
        std::uint32_t to;
        Text field;
        Text carried;
        std::size_t lost;
    };
    // Losses are counted in characters, not bytes. さ takes two bytes and its '?' one, so the text
    // behind it moves forward and the field is filled up with zeros; the three one-byte katakana
    // leave the length as it was. The conversion tables give the space for a missing character, so
    // a real full-width space has to be told apart from a loss: it is kept and counts 0.
    const Case cases[] = {
        {"kanji into Big5", kGameLanguageJapanese, kGameLanguageChinese, ShiftJis(u"國山田", 11), Big5(u"國山田", 11), 0},
        {"kana become '?'", kGameLanguageJapanese, kGameLanguageChinese, ShiftJis(u"山さ田", 11), Big5(u"山?田", 11), 1},
        {"a kokuji Big5 lacks", kGameLanguageJapanese, kGameLanguageChinese, ShiftJis(u"峠A", 5), Big5(u"?A", 5), 1},
        {"half-width katakana", kGameLanguageJapanese, kGameLanguageChinese, ShiftJis(u"ｻｸﾗ山", 7), Big5(u"???山", 7), 3},
        {"full-width space is kept", kGameLanguageJapanese, kGameLanguageChinese, ShiftJis(u"山　田", 7), Big5(u"山　田", 7), 0},
        {"Big5 into Shift-JIS", kGameLanguageChinese, kGameLanguageJapanese, Big5(u"張飛們", 9), ShiftJis(u"張飛們", 9), 0},
        {"a character Shift-JIS lacks", kGameLanguageChinese, kGameLanguageJapanese, Big5(u"妳好x", 9), ShiftJis(u"?好x", 9), 1},
        {"a lead byte without its trail", kGameLanguageChinese, kGameLanguageJapanese, Raw("a\xA4"), Raw("a?"), 1},
        {"the same language stays", kGameLanguageJapanese, kGameLanguageJapanese, ShiftJis(u"さくら"), ShiftJis(u"さくら"), 0},
    };
    for (const Case& c : cases) {
        Text field = c.field;
        EXPECT_EQ(CarryGameText(field, c.from, c.to, tables_), c.lost) << c.name;
        EXPECT_EQ(field, c.carried) << c.name;
    }
}

TEST_F(GameTextCarry, KeepsTheBytesAfterTheTerminator) {
    // The field holds 82 B3 8E 52 00, followed by 'x' and 'y': 7 bytes.
    Text field = ShiftJis(u"さ山");
    field.insert(field.end(), {'x', 'y'});
    CarryGameText(field, kGameLanguageJapanese, kGameLanguageChinese, tables_);
    // "?山" takes 3 bytes and its terminator makes 4. The byte saved by the '?' becomes another
    // zero, so 'x' and 'y' stay at indexes 5 and 6 instead of moving up with the text.
    Text expected = Big5(u"?山");
    expected.insert(expected.end(), {0, 'x', 'y'});
    EXPECT_EQ(field, expected);
}

TEST(GameTextCarryMode, PairsTheTwoLanguages) {
    EXPECT_EQ(CarryMode(kGameLanguageJapanese, kGameLanguageChinese), kModeShiftJisToBig5);
    EXPECT_EQ(CarryMode(kGameLanguageChinese, kGameLanguageJapanese), kModeBig5ToShiftJis);
    // Equal languages, or a side without a language, leave nothing to convert.
    EXPECT_EQ(CarryMode(kGameLanguageChinese, kGameLanguageChinese), kModeNone);
    EXPECT_EQ(CarryMode(kGameLanguageNone, kGameLanguageJapanese), kModeNone);
}

}  // namespace
}  // namespace tavrin::textenc
