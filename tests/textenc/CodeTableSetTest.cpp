/*
 * Exercises in-place conversion of double-byte text between GBK, Big5 and Shift-JIS, and the ways
 * a conversion table comes about: read from its own file, derived by inverting the file of the
 * opposite direction, or combined from two tables through GBK. Small made-up table files in a
 * temporary folder show which source gave an answer, and the generated tables serve where real
 * characters matter. Many cases go through ConvertCode, whose first call for a mode makes the set
 * obtain the table. The set remembers a file it failed to find, so files are put in place before
 * that first call.
 */
#include "textenc/CodeTableSet.h"

#include "TableFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin::textenc {
namespace {

using test::Bytes;
using test::Entries;
using test::MakeRows;
using test::MakeTableFile;
using test::TempDir;

// The full-width space of an encoding is also what a code without a counterpart converts to, so a
// result equal to it can mean either.
constexpr std::uint16_t kGbkSpace = 0xA1A1;
constexpr std::uint16_t kBig5Space = 0xA140;
constexpr std::uint16_t kJisSpace = 0x8140;

// Converts one double-byte code and answers the code it became.
std::uint16_t ConvertCode(CodeTableSet& tables, int mode, std::uint16_t code) {
    // The lead byte goes first and a zero ends the text: 0xA473 becomes A4 73 00.
    std::vector<std::uint8_t> text{static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF), 0};
    // A failure is recorded without leaving the function, because the ASSERT macros cannot be used
    // in a function that returns a value.
    EXPECT_EQ(tables.ConvertInPlace(text, mode), 1) << "mode " << mode << " code " << std::hex << code;
    return static_cast<std::uint16_t>((text[0] << 8) | text[1]);
}

TEST(CodeTableConvert, LeavesAsciiUnchangedInEveryMode) {
    CodeTableSet tables(test::GeneratedTableDirectory());
    const std::string ascii = "Tavrin 1.02 ~!@#$%^&*()_+{}|:<>?`-=[]\\;',./ abcXYZ";
    // The bound is inclusive, so the mode that converts nothing is run as well.
    for (int mode = 0; mode <= kModeNone; ++mode) {
        std::vector<std::uint8_t> text = Bytes(ascii);
        EXPECT_EQ(tables.ConvertInPlace(text, mode), 1) << "mode " << mode;
        EXPECT_EQ(text, Bytes(ascii)) << "mode " << mode;
    }
}

TEST(CodeTableConvert, AnswersForModeAndEmptyTextBeforeLookingForTables) {
    TempDir empty;
    // With no table files at hand, a result of 1 proves that the mode or the empty text was dealt
    // with before a table was needed.
    CodeTableSet tables(empty.Path());
    struct Case {
        int mode;
        std::vector<std::uint8_t> text;
        int result;
    };
    // Here 1 means there was nothing to convert, and -1 means an unknown mode or a table that
    // cannot be had. In both outcomes the text must stay as it was.
    const std::vector<Case> cases{
        {kModeNone, Bytes("\xA4\x73"), 1},
        {7, Bytes("\xA4\x73"), -1},
        {-1, Bytes("\xA4\x73"), -1},
        {kModeBig5ToGbk, {}, 1},
        {kModeBig5ToGbk, Bytes(""), 1},
        {kModeBig5ToGbk, Bytes("\xA4\x73"), -1},
        {kModeShiftJisToBig5, Bytes("\x8E\x52"), -1},
        {kModeBig5ToShiftJis, Bytes("\xA4\x73"), -1},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> text = c.text;
        EXPECT_EQ(tables.ConvertInPlace(text, c.mode), c.result) << "mode " << c.mode;
        EXPECT_EQ(text, c.text) << "mode " << c.mode;
    }
}

TEST(CodeTableConvert, StopsAtLeadByteWithoutValidTrailByte) {
    CodeTableSet tables(test::GeneratedTableDirectory());
    struct Case {
        const char* name;
        int mode;
        std::vector<std::uint8_t> text;
        std::vector<std::uint8_t> expected;
    };
    // Conversion is not rolled back when it stops: in the second case 8E 52 has already become C9
    // BD, while 81 and what follows keep their bytes. Big5 trail bytes run from 40 to 7E and from
    // A1 to FE, so 90 falls in the gap.
    const std::vector<Case> cases{
        {"lead byte before the terminator", kModeShiftJisToGbk, Bytes("AB\x81"), Bytes("AB\x81")},
        // 山 converts, then the lead byte 0x81 meets a space.
        {"invalid trail byte", kModeShiftJisToGbk, Bytes("\x8E\x52\x81 X"), Bytes("\xC9\xBD\x81 X")},
        {"lead byte at the end of an unterminated buffer", kModeBig5ToGbk, {'A', 0xA4}, {'A', 0xA4}},
        {"Big5 trail byte outside its ranges", kModeBig5ToGbk, Bytes("\xA4\x90"), Bytes("\xA4\x90")},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> text = c.text;
        // The result 0 tells a text that stopped part way from -1, where no conversion took place
        // at all.
        EXPECT_EQ(tables.ConvertInPlace(text, c.mode), 0) << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST(CodeTableConvert, StopsAtTheTerminator) {
    CodeTableSet tables(test::GeneratedTableDirectory());
    // The second 8E 52 lies after the first zero and must survive, since a fixed-width field may
    // hold other bytes behind its text.
    std::vector<std::uint8_t> text{0x8E, 0x52, 0x00, 0x8E, 0x52, 0x00};
    EXPECT_EQ(tables.ConvertInPlace(text, kModeShiftJisToGbk), 1);
    EXPECT_EQ(text, (std::vector<std::uint8_t>{0xC9, 0xBD, 0x00, 0x8E, 0x52, 0x00}));
}

// The user-defined Big5 codes FA 40 to FA 55 convert to fixed GBK codes and back, whichever
// table files are present.
class CodeTableFixup : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CodeTableFixup, Big5UserDefinedCodesRoundTrip) {
    TempDir dir;
    for (const std::string& file : GetParam()) {
        dir.CopyGenerated(file);
    }
    CodeTableSet tables(dir.Path());
    // Samples from the range, both ends included. The fix-ups have to hold in a derived table as
    // much as in one read from a file.
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> fixups{
        {0xFA40, 0xDBE0}, {0xFA41, 0x9859}, {0xFA4A, 0x844D}, {0xFA50, 0x8897}, {0xFA55, 0xCCF5}};
    for (const auto& [big5, gbk] : fixups) {
        EXPECT_EQ(ConvertCode(tables, kModeBig5ToGbk, big5), gbk);
        EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, gbk), big5);
    }
    // The next user-defined code has no fix-up and no GBK counterpart.
    EXPECT_EQ(ConvertCode(tables, kModeBig5ToGbk, 0xFA56), kGbkSpace);
}

// The first run has both files. The other two have one each, so the opposite direction must be
// derived by inversion.
INSTANTIATE_TEST_SUITE_P(TableFiles, CodeTableFixup,
                         ::testing::Values(std::vector<std::string>{"BIG2GBK.TBL", "GBK2BIG.TBL"},
                                           std::vector<std::string>{"BIG2GBK.TBL"},
                                           std::vector<std::string>{"GBK2BIG.TBL"}));

TEST(CodeTableDerivation, InvertsTheOppositeFileWhenTheOwnOneIsMissing) {
    TempDir dir;
    // Big5 A4 40 and A4 41 both map to GBK B0 A1; A4 43 maps to the GBK space.
    dir.Write("BIG2GBK.TBL",
              MakeTableFile(CodeClass::Big5, kGbkSpace, {{0xA440, 0xB0A1}, {0xA441, 0xB0A1}, {0xA442, 0xB0A2}}));
    CodeTableSet tables(dir.Path());

    // Both A440 and A441 convert to B0A1, but the inverse has room for one code, and the lower one
    // is kept. A441 therefore does not survive a round trip.
    EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, 0xB0A1), 0xA440) << "the lowest Big5 code wins";
    EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, 0xB0A2), 0xA442);
    EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, 0xB0A3), kBig5Space) << "no Big5 code maps to it";
    // The GBK space is the filler for Big5 codes without a counterpart, so its inverse has to be
    // the Big5 space and not a filler code such as A443.
    EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, kGbkSpace), kBig5Space);
    EXPECT_EQ(tables.Status(kModeBig5ToGbk).origin, TableOrigin::File);
    EXPECT_EQ(tables.Status(kModeGbkToBig5).origin, TableOrigin::Derived);
}

TEST(CodeTableDerivation, FailsWithoutEitherFile) {
    TempDir dir;
    // The file maps nothing but the filler, which is enough here: deriving a table depends on the
    // opposite file being there, not on what it maps.
    dir.Write("BIG2GBK.TBL", MakeTableFile(CodeClass::Big5, kGbkSpace));
    CodeTableSet tables(dir.Path());
    // The second argument allows the table to be built from other tables when its own file is
    // missing; with false, its own file is required.
    EXPECT_TRUE(tables.EnsureTable(kModeGbkToBig5, true));
    EXPECT_FALSE(tables.EnsureTable(kModeGbkToShiftJis, false));
    EXPECT_FALSE(tables.EnsureTable(kModeGbkToShiftJis, true));
    // The GBK to Big5 half could be derived from the file written above, but the Shift-JIS to GBK
    // half has no source, so the combination fails.
    EXPECT_FALSE(tables.EnsureTable(kModeShiftJisToBig5, true)) << "needs the Shift-JIS table";
    EXPECT_EQ(tables.Status(kModeShiftJisToGbk).origin, TableOrigin::None);
}

TEST(CodeTableShortFile, LeavesUnreadEntriesWithoutCodeAndNeverCutsTheText) {
    // A row holds 157 codes of two bytes, 314 bytes in all. A1 41 is the second entry, at bytes 2
    // and 3, so a file of 3 bytes holds half of it. A4 73 starts at byte 3 * 314 + 51 * 2 = 1044,
    // well past the 320-byte case.
    const std::vector<std::uint8_t> full =
        MakeTableFile(CodeClass::Big5, kGbkSpace, {{0xA140, kGbkSpace}, {0xA141, 0xA3AC}, {0xA473, 0xC9BD}});
    struct Case {
        std::size_t length;
        std::uint16_t expectedA141;
    };
    // 0 bytes, half an entry, the first row and a bit, all but the last byte.
    const std::vector<Case> cases{{0, kGbkSpace}, {3, kGbkSpace}, {320, 0xA3AC}, {full.size() - 1, 0xA3AC}};
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("BIG2GBK.TBL", std::span(full).first(c.length));
        CodeTableSet tables(dir.Path());
        std::vector<std::uint8_t> text = Bytes("\xA1\x41\xA4\x73Z");
        // A short file still counts as a usable table, even with 0 bytes. Its unread entries give
        // the space, so the text keeps its length and Z stays at index 4.
        ASSERT_EQ(tables.ConvertInPlace(text, kModeBig5ToGbk), 1) << c.length;
        const std::uint16_t a141 = static_cast<std::uint16_t>((text[0] << 8) | text[1]);
        const std::uint16_t a473 = static_cast<std::uint16_t>((text[2] << 8) | text[3]);
        EXPECT_EQ(a141, c.expectedA141) << c.length;
        EXPECT_EQ(a473, c.length == full.size() - 1 ? 0xC9BD : kGbkSpace) << c.length;
        EXPECT_EQ(text[4], 'Z') << c.length;
        // The last entry (FE FE) is cut short in every case.
        EXPECT_EQ(ConvertCode(tables, kModeBig5ToGbk, 0xFEFE), kGbkSpace) << c.length;
    }
}

TEST(CodeTableFile, IsNotReadFromAFolderOfTheSameName) {
    TempDir dir;
    // A check for mere existence would accept this folder as the table file. It must count as
    // missing, so that the table is derived from GBK2BIG.TBL instead.
    std::filesystem::create_directory(dir.Path() / "BIG2GBK.TBL");
    dir.Write("GBK2BIG.TBL", MakeTableFile(CodeClass::Gbk, kBig5Space, {{0xC9BD, 0xA473}}));
    CodeTableSet tables(dir.Path());
    EXPECT_EQ(ConvertCode(tables, kModeBig5ToGbk, 0xA473), 0xC9BD);
    EXPECT_EQ(tables.Status(kModeBig5ToGbk).origin, TableOrigin::Derived);
}

TEST(CodeTableBig5Addon, SuppliesRowFAInBothDirections) {
    for (const bool withAddon : {false, true}) {
        TempDir dir;
        dir.Write("BIG2GBK.TBL", MakeTableFile(CodeClass::Big5, kGbkSpace));
        dir.Write("GBK2BIG.TBL", MakeTableFile(CodeClass::Gbk, kBig5Space));
        if (withAddon) {
            // The row holds one plain addition (FA60), one code that competes with a fix-up (FA40)
            // and one that holds the filler (FAA1).
            const std::vector<std::uint8_t> row = MakeRows(
                CodeClass::Big5, kBig5AddonLeads, kGbkSpace, {{0xFA60, 0x8150}, {0xFA40, 0x9999}, {0xFAA1, kGbkSpace}});
            dir.Write("BIG2GBK-Addon.tbl", row);
        }
        CodeTableSet tables(dir.Path());
        SCOPED_TRACE(withAddon ? "with add-on" : "without add-on");
        EXPECT_EQ(ConvertCode(tables, kModeBig5ToGbk, 0xFA60), withAddon ? 0x8150 : kGbkSpace);
        // The add-on also feeds the reverse table although GBK2BIG.TBL was read from its own file:
        // 8150 had no Big5 code there and now gets FA60.
        EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, 0x8150), withAddon ? 0xFA60 : kBig5Space);
        // If the filler at FAA1 were inverted like a real mapping, the GBK space would turn into
        // FAA1.
        EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, kGbkSpace), kBig5Space) << "the space is not taken over";
        EXPECT_EQ(ConvertCode(tables, kModeBig5ToGbk, 0xFA40), 0xDBE0) << "the fix-up wins over the add-on";
        EXPECT_EQ(ConvertCode(tables, kModeGbkToBig5, 0xDBE0), 0xFA40);
        EXPECT_EQ(tables.Status(kModeBig5ToGbk).addonApplied, withAddon);
        EXPECT_EQ(tables.Status(kModeGbkToBig5).addonApplied, withAddon);
    }
}

TEST(CodeTableShiftJisAddon, SuppliesTwoOrFourRows) {
    struct Case {
        const char* name;
        std::size_t extraBytes;  // past the rows, to vary the file size
        std::size_t rows;
        std::uint16_t expectedFA40;
    };
    // A Shift-JIS row has 188 codes of two bytes, 376 bytes, which gives 752 for two rows and 1504
    // for four. The file size decides how many rows count: with 1505 bytes the first two still
    // apply, but FA40 keeps 8160 from the main table instead of taking 8170 from the add-on.
    const std::vector<Case> cases{
        {"two rows, 752 bytes", 0, 2, 0x8160},
        {"four rows, 1504 bytes", 0, 4, 0x8170},
        {"four rows and one byte more", 1, 4, 0x8160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("JIS2GBK.tbl", MakeTableFile(CodeClass::ShiftJis, kGbkSpace, {{0xFA40, 0x8160}}));
        dir.Write("GBK2JIS.tbl", MakeTableFile(CodeClass::Gbk, kJisSpace, {{0x8150, 0x889F}}));
        std::vector<std::uint8_t> addon =
            MakeRows(CodeClass::ShiftJis, std::span(kShiftJisAddonLeads).first(c.rows), kGbkSpace,
                     {{0xF040, 0x8141}, {0xF140, 0x8150}, {0xFA40, 0x8170}});
        // The zero bytes change the size and leave the rows as they are; with extraBytes at 0 this
        // does nothing.
        addon.resize(addon.size() + c.extraBytes, 0);
        dir.Write("JIS2GBK-Addon.tbl", addon);
        CodeTableSet tables(dir.Path());

        EXPECT_EQ(ConvertCode(tables, kModeShiftJisToGbk, 0xF040), 0x8141);
        EXPECT_EQ(ConvertCode(tables, kModeShiftJisToGbk, 0xF140), 0x8150);
        EXPECT_EQ(ConvertCode(tables, kModeShiftJisToGbk, 0xFA40), c.expectedFA40);
        EXPECT_EQ(ConvertCode(tables, kModeGbkToShiftJis, 0x8141), 0xF040) << "taken where the table had no code";
        // F140 now converts to 8150 as well, but the way back still leads to 889F. The forward
        // table takes the add-on's codes, while the reverse one lets it fill gaps.
        EXPECT_EQ(ConvertCode(tables, kModeGbkToShiftJis, 0x8150), 0x889F) << "an existing code is kept";
    }
}

TEST(CodeTableCombined, ConvertThroughGbk) {
    // 山: Shift-JIS 8E 52, Big5 A4 73. Full-width spaces map to each other.
    const std::vector<std::vector<std::string>> setups{
        {"BIG2GBK.TBL", "GBK2BIG.TBL", "GBK2JIS.tbl", "JIS2GBK.tbl"},
        {"BIG2GBK.TBL", "JIS2GBK.tbl"},
        {"GBK2BIG.TBL", "GBK2JIS.tbl"},
    };
    // With all four files no half has to be derived. The second setup has just the files towards
    // GBK and the third just those from GBK, so one half of each combined table comes from an
    // inversion.
    for (const auto& files : setups) {
        TempDir dir;
        for (const std::string& f : files) {
            dir.CopyGenerated(f);
        }
        CodeTableSet tables(dir.Path());
        SCOPED_TRACE(files.size());
        EXPECT_EQ(ConvertCode(tables, kModeShiftJisToBig5, 0x8E52), 0xA473);
        EXPECT_EQ(ConvertCode(tables, kModeBig5ToShiftJis, 0xA473), 0x8E52);
        EXPECT_EQ(ConvertCode(tables, kModeShiftJisToBig5, kJisSpace), kBig5Space);
        EXPECT_EQ(ConvertCode(tables, kModeBig5ToShiftJis, kBig5Space), kJisSpace);
        EXPECT_EQ(tables.Status(kModeShiftJisToBig5).origin, TableOrigin::Combined);
    }
}

TEST(CodeTableCombined, FillMissingCharactersWithTheTargetSpace) {
    TempDir dir;
    // 889F goes to B0A1 and on to A440. 88A0 reaches B0A2, which has no Big5 code, and 88A1 has no
    // GBK code in the first place; both must end as the Big5 space, not as the GBK space of the
    // step between.
    dir.Write("JIS2GBK.tbl", MakeTableFile(CodeClass::ShiftJis, kGbkSpace, {{0x889F, 0xB0A1}, {0x88A0, 0xB0A2}}));
    dir.Write("GBK2BIG.TBL", MakeTableFile(CodeClass::Gbk, kBig5Space, {{0xB0A1, 0xA440}}));
    CodeTableSet tables(dir.Path());
    EXPECT_EQ(ConvertCode(tables, kModeShiftJisToBig5, 0x889F), 0xA440);
    EXPECT_EQ(ConvertCode(tables, kModeShiftJisToBig5, 0x88A0), kBig5Space);
    EXPECT_EQ(ConvertCode(tables, kModeShiftJisToBig5, 0x88A1), kBig5Space);
}

TEST(CodeTableDirectory, IgnoresAnEmptyPath) {
    TempDir dir;
    CodeTableSet tables;
    tables.SetTableDirectory(dir.Path());
    // The real folder is set first, so a change made by the empty path would show.
    tables.SetTableDirectory({});
    EXPECT_EQ(tables.TableDirectory(), dir.Path());
}

TEST(CodeTableDirectory, FindsFilesWithOrWithoutTrailingSeparator) {
    for (const bool trailing : {false, true}) {
        TempDir dir;
        dir.CopyGenerated("JIS2GBK.tbl");
        CodeTableSet tables;
        std::filesystem::path path = dir.Path();
        if (trailing) {
            // Appending an empty name adds a trailing separator to the path.
            path /= "";
        }
        tables.SetTableDirectory(path);
        EXPECT_EQ(ConvertCode(tables, kModeShiftJisToGbk, 0x8E52), 0xC9BD) << trailing;
    }
}

TEST(CodeTableEnsure, TriesEachFileOnce) {
    TempDir dir;
    CodeTableSet tables(dir.Path());
    // This failed attempt is remembered for the mode, which is why the file copied next is not
    // noticed.
    EXPECT_FALSE(tables.EnsureTable(kModeShiftJisToGbk, false));
    dir.CopyGenerated("JIS2GBK.tbl");
    dir.CopyGenerated("GBK2JIS.tbl");
    EXPECT_FALSE(tables.EnsureTable(kModeShiftJisToGbk, false)) << "a missing file is not looked for again";
    EXPECT_TRUE(tables.EnsureTable(kModeGbkToShiftJis, false)) << "another mode's file is still read";
    // Deriving is still open after the failed read. The table comes from inverting GBK2JIS.tbl,
    // and its origin is Derived even though JIS2GBK.tbl now exists.
    EXPECT_TRUE(tables.EnsureTable(kModeShiftJisToGbk, true));
    EXPECT_EQ(tables.Status(kModeShiftJisToGbk).origin, TableOrigin::Derived);
    // Neither kModeNone nor an unknown mode has a table, so the answer is false whether or not
    // deriving is allowed.
    EXPECT_FALSE(tables.EnsureTable(kModeNone, false));
    EXPECT_FALSE(tables.EnsureTable(-1, true));
}

}  // namespace
}  // namespace tavrin::textenc
