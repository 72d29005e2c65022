// The choice of the interface language at start-up: from the system's language or the
// settings file's override, the interface character set and the translation that goes with it.
#pragma once

#include <cstdint>
#include <functional>
#include <locale>
#include <string_view>

namespace tavrin::app {

// Windows language identifiers: the primary language in the low 10 bits, the sub-language above.
inline constexpr uint16_t kLangChinesePrc = 0x0804;
inline constexpr uint16_t kLangChineseTaiwan = 0x0404;
inline constexpr uint16_t kLangChineseHongKong = 0x0C04;
inline constexpr uint16_t kLangChineseSingapore = 0x1004;
inline constexpr uint16_t kLangChineseMacao = 0x1404;
inline constexpr uint16_t kLangJapanese = 0x0411;
inline constexpr uint16_t kLangKorean = 0x0412;
inline constexpr uint16_t kLangEnglishUs = 0x0409;

struct InterfaceLanguage {
    uint32_t charset;                // the interface character set (0 to 4)
    std::string_view translation;    // base name of the translation file; empty: the program's own texts
};

// The language identifier of a locale name such as "zh_TW.UTF-8", "ja_JP" or "C"; languages the
// editor has no translation of map to English.
uint16_t LanguageIdFromLocaleName(std::string_view localeName);

// The settings' "CharSet" 0 to 4 stands for Simplified Chinese, Traditional Chinese, Japanese,
// Korean and English; any other value keeps the system's language.
uint16_t ApplyCharSetOverride(uint16_t systemLanguage, int32_t charSet);

// The interface character set and translation of a language identifier.
InterfaceLanguage ChooseInterfaceLanguage(uint16_t languageId);

// Sets the C runtime's character classification and the global stream locale to the user's
// default, once. A locale the system does not know is ignored (the set-up counts as done
// nothing and succeeds); any other failure answers false.
class LocaleSetup {
public:
    using LocaleMaker = std::function<std::locale()>;

    bool SetUp(const LocaleMaker& makeUserLocale = [] { return std::locale(""); });
    // Puts the classic "C" locale back as the global stream locale.
    void Restore();
    bool IsSet() const { return isSet_; }

private:
    bool isSet_ = false;
};

}  // namespace tavrin::app
