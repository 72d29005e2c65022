#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SampleChecks.h"
#include "database/GameDataMgr.h"
#include "samplegen/SampleScenario.h"
#include "support/TempFolder.h"
#include "textenc/CodeTableSet.h"

using namespace tavrin;

// Runs in a program of its own: the shared code tables must not have been loaded before.
TEST(SampleWithoutCodeTables, IsRefusedAndLeavesTheManagerAlone) {
    const tavrin::test::TempFolder empty;
    textenc::CodeTableSet::Shared().SetTableDirectory(empty.Path());
    for (const uint32_t language : {1u, 2u}) {
        CGameDataMgr mgr;
        CGameDataMgr fresh;
        EXPECT_EQ(GenerateSampleScenario(mgr, {true, language, 1}).status, SampleStatus::TextNotConvertible) << language;
        EXPECT_EQ(mgr.VersionIndex(), kNoVersion);
        EXPECT_EQ(samplecheck::FirstDifference(mgr, fresh), "") << language;
    }
}
