/*
 * Checks how the bytes of a fixed-width game text field become interface text and go back. Select
 * picks a code page and a conversion mode from the game language and the interface charset;
 * decoding and encoding then use the code page directly or pass through GBK and a conversion
 * table. One fixture uses tables that are wrong on purpose, so the text itself shows which path
 * was taken. Others cover field widths, missing tables and names that must return to the same
 * bytes. The tables are supplied by a CodeTableSet that the codec is built on.
 */
#include "textenc/GameTextCodec.h"

#include "textenc/CodePage.h"
#include "TableFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavrin::textenc {
namespace {

using test::MakeTableFile;
using test::TempDir;

// The result includes the terminator, and characters the code page lacks come out as '?', which
// the round-trip test checks for.
std::vector<std::uint8_t> GameBytes(std::uint32_t codePage, std::u16string_view text) {
    std::string bytes(WideToCodePage(codePage, text, nullptr, 0), '\0');
    WideToCodePage(codePage, text, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.end()};
}

// Takes the bytes as they are and adds no terminator. Fields with a NUL inside pass a view with an
// explicit length.
std::vector<std::uint8_t> Field(std::string_view bytes) { return {bytes.begin(), bytes.end()}; }

TEST(GameTextCodecSelect, ChoosesCodePageAndMode) {
    struct Case {
        std::uint32_t language;
        std::uint32_t charset;
        std::uint32_t codePage;
        int mode;
    };
    // Languages 1 and 2 use their own code page, 950 or 932, with mode 6 when the charset matches.
    // With another charset they go through GBK (936) and mode 0 or 3. The remaining languages get
    // mode 6 whatever the charset, and ones the codec does not know get code page 0.
    const std::vector<Case> cases{
        {0, 0, 936, 6}, {0, 2, 936, 6},  {1, 1, 950, 6}, {1, 0, 936, 0}, {1, 2, 936, 0}, {1, 4, 936, 0},
        {2, 2, 932, 6}, {2, 0, 936, 3},  {2, 1, 936, 3}, {3, 0, 949, 6}, {4, 0, 1252, 6}, {6, 1, 1252, 6},
        {7, 0, 0, 6},   {1000, 2, 0, 6},
    };
    for (const Case& c : cases) {
        GameTextCodec codec;
        codec.Select(c.language, c.charset);
        EXPECT_EQ(codec.CodePage(), c.codePage) << c.language << "/" << c.charset;
        EXPECT_EQ(codec.Mode(), c.mode) << c.language << "/" << c.charset;
    }
}

TEST(GameTextCodecSelect, UsesTheInterfaceCharsetOfTheProgram) {
    // Relies on the charset being at its default here, so another test in the program that changes
    // it has to put it back.
    EXPECT_EQ(InterfaceCharset(), kCharsetSimplifiedChinese);
    GameTextCodec codec;
    EXPECT_EQ(codec.Select(kGameLanguageChinese).CodePage(), kCodePageGbk);
    SetInterfaceCharset(kCharsetTraditionalChinese);
    EXPECT_EQ(codec.Select(kGameLanguageChinese).CodePage(), kCodePageBig5);
    // The charset is shared by the whole program; left changed, it would alter every later Select
    // that is given no charset.
    SetInterfaceCharset(kCharsetSimplifiedChinese);
}

TEST(GameTextCodecPairedMode, ConvertsBack) {
    // Neighbouring modes undo each other, 0 with 1 up to 4 with 5. Mode 6 is its own pair, so
    // flipping the lowest bit would not do: it would give 7, which is not a mode.
    const std::vector<std::pair<int, int>> pairs{{0, 1}, {1, 0}, {2, 3}, {3, 2}, {4, 5}, {5, 4}, {6, 6}};
    for (const auto& [mode, paired] : pairs) {
        EXPECT_EQ(PairedMode(mode), paired) << mode;
    }
}

// Tables under which the table path and the direct Shift-JIS path give different text:
// 愛 (88 A4) becomes GBK 山 (C9 BD), and GBK 山 becomes Shift-JIS 愛.
class GameTextCodecKatakana : public ::testing::Test {
protected:
    // The files are written before the first conversion, because the table set does not look again
    // for a file it has missed.
    GameTextCodecKatakana() {
        dir_.Write("JIS2GBK.tbl", MakeTableFile(CodeClass::ShiftJis, 0xA1A1, {{0x88A4, 0xC9BD}}));
        dir_.Write("GBK2JIS.tbl", MakeTableFile(CodeClass::Gbk, 0x8140, {{0xC9BD, 0x88A4}}));
        codec_.Select(kGameLanguageJapanese, kCharsetSimplifiedChinese);
    }

    // The order of these members matters: tables_ is initialised with the path of dir_, and codec_
    // with tables_.
    TempDir dir_;
    CodeTableSet tables_{dir_.Path()};
    GameTextCodec codec_{tables_};
};

TEST_F(GameTextCodecKatakana, DecodesHalfWidthKatakanaAsShiftJisWithoutTable) {
    // 風間ｶｽﾞﾗ
    const std::vector<std::uint8_t> field = Field(std::string_view("\x95\x97\x8A\xD4\xB6\xBD\xDE\xD7\0\0", 10));
    // The bytes B6 BD DE D7 stand alone as half-width katakana, and one such character sends the
    // whole string down the Shift-JIS path, kanji included.
    EXPECT_EQ(codec_.DecodeGameString(field), u"風間ｶｽﾞﾗ");
    // JIS2GBK.tbl is in the folder, so an origin of None shows that it was not even read.
    EXPECT_EQ(tables_.Status(kModeShiftJisToGbk).origin, TableOrigin::None) << "no table was needed";
}

TEST_F(GameTextCodecKatakana, TrailBytesInTheKatakanaRangeDoNotCount) {
    // 愛 has the trail byte A4; the string goes through the table.
    const std::vector<std::uint8_t> field = Field(std::string_view("\x88\xA4\0\0", 4));
    // A4 lies among the half-width katakana bytes, but here it is the second half of 88 A4. The
    // search has to move by characters; one that looked at single bytes would take the direct path
    // and give 愛.
    EXPECT_EQ(codec_.DecodeGameString(field), u"山");
}

TEST_F(GameTextCodecKatakana, KatakanaAfterTheTerminatorDoNotCount) {
    // B6 and BD would be katakana, but they come after the terminator. If they counted, the result
    // would be 愛 instead of 山.
    const std::vector<std::uint8_t> field = Field(std::string_view("\x88\xA4\0\xB6\xBD\0", 6));
    EXPECT_EQ(codec_.DecodeGameString(field), u"山");
}

TEST_F(GameTextCodecKatakana, EncodesKatakanaTextAsShiftJisWithoutTable) {
    std::vector<std::uint8_t> field(10, 0xEE);
    // The text takes 8 bytes and the terminator a ninth, so the tenth keeps its EE.
    ASSERT_TRUE(codec_.EncodeGameString(u"風間ｶｽﾞﾗ", field.data(), field.size()));
    EXPECT_EQ(field, Field(std::string_view("\x95\x97\x8A\xD4\xB6\xBD\xDE\xD7\0\xEE", 10)));
}

TEST_F(GameTextCodecKatakana, EncodesOtherTextThroughGbkAndTheTable) {
    std::vector<std::uint8_t> field(4, 0xEE);
    // 山 becomes GBK C9 BD, which the table turns into 88 A4. The direct path would have written 8E
    // 52.
    ASSERT_TRUE(codec_.EncodeGameString(u"山", field.data(), field.size()));
    EXPECT_EQ(field, Field(std::string_view("\x88\xA4\0\xEE", 4)));
}

TEST_F(GameTextCodecKatakana, JapaneseInterfaceReadsShiftJisWithoutTable) {
    // This replaces the choice made in the fixture's constructor. With the Japanese charset 88 A4
    // is read as it stands, and the table that would give 山 is not used.
    codec_.Select(kGameLanguageJapanese, kCharsetJapanese);
    const std::vector<std::uint8_t> field = Field(std::string_view("\x88\xA4\0", 3));
    EXPECT_EQ(codec_.DecodeGameString(field), u"愛");
}

// Width and capacity limits, with the tables the build generated.
class GameTextCodecFieldLimit : public ::testing::Test {
protected:
    CodeTableSet tables_{test::GeneratedTableDirectory()};
    GameTextCodec codec_{tables_};
};

TEST_F(GameTextCodecFieldLimit, ElevenByteFieldShowsAtMostTenBytes) {
    struct Case {
        std::uint32_t language;
        std::uint32_t charset;
        std::string bytes;  // 11 bytes, the whole width used
        std::u16string shown;
    };
    // The last byte of a field is kept for the terminator, so 10 of the 11 count. In the Japanese
    // cases the eleventh byte, 93, is a lead byte without its trail and must not show as a stray
    // character; in the Chinese ones three characters and ABCD fill the 10 bytes and E is dropped.
    const std::vector<Case> cases{
        {kGameLanguageNone, kCharsetSimplifiedChinese, "ABCDEFGHIJK", u"ABCDEFGHIJ"},
        {kGameLanguageJapanese, kCharsetJapanese, "\x90\x85\x96\xB3\x90\xA3\x8D\xF1\x96\xB6\x93", u"水無瀬朔霧"},
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, "\x90\x85\x96\xB3\x90\xA3\x8D\xF1\x96\xB6\x93",
         u"水無瀬朔霧"},
        {kGameLanguageChinese, kCharsetSimplifiedChinese, "\xAE\x4C\xAB\x4A\xBC\xE1" "ABCDE", u"夏侯澄ABCD"},
        {kGameLanguageChinese, kCharsetTraditionalChinese, "\xAE\x4C\xAB\x4A\xBC\xE1" "ABCDE", u"夏侯澄ABCD"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.bytes.size(), 11u);
        codec_.Select(c.language, c.charset);
        const std::vector<std::uint8_t> field = Field(c.bytes);
        // The filler makes a missing terminator visible: nothing would end the text and the
        // comparison below would fail.
        std::u16string out(11, u'#');
        EXPECT_TRUE(codec_.DecodeGameString(field.data(), field.size(), out.data(), out.size()));
        EXPECT_EQ(out.substr(0, out.find(u'\0')), c.shown) << c.language << "/" << c.charset;
    }
}

TEST_F(GameTextCodecFieldLimit, TextTooLongLeavesTheFieldUnchanged) {
    struct Case {
        std::uint32_t language;
        std::uint32_t charset;
        std::u16string text;
        bool fits;
    };
    // The limit is 10 bytes of text in the game's encoding, not a number of characters. Five kanji
    // fit and a sixth needs 12 bytes; ten half-width katakana fit and an eleventh does not; five
    // kanji and an A make 11 and fail as well.
    const std::vector<Case> cases{
        {kGameLanguageNone, kCharsetSimplifiedChinese, u"ABCDEFGHIJ", true},
        {kGameLanguageNone, kCharsetSimplifiedChinese, u"ABCDEFGHIJK", false},
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, u"水無瀬朔霧", true},
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, u"水無瀬朔霧島", false},
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, u"ｶｽﾞﾗｶｽﾞﾗｶｽ", true},
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, u"ｶｽﾞﾗｶｽﾞﾗｶｽﾞ", false},
        {kGameLanguageChinese, kCharsetSimplifiedChinese, u"夏侯澄夏侯", true},
        {kGameLanguageChinese, kCharsetSimplifiedChinese, u"夏侯澄夏侯澄", false},
        {kGameLanguageChinese, kCharsetTraditionalChinese, u"夏侯澄夏侯A", false},
    };
    for (const Case& c : cases) {
        codec_.Select(c.language, c.charset);
        std::vector<std::uint8_t> field(11, 0xEE);
        EXPECT_EQ(codec_.EncodeGameString(c.text, field.data(), field.size()), c.fits)
            << c.language << "/" << c.charset << " size " << c.text.size();
        if (c.fits) {
            EXPECT_EQ(codec_.DecodeGameString(field), c.text);
        } else {
            // A text that does not fit must not be cut short or partly written, so the EE filler
            // has to be intact.
            EXPECT_EQ(field, std::vector<std::uint8_t>(11, 0xEE));
        }
    }
}

TEST_F(GameTextCodecFieldLimit, EncodingKeepsTheBytesAfterTheTerminator) {
    codec_.Select(kGameLanguageChinese, kCharsetSimplifiedChinese);
    std::vector<std::uint8_t> field(6, 0xEE);
    // Text ends at its first NUL, so "CD" is not written. The three bytes behind the terminator
    // keep their old values.
    ASSERT_TRUE(codec_.EncodeGameString(std::u16string_view(u"AB\0CD", 5), field.data(), field.size()));
    EXPECT_EQ(field, Field(std::string_view("AB\0\xEE\xEE\xEE", 6)));
}

TEST_F(GameTextCodecFieldLimit, NothingHappensWithoutRoom) {
    const std::vector<std::uint8_t> field = Field("ABC");
    char16_t out[4] = {u'x', u'x', u'x', u'x'};
    // Without input or without an output buffer the call fails and writes nothing, not even a
    // terminator.
    EXPECT_FALSE(codec_.DecodeGameString(field.data(), 0, out, 4));
    EXPECT_FALSE(codec_.DecodeGameString(field.data(), field.size(), nullptr, 4));
    EXPECT_EQ(out[0], u'x');
    std::uint8_t byte = 0xEE;
    EXPECT_FALSE(codec_.EncodeGameString(u"A", &byte, 0));
    EXPECT_FALSE(codec_.EncodeGameString(u"A", nullptr, 4));
    EXPECT_EQ(byte, 0xEE);
}

TEST_F(GameTextCodecFieldLimit, DecodingThatDoesNotFitGivesTheEmptyString) {
    const std::vector<std::uint8_t> field = Field(std::string_view("ABCDEF\0", 7));
    char16_t out[3] = {u'x', u'x', u'x'};
    // The text needs 7 units with its terminator and has 3. Unlike the calls without room, this
    // one does write: the output becomes the empty string, so no cut-off text is left behind.
    EXPECT_FALSE(codec_.DecodeGameString(field.data(), field.size(), out, 3));
    EXPECT_EQ(out[0], u'\0');
}

TEST_F(GameTextCodecFieldLimit, CharactersTheEncodingLacksBecomeQuestionMarks) {
    codec_.Select(kGameLanguageChinese, kCharsetTraditionalChinese);
    std::vector<std::uint8_t> field(8, 0);
    // Big5 has no Thai letters, and D800 is half of a surrogate pair. Both become one '?', and a
    // failed mapping does not make the call fail.
    ASSERT_TRUE(codec_.EncodeGameString(u"A\u0E01B\xD800", field.data(), field.size()));
    EXPECT_EQ(field, Field(std::string_view("A?B?\0\0\0\0", 8)));
}

// Names of the kind the game holds go to the interface's text and back to the same bytes.
TEST(GameTextCodecRoundTrip, GameNamesSurviveDecodingAndEncoding) {
    struct Case {
        std::uint32_t language;
        std::uint32_t charset;
        std::uint32_t gameCodePage;
        std::u16string name;
    };
    const std::vector<Case> cases{
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, 932, u"水無瀬朔"},
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, 932, u"霧島 澄葉"},
        {kGameLanguageJapanese, kCharsetSimplifiedChinese, 932, u"ミナセ さくら"},
        {kGameLanguageJapanese, kCharsetTraditionalChinese, 932, u"霧島澄葉"},
        {kGameLanguageJapanese, kCharsetJapanese, 932, u"風間ｶｽﾞﾗ"},
        {kGameLanguageChinese, kCharsetSimplifiedChinese, 950, u"夏侯澄"},
        {kGameLanguageChinese, kCharsetSimplifiedChinese, 950, u"穆遠暉　雲"},
        {kGameLanguageChinese, kCharsetTraditionalChinese, 950, u"穆遠暉"},
    };
    CodeTableSet tables(test::GeneratedTableDirectory());
    // One codec and one table set serve all cases, so this also covers switching language and
    // charset on a codec already in use.
    GameTextCodec codec(tables);
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = GameBytes(c.gameCodePage, c.name);
        // A '?' would mean the code page lacks a character of the name, and comparing bytes would
        // then prove nothing.
        ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '?'), 0) << "the game's encoding holds the name";
        codec.Select(c.language, c.charset);
        EXPECT_EQ(codec.DecodeGameString(bytes), c.name);
        // The size includes the terminator, so the name has to fit exactly and each EE must be
        // overwritten.
        std::vector<std::uint8_t> written(bytes.size(), 0xEE);
        ASSERT_TRUE(codec.EncodeGameString(c.name, written.data(), written.size()));
        EXPECT_EQ(written, bytes);
    }
}

TEST(GameTextCodecRoundTrip, TraditionalChineseInterfaceNeedsNoTable) {
    TempDir empty;
    // The folder has no tables, so a correct result shows that Big5 is read directly.
    CodeTableSet tables(empty.Path());
    GameTextCodec codec(tables);
    codec.Select(kGameLanguageChinese, kCharsetTraditionalChinese);
    EXPECT_EQ(codec.DecodeGameString(Field(std::string_view("\xAE\x4C\xAB\x4A\xBC\xE1\0", 7))), u"夏侯澄");
}

TEST(GameTextCodecRoundTrip, MissingTablesDecodeTheBytesAsTheyAreAndLoseNothing) {
    TempDir empty;
    CodeTableSet tables(empty.Path());
    GameTextCodec codec(tables);
    codec.Select(kGameLanguageJapanese, kCharsetSimplifiedChinese);
    const std::vector<std::uint8_t> field = Field(std::string_view("Ab\x90\x85\x96\xB3\0", 7));
    // Without the Shift-JIS table the bytes are read as GBK unconverted: "Ab" stays readable, and
    // the two kanji come out as other characters.
    const std::u16string shown = codec.DecodeGameString(field);
    EXPECT_EQ(shown.substr(0, 2), u"Ab");
    EXPECT_NE(shown, u"Ab水無");
    std::vector<std::uint8_t> written(7, 0xEE);
    // Encoding leaves out the missing table just as decoding did, so the wrong-looking text still
    // goes back to the same 7 bytes. If just one direction gave up, saving an unedited name would
    // damage it.
    ASSERT_TRUE(codec.EncodeGameString(shown, written.data(), written.size()));
    EXPECT_EQ(written, field);
}

}  // namespace
}  // namespace tavrin::textenc
