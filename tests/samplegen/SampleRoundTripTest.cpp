/*
 * Generates a sample scenario for each pairing of edition and language, saves it into a temporary
 * folder, loads it into a second manager and compares the two. The fixture points the shared code
 * tables at the executable's directory once, before the first case runs. A reloaded scenario must
 * match the generated one in its bytes and also pass the cross-reference checker by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SampleChecks.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "samplegen/SampleScenario.h"
#include "support/TempFolder.h"
#include "textenc/CodeTableSet.h"
#include "platform/DataPaths.h"

using namespace tavrin;

namespace {

struct RoundTripCase {
    const char* name;
    bool expansion;
    uint32_t language;
    uint64_t seed;
};

constexpr RoundTripCase kCases[] = {
    {"BaseChinese", false, kLanguageChinese, 21},
    {"BaseJapanese", false, kLanguageJapanese, 22},
    {"ExpansionChinese", true, kLanguageChinese, 23},
    {"ExpansionJapanese", true, kLanguageJapanese, 24},
};

// GoogleTest finds this overload through the argument's namespace, so a failing case is shown by
// its name.
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }


class SampleRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    static void SetUpTestSuite() { textenc::CodeTableSet::Shared().SetTableDirectory(platform::ExecutableDirectory()); }
};

}  // namespace

// Saved as a scenario file and read back, the sample is what it was, byte for byte; only the
// literal table of the file's compressed-data header is the writer's own.
TEST_P(SampleRoundTripTest, SurvivesSavingAndLoading) {
    const RoundTripCase& c = GetParam();
    CGameDataMgr generated;
    ASSERT_EQ(GenerateSampleScenario(generated, {c.expansion, c.language, c.seed}).status, SampleStatus::Generated);
    const tavrin::test::TempFolder folder;
    const std::filesystem::path file = folder / "sceda01.tvd";
    const int fileKind = c.expansion ? scenario::kExpansionScenario : scenario::kBaseScenario;
    // Saving answers 1 on success, while loading below answers the file kind it found.
    ASSERT_EQ(SaveScenario(generated, file, fileKind, c.language), 1);

    CGameDataMgr loaded;
    ASSERT_EQ(LoadScenario(loaded, file, c.language), fileKind);
    // Generation sets this representative version, so the loaded manager is given the same one
    // before the comparison.
    loaded.SetVersion(RepresentativeFileVersion(c.expansion, c.language));
    EXPECT_EQ(samplecheck::FirstDifference(generated, loaded, true), "");
    EXPECT_TRUE(samplecheck::CheckScenario(loaded).empty());
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, SampleRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });
