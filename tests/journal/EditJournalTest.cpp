/*
 * Tests the edit journal: change the data through the manager, call Record to make one entry of
 * it, then undo, redo or jump. Each test builds a World first and the journal after it, so the
 * setup belongs to the starting state and is no entry. Whole snapshots of the image, text pool and
 * containers are compared where a step must restore everything. Other tests cover the facts an
 * entry reports, the clean point, and changes that must make no entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "journal/EditJournal.h"
#include "support/GameVersions.h"

using namespace tavrin;
using namespace tavrin::journal;

namespace {

using GF = GeneralField;

constexpr uint32_t kNone16 = 0xFFFF;
constexpr uint32_t kNone32 = 0xFFFFFFFF;
// The last of the 8192 building records, left free by the setup.
constexpr uint32_t kSpareBuilding = 8191;

// A fresh database whose corps and buildings are free, with a district owning the whole map,
// a 2 x 2 facility, force 3 holding corps 1 and general 20 listed by force 2.
class World {
public:
    // A zero word would name record 0, so references that should be empty are given a no-record
    // marker. Corps and building facilities use the 16-bit marker, and a building's tile the
    // 32-bit one.
    World() {
        mgr.SetVersion(test::kJapaneseExpansion);
        for (uint32_t c = 0; c < 100; ++c) SetWord(kCorps, c, CorpsLayout::kForce, kNone16);
        for (uint32_t b = 0; b < 8192; ++b) {
            SetWord(kBuilding, b, BuildingLayout::kFacility, kNone16);
            SetWord(kBuilding, b, BuildingLayout::kTile, kNone32);
            SetWord(kBuilding, b, 24, kNone32);
        }
        // Left at zero, each base would refer to building 0, so they are sent to the spare one
        // instead.
        for (uint32_t b = 0; b < 264; ++b) SetWord(kBase, b, BaseLayout::kBuilding, kSpareBuilding);
        mgr.Database().Record(kDistrict, 4)[4] = 'A';
        for (uint32_t t = 0; t < kMapWidth * kMapHeight; ++t) {
            SetWord(kMapTile, t, MapTileLayout::kBuilding, kNone16);
            SetWord(kMapTile, t, MapTileLayout::kDistrict, 4);
        }
        SetWord(kFacility, 8, FacilityLayout::kSizeX, 2);
        SetWord(kFacility, 8, FacilityLayout::kSizeY, 2);
        SetWord(kFacility, 8, FacilityLayout::kMaxDurability, 800);
        // Corps and force refer to each other, so the corps' force and the force's corps list are
        // set as a pair. Base 12 then belongs to corps 1, which gives the delete action links to
        // undo.
        SetWord(kCorps, 1, CorpsLayout::kForce, 3);
        List(kForce, 3, ForceLayout::kCorpsList).PushBack(1);
        SetWord(kBase, 12, BaseLayout::kCorps, 1);
        List(kForce, 2, ForceLayout::kYouths).PushBack(20);
    }

    void SetWord(uint32_t table, uint32_t index, uint32_t offset, uint32_t value) {
        StoreU32(mgr.Database().Record(table, index) + offset, value);
    }
    // The offset must be that of a list slot, since the result of ListAt is dereferenced
    // unchecked.
    IndexList& List(uint32_t table, uint32_t index, uint32_t offset) {
        return *mgr.Database().ListAt(mgr.Database().Record(table, index) + offset);
    }

    CGameDataMgr mgr;
};

// Everything an entry restores: the image, the text pool and the containers.
struct Snapshot {
    std::vector<uint8_t> image;
    std::vector<char16_t> pool;
    std::vector<Container> containers;

    bool operator==(const Snapshot&) const = default;
};

// Copies everything, so the snapshot stays as it was while the manager changes.
Snapshot Take(const CGameDataMgr& mgr) {
    const ContainerStore& store = mgr.Database().Containers();
    Snapshot s{{mgr.Database().Bytes(), mgr.Database().Bytes() + kDatabaseBytes},
               {mgr.Pool().Data(), mgr.Pool().Data() + kTextPoolUnits},
               {}};
    // Handles are numbered from 1, and the last one equals Count().
    for (uint32_t h = 1; h <= store.Count(); ++h) s.containers.push_back(*store.Get(h));
    return s;
}

// What part of the data differs, for the failure message.
std::string Difference(const Snapshot& expected, const Snapshot& actual) {
    if (expected.image != actual.image) {
        const auto at = std::mismatch(expected.image.begin(), expected.image.end(), actual.image.begin()).first;
        return "image byte " + std::to_string(at - expected.image.begin());
    }
    if (expected.pool != actual.pool) return "text pool";
    if (expected.containers != actual.containers) return "containers";
    return "nothing";
}

// The action changes the data but does not record it; the test calls Record with the kind and
// table given here. A failed ASSERT inside act leaves just the lambda, and the test goes on.
struct ActionCase {
    const char* name;
    EditKind kind;
    uint32_t table;
    std::function<void(CGameDataMgr&)> act;
};

// The numbers fit the World: general 20 is in force 2's list, corps 1 belongs to force 3, base 12
// to corps 1, and facility 8 is the 2 x 2 one.
const ActionCase kActions[] = {
    {"a number field", EditKind::FieldEdit, kGeneral,
     [](CGameDataMgr& m) { ASSERT_EQ(m.SetFieldValue(kGeneral, 7, GF::Valour, 90), 1); }},
    {"a text field", EditKind::FieldEdit, kGeneral,
     [](CGameDataMgr& m) { ASSERT_EQ(m.SetFieldValue(kGeneral, 7, GF::FamilyName, std::u16string_view(u"ABC")), 1); }},
    {"a multi-item edit", EditKind::FieldEdit, kGeneral,
     [](CGameDataMgr& m) {
         for (uint32_t g = 0; g < 300; ++g) m.SetFieldValue(kGeneral, g, GF::Valour, 100);
     }},
    {"maximise abilities", EditKind::MaximiseAbilities, kGeneral,
     [](CGameDataMgr& m) {
         // Five generals with nine fields each make 45 sets, which must still become a single
         // entry.
         for (uint32_t g = 10; g < 15; ++g) {
             for (uint32_t field : {GF::Leadership, GF::Valour, GF::Intellect, GF::Politics}) {
                 m.SetFieldValue(kGeneral, g, field, 120);
             }
             for (uint32_t field : {GF::Infantry, GF::Cavalry, GF::Archery, GF::Gunnery, GF::Siege}) {
                 m.SetFieldValue(kGeneral, g, field, 4);
             }
         }
     }},
    {"affiliation", EditKind::Affiliation, kGeneral,
     [](CGameDataMgr& m) { ASSERT_TRUE(m.AssignForceList(20, 1, 9)); }},
    {"add a corps", EditKind::AddCorps, kCorps,
     [](CGameDataMgr& m) { ASSERT_EQ(m.AddCorps(3, 20, 12), AddCorpsResult::Added); }},
    {"delete a corps", EditKind::DeleteCorps, kCorps, [](CGameDataMgr& m) { m.DeleteCorps(1); }},
    {"add a building", EditKind::AddBuilding, kBuilding,
     [](CGameDataMgr& m) { ASSERT_EQ(m.AddBuilding(8, 30, 30, 12), AddBuildingResult::Added); }},
};

TEST(EditJournalTest, UndoRestoresTheDataBeforeAndRedoTheDataAfter) {
    for (const ActionCase& c : kActions) {
        // A new World for each action keeps one case from affecting the next.
        World w;
        EditJournal journal(w.mgr);
        const Snapshot before = Take(w.mgr);
        c.act(w.mgr);
        const Snapshot after = Take(w.mgr);
        // An action that did nothing would make the undo and redo checks below pass for no reason.
        ASSERT_NE(Difference(before, after), "nothing") << c.name << " changed nothing";

        ASSERT_TRUE(journal.Record(c.kind, c.table)) << c.name;
        EXPECT_EQ(journal.Count(), 1u) << c.name << " is one entry";
        EXPECT_EQ(journal.Entry(0).facts.kind, c.kind) << c.name;

        ASSERT_TRUE(journal.Undo()) << c.name;
        EXPECT_EQ(Difference(before, Take(w.mgr)), "nothing") << c.name << ", undone";
        ASSERT_TRUE(journal.Redo()) << c.name;
        EXPECT_EQ(Difference(after, Take(w.mgr)), "nothing") << c.name << ", redone";
        // The second undo shows that a redo leaves the entry fit for use again.
        ASSERT_TRUE(journal.Undo()) << c.name;
        EXPECT_EQ(Difference(before, Take(w.mgr)), "nothing") << c.name << ", undone again";
    }
}

TEST(EditJournalTest, AnActionAfterAnUndoneOneIsRecordedAgainstTheRestoredData) {
    World w;
    EditJournal journal(w.mgr);
    ASSERT_EQ(w.mgr.AddBuilding(8, 30, 30, 12), AddBuildingResult::Added);
    journal.Record(EditKind::AddBuilding, kBuilding);
    journal.Undo();
    // Taken after the undo, because the next entry has to lead back to the restored data and not
    // to the data with the first building.
    const Snapshot before = Take(w.mgr);
    // The other position makes the two buildings differ, so a redo that brought back the dropped
    // entry would be noticed.
    ASSERT_EQ(w.mgr.AddBuilding(8, 50, 50, 12), AddBuildingResult::Added);
    const Snapshot after = Take(w.mgr);
    ASSERT_TRUE(journal.Record(EditKind::AddBuilding, kBuilding));

    EXPECT_EQ(journal.Count(), 1u) << "the undone entry is dropped";
    EXPECT_FALSE(journal.CanRedo());
    journal.Undo();
    EXPECT_EQ(Difference(before, Take(w.mgr)), "nothing");
    journal.Redo();
    EXPECT_EQ(Difference(after, Take(w.mgr)), "nothing");
}

TEST(EditJournalTest, AMultiItemEditIsOneStepWithItsFacts) {
    World w;
    // A common start of 50 gives the 23 edited generals the same change, 55 - 50 = 5, so the facts
    // can state a delta as well as a value. Generals 23 to 29 are left alone and must still read
    // 50 after the undo.
    for (uint32_t g = 0; g < 30; ++g) w.mgr.SetFieldValue(kGeneral, g, GF::Valour, 50);
    EditJournal journal(w.mgr);
    for (uint32_t g = 0; g < 23; ++g) w.mgr.SetFieldValue(kGeneral, g, GF::Valour, 55);
    ASSERT_TRUE(journal.Record(EditKind::FieldEdit, kGeneral));

    ASSERT_EQ(journal.Count(), 1u);
    const EditFacts& facts = journal.Entry(0).facts;
    EXPECT_EQ(facts.table, kGeneral);
    EXPECT_EQ(facts.records, 23u);
    EXPECT_EQ(facts.field, GF::Valour);
    EXPECT_EQ(facts.delta, 5);
    EXPECT_EQ(facts.value, 55);
    EXPECT_EQ(journal.Entry(0).fieldSets.size(), 23u);

    journal.Undo();
    for (uint32_t g = 0; g < 30; ++g) EXPECT_EQ(w.mgr.GetFieldValue(kGeneral, g, GF::Valour), 50) << "general " << g;
}

TEST(EditJournalTest, FactsNameNoFieldOrValueThatDiffers) {
    World w;
    EditJournal journal(w.mgr);
    // Both generals start at 0, so the new values 60 and 70 differ and so do the changes. The
    // field is shared and is still reported.
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 60);
    w.mgr.SetFieldValue(kGeneral, 2, GF::Valour, 70);
    journal.Record(EditKind::FieldEdit, kGeneral);
    // One general with two fields counts as one record, but there is no single field to name.
    w.mgr.SetFieldValue(kGeneral, 1, GF::Leadership, 60);
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 61);
    journal.Record(EditKind::FieldEdit, kGeneral);

    const EditFacts& values = journal.Entry(0).facts;
    EXPECT_EQ(values.field, GF::Valour);
    EXPECT_FALSE(values.value.has_value());
    EXPECT_FALSE(values.delta.has_value());
    const EditFacts& fields = journal.Entry(1).facts;
    EXPECT_EQ(fields.records, 1u);
    EXPECT_FALSE(fields.field.has_value());
}

TEST(EditJournalTest, NothingChangedIsNoEntry) {
    World w;
    // Set before the journal starts, so repeating the same value below changes no byte, and Record
    // refuses to make an entry.
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 60);
    EditJournal journal(w.mgr);
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 60);
    EXPECT_FALSE(journal.Record(EditKind::FieldEdit, kGeneral));
    EXPECT_EQ(journal.Count(), 0u);
}

TEST(EditJournalTest, TheCleanPointFollowsSavesUndoAndRedo) {
    World w;
    EditJournal journal(w.mgr);
    EXPECT_TRUE(journal.IsAtCleanPoint());
    for (int32_t v : {60, 61, 62}) {
        w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, v);
        journal.Record(EditKind::FieldEdit, kGeneral);
    }
    EXPECT_FALSE(journal.IsAtCleanPoint());
    journal.MarkClean();
    EXPECT_TRUE(journal.IsAtCleanPoint());
    journal.Undo();
    EXPECT_FALSE(journal.IsAtCleanPoint());
    journal.Redo();
    EXPECT_TRUE(journal.IsAtCleanPoint());

    // The save stands at position 3. Going back to 1 and recording drops entries 2 and 3, and the
    // saved state with them.
    journal.JumpTo(1);
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 70);
    journal.Record(EditKind::FieldEdit, kGeneral);
    // Two entries are left, so a jump to 3 stops at 2. That is not the clean point, although the
    // data was saved at the same count less one.
    journal.JumpTo(3);
    EXPECT_FALSE(journal.IsAtCleanPoint()) << "the saved state was dropped with the undone entries";
    EXPECT_EQ(journal.Position(), 2u);
}

TEST(EditJournalTest, JumpToGoesBackAndForwardToThatPoint) {
    World w;
    EditJournal journal(w.mgr);
    // points[n] holds the data after n entries, with the starting state at 0.
    std::vector<Snapshot> points{Take(w.mgr)};
    for (uint32_t g = 0; g < 4; ++g) {
        w.mgr.SetFieldValue(kGeneral, g, GF::Valour, 90);
        journal.Record(EditKind::FieldEdit, kGeneral);
        points.push_back(Take(w.mgr));
    }
    // The targets move back and forward by several entries at a time: from 4 to 0, then 3, 1, 4
    // and 2.
    for (size_t target : {0u, 3u, 1u, 4u, 2u}) {
        journal.JumpTo(target);
        EXPECT_EQ(journal.Position(), target);
        EXPECT_EQ(Difference(points[target], Take(w.mgr)), "nothing") << "at " << target;
    }
}

TEST(EditJournalTest, ClearForgetsTheEntriesAndTakesTheDataAsTheyAre) {
    World w;
    EditJournal journal(w.mgr);
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 60);
    journal.Record(EditKind::FieldEdit, kGeneral);
    // This set is never recorded. Clear has to take it into the new starting state, or the next
    // Record would report it as an action.
    w.mgr.SetFieldValue(kGeneral, 2, GF::Valour, 60);
    journal.Clear();
    EXPECT_EQ(journal.Count(), 0u);
    EXPECT_FALSE(journal.CanUndo());
    EXPECT_TRUE(journal.IsAtCleanPoint());
    EXPECT_FALSE(journal.Record(EditKind::FieldEdit, kGeneral)) << "the set before Clear is no action";
}

TEST(EditJournalTest, ASaveChangingTheDataIsNoEntry) {
    World w;
    EditJournal journal(w.mgr);
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 60);
    journal.Record(EditKind::FieldEdit, kGeneral);
    // Stands for a change that saving makes to the data. MarkClean takes it in without an entry,
    // so the Record after it finds nothing and the undo restores Valour but leaves the 9.
    w.mgr.Database().Member(DbMember::ChangeStamp)[0] = 9;
    journal.MarkClean();
    EXPECT_FALSE(journal.Record(EditKind::FieldEdit, kGeneral));
    journal.Undo();
    EXPECT_EQ(w.mgr.Database().Member(DbMember::ChangeStamp)[0], 9) << "the save's change stays";
    EXPECT_EQ(w.mgr.GetFieldValue(kGeneral, 1, GF::Valour), 0);
}

TEST(EditJournalTest, AnEntryHoldsOnlyWhatChanged) {
    World w;
    EditJournal journal(w.mgr);
    w.mgr.SetFieldValue(kGeneral, 1, GF::Valour, 60);
    journal.Record(EditKind::FieldEdit, kGeneral);
    ASSERT_TRUE(w.mgr.AssignForceList(20, 1, 9));
    journal.Record(EditKind::Affiliation, kGeneral);
    // The building table alone has 8192 records with words up to byte 28, over 200,000 bytes, so
    // an entry that copied the image would go far past this limit.
    EXPECT_LT(journal.MemoryBytes(), 4096u);
}

}  // namespace
