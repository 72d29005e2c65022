/*
 * Checks that comparing two copies of sample data lists the fields in which they differ, and that
 * applying such a list turns the first copy into the second. Most tests start from two samples of
 * one seed, edit the second, compare, and then apply the result to the first through an edit
 * journal. Changes the target must refuse are added by hand, to see whether the rest of the set is
 * held back or goes in. The last test checks the compare against a plain reading of the fields of
 * two unlike samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "changeset/ApplyChanges.h"
#include "changeset/CompareData.h"
#include "changeset/FieldMatch.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "database/layouts/PeopleLayout.h"
#include "journal/EditJournal.h"
#include "samplegen/SampleScenario.h"

using namespace tavrin;
using namespace tavrin::changeset;

namespace {

using GF = GeneralField;
using IF = ItemField;

// Equal seeds must give equal data, since the tests treat two samples of seed 1 as copies. The
// check is an EXPECT because gtest's ASSERT macros need a function that returns void.
std::unique_ptr<CGameDataMgr> Sample(uint64_t seed = 1) {
    auto mgr = std::make_unique<CGameDataMgr>();
    EXPECT_EQ(GenerateSampleScenario(*mgr, {true, kLanguageJapanese, seed}).status, SampleStatus::Generated);
    return mgr;
}

// Returns a copy, so that it can be held against the database after a later change.
std::vector<uint8_t> Image(const CGameDataMgr& mgr) {
    return {mgr.Database().Bytes(), mgr.Database().Bytes() + kDatabaseBytes};
}

std::vector<char16_t> Pool(const CGameDataMgr& mgr) { return {mgr.Pool().Data(), mgr.Pool().Data() + kTextPoolUnits}; }

// The n-th record in use of a table of the sample.
uint32_t InUse(CGameDataMgr& mgr, uint32_t table, uint32_t n) {
    // n falls only on records in use, because && skips n-- for the others. With n = 2 the first
    // two in use are passed over and the third is returned.
    for (uint32_t index = 0; index < mgr.RecordCount(table); ++index) {
        if (mgr.IsRecordValid(table, index) && n-- == 0) return index;
    }
    ADD_FAILURE() << "too few records in use";
    return 0;
}

// Two copies of one sample; edits go into the second.
class ChangeSetTest : public ::testing::Test {
protected:
    // The indexes are looked up in before, which must therefore be declared ahead of them. They
    // hold for after too, as both samples come from the same seed.
    ChangeSetTest()
        : before(Sample()), after(Sample()), item(InUse(*before, kItem, 2)), general(InUse(*before, kGeneral, 3)),
          other(InUse(*before, kGeneral, 5)) {}

    // A failed ASSERT leaves just this helper, not the test that called it; the test runs on with
    // the failure recorded.
    void Edit(uint32_t table, uint32_t index, uint32_t field, const FieldValue& value) {
        ASSERT_EQ(after->SetFieldValue(table, index, field, value), 1);
    }

    std::unique_ptr<CGameDataMgr> before;
    std::unique_ptr<CGameDataMgr> after;
    uint32_t item;
    uint32_t general;
    uint32_t other;  // a general after general
};

TEST_F(ChangeSetTest, EqualDataHaveNoChanges) { EXPECT_TRUE(CompareData(*before, *after).empty()); }

TEST_F(ChangeSetTest, CompareListsChangesInTableRecordAndFieldOrder) {
    // The edits are made out of order, the later general first and Leadership ahead of GivenName,
    // so a sorted result cannot simply be the order of editing.
    Edit(kItem, item, IF::Grade, 7);
    Edit(kGeneral, other, GF::Leadership, 99);
    Edit(kGeneral, general, GF::Leadership, 98);
    Edit(kGeneral, general, GF::GivenName, FieldValue(std::u16string_view(u"新名")));
    const ChangeSet changes = CompareData(*before, *after);
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> keys;
    for (const Change& c : changes) keys.emplace_back(c.table, c.index, c.field);
    // Tuples compare member by member, so this checks the table first, then the record, then the
    // field.
    ASSERT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    const auto leadership = std::find_if(changes.begin(), changes.end(), [&](const Change& c) {
        return c.table == kGeneral && c.index == other && c.field == GF::Leadership;
    });
    // Must end the test on failure, since the next lines dereference the iterator.
    ASSERT_NE(leadership, changes.end());
    EXPECT_EQ(leadership->to, 99);
    EXPECT_EQ(leadership->toText, u"99");
    const auto name = std::find_if(changes.begin(), changes.end(), [&](const Change& c) {
        return c.table == kGeneral && c.index == general && c.field == GF::GivenName;
    });
    ASSERT_NE(name, changes.end());
    EXPECT_EQ(name->toText, u"新名");
    // Limited to the item table, the compare leaves out the edits to the generals and finds the
    // Grade edit alone.
    EXPECT_EQ(CompareData(*before, *after, {.table = kItem, .progress = {}}).size(), 1u);
}

TEST_F(ChangeSetTest, ApplyingACompareMakesTheDataEqual) {
    Edit(kGeneral, general, GF::Leadership, 98);
    Edit(kGeneral, general, GF::GivenName, FieldValue(std::u16string_view(u"新名")));
    Edit(kItem, item, IF::Grade, 7);
    const ChangeSet changes = CompareData(*before, *after);
    // The journal is built on the same data that ApplyChanges then writes to.
    journal::EditJournal journal(*before);
    const ApplyResult result = ApplyChanges(*before, journal, changes);
    EXPECT_TRUE(result.refused.empty());
    EXPECT_TRUE(result.applied);
    // The set holds at least three changes, yet it goes into the journal as one entry.
    EXPECT_EQ(journal.Count(), 1u);
    EXPECT_TRUE(CompareData(*before, *after).empty());
    // Stricter than the compare above, which goes by fields: here every byte of the database has
    // to match.
    EXPECT_EQ(Image(*before), Image(*after));
}

// One change that must be refused, and why. The name becomes part of the test's name, where gtest
// takes only letters, digits and underscores, and it must be unique in the suite.
struct RefusalCase {
    const char* name;
    uint32_t table;
    uint32_t nth;  // the record: the nth in use
    uint32_t field;
    int32_t to;
    bool stale;  // the change's old value is not the target's
    RefusalReason reason;
};

// Uses WithParamInterface because ChangeSetTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class RefusedChangeTest : public ChangeSetTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // The case's change, from what the target shows now.
    Change CaseChange() {
        const RefusalCase& c = GetParam();
        before->Arena().Reset();
        const uint32_t index = InUse(*before, c.table, c.nth);
        // The old value is read from the target itself, so a case that is not stale can be refused
        // only for its new value or its field. Both texts stay empty.
        Change change{c.table, index, c.field, before->GetFieldValue(c.table, index, c.field), c.to, u"", u""};
        if (c.stale) change.from += 1;
        return change;
    }
};

// A good change beside the refused one: without partial neither is applied.
TEST_P(RefusedChangeTest, NothingIsAppliedWithoutPartial) {
    Edit(kGeneral, general, GF::Leadership, 98);
    ChangeSet changes = CompareData(*before, *after);
    const Change refused = CaseChange();
    // The refused change goes last, behind the good one. An apply that wrote as it went would
    // already have changed Leadership on reaching it, and the snapshots would show that.
    changes.push_back(refused);
    const std::vector<uint8_t> image = Image(*before);
    const std::vector<char16_t> pool = Pool(*before);
    journal::EditJournal journal(*before);
    const ApplyResult result = ApplyChanges(*before, journal, changes);
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].reason, GetParam().reason);
    // The refused change must come back as it was given, so that a caller can tell which one it
    // was.
    EXPECT_EQ(result.refused[0].change, refused);
    EXPECT_FALSE(result.applied);
    EXPECT_EQ(Image(*before), image);
    EXPECT_EQ(Pool(*before), pool);
}

TEST_P(RefusedChangeTest, PartialAppliesTheRest) {
    Edit(kGeneral, general, GF::Leadership, 98);
    ChangeSet changes = CompareData(*before, *after);
    changes.push_back(CaseChange());
    journal::EditJournal journal(*before);
    const ApplyResult result = ApplyChanges(*before, journal, changes, {.partial = true});
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_TRUE(result.applied);
    // The good change beside the refused one is in the data.
    EXPECT_EQ(before->GetFieldValue(kGeneral, general, GF::Leadership), 98);
}

// The read_only case takes the general at n = 4, between the fixture's 3 and 5, so it never meets
// the Leadership edit on the same record.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedChangeTest,
    ::testing::Values(RefusalCase{"stale", kItem, 2, IF::Grade, 3, true, RefusalReason::Stale},
                      RefusalCase{"out_of_range", kItem, 2, IF::Kind, 99, false, RefusalReason::RulesRefused},
                      RefusalCase{"read_only", kGeneral, 4, GF::Force, 77, false, RefusalReason::NotFollowed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The compare reads a field only where the bytes its value comes from differ; a reading of every
// field of every record finds the same changes. Two samples of other seeds differ almost everywhere.
TEST(CompareDataTest, FindsWhatAReadingOfEveryFieldFinds) {
    const auto from = Sample(1);
    const auto to = Sample(2);
    ChangeSet read;
    for (uint32_t table = 0; table < kTableCount; ++table) {
        if (Page(table).caption == nullptr) continue;
        const uint32_t records = std::min(from->RecordCount(table), to->RecordCount(table));
        for (uint32_t index = 0; index < records; ++index) {
            // A record in use in just one of the two samples is still read, since its fields may
            // differ; it is passed over when neither uses it.
            if (!from->IsRecordValid(table, index) && !to->IsRecordValid(table, index)) continue;
            for (uint32_t field = 0; field < ColumnCount(table); ++field) {
                from->Arena().Reset();
                to->Arena().Reset();
                const FieldState before = ReadField(*from, table, index, field);
                const FieldState after = ReadField(*to, table, index, field);
                if (SameState(table, field, before, after.value, after.text)) continue;
                // The texts are copied into strings here, before the next pass resets both arenas.
                read.push_back({table, index, field, before.value, after.value, std::u16string(before.text),
                                std::u16string(after.text)});
            }
        }
    }
    std::vector<std::pair<size_t, size_t>> progress;
    CompareOptions options;
    // Keeps each report, so that the checks below can ask that done never falls and that the last
    // report has done equal to total.
    options.progress = [&](size_t done, size_t total) { progress.emplace_back(done, total); };
    const ChangeSet compared = CompareData(*from, *to, options);
    // Guards against a hollow pass: two empty lists would be equal as well.
    ASSERT_GT(read.size(), 1000u);
    EXPECT_EQ(compared.size(), read.size());
    // The loops above go by table, record and field, so equality also asks the compare for that
    // order.
    EXPECT_TRUE(compared == read);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().first, progress.back().second);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}
