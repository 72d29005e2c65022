#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "SampleChecks.h"
#include "database/GameDataMgr.h"
#include "samplegen/SampleScenario.h"
#include "textenc/CodeTableSet.h"

using namespace tavrin;

// Runs in a program of its own: the shared code tables must not have been loaded before.
TEST(SampleWithoutCodeTables, IsRefusedAndLeavesTheManagerAlone) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("tavrin-samplegen-notables-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(empty);
    textenc::CodeTableSet::Shared().SetTableDirectory(empty);
    for (const uint32_t language : {1u, 2u}) {
        CGameDataMgr mgr;
        CGameDataMgr fresh;
        EXPECT_EQ(GenerateSampleScenario(mgr, {true, language, 1}).status, SampleStatus::TextNotConvertible) << language;
        EXPECT_EQ(mgr.VersionIndex(), kNoVersion);
        EXPECT_EQ(samplecheck::FirstDifference(mgr, fresh), "") << language;
    }
    std::filesystem::remove_all(empty);
}
