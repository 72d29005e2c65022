/*
 * Exercises the ini document behind the settings: lookup of strings and numbers, edits that leave
 * other lines alone, and loading and saving through a file. Most checks parse a literal,
 * optionally change it, and compare either a looked-up value or the full serialized bytes.
 * Comparing bytes shows that line ends, encoding marks, spacing and comments survive, which a
 * lookup alone would not. The last tests go through a real folder and through a write, serialize
 * and parse round trip.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "editorfiles/ProfileFile.h"
#include "support/TempFolder.h"

using tavrin::LoadProfile;
using tavrin::ProfileDocument;
using tavrin::SaveProfile;

namespace {

ProfileDocument Parse(std::string_view text) {
    return ProfileDocument::Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string Text(const ProfileDocument& doc) {
    const std::vector<uint8_t> bytes = doc.Serialize();
    return std::string(bytes.begin(), bytes.end());
}

// Holds the awkward cases together: a key before any section, blanks and quotes round a value, a
// repeated key in another case, an empty value and a second [Config] section.
constexpr std::string_view kSample =
    "; settings\n"
    "Orphan=1\n"
    "[Config]\n"
    "  GamePath = \"C:\\Games\\Tavrin\\\"  \n"
    "CharSet=2\n"
    "\n"
    "[editoroption]\n"
    "defsavecharset=2 ;comment\n"
    "DefSaveCharSet=1\n"
    "Quoted='7'\n"
    "Empty=\n"
    "[Config]\n"
    "Late=1\n";

}  // namespace

TEST(ProfileFileTest, StringsAreFoundWithoutRegardToCaseAndTrimmed) {
    const ProfileDocument doc = Parse(kSample);
    // The blanks outside the quotes go first, then the pair of quotes; the closing backslash is
    // ordinary text and does not escape the quote.
    EXPECT_EQ(doc.GetString("CONFIG", "gamepath"), u"C:\\Games\\Tavrin\\");
    EXPECT_EQ(doc.GetString("EditorOption", "DefSaveCharSet"), u"2 ;comment");  // the first key wins
    EXPECT_EQ(doc.GetString("EditorOption", "Quoted"), u"7");
    // An existing key with nothing after the equals sign gives an empty string, which callers can
    // tell from the nullopt of a missing key.
    EXPECT_EQ(doc.GetString("EditorOption", "Empty"), u"");
    EXPECT_EQ(doc.GetString("Config", "Orphan"), std::nullopt);  // before any section
    EXPECT_EQ(doc.GetString("Config", "Late"), std::nullopt);    // only the first section counts
    EXPECT_EQ(doc.GetString("Config", "DefSaveCharSet"), std::nullopt);
    EXPECT_EQ(doc.GetString("Missing", "CharSet"), std::nullopt);
}

TEST(ProfileFileTest, IntegersAreTheLeadingDigits) {
    struct Case {
        const char* value;
        uint32_t expected;
    };
    // Reading stops at the first character that is not a digit, so "3x" gives 3 and "0x10" gives
    // 0. Results wrap to 32 bits: 4294967297 is 2^32 + 1 and gives 1, and "-1" gives 0xFFFFFFFF. A
    // sign must touch its digits, so "- 2" gives 0.
    const Case cases[] = {
        {"12", 12},          {"  7 ;note", 7},    {"-1", 0xFFFFFFFFu}, {"+5", 5},      {"abc", 0},
        {"3x", 3},           {"\"4\"", 4},        {"4294967297", 1},   {"0x10", 0},    {"- 2", 0},
    };
    for (const Case& c : cases) {
        const ProfileDocument doc = Parse(std::string("[S]\nKey=") + c.value + "\n");
        EXPECT_EQ(doc.GetInt("S", "Key", 99), c.expected) << c.value;
    }
    // The default -1 comes back as the unsigned 0xFFFFFFFF. A value that is present but not a
    // number gives 0 instead, as "abc" does above.
    EXPECT_EQ(Parse("[S]\nKey=\n").GetInt("S", "Key", -1), 0xFFFFFFFFu);  // empty: the default
    EXPECT_EQ(Parse("[S]\n").GetInt("S", "Key", 42), 42u);
}

TEST(ProfileFileTest, WritingKeepsEveryOtherLine) {
    ProfileDocument doc = Parse(kSample);
    // Replaces the first matching line only. The key keeps the spelling found in the file, the
    // leading blanks of the new value are dropped, and the old trailing comment goes with the old
    // value.
    doc.SetString("EditorOption", "DEFSAVECHARSET", u"  3");
    // Goes into the first [Config] section, after its last key and before the blank line that
    // closes it, not into the later section of the same name.
    doc.SetString("Config", "IsNew", u"5");
    // No such section exists, so a header is added at the end of the document with the key below
    // it.
    doc.SetString("Other", "Key", u"中文");
    EXPECT_EQ(Text(doc),
              "; settings\n"
              "Orphan=1\n"
              "[Config]\n"
              "  GamePath = \"C:\\Games\\Tavrin\\\"  \n"
              "CharSet=2\n"
              "IsNew=5\n"
              "\n"
              "[editoroption]\n"
              "defsavecharset=3\n"
              "DefSaveCharSet=1\n"
              "Quoted='7'\n"
              "Empty=\n"
              "[Config]\n"
              "Late=1\n"
              "[Other]\n"
              "Key=中文\n");
}

TEST(ProfileFileTest, LineEndsAndEncodingsAreKept) {
    ProfileDocument crlf = Parse("[A]\r\nX=1\r\n");
    // The added line has to take the CRLF ending of the lines around it.
    crlf.SetString("A", "Y", u"2");
    EXPECT_EQ(Text(crlf), "[A]\r\nX=1\r\nY=2\r\n");

    ProfileDocument bom = Parse("\xEF\xBB\xBF[A]\nX=1\n");
    EXPECT_EQ(bom.FileEncoding(), ProfileDocument::Encoding::Utf8Bom);
    EXPECT_EQ(bom.GetInt("A", "X", 0), 1u);
    EXPECT_EQ(Text(bom), "\xEF\xBB\xBF[A]\nX=1\n");

    // Bytes that are not UTF-8 stay as they were in the lines not written.
    ProfileDocument legacy = Parse("[A]\n;\xC4\xE3\xBA\xC3\nX=1\n");
    legacy.SetString("A", "X", u"2");
    EXPECT_EQ(Text(legacy), "[A]\n;\xC4\xE3\xBA\xC3\nX=2\n");

    const std::u16string wide = u"[A]\r\nX=语言\r\n";
    std::vector<uint8_t> bytes = {0xFF, 0xFE};
    for (char16_t unit : wide) {
        // Low byte first, to match the FF FE mark the buffer starts with.
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    ProfileDocument utf16 = ProfileDocument::Parse(bytes);
    EXPECT_EQ(utf16.FileEncoding(), ProfileDocument::Encoding::Utf16Le);
    EXPECT_EQ(utf16.GetString("A", "X"), u"语言");
    // Comparing with the input shows that the mark and the byte order are both written back.
    EXPECT_EQ(utf16.Serialize(), bytes);
}

TEST(ProfileFileTest, FilesAreCreatedWithTheirFolder) {
    const tavrin::test::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    const std::filesystem::path file = folder / "config" / "TavrinEditor.ini";

    EXPECT_EQ(LoadProfile(file).GetString("A", "X"), std::nullopt);  // a missing file reads as empty
    ProfileDocument doc;
    doc.SetString("A", "X", u"1");
    // Neither the config folder nor the file exists yet, so saving has to create the folder first.
    ASSERT_TRUE(SaveProfile(file, doc));
    EXPECT_EQ(LoadProfile(file).GetInt("A", "X", 0), 1u);
}

TEST(ProfileFileTest, ExactStringsReadBackAsWritten) {
    // Values a plain read would alter by trimming blanks or stripping quotes, plus a lone quote, a
    // control character and an empty string. The literal after \x1a is split because the "a" of
    // "ath" is a hex digit and would otherwise join the escape.
    const std::u16string values[] = {
        u"C:\\Games\\Tavrin\\", u"  leading", u"trailing\t", u"\x1a" u"ath=/", u"'quoted'", u"\"q\"", u"\"", u"",
    };
    for (const std::u16string& value : values) {
        ProfileDocument doc;
        doc.SetExactString("A", "X", value);
        // Parses the serialized text anew, so the value has to survive in the file form and not
        // just in memory.
        EXPECT_EQ(Parse(Text(doc)).GetString("A", "X"), value) << Text(doc);
    }
    ProfileDocument plain = Parse("[A]\n");
    plain.SetExactString("A", "X", u"C:\\Games\\");
    EXPECT_EQ(Text(plain), "[A]\nX=C:\\Games\\\n");  // quoted only when needed
}
