/*
 * Decides between Big5 and Shift-JIS by checking which of the two encodings can read a text
 * without error. Add runs both checks on each text and counts it only if exactly one passes;
 * Verdict then compares the two counters. Neither step needs the code tables, only the lead and
 * trail byte ranges.
 */
#include "textenc/GameLanguageEvidence.h"

#include "textenc/CodeTableLayout.h"
#include "textenc/GameTextCodec.h"

namespace tavrin::textenc {
namespace {

constexpr bool IsHalfWidthKatakana(std::uint8_t b) { return b >= 0xA1 && b <= 0xDF; }

bool IsWellFormed(std::span<const std::uint8_t> text, CodeClass encoding) {
    for (std::size_t i = 0; i < text.size() && text[i] != 0;) {
        const std::uint8_t b = text[i];
        // Half-width katakana are complete characters of one byte. The bytes 0xB1 0x41 therefore
        // pass as Shift-JIS (a katakana and 'A') and also as one Big5 character.
        if (b < 0x80 || (encoding == CodeClass::ShiftJis && IsHalfWidthKatakana(b))) {
            ++i;
        } else if (IsLeadByte(encoding, b) && i + 1 < text.size() && IsTrailByte(encoding, text[i + 1])) {
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

bool IsAscii(std::span<const std::uint8_t> text) {
    for (std::uint8_t b : text) {
        if (b == 0) return true;
        if (b >= 0x80) return false;
    }
    return true;
}

}  // namespace

bool IsWellFormedGameText(std::span<const std::uint8_t> text, std::uint32_t gameLanguage) {
    if (gameLanguage == kGameLanguageChinese) return IsWellFormed(text, CodeClass::Big5);
    if (gameLanguage == kGameLanguageJapanese) return IsWellFormed(text, CodeClass::ShiftJis);
    return false;
}

void GameLanguageEvidence::Add(std::span<const std::uint8_t> text) {
    // ASCII is well formed in both encodings and would count for neither, so this only saves the
    // two scans.
    if (IsAscii(text)) return;
    const bool chinese = IsWellFormedGameText(text, kGameLanguageChinese);
    const bool japanese = IsWellFormedGameText(text, kGameLanguageJapanese);
    if (chinese && !japanese) ++onlyChinese_;
    if (japanese && !chinese) ++onlyJapanese_;
}

std::uint32_t GameLanguageEvidence::Verdict() const {
    // One text on the other side is enough to withhold the answer: counts of 5 and 1 give
    // kGameLanguageNone.
    if (onlyChinese_ > 0 && onlyJapanese_ == 0) return kGameLanguageChinese;
    if (onlyJapanese_ > 0 && onlyChinese_ == 0) return kGameLanguageJapanese;
    return kGameLanguageNone;
}

}  // namespace tavrin::textenc
