/*
 * Turns the user's language into an interface character set and translation name, and installs the
 * user's locale for the process. The functions form a chain over a 16-bit Windows language
 * identifier: one derives it from a locale name, one may replace it by the settings' override, and
 * the last splits it into primary and sub-language to choose the result. They share only constant
 * tables. LocaleSetup stands apart and remembers whether its installation succeeded.
 */
#include "app/view/InterfaceLanguage.h"

#include <array>
#include <clocale>
#include <stdexcept>

namespace tavrin::app {
namespace {

constexpr uint16_t kPrimaryChinese = 0x04;
constexpr uint16_t kPrimaryJapanese = 0x11;
constexpr uint16_t kPrimaryKorean = 0x12;

constexpr uint16_t PrimaryLanguage(uint16_t id) { return id & 0x3FF; }
constexpr uint16_t SubLanguage(uint16_t id) { return id >> 10; }

// "CharSet" 0 to 4.
constexpr std::array<uint16_t, 5> kOverrideLanguages = {
    kLangChinesePrc, kLangChineseTaiwan, kLangJapanese, kLangKorean, kLangEnglishUs,
};

// Rows with an empty territory must follow those of the same language that name one, or they would
// hide them.
struct LocaleLanguage {
    std::string_view language;
    std::string_view territory;  // empty: any territory
    uint16_t id;
};

// Searched in order; the first row whose language and territory fit wins.
constexpr std::array<LocaleLanguage, 9> kLocaleLanguages = {{
    {"zh", "CN", kLangChinesePrc},
    {"zh", "SG", kLangChineseSingapore},
    {"zh", "TW", kLangChineseTaiwan},
    {"zh", "HK", kLangChineseHongKong},
    {"zh", "MO", kLangChineseMacao},
    {"zh", "", kLangChinesePrc},
    {"ja", "", kLangJapanese},
    {"ko", "", kLangKorean},
    {"en", "", kLangEnglishUs},
}};

}  // namespace

// "zh_TW.UTF-8" is cut at the dot to "zh_TW" and split into "zh" and "TW", giving 0x0404. "C" has
// no separator, matches no row and becomes English.
uint16_t LanguageIdFromLocaleName(std::string_view localeName) {
    const size_t end = localeName.find_first_of(".@");
    const std::string_view name = localeName.substr(0, end);
    const size_t split = name.find_first_of("_-");
    const std::string_view language = name.substr(0, split);
    const std::string_view territory = split == std::string_view::npos ? std::string_view{} : name.substr(split + 1);
    for (const LocaleLanguage& row : kLocaleLanguages) {
        if (row.language == language && (row.territory.empty() || row.territory == territory)) return row.id;
    }
    return kLangEnglishUs;
}

uint16_t ApplyCharSetOverride(uint16_t systemLanguage, int32_t charSet) {
    if (charSet < 0 || charSet >= static_cast<int32_t>(kOverrideLanguages.size())) return systemLanguage;
    return kOverrideLanguages[static_cast<size_t>(charSet)];
}

InterfaceLanguage ChooseInterfaceLanguage(uint16_t languageId) {
    switch (PrimaryLanguage(languageId)) {
        case kPrimaryChinese:
            switch (SubLanguage(languageId)) {
                // Taiwan, Hong Kong and Macao: 0x0C04 >> 10 is 3, for example.
                case 1:
                case 3:
                case 5:
                    return {1, "TavrinEditor_zh_TW"};
                default:  // PRC, Singapore and every Chinese without a territory of its own
                    return {0, {}};
            }
        case kPrimaryJapanese:
            return {2, "TavrinEditor_ja"};
        case kPrimaryKorean:
            return {3, "TavrinEditor_ko"};
        default:
            return {4, "TavrinEditor_en"};
    }
}

bool LocaleSetup::SetUp(const LocaleMaker& makeUserLocale) {
    if (isSet_) return true;
    try {
        std::setlocale(LC_CTYPE, "");
        std::locale::global(makeUserLocale());
        // Reached only once the locale is installed; after an exception the flag stays false and a
        // later call tries again.
        isSet_ = true;
        return true;
    } catch (const std::runtime_error&) {
        // The standard library reports a locale name it does not know this way.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LocaleSetup::Restore() { std::locale::global(std::locale::classic()); }

}  // namespace tavrin::app
