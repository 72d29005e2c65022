// Scenario saves that fail part-way: the previous file keeps every byte and the save answers 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ScenarioTestSupport.h"
#include "support/SaveFaults.h"
#include "database/layouts/ScenarioLayout.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "datafiles/ZorvLwBinding.h"

namespace {

using namespace scenariotest;
using namespace savefaults;
using namespace tavrin;
namespace fs = std::filesystem;

constexpr uint32_t kChinese = 1;

// A library stand-in that stores the stream uncompressed (C = U), which the reader accepts: only
// the file's replacement is under test here, and the real encoder is slow under the sanitizers.
int32_t StoreUncompressed(const void* data, uint32_t size, void** container, uint32_t* containerSize, void*,
                          uint32_t) {
    // The room must hold twelve bytes of words, the literal table and the data. The final memcpy
    // writes up to 12 + kLiteralTableSize + size, so the two layout offsets have to differ by at
    // least 12 + kLiteralTableSize.
    const uint32_t total = scenario::kPayloadOffset - scenario::kContainerOffset + size;
    auto* out = static_cast<uint8_t*>(std::malloc(total));
    if (out == nullptr) return 2;
    SetWord(out, scenario::kLwMagic);
    SetWord(out + 4, size);
    SetWord(out + 8, size);
    for (uint32_t i = 0; i < scenario::kLiteralTableSize; ++i) out[12 + i] = static_cast<uint8_t>(i);
    std::memcpy(out + 12 + scenario::kLiteralTableSize, data, size);
    *container = out;
    *containerSize = total;
    return 0;
}

// Pairs with the malloc in StoreUncompressed. Both functions have to change together if the
// allocator does.
int32_t FreeStored(void* container) {
    std::free(container);
    return 0;
}

const ZorvLwBinding& StoringBinding() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for each save in each test.
    static const ZorvLwBinding binding{ZorvLwModule{nullptr, StoreUncompressed, FreeStored}};
    return binding;
}

class SaveFaultInjection : public ::testing::Test {
protected:
    // The target starts as a base scenario named "Previous", while the pending save is an
    // expansion scenario named "Next". They differ in edition and name, so a replaced target
    // cannot compare equal to previous_.
    void SetUp() override {
        auto previous = NewScenario(kBaseKind);
        PutText(previous->Database().Record(kGlobalInfo, 0) + GlobalInfoLayout::kName, 23, "Previous");
        ASSERT_EQ(SaveScenario(*previous, file_, 2, kChinese, StoringBinding()), 1);
        previous_ = ReadFile(file_);
        next_ = NewScenario(kExpansionKind);
        PutText(next_->Database().Record(kGlobalInfo, 0) + GlobalInfoLayout::kName, 23, "Next");
        // The plan is a global that outlives a test, and a callback left in it may refer to locals
        // of a test that has ended.
        g_plan = WritePlan{};
    }

    // Runs before folder_ is destroyed, also after a failed assertion. An immutable folder would
    // refuse to have its entries removed.
    void TearDown() override { SetImmutable(folder_.Path(), false); }

    // The default is the real writer. Tests pass PlannedWriter to make the save follow g_plan
    // instead.
    int Save(TempWriter write = WriteToTemp) {
        return SaveScenario(*next_, file_, 3, kChinese, StoringBinding(), write);
    }

    // The new file's size, from a save beside the target.
    size_t NextFileSize() {
        const fs::path other = folder_ / "other.tvd";
        EXPECT_EQ(SaveScenario(*next_, other, 3, kChinese, StoringBinding()), 1);
        const size_t size = fs::file_size(other);
        fs::remove(other);
        return size;
    }

    // A leftover that is not a temp file of the target fails the test here, so callers need to
    // judge only how many there are.
    std::vector<std::string> TempFilesLeft() const {
        const std::vector<std::string> names = Leftovers(file_);
        for (const std::string& name : names) EXPECT_TRUE(IsTempOf(file_, name)) << name;
        return names;
    }

    void ExpectPreviousKept() const { EXPECT_EQ(ReadFile(file_), previous_) << "the previous file changed"; }

    // Shows that the failed save left nothing behind that blocks the next one, and that next_
    // itself is still intact.
    void ExpectALaterSaveWorks() {
        ASSERT_EQ(Save(), 1);
        CGameDataMgr loaded;
        EXPECT_EQ(LoadScenario(loaded, file_, kChinese), scenario::kExpansionScenario);
        EXPECT_EQ(std::u16string(loaded.Pool().Slot(TextSegment::ScenarioName, 0)), u"Next");
    }

    TempFolder folder_;
    // Initialised from folder_, so folder_ has to stay declared before it.
    fs::path file_ = folder_ / "sceda01.tvd";
    Bytes previous_;
    std::unique_ptr<CGameDataMgr> next_;
};

TEST_F(SaveFaultInjection, ADiskThatFillsPartWayLeavesThePreviousFile) {
    const size_t total = NextFileSize();
    struct Case {
        const char* name;
        size_t bytesWritten;
    };
    // The last two cases follow the real file size. With total - 1, a single missing byte must
    // already count as a failed save.
    const Case cases[] = {
        {"nothing written", 0},
        {"after the kind word", 4},
        {"inside the literal table", scenario::kLiteralTableOffset + 100},
        {"half of the file", total / 2},
        {"all but the last byte", total - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_plan = WritePlan{c.bytesWritten, SIZE_MAX, {}};
        // Called directly rather than through Save, whose int answer could not show the kind of
        // problem and the system error.
        const FileProblem problem = WriteScenarioFile(*next_, file_, 3, StoringBinding(), PlannedWriter);
        EXPECT_EQ(problem.kind, FileProblemKind::kCannotWrite);
        EXPECT_EQ(problem.system, std::errc::no_space_on_device);
        ExpectPreviousKept();
        EXPECT_TRUE(TempFilesLeft().empty()) << "the temp file is removed";
    }
    ExpectALaterSaveWorks();
}

TEST_F(SaveFaultInjection, AWriteTheSystemRefusesLeavesThePreviousFile) {
    // The limit is set in a child process, so it cannot affect this one or the later checks.
    // Save's answer becomes the exit code, which is why exit code 0 here means that the save
    // failed.
    const int status = RunWithFileSizeLimit(NextFileSize() / 2, [&] { return Save(); });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), kChildCannotSetUp);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save answers 0";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

TEST_F(SaveFaultInjection, AReadOnlyFolderLeavesThePreviousFile) {
    const int status = RunWithReadOnlyFolder(folder_.Path(), [&] {
        const FileProblem problem = WriteScenarioFile(*next_, file_, 3, StoringBinding());
        // Here 0 stands for the expected error and 1 for anything else, a successful write
        // included.
        return problem.kind == FileProblemKind::kCannotWrite && problem.system == std::errc::read_only_file_system ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kChildCannotSetUp) GTEST_SKIP() << "no mount namespace for a read-only folder";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save fails, saying the disk is read-only";
    ExpectPreviousKept();
    EXPECT_TRUE(TempFilesLeft().empty());
}

TEST_F(SaveFaultInjection, AFolderThatTurnsReadOnlyBeforeTheReplaceLeavesThePreviousFile) {
    const fs::path folder = folder_.Path();
    // Sets and clears the flag once as a trial. A system without the flag, or a user who may not
    // set it, skips the test with the folder still writable.
    if (!SetImmutable(folder, true) || !SetImmutable(folder, false)) {
        GTEST_SKIP() << "the file system has no immutable flag";
    }
    bool turned = false;
    // The callback runs at the third piece, when the temp file already exists. From then on the
    // folder refuses both the rename over the target and the removal of the temp file.
    g_plan = WritePlan{SIZE_MAX, 3, [&] { turned = SetImmutable(folder, true); }};
    EXPECT_EQ(Save(PlannedWriter), 0);
    // Without this check, a callback that never ran or could not set the flag would go unnoticed.
    EXPECT_TRUE(turned);
    ASSERT_TRUE(SetImmutable(folder, false));
    ExpectPreviousKept();
    EXPECT_LE(TempFilesLeft().size(), 1u) << "at most the temp file that could not be removed";
    ExpectALaterSaveWorks();
}

TEST_F(SaveFaultInjection, AProcessKilledBeforeTheReplaceLeavesThePreviousFile) {
    for (size_t piecesWritten : {1, 2, 3}) {
        SCOPED_TRACE(piecesWritten);
        const int status = RunInChild([&] {
            // Set inside the child, so the parent's plan stays empty for the later save. SIGKILL
            // cannot be caught, so no cleanup code runs and the temp file stays.
            g_plan = WritePlan{SIZE_MAX, piecesWritten, [] { ::raise(SIGKILL); }};
            Save(PlannedWriter);
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
        ExpectPreviousKept();
        const std::vector<std::string> left = TempFilesLeft();
        ASSERT_EQ(left.size(), 1u) << "the killed save leaves its temp file beside the target";
        // Each round expects exactly one leftover, so this round's file must go before the next
        // begins.
        fs::remove(folder_ / left.front());
    }
    ExpectALaterSaveWorks();
}

}  // namespace
