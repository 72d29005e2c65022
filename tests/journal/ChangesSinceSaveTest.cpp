/*
 * Tests which records and cells count as changed since the last save, and what text they held
 * then. The fixture loads five generals, starts a journal, and turns each edit into one entry. The
 * queries compare the journal's present position with its clean point, so the order of edits,
 * MarkClean, Undo and Redo decides the answers. Reading saved values must leave the data, the
 * journal and the arena as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"
#include "journal/ChangesSinceSave.h"

using namespace tavrin;
using namespace tavrin::journal;

namespace {

constexpr int32_t kStrength = 44, kIntellect = 45, kFamilyName = 3;
constexpr int32_t kShownFields[] = {kFamilyName, kStrength, kIntellect};

class ChangesSinceSaveTest : public ::testing::Test {
protected:
    ChangesSinceSaveTest() {
        mgr.SetVersion(7);
        // These values are set before the journal exists, so they belong to the loaded state and
        // make no entry. That is why 50 shows up as a saved text.
        for (uint32_t g = 0; g < 5; ++g) mgr.SetFieldValue(kGeneral, g, kStrength, 50);
        journal = std::make_unique<EditJournal>(mgr);
    }

    // The edit comes before Record, which picks up what changed since the entry before it.
    void Set(uint32_t general, int32_t field, int32_t value) {
        ASSERT_EQ(mgr.SetFieldValue(kGeneral, general, static_cast<uint32_t>(field), value), 1);
        journal->Record(EditKind::FieldEdit, kGeneral);
    }
    std::vector<SavedCell> Cells() { return CellsChangedSinceSave(*journal, mgr, kGeneral, kShownFields); }

    // The journal works on mgr, so mgr is declared first and destroyed last.
    CGameDataMgr mgr;
    std::unique_ptr<EditJournal> journal;
};

TEST_F(ChangesSinceSaveTest, FieldsSetSinceTheSaveShowTheirSavedText) {
    Set(1, kStrength, 70);
    Set(3, kIntellect, 80);
    // General 1 goes from 50 to 70 to 75 in two entries but gives one cell, with the 50 it had at
    // the save.
    Set(1, kStrength, 75);
    EXPECT_EQ(RecordsChangedSinceSave(*journal, kGeneral), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Cells(), (std::vector<SavedCell>{{1, kStrength, u"50"}, {3, kIntellect, u"0"}}));
    EXPECT_TRUE(RecordsChangedSinceSave(*journal, kForce).empty()) << "another table";
}

TEST_F(ChangesSinceSaveTest, AFieldSetBackToItsSavedValueIsNotMarked) {
    Set(2, kStrength, 70);
    Set(2, kStrength, 50);
    // The record list follows the entries, so general 2 is still in it; the cells compare values,
    // and 50 equals 50.
    EXPECT_EQ(RecordsChangedSinceSave(*journal, kGeneral), (std::vector<uint32_t>{2}));
    EXPECT_TRUE(Cells().empty());
}

TEST_F(ChangesSinceSaveTest, ATextSetShowsTheTextAtTheSave) {
    ASSERT_EQ(mgr.SetFieldValue(kGeneral, 4, kFamilyName, std::u16string_view(u"AB")), 1);
    journal->Record(EditKind::FieldEdit, kGeneral);
    journal->MarkClean();
    ASSERT_EQ(mgr.SetFieldValue(kGeneral, 4, kFamilyName, std::u16string_view(u"CD")), 1);
    journal->Record(EditKind::FieldEdit, kGeneral);
    EXPECT_EQ(Cells(), (std::vector<SavedCell>{{4, kFamilyName, u"AB"}}));
}

TEST_F(ChangesSinceSaveTest, UndoneEntriesBeforeTheSaveAreChangesToo) {
    Set(1, kStrength, 70);
    Set(2, kStrength, 71);
    journal->MarkClean();
    // Both undos go back past the save, so the saved 70 and 71 now differ from the data. One redo
    // brings general 1 level with the save again.
    journal->Undo();
    journal->Undo();
    EXPECT_EQ(Cells(), (std::vector<SavedCell>{{1, kStrength, u"70"}, {2, kStrength, u"71"}}));
    journal->Redo();
    EXPECT_EQ(Cells(), (std::vector<SavedCell>{{2, kStrength, u"71"}}));
}

TEST_F(ChangesSinceSaveTest, NothingIsMarkedAtTheCleanPointOrWithoutOne) {
    EXPECT_TRUE(Cells().empty()) << "as loaded";
    Set(1, kStrength, 70);
    journal->MarkClean();
    EXPECT_TRUE(Cells().empty()) << "just saved";
    journal->Undo();
    // A new edit after an undo drops the undone entry, and the saved state goes with it. Without a
    // clean point there is nothing to compare against, so no cell is marked.
    Set(2, kStrength, 60);
    EXPECT_FALSE(journal->CleanPosition().has_value());
    EXPECT_TRUE(Cells().empty()) << "the saved state was dropped";
}

TEST_F(ChangesSinceSaveTest, ReadingTheSavedValuesLeavesTheDataAsTheyWere) {
    Set(1, kStrength, 70);
    journal->MarkClean();
    Set(2, kStrength, 71);
    Set(3, kStrength, 72);
    // One entry is left to redo, at position 2 of 3. Finding the saved texts must neither lose
    // that entry nor move the position.
    journal->Undo();
    const std::vector<uint8_t> image(mgr.Database().Bytes(), mgr.Database().Bytes() + kDatabaseBytes);
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(journal->Position(), 2u);
    EXPECT_TRUE(journal->CanRedo());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), mgr.Database().Bytes()));
    // This drops the undone edit of general 3, which leaves generals 2 and 4.
    Set(4, kStrength, 73);
    EXPECT_EQ(RecordsChangedSinceSave(*journal, kGeneral), (std::vector<uint32_t>{2, 4}))
        << "the journal goes on from where it stood";
}

TEST_F(ChangesSinceSaveTest, ReadingLeavesTheArenaAsItWas) {
    for (uint32_t g = 0; g < 5; ++g) Set(g, kStrength, 1'000'000'000 + static_cast<int32_t>(g));
    const uint32_t used = mgr.Arena().Used();
    // Reading cells may use arena space for number texts, but has to hand it back: Used() is the
    // same before and after.
    ASSERT_EQ(Cells().size(), 5u);
    EXPECT_EQ(mgr.Arena().Used(), used) << "the list's number texts live in the arena until the next page";
}

TEST_F(ChangesSinceSaveTest, TheSetsSinceTheSaveAreTheOnesToApplyAgain) {
    Set(1, kStrength, 70);
    journal->MarkClean();
    EXPECT_TRUE(FieldSetsSinceSave(*journal).empty());
    Set(2, kStrength, 71);
    Set(3, kIntellect, 72);
    FieldChanges sets = FieldSetsSinceSave(*journal);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].index, 2u);
    EXPECT_EQ(std::get<int32_t>(sets[1].value), 72);
    // Position 0 lies before the save at 1, so no set made after the save is in effect.
    journal->JumpTo(0);
    EXPECT_TRUE(FieldSetsSinceSave(*journal).empty()) << "before the save";
    // The new entry replaces all three old ones, the saved one included. The answer then falls
    // back to the sets in effect, here just general 4.
    Set(4, kStrength, 73);
    sets = FieldSetsSinceSave(*journal);
    ASSERT_EQ(sets.size(), 1u) << "the clean point is lost: every set in effect";
    EXPECT_EQ(sets[0].index, 4u);
}

}  // namespace
