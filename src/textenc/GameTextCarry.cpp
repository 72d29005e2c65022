/*
 * Rewrites a fixed-width text field between Shift-JIS and Big5, counting what cannot be carried
 * over. CarryGameText takes the table mode from CarryMode, converts character by character into a
 * separate buffer, then copies the result back and clears the freed bytes.
 */
#include "textenc/GameTextCarry.h"

#include <algorithm>
#include <array>
#include <vector>

#include "textenc/CodeTableLayout.h"
#include "textenc/GameTextCodec.h"

namespace tavrin::textenc {
namespace {

constexpr std::uint8_t kLostMark = '?';

std::uint16_t Pair(std::uint8_t lead, std::uint8_t trail) { return static_cast<std::uint16_t>(lead << 8 | trail); }

}  // namespace

int CarryMode(std::uint32_t fromLanguage, std::uint32_t toLanguage) {
    if (fromLanguage == kGameLanguageJapanese && toLanguage == kGameLanguageChinese) return kModeShiftJisToBig5;
    if (fromLanguage == kGameLanguageChinese && toLanguage == kGameLanguageJapanese) return kModeBig5ToShiftJis;
    return kModeNone;
}

std::size_t CarryGameText(std::span<std::uint8_t> field, std::uint32_t fromLanguage, std::uint32_t toLanguage,
                          CodeTableSet& tables) {
    const int mode = CarryMode(fromLanguage, toLanguage);
    if (mode == kModeNone) return 0;
    const ModeInfo& info = kModes[static_cast<std::size_t>(mode)];
    const std::size_t end = static_cast<std::size_t>(std::find(field.begin(), field.end(), 0) - field.begin());

    std::vector<std::uint8_t> out;
    out.reserve(end);
    std::size_t lost = 0;
    for (std::size_t i = 0; i < end;) {
        const std::uint8_t b = field[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // Only one byte is given up, so the next is looked at afresh: 0xB1 0x41 from Shift-JIS to
        // Big5 gives '?' and 'A', with one loss.
        if (!IsLeadByte(info.source, b) || i + 1 >= end || !IsTrailByte(info.source, field[i + 1])) {
            out.push_back(kLostMark);
            ++lost;
            ++i;
            continue;
        }
        std::array<std::uint8_t, 2> code{b, field[i + 1]};
        // Converting a copy of a single character lets each loss be noticed, and leaves the source
        // code in field for the comparison below.
        const bool converted = tables.ConvertInPlace(code, mode) == 1;
        const bool sourceSpace = Pair(b, field[i + 1]) == FullWidthSpace(info.source);
        // The tables give the full-width space for a character without a code. Such a result is
        // genuine only when the source was that space too. Without a table, every double-byte
        // character is lost.
        if (converted && (sourceSpace || Pair(code[0], code[1]) != FullWidthSpace(info.target))) {
            out.insert(out.end(), code.begin(), code.end());
        } else {
            out.push_back(kLostMark);
            ++lost;
        }
        i += 2;
    }
    // No step writes more bytes than it reads, so the result fits. An 'A', a lost pair and a 'B'
    // shrink from 4 bytes to 3, and the fourth is zeroed.
    std::copy(out.begin(), out.end(), field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(out.size()), field.begin() + static_cast<std::ptrdiff_t>(end), 0);
    return lost;
}

}  // namespace tavrin::textenc
