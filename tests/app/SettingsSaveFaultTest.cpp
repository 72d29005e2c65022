// Settings writes that fail part-way: the previous settings file keeps every byte and the write
// answers false.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "../common/SaveFaults.h"
#include "app/EditorSettings.h"
#include "app/ProfileFile.h"

namespace {

using namespace savefaults;
using namespace tavrin::app;
namespace fs = std::filesystem;

// Stream buffer iterators keep whitespace and, with binary mode, line ends as they are. A file
// that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProfileDocument SettingsDocument(const EditorSettings& settings) {
    ProfileDocument document;
    WriteEditorSettings(document, settings);
    return document;
}

// Every test starts with a complete settings file in a folder of its own, then tries to replace it
// with next_, whose values differ, so that a partial or finished replacement shows in the bytes.
class SettingsSaveFault : public ::testing::Test {
protected:
    SettingsSaveFault() {
        folder_ = fs::temp_directory_path() / ("tavrin-settings-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        file_ = folder_ / kSettingsFileName;
    }
    ~SettingsSaveFault() override { fs::remove_all(folder_); }

    // The preparation is here and not in the constructor because ASSERT_TRUE returns from the
    // function, which a constructor does not allow.
    void SetUp() override {
        EditorSettings previous;
        previous.gamePath = u"/games/tavrin/";
        ASSERT_TRUE(SaveProfile(file_, SettingsDocument(previous)));
        previous_ = ReadBytes(file_);
        next_.gamePath = u"/other/place/";
        next_.defSaveCharSet = 2;
        next_.isTopMost = true;
    }

    // An int because it becomes the child's exit status: 1 for a finished write, 0 for a refused
    // one.
    int Save() { return SaveProfile(file_, SettingsDocument(next_)) ? 1 : 0; }

    // Half the size lets the write begin but not finish: a 400-byte document would get a limit of
    // 200.
    rlim_t HalfTheNextFile() const { return SettingsDocument(next_).Serialize().size() / 2; }

    std::vector<std::string> TempFilesLeft() const {
        const std::vector<std::string> names = Leftovers(file_);
        for (const std::string& name : names) EXPECT_TRUE(IsTempOf(file_, name)) << name;
        return names;
    }

    void ExpectPreviousKept() const { EXPECT_EQ(ReadBytes(file_), previous_) << "the previous file changed"; }

    fs::path folder_;
    fs::path file_;
    std::vector<uint8_t> previous_;
    EditorSettings next_;
};

TEST_F(SettingsSaveFault, AWriteTheSystemRefusesLeavesThePreviousFile) {
    const int status = RunWithFileSizeLimit(HalfTheNextFile(), [&] { return Save(); });
    ASSERT_TRUE(WIFEXITED(status));
    // Checked before the result, so that a child that failed to prepare is not taken for a write
    // that answered.
    ASSERT_NE(WEXITSTATUS(status), kChildCannotSetUp);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write answers false";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

// The file size limit's signal ends the process in the middle of writing the temp file.
TEST_F(SettingsSaveFault, AProcessKilledWhileWritingLeavesThePreviousFile) {
    const rlim_t limit = HalfTheNextFile();
    const int status = RunInChild([&] {
        // Set inside the child, because the limit holds for the whole process and a lowered hard
        // limit cannot be raised again without privilege.
        const rlimit fileSize{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return kChildCannotSetUp;
        return Save();
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child was not killed";
    ExpectPreviousKept();
    EXPECT_EQ(TempFilesLeft().size(), 1u) << "the killed write leaves its temp file beside the target";
    // Runs in the test process, which has no limit, and comes last because it replaces the file
    // that ExpectPreviousKept compares.
    EXPECT_EQ(Save(), 1) << "a later write works beside the leftover";
}

TEST_F(SettingsSaveFault, AReadOnlyFolderLeavesThePreviousFile) {
    const int status = RunWithReadOnlyFolder(folder_, [&] { return Save(); });
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kChildCannotSetUp) GTEST_SKIP() << "no mount namespace for a read-only folder";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write answers false";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

}  // namespace
