/*
 * Converts fixed-width game strings to UTF-16 and back in two steps, a code page conversion and a
 * table conversion between the game's encoding and GBK. Select fixes the code page and table mode
 * that both directions use; decoding runs the table first, encoding runs the code page first and
 * then the paired mode. Text with half-width katakana may bypass the tables and go straight
 * through the Shift-JIS code page. The interface character set is a process-wide atomic, read when
 * Select is called without one, so a later change does not affect a codec already set.
 */
#include "textenc/GameTextCodec.h"

#include "textenc/CodePage.h"

#include <atomic>
#include <vector>

namespace tavrin::textenc {
namespace {

// Relaxed order is enough on both sides, since the value stands alone and no other data is
// published through it.
std::atomic<std::uint32_t> g_interfaceCharset{kCharsetSimplifiedChinese};

// Shift-JIS half-width katakana are single bytes 0xA1-0xDF; the scan steps over double-byte
// characters so their trail bytes are not mistaken for them.
bool HasHalfWidthKatakana(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != 0;) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            ++i;
        } else if (b > 0xA0 && b < 0xE0) {
            return true;
        } else if (i + 1 < bytes.size() && bytes[i + 1] != 0) {
            // In 0x83 0xB1 the second byte is a trail byte, so both are skipped and 0xB1 is not
            // taken for a katakana.
            i += 2;
        } else {
            break;
        }
    }
    return false;
}

bool HasHalfWidthKatakana(std::u16string_view text) {
    for (const char16_t c : text) {
        // U+FF61 to U+FF9F, the Unicode counterparts of the single bytes 0xA1 to 0xDF.
        if (c > 0xFF60 && c < 0xFFA0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SetInterfaceCharset(std::uint32_t charset) { g_interfaceCharset.store(charset, std::memory_order_relaxed); }

std::uint32_t InterfaceCharset() { return g_interfaceCharset.load(std::memory_order_relaxed); }

GameTextCodec::GameTextCodec(CodeTableSet& tables)
    : tables_(&tables), codePage_(kCodePageGbk), mode_(kModeNone) {}

GameTextCodec& GameTextCodec::Select(std::uint32_t gameLanguage) { return Select(gameLanguage, InterfaceCharset()); }

GameTextCodec& GameTextCodec::Select(std::uint32_t gameLanguage, std::uint32_t interfaceCharset) {
    Setting s{kCodePageAnsi, kModeNone};
    switch (gameLanguage) {
        case kGameLanguageNone:
            s = {kCodePageGbk, kModeNone};
            break;
        case kGameLanguageChinese:
            // When the interface uses the game's own character set, its code page reads the bytes
            // directly and no table is needed. Otherwise the text goes through GBK.
            s = interfaceCharset == kCharsetTraditionalChinese ? Setting{kCodePageBig5, kModeNone}
                                                               : Setting{kCodePageGbk, kModeBig5ToGbk};
            break;
        case kGameLanguageJapanese:
            s = interfaceCharset == kCharsetJapanese ? Setting{kCodePageShiftJis, kModeNone}
                                                     : Setting{kCodePageGbk, kModeShiftJisToGbk};
            break;
        case 3:
            s = {kCodePageKorean, kModeNone};
            break;
        case 4:
        case 5:
        case 6:
            s = {kCodePageWestern, kModeNone};
            break;
        default:
            break;
    }
    codePage_ = s.codePage;
    mode_ = s.mode;
    return *this;
}

// GBK has no half-width katakana, and their byte values are lead bytes there, so each would
// swallow the byte after it. Decoding and encoding must apply the same rule for a string to
// survive the round trip.
bool GameTextCodec::UsesKatakanaRule() const noexcept {
    return codePage_ == kCodePageGbk && mode_ == kModeShiftJisToGbk;
}

bool GameTextCodec::DecodeGameString(const std::uint8_t* bytes, std::size_t width, char16_t* out,
                                     std::size_t outUnits) const {
    if (width == 0 || out == nullptr || outUnits == 0) {
        return false;
    }
    if (bytes == nullptr) {
        out[0] = u'\0';
        return false;
    }
    std::vector<std::uint8_t> buffer(bytes, bytes + width);
    // Works on a copy because the table conversion writes in place. The forced zero ends the text
    // even when the field is filled to its last byte.
    buffer.back() = 0;
    Setting s{codePage_, mode_};
    if (UsesKatakanaRule() && HasHalfWidthKatakana(buffer)) {
        s = {kCodePageShiftJis, kModeNone};
    }
    tables_->ConvertInPlace(buffer, s.mode);
    const std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    if (CodePageToWide(s.codePage, text, out, outUnits) == 0) {
        out[0] = u'\0';
        return false;
    }
    return true;
}

std::u16string GameTextCodec::DecodeGameString(std::span<const std::uint8_t> field) const {
    std::u16string text(field.size(), u'\0');
    if (!DecodeGameString(field.data(), field.size(), text.data(), text.size())) {
        return {};
    }
    // Relies on the terminator that a successful decode leaves in text; without one, find would
    // answer npos and resize would throw.
    text.resize(text.find(u'\0'));
    return text;
}

bool GameTextCodec::EncodeGameString(std::u16string_view text, std::uint8_t* out, std::size_t capacity) const {
    if (out == nullptr || capacity == 0) {
        return false;
    }
    text = text.substr(0, text.find(u'\0'));
    Setting s{codePage_, mode_};
    // Text holding U+FF71, for example, is encoded directly as Shift-JIS, where it is the single
    // byte 0xB1.
    if (UsesKatakanaRule() && HasHalfWidthKatakana(text)) {
        s = {kCodePageShiftJis, kModeNone};
    }
    if (WideToCodePage(s.codePage, text, reinterpret_cast<char*>(out), capacity) == 0) {
        return false;
    }
    // The code page step has written GBK, which the paired mode turns into the game's encoding:
    // kModeShiftJisToGbk is undone by GBK to Shift-JIS. Conversion ends at the terminator, so the
    // bytes behind it are not touched.
    tables_->ConvertInPlace({out, capacity}, PairedMode(s.mode));
    return true;
}

}  // namespace tavrin::textenc
