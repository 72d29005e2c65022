// The fault cases every save that replaces a file passes: a disk that fills part-way, a write the
// system refuses, a folder that is or turns read-only, a process killed before the replace. Each
// test program lists its save paths and instantiates the suite with them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/SaveFaults.h"
#include "support/TempFolder.h"

namespace savefaults {

// A save path: how the previous file is made, and a save of other contents that answers 1 when
// saved, 0 when it reports a failed write and -1 for any other answer.
struct SavePath {
    const char* name;
    const char* fileName;
    std::function<void(const std::filesystem::path&)> savePrevious;
    std::function<int(const std::filesystem::path&, tavrin::TempWriter)> saveNext;
};

inline std::vector<uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string SavePathName(const ::testing::TestParamInfo<SavePath>& info) { return info.param.name; }

class ReplaceSaveFault : public ::testing::TestWithParam<SavePath> {
protected:
    ReplaceSaveFault() { file_ = folder_ / GetParam().fileName; }

    ~ReplaceSaveFault() override { SetImmutable(folder_, false); }

    void SetUp() override {
        GetParam().savePrevious(file_);
        previous_ = FileBytes(file_);
        ASSERT_FALSE(previous_.empty());
        g_plan = WritePlan{};
    }

    int Save(tavrin::TempWriter write = tavrin::WriteToTemp) { return GetParam().saveNext(file_, write); }

    // The new file's size, from a save beside the target.
    size_t NextFileSize() {
        const std::filesystem::path other = folder_ / "other";
        EXPECT_EQ(GetParam().saveNext(other, tavrin::WriteToTemp), 1);
        const size_t size = std::filesystem::file_size(other);
        std::filesystem::permissions(other, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        std::filesystem::remove(other);
        return size;
    }

    std::vector<std::string> TempFilesLeft() const {
        const std::vector<std::string> names = Leftovers(file_);
        for (const std::string& name : names) EXPECT_TRUE(IsTempOf(file_, name)) << name;
        return names;
    }

    void ExpectPreviousKept() const { EXPECT_EQ(FileBytes(file_), previous_) << "the previous file changed"; }

    tavrin::test::TempFolder temp_;
    std::filesystem::path folder_ = temp_.Path();
    std::filesystem::path file_;
    std::vector<uint8_t> previous_;
};

TEST_P(ReplaceSaveFault, ADiskThatFillsPartWayLeavesThePreviousFile) {
    const size_t total = NextFileSize();
    for (size_t written : {size_t{0}, size_t{1}, total / 2, total - 1}) {
        SCOPED_TRACE(written);
        g_plan = WritePlan{written, SIZE_MAX, {}};
        EXPECT_EQ(Save(PlannedWriter), 0);
        ExpectPreviousKept();
        EXPECT_TRUE(TempFilesLeft().empty()) << "the temp file is removed";
    }
    EXPECT_EQ(Save(), 1) << "a later save works";
}

TEST_P(ReplaceSaveFault, AWriteTheSystemRefusesLeavesThePreviousFile) {
    const int status = RunWithFileSizeLimit(NextFileSize() / 2, [&] { return Save(); });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), kChildCannotSetUp);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reports the failure";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

// The file size limit's signal ends the process in the middle of writing the temp file.
TEST_P(ReplaceSaveFault, AProcessKilledWhileWritingLeavesThePreviousFile) {
    const rlim_t limit = NextFileSize() / 2;
    const int status = RunInChild([&] {
        const rlimit fileSize{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return kChildCannotSetUp;
        return Save();
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child was not killed";
    ExpectPreviousKept();
    EXPECT_EQ(TempFilesLeft().size(), 1u) << "the killed save leaves its temp file beside the target";
    EXPECT_EQ(Save(), 1) << "a later save works beside the leftover";
}

TEST_P(ReplaceSaveFault, AReadOnlyFolderLeavesThePreviousFile) {
    const int status = RunWithReadOnlyFolder(folder_, [&] { return Save(); });
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kChildCannotSetUp) GTEST_SKIP() << "no mount namespace for a read-only folder";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reports the failure";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

TEST_P(ReplaceSaveFault, AFolderThatTurnsReadOnlyBeforeTheReplaceLeavesThePreviousFile) {
    if (!SetImmutable(folder_, true) || !SetImmutable(folder_, false)) {
        GTEST_SKIP() << "the file system has no immutable flag";
    }
    bool turned = false;
    g_plan = WritePlan{SIZE_MAX, 1, [&] { turned = SetImmutable(folder_, true); }};
    EXPECT_EQ(Save(PlannedWriter), 0);
    EXPECT_TRUE(turned);
    ASSERT_TRUE(SetImmutable(folder_, false));
    ExpectPreviousKept();
    EXPECT_LE(TempFilesLeft().size(), 1u) << "at most the temp file that could not be removed";
}

TEST_P(ReplaceSaveFault, AProcessKilledBeforeTheReplaceLeavesThePreviousFile) {
    const int status = RunInChild([&] {
        g_plan = WritePlan{SIZE_MAX, 1, [] { ::raise(SIGKILL); }};
        Save(PlannedWriter);
        return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
    ExpectPreviousKept();
    EXPECT_EQ(TempFilesLeft().size(), 1u) << "the killed save leaves its temp file beside the target";
    EXPECT_EQ(Save(), 1) << "a later save works beside the leftover";
}

}  // namespace savefaults
