// The game versions the tests run the database at: one of each language and edition.
#pragma once

#include <cstdint>

#include "database/Versions.h"

namespace tavrin::test {

inline constexpr uint32_t kJapaneseBase = 1;
inline constexpr uint32_t kChineseBase = 4;
inline constexpr uint32_t kJapaneseExpansion = 7;
inline constexpr uint32_t kChineseExpansion = 8;

static_assert(VersionLanguage(kJapaneseBase) == kLanguageJapanese && !VersionIsExpansion(kJapaneseBase));
static_assert(VersionLanguage(kChineseBase) == kLanguageChinese && !VersionIsExpansion(kChineseBase));
static_assert(VersionLanguage(kJapaneseExpansion) == kLanguageJapanese && VersionIsExpansion(kJapaneseExpansion));
static_assert(VersionLanguage(kChineseExpansion) == kLanguageChinese && VersionIsExpansion(kChineseExpansion));

}  // namespace tavrin::test
