/*
 * Numbers the known game versions and derives a version's language and edition from that number
 * alone.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrin {

// Doubles as the table size and the "no version" value, so it must grow with the table.
inline constexpr uint32_t kNoVersion = 10;
// The edition test is a range check, so expansion entries must stay together at the end, here 5 to
// 9.
inline constexpr uint32_t kFirstExpansionVersion = 5;

enum GameLanguage : uint32_t { kLanguageNone = 0, kLanguageChinese = 1, kLanguageJapanese = 2 };

struct GameVersionInfo {
    std::u16string_view name;
    uint32_t language;
};

inline constexpr std::array<GameVersionInfo, kNoVersion> kGameVersions = {{
    {u"云岚日文试玩版", kLanguageJapanese},
    {u"云岚日文1.0版", kLanguageJapanese},
    {u"云岚日文1.01版", kLanguageJapanese},
    {u"云岚日文1.02版", kLanguageJapanese},
    {u"云岚中文1.0版", kLanguageChinese},
    {u"云岚日文PK1.0版", kLanguageJapanese},
    {u"云岚日文PK1.02版", kLanguageJapanese},
    {u"云岚日文PK1.12版", kLanguageJapanese},
    {u"云岚中文PK1.0版", kLanguageChinese},
    {u"云岚中文PK1.01版", kLanguageChinese},
}};

constexpr uint32_t VersionLanguage(uint32_t version) {
    return version < kNoVersion ? kGameVersions[version].language : kLanguageNone;
}
constexpr bool VersionIsExpansion(uint32_t version) {
    return version >= kFirstExpansionVersion && version < kNoVersion;
}

// The version a scenario file stands for, from its edition and the default game language.
constexpr uint32_t RepresentativeFileVersion(bool expansion, uint32_t language) {
    // Any other language, kLanguageNone included, takes the Chinese entries.
    const bool japanese = language == kLanguageJapanese;
    if (expansion) return japanese ? 5 : 8;
    // Index 0 is the trial edition, so Japanese starts at 1.
    return japanese ? 1 : 4;
}

}  // namespace tavrin
