/*
 * Checks that a scenario read begun with Start is handed to the next LoadScenario if file and
 * language match, and is otherwise dropped in favour of a new read. CountingFiles stands beneath
 * ReadAheadScenarioFiles and marks each load's data with its number, so the mark in the manager
 * tells which read arrived and the length of the list tells how many ran. The last test uses a
 * real file and compares the outcome with a direct open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"
#include "datasource/FileSource.h"
#include "datasource/ScenarioFiles.h"
#include "datasource/ScenarioReadAhead.h"
#include "samplegen/SampleScenario.h"
#include "support/TempFolder.h"

namespace {

using namespace tavrin;
namespace fs = std::filesystem;

// Marks each load's data with the number of the load, and answers a damaged file for "bad".
class CountingFiles final : public ScenarioFiles {
public:
    ScenarioLoad LoadScenario(CGameDataMgr& mgr, const fs::path& file, uint32_t gameLanguage) override {
        // A read begun by Start may run on another thread; one lock around recording and numbering
        // keeps each number with its own call, counted from 1.
        const std::lock_guard lock(mutex_);
        loads_.push_back({file, gameLanguage});
        mgr.Pool().Data()[0] = static_cast<char16_t>(loads_.size());
        if (file == "bad") return {6, {FileProblemKind::kDamaged, {}}};
        return {3, {}};
    }
    FileProblem SaveScenario(CGameDataMgr&, const fs::path&, uint32_t, uint32_t) override { return {}; }
    ImportResult ImportScenario(CGameDataMgr&, const fs::path&, const ImportSelection&, uint32_t) override {
        return {};
    }

    struct Load {
        fs::path file;
        uint32_t gameLanguage;
    };
    std::vector<Load> Loads() {
        const std::lock_guard lock(mutex_);
        return loads_;
    }

private:
    std::mutex mutex_;
    std::vector<Load> loads_;
};

TEST(ScenarioReadAheadTest, OnlyTheLoadOfTheSameFileInTheSameLanguageTakesTheRead) {
    struct Case {
        const char* name;
        fs::path file;
        uint32_t gameLanguage;
        char16_t mark;      // the load whose data arrive
        size_t loads;       // the loads of the files beneath
        int result;
    };
    const Case cases[] = {
        {"the same file", "a.tvd", kLanguageChinese, 1, 1, 3},
        {"another file", "b.tvd", kLanguageChinese, 2, 2, 3},
        {"another language", "a.tvd", kLanguageJapanese, 2, 2, 3},
    };
    for (const Case& c : cases) {
        // A new double for each case restarts the numbering. On a match, load 1 is the read ahead
        // and the sole one; on a mismatch, load 1 is the unused read and load 2 the one that
        // answers.
        CountingFiles disk;
        ReadAheadScenarioFiles files(disk);
        files.Start("a.tvd", kLanguageChinese);
        CGameDataMgr mgr;
        const ScenarioLoad load = files.LoadScenario(mgr, c.file, c.gameLanguage);
        EXPECT_EQ(load.result, c.result) << c.name;
        EXPECT_EQ(mgr.Pool().Data()[0], c.mark) << c.name;
        const std::vector<CountingFiles::Load> loads = disk.Loads();
        ASSERT_EQ(loads.size(), c.loads) << c.name;
        EXPECT_EQ(loads.back().file, c.file) << c.name;
        EXPECT_EQ(loads.back().gameLanguage, c.gameLanguage) << c.name;

        // The read is taken once: the next load reads the file again.
        files.LoadScenario(mgr, "a.tvd", kLanguageChinese);
        // In the mismatched cases the read of a.tvd had not been taken either, yet a.tvd is read
        // again, so a mismatch drops the read for good.
        EXPECT_EQ(disk.Loads().size(), c.loads + 1) << c.name;
    }
}

TEST(ScenarioReadAheadTest, AReadThatFailsGivesItsResultAndProblem) {
    CountingFiles disk;
    ReadAheadScenarioFiles files(disk);
    files.Start("bad", kLanguageChinese);
    CGameDataMgr mgr;
    const ScenarioLoad load = files.LoadScenario(mgr, "bad", kLanguageChinese);
    EXPECT_EQ(load.result, 6);
    EXPECT_EQ(load.problem.kind, FileProblemKind::kDamaged);
    // One load: the failure is passed on and not tried again.
    EXPECT_EQ(disk.Loads().size(), 1u);
}

TEST(ScenarioReadAheadTest, AReadNotTakenIsWaitedForAndDropped) {
    CountingFiles disk;
    {
        ReadAheadScenarioFiles files(disk);
        files.Start("a.tvd", kLanguageChinese);
        files.Start("b.tvd", kLanguageChinese);
        CGameDataMgr mgr;
        files.LoadScenario(mgr, "a.tvd", kLanguageChinese);
        // Loads 1 and 2 are the reads of a.tvd and b.tvd. The second Start replaced the first, so
        // asking for a.tvd makes load 3.
        EXPECT_EQ(mgr.Pool().Data()[0], u'\3');
        files.Start("c.tvd", kLanguageChinese);
    }
    // Counted after the inner scope ends, since the destructor waits for the unused read of c.tvd,
    // load 4. The double is declared outside that scope because files refers to it.
    EXPECT_EQ(disk.Loads().size(), 4u);
}

// A real file opened through a read ahead arrives as it does when opened directly.
TEST(ScenarioReadAheadTest, AFileOpenedFromTheReadHasTheDataOfADirectOpen) {
    tavrin::test::TempFolder folder;
    CGameDataMgr sample;
    ASSERT_EQ(GenerateSampleScenario(sample, SampleOptions{true, kLanguageChinese, 4}).status, SampleStatus::Generated);
    DiskScenarioFiles disk;
    const fs::path file = folder / "sceda04.tvd";
    ASSERT_TRUE(disk.SaveScenario(sample, file, 3, kLanguageChinese).IsNone());

    CGameDataMgr direct;
    FileSource directSource(disk, file, kLanguageChinese);
    ASSERT_TRUE(directSource.Load(direct).IsDone());

    ReadAheadScenarioFiles files(disk);
    files.Start(file, kLanguageChinese);
    CGameDataMgr ahead;
    FileSource aheadSource(files, file, kLanguageChinese);
    ASSERT_TRUE(aheadSource.Load(ahead).IsDone());

    EXPECT_EQ(ahead.VersionIndex(), direct.VersionIndex());
    EXPECT_EQ(aheadSource.Describe().kind, directSource.Describe().kind);
    EXPECT_EQ(std::memcmp(ahead.Database().Bytes(), direct.Database().Bytes(), kDatabaseBytes), 0);
    EXPECT_EQ(std::memcmp(ahead.Pool().Data(), direct.Pool().Data(), kTextPoolUnits * sizeof(char16_t)), 0);
}

}  // namespace
