/*
 * Generates a whole sample scenario in the game data manager. It first tests the text conversion
 * for the chosen language, comparing known bytes and sending the name characters there and back,
 * and returns an error status if that fails. One SampleWorld then carries the shared state through
 * the Build functions, whose order matters: BuildPolitics divides the land among forces and corps,
 * and BuildPeople staffs them with generals. The marks of the records in use go back to the caller
 * in the result.
 */
#include "samplegen/SampleScenario.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/GameText.h"
#include "samplegen/SampleWorld.h"

namespace tavrin {

namespace {

using namespace samplegen;

// Two characters in each game encoding: converted otherwise, the code tables are not at hand.
struct EncodingProbe {
    uint32_t language;
    std::array<uint8_t, 5> bytes;
};
constexpr std::u16string_view kProbeText = u"山田";
constexpr EncodingProbe kProbes[] = {
    {kLanguageChinese, {0xA4, 0x73, 0xA5, 0xD0, 0}},   // Big5
    {kLanguageJapanese, {0x8E, 0x52, 0x93, 0x63, 0}},  // Shift-JIS
};

constexpr std::u16string_view kNameCharacters[] = {
    chars::kPlaceFirst,  chars::kPlaceSecond,  chars::kFamilyFirst, chars::kFamilySecond,
    chars::kMaleGiven,   chars::kFemaleFirst,  chars::kFemaleSecond, chars::kNumerals,
};

bool ConvertsBack(uint32_t language, std::u16string_view text) {
    // Two bytes for each character and one for the terminator: the ten numerals take 21.
    std::vector<uint8_t> field(2 * text.size() + 1, 0);
    if (!EncodeFieldText(language, text, field.data(), static_cast<uint32_t>(field.size()))) return false;
    std::vector<char16_t> back(text.size() + 1, 0);
    DecodeFieldText(language, field.data(), static_cast<uint32_t>(field.size()), back.data(),
                    static_cast<uint32_t>(back.size()));
    // The view ends at the first zero, so text that comes back shorter or longer also counts as a
    // mismatch.
    return std::u16string_view(back.data()) == text;
}

bool EncodesTheSample(uint32_t language) {
    for (const EncodingProbe& probe : kProbes) {
        if (probe.language != language) continue;
        std::array<uint8_t, 5> field{};
        if (!EncodeFieldText(language, kProbeText, field.data(), static_cast<uint32_t>(field.size())) ||
            field != probe.bytes) {
            return false;
        }
    }
    return std::all_of(std::begin(kNameCharacters), std::end(kNameCharacters),
                       [language](std::u16string_view text) { return ConvertsBack(language, text); });
}

// Tables whose records are always in use.
constexpr uint32_t kAlwaysInUse[] = {kGlobalInfo, kRegion,     kProvince, kGeneral, kFacility,
                                     kTroopType,  kTechnology, kMapTile,  kCulture};

}  // namespace

SampleResult GenerateSampleScenario(CGameDataMgr& mgr, const SampleOptions& options) {
    SampleResult result;
    if (options.language != kLanguageChinese && options.language != kLanguageJapanese) {
        result.status = SampleStatus::UnknownLanguage;
        return result;
    }
    if (!EncodesTheSample(options.language)) {
        result.status = SampleStatus::TextNotConvertible;
        return result;
    }
    // Set after both checks, so a refused call leaves mgr as it was.
    mgr.SetVersion(RepresentativeFileVersion(options.expansion, options.language));

    SampleWorld w(mgr, options);
    SampleRandom rng = w.Random(1);
    // Days stop at 28, so the date exists in every month.
    w.start = {rng.Between(1540, 1599), rng.Between(1, 12), rng.Between(1, 28)};
    for (const uint32_t table : kAlwaysInUse) w.inUse[table].assign(w.Count(table), true);

    ClearDatabase(w);
    BuildCatalogue(w);
    BuildMap(w);
    BuildOtherForces(w);
    CountDistrictBuildings(w);
    BuildPolitics(w);
    BuildPeople(w);
    BuildTitles(w);
    BuildItems(w);
    BuildRenames(w);
    BuildScenarioBlocks(w);

    // Moved out only after the last Build call, since w loses the marks here.
    result.inUse = std::move(w.inUse);
    return result;
}

}  // namespace tavrin
