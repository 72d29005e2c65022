// Conversion of fixed-width game strings (Big5 or Shift-JIS) to UTF-16 and back.
#pragma once

#include "textenc/CodeTableSet.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrin::textenc {

// Game languages.
inline constexpr std::uint32_t kGameLanguageNone = 0;
inline constexpr std::uint32_t kGameLanguageChinese = 1;   // Big5
inline constexpr std::uint32_t kGameLanguageJapanese = 2;  // Shift-JIS

// Interface character sets.
inline constexpr std::uint32_t kCharsetSimplifiedChinese = 0;
inline constexpr std::uint32_t kCharsetTraditionalChinese = 1;
inline constexpr std::uint32_t kCharsetJapanese = 2;
inline constexpr std::uint32_t kCharsetKorean = 3;
inline constexpr std::uint32_t kCharsetOther = 4;

// The interface character set of the program (0 until set).
void SetInterfaceCharset(std::uint32_t charset);
std::uint32_t InterfaceCharset();

class GameTextCodec {
public:
    // Uses the shared code tables unless given others. Starts as Select(kGameLanguageNone).
    explicit GameTextCodec(CodeTableSet& tables = CodeTableSet::Shared());

    // Chooses code page and conversion mode for text of the game language, shown with the
    // program's interface character set (or the one given).
    GameTextCodec& Select(std::uint32_t gameLanguage);
    GameTextCodec& Select(std::uint32_t gameLanguage, std::uint32_t interfaceCharset);

    // Decodes a game string of width bytes into out (capacity outUnits UTF-16 units, terminator
    // included). The field's last byte is taken as its terminator, so at most width - 1 bytes
    // count. Does nothing for width 0 or no room; answers false with out empty when the text
    // cannot be converted.
    bool DecodeGameString(const std::uint8_t* bytes, std::size_t width, char16_t* out, std::size_t outUnits) const;

    // The same, into a string; the field's size is its width.
    std::u16string DecodeGameString(std::span<const std::uint8_t> field) const;

    // Encodes text (up to a NUL) with its terminator into out, capacity bytes. Answers false
    // and leaves out unchanged when it does not fit or cannot be converted. Characters the game's
    // encoding lacks become '?'. Bytes after the terminator keep their values.
    bool EncodeGameString(std::u16string_view text, std::uint8_t* out, std::size_t capacity) const;

    std::uint32_t CodePage() const noexcept { return codePage_; }
    int Mode() const noexcept { return mode_; }

private:
    struct Setting {
        std::uint32_t codePage;
        int mode;
    };
    bool UsesKatakanaRule() const noexcept;

    CodeTableSet* tables_;
    std::uint32_t codePage_;
    int mode_;
};

// The mode that converts encoded text back into the game's encoding: 0 <-> 1, 2 <-> 3, 6 stays.
constexpr int PairedMode(int mode) { return InverseMode(mode); }

}  // namespace tavrin::textenc
