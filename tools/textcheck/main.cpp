// Shows the code tables and the game text codec at work on a few invented names.
#include "textenc/CodePage.h"
#include "textenc/CodeTableSet.h"
#include "textenc/GameTextCodec.h"
#include "textenc/Utf.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace tavrin::textenc;

// 6 * 2 + 1 = 13 bytes.
constexpr std::size_t kFieldWidth = 13;  // a name field: 6 double-byte characters and the terminator

struct Sample {
    std::uint32_t language;
    const char* utf8;
};

// The last name mixes widths: two double-byte characters and four half-width ones, the voicing
// mark counting as its own, take 2 * 2 + 4 = 8 bytes in Shift-JIS.
constexpr std::array<Sample, 5> kSamples{{
    {kGameLanguageChinese, "穆遠暉"},
    {kGameLanguageChinese, "夏侯澄"},
    {kGameLanguageJapanese, "水無瀬朔"},
    {kGameLanguageJapanese, "霧島澄葉"},
    {kGameLanguageJapanese, "風間ｶｽﾞﾗ"},
}};

// Stops at the first zero byte and prints a single 00 for it, so the padding of a field stays
// hidden: 41 42 00 00 gives "41 42 00". Input without a zero gets the closing 00 as well.
std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    char buf[4];
    for (const std::uint8_t b : bytes) {
        if (b == 0) {
            break;
        }
        // Two digits, a space and the terminator fill the four bytes of buf exactly.
        std::snprintf(buf, sizeof(buf), "%02X ", b);
        out += buf;
    }
    out += "00";
    return out;
}

const char* Describe(TableStatus status) {
    switch (status.origin) {
        case TableOrigin::File:
            return status.addonApplied ? "read from its file, with add-on" : "read from its file";
        case TableOrigin::Derived:
            return "derived by inverting the opposite table";
        case TableOrigin::Combined:
            return "composed through GBK";
        case TableOrigin::None:
            break;
    }
    return "not available: table files missing, text is decoded as it is";
}

// Takes the bytes by value, so the caller's field stays as it was while the copy is converted. The
// result is returned so that it can feed the next conversion.
std::vector<std::uint8_t> ShowConversion(CodeTableSet& tables, const char* label, std::vector<std::uint8_t> bytes,
                                         int mode) {
    const int result = tables.ConvertInPlace(bytes, mode);
    std::printf("    %-16s %s%s\n", label, Hex(bytes).c_str(), result == 1 ? "" : "  (not converted)");
    return bytes;
}

bool HasHalfWidthKatakana(std::u16string_view text) {
    for (const char16_t c : text) {
        // Both bounds are exclusive, so the range is U+FF61 to U+FF9F; ｶ, U+FF76, falls inside it.
        if (c > 0xFF60 && c < 0xFFA0) {
            return true;
        }
    }
    return false;
}

// Takes one name through the whole codec: encodes it into a field with the edition's own charset,
// decodes that field for the native and the simplified charset, shows the table conversions, then
// encodes the simplified text again and compares it with the field.
void ShowSample(CodeTableSet& tables, const Sample& sample) {
    const bool chinese = sample.language == kGameLanguageChinese;
    const std::uint32_t nativeCharset = chinese ? kCharsetTraditionalChinese : kCharsetJapanese;
    const std::u16string name = Utf8ToUtf16(sample.utf8);

    std::vector<std::uint8_t> field(kFieldWidth, 0);
    GameTextCodec codec(tables);
    if (!codec.Select(sample.language, nativeCharset).EncodeGameString(name, field.data(), field.size())) {
        std::printf("  %s: does not fit a %zu-byte field\n", sample.utf8, kFieldWidth);
        return;
    }
    std::printf("  %s\n", sample.utf8);
    std::printf("    %-16s %s\n", chinese ? "game bytes Big5" : "game bytes SJIS", Hex(field).c_str());

    const std::u16string native = codec.Select(sample.language, nativeCharset).DecodeGameString(field);
    std::printf("    %-16s %s (code page %u, no table)\n", chinese ? "shown zh_TW" : "shown ja",
                Utf16ToUtf8(native).c_str(), codec.CodePage());
    // The same field is now read as a simplified Chinese system would show it. This selection
    // stays in force for the encoding at the end.
    codec.Select(sample.language, kCharsetSimplifiedChinese);
    const std::u16string simplified = codec.DecodeGameString(field);
    // Judged on the decoded text, and only for Japanese names. Such names skip the table lines
    // below, as no table took part in decoding them.
    const bool katakana = !chinese && HasHalfWidthKatakana(simplified);
    if (katakana) {
        std::printf("    %-16s %s (half-width katakana: code page %u, no table)\n", "shown zh_CN",
                    Utf16ToUtf8(simplified).c_str(), kCodePageShiftJis);
    } else {
        std::printf("    %-16s %s (code page %u after table mode %d)\n", "shown zh_CN",
                    Utf16ToUtf8(simplified).c_str(), codec.CodePage(), codec.Mode());
        // The GBK result goes back through the paired mode, so the second line can be compared
        // with the game bytes. The third conversion starts from the untouched field again.
        const int toGbk = chinese ? kModeBig5ToGbk : kModeShiftJisToGbk;
        const std::vector<std::uint8_t> gbk = ShowConversion(tables, chinese ? "Big5 -> GBK" : "SJIS -> GBK", field, toGbk);
        ShowConversion(tables, chinese ? "GBK -> Big5" : "GBK -> SJIS", gbk, PairedMode(toGbk));
        ShowConversion(tables, chinese ? "Big5 -> SJIS" : "SJIS -> Big5", field,
                       chinese ? kModeBig5ToShiftJis : kModeShiftJisToBig5);
    }

    std::vector<std::uint8_t> written(kFieldWidth, 0);
    // Encodes the simplified text, not the original name, so equal bytes show that the decoding
    // above can be undone. The comparison covers all 13 bytes, including those after the
    // terminator.
    const bool stored = codec.EncodeGameString(simplified, written.data(), written.size());
    std::printf("    %-16s %s\n", "written back", stored && written == field ? "same bytes" : "DIFFERENT bytes");
}

}  // namespace

int main() {
    CodeTableSet& tables = CodeTableSet::Shared();
    // Set before the first conversion or status query, since the samples and the table list below
    // all use this one shared set.
    tables.SetTableDirectory(DefaultTableDirectory());
    std::printf("Code tables from %s\n\n", tables.TableDirectory().string().c_str());

    std::printf("Chinese-edition names (Big5):\n");
    // Each group filters the whole sample list by language, so the order of kSamples matters only
    // within a group.
    for (const Sample& s : kSamples) {
        if (s.language == kGameLanguageChinese) {
            ShowSample(tables, s);
        }
    }
    std::printf("\nJapanese-edition names (Shift-JIS; half-width katakana bypass the tables):\n");
    for (const Sample& s : kSamples) {
        if (s.language == kGameLanguageJapanese) {
            ShowSample(tables, s);
        }
    }

    std::printf("\nTables:\n");
    for (int mode = 0; mode < kTableModeCount; ++mode) {
        const ModeInfo& info = kModes[static_cast<std::size_t>(mode)];
        // An empty file name marks a mode that has no table file of its own.
        const std::string name = info.fileName.empty() ? "(combined)" : std::string(info.fileName);
        std::printf("  mode %d %-12s %s\n", mode, name.c_str(), Describe(tables.Status(mode)));
    }
    return 0;
}
