// Parameter and column order saves that fail part-way: the previous file keeps every byte and
// the save reports the failure.
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "../common/SaveFaults.h"
#include "TempFolder.h"
#include "database/Pages.h"
#include "ui/dialogs/ColumnOrderFile.h"
#include "ui/dialogs/ParamFile.h"

namespace {

using namespace savefaults;
using namespace tavrin;
namespace fs = std::filesystem;

// Built on the first call and then kept. The std::locale constructor throws if the system has no
// locale of this name.
const std::locale& Utf8() {
    static const std::locale locale("C.UTF-8");
    return locale;
}

// Gives multiples of the step as text: a count of 3 and a step of 7 give 0, 7, 14. Two different
// steps therefore give contents that differ from the second value on.
std::vector<std::u16string> ParamValues(size_t count, int step) {
    std::vector<std::u16string> values;
    for (size_t i = 0; i < count; ++i) {
        const std::string v = std::to_string(static_cast<int>(i) * step);
        values.emplace_back(v.begin(), v.end());
    }
    return values;
}

// Changes the order of one page, so the contents differ from the default lists used for the
// previous file and a replaced file can be told from a kept one.
CurrentColumnLists ListsWithGeneralsReversed() {
    CurrentColumnLists lists;
    std::vector<int32_t> order(lists.Shown(kGeneral).begin(), lists.Shown(kGeneral).end());
    std::reverse(order.begin(), order.end());
    lists.Replace(kGeneral, order);
    return lists;
}

// A save path: how the previous file is made, and a save of other contents that answers 1 when
// saved, 0 when it reports a failed write and -1 for any other answer.
struct SavePath {
    const char* name;
    const char* fileName;
    std::function<void(const fs::path&)> savePrevious;
    std::function<int(const fs::path&, TempWriter)> saveNext;
};

// Each test runs once for each entry. The previous and the next contents must differ, or a wrongly
// replaced file would go unnoticed. SaveColumnOrder answers only true or false, so -1 can come
// from the parameter file alone.
const SavePath kSavePaths[] = {
    {"ParamFile", "param.tvd",
     [](const fs::path& file) { ASSERT_EQ(SaveParamFile(file, ParamValues(363, 3), Utf8()), ParamSaveStatus::kSaved); },
     [](const fs::path& file, TempWriter write) {
         const ParamSaveStatus status = SaveParamFile(file, ParamValues(363, 7), Utf8(), write);
         return status == ParamSaveStatus::kSaved ? 1 : status == ParamSaveStatus::kWriteFailed ? 0 : -1;
     }},
    {"ColumnOrderFile", kSavedColumnOrderFile,
     [](const fs::path& file) { ASSERT_TRUE(SaveColumnOrder(file, CurrentColumnLists())); },
     [](const fs::path& file, TempWriter write) {
         return SaveColumnOrder(file, ListsWithGeneralsReversed(), {}, write) ? 1 : 0;
     }},
};

class DialogFileSaveFault : public ::testing::TestWithParam<SavePath> {
protected:
    void SetUp() override {
        GetParam().savePrevious(file_);
        previous_ = ReadBytes(file_);
        // A failed assertion inside savePrevious leaves only that function, so this check stops
        // the test when there is no previous file to compare with.
        ASSERT_FALSE(previous_.empty());
        // The plan is shared by all tests in the process; without the reset, the last test's plan
        // would still be set here.
        g_plan = WritePlan{};
    }

    // Files in an immutable folder cannot be removed. TearDown runs before folder_ is destroyed,
    // and also after a test that stopped early, so the cleanup finds the flag cleared.
    void TearDown() override { SetImmutable(folder_.Path(), false); }

    int Save(TempWriter write = WriteToTemp) { return GetParam().saveNext(file_, write); }

    // Saves the next contents under another name with no fault planned, so the tests can cut a
    // write at a point within its real size. The extra file is removed again and the target is not
    // touched.
    size_t NextFileSize() {
        const fs::path other = folder_ / "other";
        EXPECT_EQ(GetParam().saveNext(other, WriteToTemp), 1);
        const size_t size = fs::file_size(other);
        fs::permissions(other, fs::perms::owner_write, fs::perm_options::add);
        fs::remove(other);
        return size;
    }

    // Also fails the test if a leftover is not a temp file of this target, so callers need to
    // check only the number.
    std::vector<std::string> TempFilesLeft() const {
        const std::vector<std::string> names = Leftovers(file_);
        for (const std::string& name : names) EXPECT_TRUE(IsTempOf(file_, name)) << name;
        return names;
    }

    void ExpectPreviousKept() const { EXPECT_EQ(ReadBytes(file_), previous_) << "the previous file changed"; }

    TempFolder folder_;
    // Must stay below folder_, because members are initialised in the order of their declaration.
    fs::path file_ = folder_ / GetParam().fileName;
    std::vector<uint8_t> previous_;
};

TEST_P(DialogFileSaveFault, ADiskThatFillsPartWayLeavesThePreviousFile) {
    const size_t total = NextFileSize();
    // Cuts the write at nothing, one byte, half, and one byte short of complete.
    for (size_t written : {size_t{0}, size_t{1}, total / 2, total - 1}) {
        SCOPED_TRACE(written);
        g_plan = WritePlan{written, SIZE_MAX, {}};
        EXPECT_EQ(Save(PlannedWriter), 0);
        ExpectPreviousKept();
        EXPECT_TRUE(TempFilesLeft().empty()) << "the temp file is removed";
    }
    // The last plan is still set, but Save() without an argument uses WriteToTemp instead of
    // PlannedWriter.
    EXPECT_EQ(Save(), 1) << "a later save works";
}

TEST_P(DialogFileSaveFault, AWriteTheSystemRefusesLeavesThePreviousFile) {
    // The size is measured before the limit applies, as it is an argument of the call. The save's
    // answer comes back as an exit status, so 0 here means a reported failure, not success.
    const int status = RunWithFileSizeLimit(NextFileSize() / 2, [&] { return Save(); });
    ASSERT_TRUE(WIFEXITED(status));
    // This status means the limit could not be set up, which says nothing about the save.
    ASSERT_NE(WEXITSTATUS(status), kChildCannotSetUp);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reports the failure";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

TEST_P(DialogFileSaveFault, AReadOnlyFolderLeavesThePreviousFile) {
    const int status = RunWithReadOnlyFolder(folder_.Path(), [&] { return Save(); });
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kChildCannotSetUp) GTEST_SKIP() << "no mount namespace for a read-only folder";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reports the failure";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

TEST_P(DialogFileSaveFault, AFolderThatTurnsReadOnlyBeforeTheReplaceLeavesThePreviousFile) {
    const fs::path folder = folder_.Path();
    // Sets and clears the flag once as a trial, so a system that does not allow it skips the test
    // before any save.
    if (!SetImmutable(folder, true) || !SetImmutable(folder, false)) {
        GTEST_SKIP() << "the file system has no immutable flag";
    }
    bool turned = false;
    // The folder turns immutable in the middle of the save, when the temp file may already exist,
    // so both the replace and the removal of that file can be refused.
    g_plan = WritePlan{SIZE_MAX, 1, [&] { turned = SetImmutable(folder, true); }};
    EXPECT_EQ(Save(PlannedWriter), 0);
    EXPECT_TRUE(turned);
    ASSERT_TRUE(SetImmutable(folder, false));
    ExpectPreviousKept();
    EXPECT_LE(TempFilesLeft().size(), 1u) << "at most the temp file that could not be removed";
}

TEST_P(DialogFileSaveFault, AProcessKilledBeforeTheReplaceLeavesThePreviousFile) {
    // The kill needs a child process, or it would end the test run itself. SIGKILL cannot be
    // caught, so no cleanup code runs. The return is reached only if the kill did not happen, and
    // the signal check below then fails.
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

// The name becomes part of the test name, so names in kSavePaths must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Saves, DialogFileSaveFault, ::testing::ValuesIn(kSavePaths),
                         [](const ::testing::TestParamInfo<SavePath>& info) { return std::string(info.param.name); });

}  // namespace
