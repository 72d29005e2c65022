/*
 * Checks how a locale name becomes a language identifier, how that identifier and a charset
 * setting together pick the charset and the translation file, and how a LocaleSetup calls the
 * function that makes its locale. The first two tests run tables of cases and print the input that
 * failed. The third passes lambdas that count their calls or throw, so no named locale has to be
 * installed.
 */
#include <gtest/gtest.h>

#include <locale>
#include <new>
#include <stdexcept>
#include <string>

#include "app/view/InterfaceLanguage.h"

using namespace tavrin::app;

TEST(InterfaceLanguageTest, LocaleNamesGiveLanguageIdentifiers) {
    struct Case {
        const char* name;
        uint16_t id;
    };
    // What follows the territory, such as .UTF-8 or @euro, does not matter, and a bare zh counts
    // as zh_CN. Names of other languages, "C" and the empty name give 0x0409.
    const Case cases[] = {
        {"zh_CN.UTF-8", 0x0804}, {"zh_TW", 0x0404},   {"zh_HK.Big5", 0x0C04}, {"zh_SG", 0x1004},
        {"zh_MO", 0x1404},       {"zh", 0x0804},      {"ja_JP.UTF-8", 0x0411}, {"ko_KR", 0x0412},
        {"en_GB", 0x0409},       {"de_DE@euro", 0x0409}, {"C", 0x0409},        {"", 0x0409},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageIdFromLocaleName(c.name), c.id) << c.name;
}

TEST(InterfaceLanguageTest, LanguageGivesCharsetAndTranslation) {
    struct Case {
        uint16_t system;
        int32_t charSet;
        uint32_t charset;
        std::string translation;
    };
    // A charSet from 0 to 4 replaces the system's language; -1 and 7 leave it, so 0x0411 with 7
    // still gives charset 2.
    const Case cases[] = {
        {0x0804, -1, 0, ""},
        {0x1004, -1, 0, ""},
        {0x0404, -1, 1, "TavrinEditor_zh_TW"},
        {0x0C04, -1, 1, "TavrinEditor_zh_TW"},
        {0x1404, -1, 1, "TavrinEditor_zh_TW"},
        {0x7C04, -1, 0, ""},  // Chinese of no territory of its own
        {0x0411, -1, 2, "TavrinEditor_ja"},
        {0x0412, -1, 3, "TavrinEditor_ko"},
        {0x0409, -1, 4, "TavrinEditor_en"},
        {0x0407, -1, 4, "TavrinEditor_en"},
        {0x0804, 1, 1, "TavrinEditor_zh_TW"},
        {0x0411, 0, 0, ""},
        {0x0411, 7, 2, "TavrinEditor_ja"},
        {0x0804, 3, 3, "TavrinEditor_ko"},
        {0x0804, 4, 4, "TavrinEditor_en"},
        {0x0409, 2, 2, "TavrinEditor_ja"},
    };
    for (const Case& c : cases) {
        const InterfaceLanguage language = ChooseInterfaceLanguage(ApplyCharSetOverride(c.system, c.charSet));
        EXPECT_EQ(language.charset, c.charset) << std::hex << c.system << " " << std::dec << c.charSet;
        EXPECT_EQ(language.translation, c.translation) << std::hex << c.system << " " << std::dec << c.charSet;
    }
}

TEST(InterfaceLanguageTest, LocaleIsSetOnceAndUnknownNamesAreIgnored) {
    int made = 0;
    LocaleSetup setup;
    EXPECT_TRUE(setup.SetUp([&] {
        ++made;
        return std::locale::classic();
    }));
    EXPECT_TRUE(setup.IsSet());
    EXPECT_TRUE(setup.SetUp([&] {
        ++made;
        return std::locale::classic();
    }));
    EXPECT_EQ(made, 1);

    LocaleSetup unknown;
    // std::locale throws runtime_error for a name it does not know: SetUp still succeeds, but
    // IsSet stays false. The bad_alloc below makes SetUp fail.
    EXPECT_TRUE(unknown.SetUp([]() -> std::locale { throw std::runtime_error("locale name not valid"); }));
    EXPECT_FALSE(unknown.IsSet());

    LocaleSetup failing;
    EXPECT_FALSE(failing.SetUp([]() -> std::locale { throw std::bad_alloc(); }));
    EXPECT_FALSE(failing.IsSet());

    setup.Restore();
    EXPECT_EQ(std::locale(), std::locale::classic());
}
