#include "textenc/CodeTableSet.h"
#include "platform/DataPaths.h"

#include "TableFixtures.h"

#include <gtest/gtest.h>

namespace tavrin::textenc {
namespace {

using platform::DataDirectories;
using platform::ExecutableDirectory;
using platform::FindDataFile;

// The test program runs from the folder the build puts the executables and tables in.
TEST(TextencDataPaths, LookBesideTheExecutableFirst) {
    const std::filesystem::path bin = test::GeneratedTableDirectory();
    EXPECT_TRUE(std::filesystem::equivalent(ExecutableDirectory(), bin));
    const auto dirs = DataDirectories();
    ASSERT_GE(dirs.size(), 2u);
    EXPECT_TRUE(std::filesystem::equivalent(dirs.front(), bin));
#ifdef _WIN32
    // Installed data lie beside the programs: the other place is the configured install folder.
    EXPECT_EQ(dirs.size(), 2u);
#else
    EXPECT_EQ(dirs[1].filename(), "tavrin-editor");
#endif
    EXPECT_TRUE(std::filesystem::equivalent(FindDataFile("JIS2GBK.tbl"), bin / "JIS2GBK.tbl"));
    EXPECT_TRUE(FindDataFile("no-such-data-file.dat").empty());
    EXPECT_TRUE(std::filesystem::equivalent(DefaultTableDirectory(), bin));
    EXPECT_TRUE(std::filesystem::equivalent(CodeTableSet::Shared().TableDirectory(), bin));
}

}  // namespace
}  // namespace tavrin::textenc
