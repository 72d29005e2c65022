// Telling the game language of texts from their bytes: Big5 (Chinese) or Shift-JIS (Japanese).
#pragma once

#include <cstdint>
#include <span>

namespace tavrin::textenc {

// Whether text, up to its first zero byte, is well formed in the encoding of a game language:
// every byte of 0x80 or more starts a double-byte character with a valid trail byte, or is a
// Shift-JIS half-width katakana. False for any other language.
bool IsWellFormedGameText(std::span<const std::uint8_t> text, std::uint32_t gameLanguage);

// Collects texts and answers the language they were written in, when they tell it for certain.
class GameLanguageEvidence {
public:
    // Texts of plain ASCII, and texts that neither encoding reads, tell nothing.
    void Add(std::span<const std::uint8_t> text);

    // Chinese when some texts are Big5 only and none Shift-JIS only; Japanese the other way
    // round; kGameLanguageNone when no text decides or the texts contradict each other.
    std::uint32_t Verdict() const;

private:
    std::uint32_t onlyChinese_ = 0;
    std::uint32_t onlyJapanese_ = 0;
};

}  // namespace tavrin::textenc
