// An import is one entry: the tables it copied, their containers and their texts come back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "database/GameDataMgr.h"
#include "datafiles/ScenarioImport.h"
#include "datafiles/ScenarioWriter.h"
#include "journal/EditJournal.h"
#include "samplegen/SampleScenario.h"
#include "support/TempFolder.h"

using namespace tavrin;
using namespace tavrin::journal;

namespace {

constexpr uint32_t kExpansionFileKind = 3;

// Equal counts are checked before the loop, so a handle taken from one store also exists in the
// other. Handles run from 1 to Count(), and containers are compared by content, not by address.
bool SameData(const CGameDataMgr& a, const CGameDataMgr& b) {
    const ContainerStore& ca = a.Database().Containers();
    const ContainerStore& cb = b.Database().Containers();
    if (std::memcmp(a.Database().Bytes(), b.Database().Bytes(), kDatabaseBytes) != 0) return false;
    if (std::memcmp(a.Pool().Data(), b.Pool().Data(), kTextPoolUnits * sizeof(char16_t)) != 0) return false;
    if (ca.Count() != cb.Count()) return false;
    for (uint32_t h = 1; h <= ca.Count(); ++h) {
        if (!(*ca.Get(h) == *cb.Get(h))) return false;
    }
    return true;
}

// Each call builds a new manager, and equal seeds must build equal data, because the test compares
// separate Sample(1) results with each other. EXPECT is used since a fatal gtest assertion cannot
// stand in a function that returns a value.
std::unique_ptr<CGameDataMgr> Sample(uint64_t seed) {
    auto mgr = std::make_unique<CGameDataMgr>();
    EXPECT_EQ(GenerateSampleScenario(*mgr, {true, kLanguageJapanese, seed}).status, SampleStatus::Generated);
    return mgr;
}

TEST(JournalImportTest, AnImportIsOneEntryThatUndoesAndRedoes) {
    test::TempFolder folder;
    const std::filesystem::path file = folder / "other.tvd";
    ASSERT_EQ(SaveScenario(*Sample(2), file, kExpansionFileKind, kLanguageJapanese), 1);
    ImportSelection all{};
    all.fill(true);
    const auto before = Sample(1);
    const auto after = Sample(1);
    ASSERT_TRUE(ImportScenario(*after, file, all, kLanguageJapanese).Imported());
    // If the import changed nothing, the undo and redo checks below would pass even with a journal
    // that does nothing.
    ASSERT_FALSE(SameData(*before, *after)) << "the import changed nothing";

    const auto open = Sample(1);
    // The journal is created before the import and told of it afterwards, so Undo has to lead back
    // to the data as it stood here.
    EditJournal journal(*open);
    ASSERT_TRUE(ImportScenario(*open, file, all, kLanguageJapanese).Imported());
    ASSERT_TRUE(journal.Record(EditKind::Import, kGlobalInfo));
    EXPECT_EQ(journal.Count(), 1u);
    journal.Undo();
    EXPECT_TRUE(SameData(*open, *before));
    journal.Redo();
    EXPECT_TRUE(SameData(*open, *after));
}

}  // namespace
