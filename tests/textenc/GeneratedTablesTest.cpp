// The table files the build generated, checked against the code pages' own mappings.
#include "textenc/CodeTableLayout.h"

#include "TableFixtures.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::textenc {
namespace {

// A file that cannot be opened gives an empty vector rather than an error, so a missing table
// shows up as a wrong size or as an out-of-range read. Binary mode keeps the bytes untranslated.
std::vector<std::uint8_t> ReadGenerated(std::string_view name) {
    std::ifstream in(test::GeneratedTableDirectory() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratedCodeTables, HaveTheLayoutSizes) {
    // The sizes are written out instead of being computed from the layout, so a mistake in the
    // layout code cannot hide itself here. Each is rows times columns times two bytes: 94 x 157 x
    // 2 = 29516 for Big5.
    const std::vector<std::pair<std::string_view, std::size_t>> files{
        {"BIG2GBK.TBL", 29516}, {"GBK2BIG.TBL", 47880}, {"GBK2JIS.tbl", 47880}, {"JIS2GBK.tbl", 22560}};
    for (const auto& [name, size] : files) {
        EXPECT_EQ(ReadGenerated(name).size(), size) << name;
    }
}

// Looks one code up the way the file is laid out: the row is the number of valid lead bytes below
// the code's high byte, the column the number of valid trail bytes below its low byte. Big5 0xA473
// has three leads (0xA1 to 0xA3) and 51 trails (0x40 to 0x72) before it, so its entry starts at 3
// x 314 + 51 x 2 = 1044. The code must be valid in source, as gaps are not detected.
std::uint16_t Entry(const std::vector<std::uint8_t>& file, CodeClass source, std::uint16_t code) {
    std::size_t row = 0;
    std::size_t column = 0;
    ForEachByte(ClassInfo(source).leads, [&](std::uint8_t b) { row += b < (code >> 8) ? 1 : 0; });
    ForEachByte(ClassInfo(source).trails, [&](std::uint8_t b) { column += b < (code & 0xFF) ? 1 : 0; });
    const std::size_t pos = row * RowSize(source) + column * 2;
    // Entries are stored high byte first. The checked at() turns a short or empty file into an
    // exception.
    return static_cast<std::uint16_t>((file.at(pos) << 8) | file.at(pos + 1));
}

TEST(GeneratedCodeTables, HoldKnownCharacters) {
    struct Case {
        std::string_view file;
        CodeClass source;
        std::uint16_t from;
        std::uint16_t to;
    };
    const std::vector<Case> cases{
        {"BIG2GBK.TBL", CodeClass::Big5, 0xA473, 0xC9BD},     // 山
        {"BIG2GBK.TBL", CodeClass::Big5, 0xA140, 0xA1A1},     // full-width space
        {"BIG2GBK.TBL", CodeClass::Big5, 0xFA40, 0xA1A1},     // user-defined: no character
        {"GBK2BIG.TBL", CodeClass::Gbk, 0xC9BD, 0xA473},
        {"GBK2BIG.TBL", CodeClass::Gbk, 0xDBE0, 0xA140},      // 坂 is not in Big5
        {"GBK2JIS.tbl", CodeClass::Gbk, 0xC9BD, 0x8E52},
        {"GBK2JIS.tbl", CodeClass::Gbk, 0xA1A1, 0x8140},
        {"JIS2GBK.tbl", CodeClass::ShiftJis, 0x8E52, 0xC9BD},
        {"JIS2GBK.tbl", CodeClass::ShiftJis, 0x88A4, 0x90DB},  // 愛
        {"JIS2GBK.tbl", CodeClass::ShiftJis, 0x8145, 0xA1A1},  // ・ is not in GBK
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Entry(ReadGenerated(c.file), c.source, c.from), c.to) << c.file << " " << std::hex << c.from;
    }
}

// Owns one conversion descriptor. Copying is disabled because two owners would close the same
// descriptor twice.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd_);
        }
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts one character from a clean shift state and returns nothing when iconv rejects it.
    // The argument is a copy because iconv wants a writable input pointer.
    std::optional<std::string> operator()(std::string in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char out[16];
        char* outPtr = out;
        std::size_t outLeft = sizeof(out);
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
            return std::nullopt;
        }
        // The length comes from the space used, since UTF-16 output can contain zero bytes.
        return std::string(out, sizeof(out) - outLeft);
    }

private:
    iconv_t cd_;
};

// mode is an index into kModes; the two names are the iconv encodings that stand for that mode's
// source and target.
struct TableCase {
    int mode;
    const char* sourceCodePage;
    const char* targetCodePage;
};

class GeneratedCodeTableMapping : public ::testing::TestWithParam<TableCase> {};

// Every source code whose character the target encoding has maps to that character's code;
// every other source code maps to the target's full-width space.
TEST_P(GeneratedCodeTableMapping, MatchesTheCodePageMappings) {
    const TableCase& c = GetParam();
    const ModeInfo& mode = kModes[static_cast<std::size_t>(c.mode)];
    const std::vector<std::uint8_t> file = ReadGenerated(mode.fileName);
    // This must stop the test on failure: the loops below index file without bounds checks.
    ASSERT_EQ(file.size(), TableFileSize(mode.source));
    Iconv decode("UTF-16LE", c.sourceCodePage);
    Iconv encode(c.targetCodePage, "UTF-16LE");
    ASSERT_TRUE(decode.Ok() && encode.Ok());

    std::size_t pos = 0;
    std::size_t mapped = 0;
    int failures = 0;
    // Leads outside and trails inside is the order of the entries in the file, so pos simply
    // advances by two and needs no lookup.
    ForEachByte(ClassInfo(mode.source).leads, [&](std::uint8_t lead) {
        ForEachByte(ClassInfo(mode.source).trails, [&](std::uint8_t trail) {
            const std::uint16_t entry = static_cast<std::uint16_t>((file[pos] << 8) | file[pos + 1]);
            pos += 2;
            std::uint16_t expected = FullWidthSpace(mode.target);
            if (const auto text = decode(std::string{static_cast<char>(lead), static_cast<char>(trail)})) {
                const auto target = encode(*text);
                // Only a two-byte code counts as a counterpart. A character that the target
                // encodes in a single byte leaves the full-width space expected.
                if (target && target->size() == 2 && static_cast<std::uint8_t>((*target)[0]) >= 0x81) {
                    expected = static_cast<std::uint16_t>((static_cast<std::uint8_t>((*target)[0]) << 8) |
                                                          static_cast<std::uint8_t>((*target)[1]));
                    ++mapped;
                }
            }
            // Every mismatch is counted but only the first five are printed, so a badly wrong
            // table does not flood the log.
            if (entry != expected && ++failures <= 5) {
                ADD_FAILURE() << mode.fileName << std::hex << ": " << int(lead) << " " << int(trail) << " -> " << entry
                              << ", expected " << expected;
            }
        });
    });
    EXPECT_EQ(failures, 0);
    // Without this floor, a converter that rejected everything would make a table of nothing but
    // full-width spaces pass.
    EXPECT_GT(mapped, 6000u) << "most characters have a counterpart";
}

INSTANTIATE_TEST_SUITE_P(Files, GeneratedCodeTableMapping,
                         ::testing::Values(TableCase{kModeBig5ToGbk, "CP950", "CP936"},
                                           TableCase{kModeGbkToBig5, "CP936", "CP950"},
                                           TableCase{kModeGbkToShiftJis, "CP936", "CP932"},
                                           TableCase{kModeShiftJisToGbk, "CP932", "CP936"}),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             // Test names may not contain a dot, so the extension is cut off:
                             // BIG2GBK.TBL becomes BIG2GBK.
                             const std::string_view name = kModes[static_cast<std::size_t>(info.param.mode)].fileName;
                             return std::string(name.substr(0, name.find('.')));
                         });

}  // namespace
}  // namespace tavrin::textenc
