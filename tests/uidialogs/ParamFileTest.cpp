/*
 * Checks reading, saving, naming and updating of parameter values without a window. Raw bytes are
 * written to a temporary folder, read into UTF-16 values with an explicit locale, and compared
 * again as bytes after a save. ParamText and Values produce the same number sequence, one as file
 * text and one as expected values, so their formulas must change together. Most tests walk a table
 * of cases whose label is printed on failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/Utf8Locale.h"
#include "support/TempFolder.h"
#include "ui/dialogs/models/ParamEditModel.h"
#include "editorfiles/ParamFile.h"
#include "ui/dialogs/models/ParamNames.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

using testlocale::Utf8;

// An invented parameter file of n values, separated by assorted white space.
std::string ParamText(size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) {
        text += std::to_string((i * 37) % 1000);
        // Index 9 of each ten ends the line with CR LF; otherwise multiples of 3 get a tab and the
        // rest a space. The text starts with 0, tab, 37, space, 74, space, 111, tab.
        text += i % 10 == 9 ? "\r\n" : (i % 3 == 0 ? "\t" : " ");
    }
    return text;
}

// The first three values are 0, 37 and 74, which the update test relies on. Digits are ASCII, so
// widening them one by one is enough.
std::vector<std::u16string> Values(size_t n) {
    std::vector<std::u16string> values;
    for (size_t i = 0; i < n; ++i) {
        const std::string v = std::to_string((i * 37) % 1000);
        values.emplace_back(v.begin(), v.end());
    }
    return values;
}

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Replaces the write step of a save: half of the bytes reach the temporary file, then failure is
// reported, as with a disk that fills up.
bool FailHalfway(TempFile& temp, std::span<const uint8_t> bytes) {
    WriteToTemp(temp, bytes.first(bytes.size() / 2));
    return false;
}

}  // namespace

TEST(ParamFileTest, ValuesAreTheWhitespaceSeparatedWordsKeptAsText) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::u16string> values;
    };
    // Words stay text exactly as written, so a full-width digit is not turned into an ordinary
    // one. A file without any words still counts as read, with no values.
    const Case cases[] = {
        {"spaces, tabs and line breaks", "12\t-3\n\n 0  4\r\n", {u"12", u"-3", u"0", u"4"}},
        {"words are not checked to be numbers", "0x1F 4.5 +7 abc 12abc", {u"0x1F", u"4.5", u"+7", u"abc", u"12abc"}},
        {"no trailing space", "1 2", {u"1", u"2"}},
        {"non-ASCII text in the locale's encoding", "\xe5\x8d\x81 \xef\xbc\x95", {u"十", u"５"}},
        {"an empty file", "", {}},
        {"only white space", " \n\t ", {}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        WriteText(folder / "param.tvd", c.text);
        const ParamReadResult read = ReadParamFile(folder / "param.tvd", Utf8());
        EXPECT_EQ(read.status, ParamReadStatus::kRead) << c.what;
        EXPECT_EQ(read.values, c.values) << c.what;
    }
}

TEST(ParamFileTest, UnreadableFilesGiveNoValues) {
    TempFolder folder;
    // A missing file has its own status, apart from one that opens but cannot be decoded.
    EXPECT_EQ(ReadParamFile(folder / "param.tvd", Utf8()).status, ParamReadStatus::kNotOpened);

    struct Case {
        const char* what;
        std::string text;
        const std::locale& locale;
    };
    // The texts hold good values before the bad bytes. Those must be dropped as well, so that a
    // partly read list is not taken for the file.
    const Case cases[] = {
        {"a line that is not UTF-8", "1 2\n3 \xff\xfe 4\n5", Utf8()},
        {"a sequence cut off at the end", "1 2 \xe5\x8d", Utf8()},
#ifndef _WIN32  // Windows' C locale takes every byte for a character of its own
        {"a non-ASCII byte in the C locale", "1 2 \xe5\x8d\x81", std::locale::classic()},
#endif
    };
    for (const Case& c : cases) {
        WriteText(folder / "param.tvd", c.text);
        const ParamReadResult read = ReadParamFile(folder / "param.tvd", c.locale);
        EXPECT_EQ(read.status, ParamReadStatus::kReadError) << c.what;
        EXPECT_TRUE(read.values.empty()) << c.what;
    }
}

TEST(ParamFileTest, NameTableFollowsTheValueCount) {
    struct Case {
        size_t values;
        size_t row;
        std::u16string name;
    };
    // Of the counts tried here, only 363 selects the longer table. With 364 values row 300 is
    // blank, because the other table has its last name at row 266; with fewer values the names
    // still start at row 0.
    const Case cases[] = {
        {363, 0, u"szSQUARE"},
        {363, 13, u"CONFIG_KINNSYUNYU"},
        {363, 362, u"CHECKIN_TEST"},
        {362, 0, u"szSQUARE"},
        {362, 13, u"DAI_DAIMYOU_CASTLE_COUNT"},
        {362, 266, u"CHECKIN_TEST"},
        {362, 267, u""},
        {362, 361, u""},
        {267, 76, u"KISHUU_SHOUHI_KOKURYOKU"},
        {364, 300, u""},
        {1, 0, u"szSQUARE"},
    };
    for (const Case& c : cases) {
        const ParamEditModel model(std::vector<std::u16string>(c.values, u"0"));
        EXPECT_EQ(model.Name(c.row), c.name) << c.values << " values, row " << c.row;
    }
    const auto base = ParamNamesFor(kBaseParamCount);
    EXPECT_EQ(std::count(base.begin(), base.end(), u"Unknown"), 4);
    EXPECT_EQ(ParamNamesFor(kExpansionParamCount).size(), 363u);
}

TEST(ParamFileTest, SaveWritesOneLineAndReadsBack) {
    TempFolder folder;
    const auto file = folder / "param.tvd";
    WriteText(file, ParamText(kExpansionParamCount));
    ParamReadResult read = ReadParamFile(file, Utf8());
    ASSERT_EQ(read.values, Values(kExpansionParamCount));

    // One ASCII and one non-ASCII replacement, so the save has to go through the locale's
    // encoding.
    read.values[5] = u"abc";
    read.values[6] = u"十五";
    ASSERT_EQ(SaveParamFile(file, read.values, Utf8()), ParamSaveStatus::kSaved);

    std::string expected;
    for (const std::u16string& v : read.values) {
        // ASCII values can be narrowed unit by unit; the two-character value is spelled out as its
        // six UTF-8 bytes.
        expected += v == u"十五" ? std::string("\xe5\x8d\x81\xe4\xba\x94") : std::string(v.begin(), v.end());
        expected += ' ';
    }
    EXPECT_EQ(Text(ReadBytes(file)), expected);
    EXPECT_EQ(ReadParamFile(file, Utf8()).values, read.values);
    EXPECT_TRUE(IsReadOnly(file));

    // The first save left the file read-only, so the second must get past that and set the
    // attribute again.
    read.values[0] = u"1";
    EXPECT_EQ(SaveParamFile(file, read.values, Utf8()), ParamSaveStatus::kSaved) << "a read-only file is saved again";
    EXPECT_EQ(ReadParamFile(file, Utf8()).values, read.values);
    EXPECT_TRUE(IsReadOnly(file));
    // A leftover temporary file would show up in this list.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"param.tvd"});
}

TEST(ParamFileTest, FailedSavesLeaveThePreviousFileByteForByte) {
    TempFolder folder;
    const auto file = folder / "param.tvd";
    WriteText(file, ParamText(kBaseParamCount));
    const std::vector<uint8_t> previous = ReadBytes(file);
    std::vector<std::u16string> values = Values(kBaseParamCount);

    // The half-written data must stay in the temporary file and never reach the target.
    EXPECT_EQ(SaveParamFile(file, values, Utf8(), FailHalfway), ParamSaveStatus::kWriteFailed);
    EXPECT_EQ(ReadBytes(file), previous);

    values[3] = u"十";
    EXPECT_EQ(SaveParamFile(file, values, std::locale::classic()), ParamSaveStatus::kNotEncodable);
    EXPECT_EQ(ReadBytes(file), previous);

    // 0xD800 is half of a surrogate pair and stands for no character by itself, so even UTF-8
    // cannot encode it.
    values[3] = std::u16string(1, char16_t(0xD800));
    EXPECT_EQ(SaveParamFile(file, values, Utf8()), ParamSaveStatus::kNotEncodable);
    EXPECT_EQ(ReadBytes(file), previous);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"param.tvd"});
}

TEST(ParamFileTest, UpdateStoresAnyTextButNoEmptyOrSplitValue) {
    struct Case {
        const char* what;
        size_t row;
        std::u16string text;
        ParamUpdate result;
        std::u16string value;  // of the row afterwards
    };
    // A refused update leaves row 1 at 37. Storing "4 2" would read back as two values and shift
    // all the later ones by a row.
    const Case cases[] = {
        {"a number", 1, u"250", ParamUpdate::kStored, u"250"},
        {"any text", 1, u"abc", ParamUpdate::kStored, u"abc"},
        {"white space around is dropped", 1, u"  42\t", ParamUpdate::kStored, u"42"},
        {"empty", 1, u"", ParamUpdate::kEmpty, u"37"},
        {"only white space", 1, u" \t ", ParamUpdate::kEmpty, u"37"},
        {"white space inside would split the value", 1, u"4 2", ParamUpdate::kHasWhitespace, u"37"},
        {"no such row", 3, u"5", ParamUpdate::kNoRow, u""},
    };
    for (const Case& c : cases) {
        // A fresh model for each case keeps one update from affecting the next. Row 3 is one past
        // the end, and its value reads as empty text.
        ParamEditModel model(Values(3));
        EXPECT_EQ(model.Update(c.row, c.text, Utf8()), c.result) << c.what;
        EXPECT_EQ(model.Value(c.row), c.value) << c.what;
        EXPECT_EQ(model.RowCount(), 3u) << c.what;
    }
}
