/*
 * Checks how an edit control's value reaches the records and how the results of several writes
 * become one. A binding holds a page, a field and either one record or a list, and a store through
 * it visits its records and folds their answers with the ResultMerge rule: 1 for a change, 0 for
 * none, -1 for a failure. ApplyPlan uses the same folding for queued steps, which it sorts by kind
 * before running them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditTestDatabase.h"
#include "database/layouts/PeopleLayout.h"
#include "ui/controls/editlogic/ApplyPlan.h"
#include "ui/controls/editlogic/FieldBinding.h"

using namespace tavrin;
using namespace tavrin::testing_support;

namespace {

TEST(ResultMergeTest, OneWinsOverMinusOneWhicheverComesFirst) {
    // Anything other than 0 and -1 counts as 1, so {2} and even {-2, -1} merge to 1.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 0},          {{0, 0}, 0},       {{-1}, -1},    {{0, -1, 0}, -1},
        {{1}, 1},         {{-1, 1}, 1},      {{1, -1}, 1},  {{0, 1, -1, 0}, 1},
        {{2}, 1},         {{-2, -1}, 1},
    };
    for (const auto& [results, merged] : cases) {
        ResultMerge merge;
        for (int r : results) merge.Add(r);
        EXPECT_EQ(merge.Value(), merged) << ::testing::PrintToString(results);
    }
}

// Region field 3 ("天候") takes 0 to 3 only.
constexpr uint32_t kWeather = 3;

TEST(FieldBindingTest, StoresIntoTheOneRecordOrEveryRecordOfTheList) {
    EditTestDatabase db;
    const std::vector<uint32_t> regions{4, 7, 9};

    CEditCtrlDataMgr one;
    // With a count of 1 the binding writes record 7, the one passed by number, and not regions[0],
    // which is 4.
    one.Bind(kRegion, kWeather, 7, regions.data(), 1);
    EXPECT_TRUE(one.SingleRecord());
    EXPECT_EQ(one.Store(db.mgr, 2), 1);
    EXPECT_EQ(db.Get(kRegion, 7, kWeather), 2);
    EXPECT_EQ(db.Get(kRegion, 4, kWeather), 0);

    CEditCtrlDataMgr many;
    many.Bind(kRegion, kWeather, 4, regions.data(), 3);
    EXPECT_FALSE(many.SingleRecord());
    EXPECT_EQ(many.Store(db.mgr, 3), 1);
    for (uint32_t r : regions) EXPECT_EQ(db.Get(kRegion, r, kWeather), 3);
    // 4 lies outside the field's range, and the refusal answers 0 here, not -1.
    EXPECT_EQ(many.Store(db.mgr, 4), 0);
    for (uint32_t r : regions) EXPECT_EQ(db.Get(kRegion, r, kWeather), 3);
}

TEST(FieldBindingTest, ADefaultBindingIsUnboundAndNeverWrites) {
    EditTestDatabase db;
    CEditCtrlDataMgr binding;
    EXPECT_EQ(binding.page, kNoPage);
    EXPECT_EQ(binding.recordCount, 1u);
    EXPECT_EQ(binding.records, nullptr);
    EXPECT_FALSE(binding.IsBound());
    // A field and a record are not enough: the page is still kNoPage, so the store is refused.
    binding.field = kWeather;
    binding.record = 1;
    EXPECT_EQ(binding.Store(db.mgr, 2), 0);
    EXPECT_EQ(db.Get(kRegion, 1, kWeather), 0);

    binding.page = kRegion;
    binding.ResetBinding();
    EXPECT_FALSE(binding.IsBound());
    EXPECT_EQ(binding.field, 0u);
}

TEST(FieldBindingTest, ForEachRecordMergesTheResultsOfTheRecords) {
    const std::vector<uint32_t> records{10, 11, 12};
    CEditCtrlDataMgr binding;
    binding.Bind(kGeneral, GeneralField::Leadership, 10, records.data(), 3);
    std::vector<uint32_t> visited;
    const int merged = binding.ForEachRecord([&](uint32_t r) {
        visited.push_back(r);
        // A failing record does not stop the walk, so 12 is still visited after 11.
        return r == 11 ? -1 : 0;
    });
    EXPECT_EQ(merged, -1);
    EXPECT_EQ(visited, records);
}

TEST(ApplyPlanTest, RunsKindByKindInTheApplyOrderAndMergesTheResults) {
    std::vector<std::string> ran;
    ApplyPlan plan;
    auto step = [&](const char* name, int result) {
        return [&ran, name, result] {
            ran.emplace_back(name);
            return result;
        };
    };
    // Kinds are queued out of order on purpose. Steps of one kind keep the order of adding, and
    // the -1 results of "string 1" and "number 2" yield to the 1 of "check".
    plan.Add(ApplyKind::List, step("list", 0));
    plan.Add(ApplyKind::String, step("string 1", -1));
    plan.Add(ApplyKind::Number, step("number 1", 0));
    plan.Add(ApplyKind::Date, step("date", 0));
    plan.Add(ApplyKind::Combo, step("combo", 0));
    plan.Add(ApplyKind::Check, step("check", 1));
    plan.Add(ApplyKind::Number, step("number 2", -1));
    plan.Add(ApplyKind::String, step("string 2", 0));
    EXPECT_EQ(plan.Run(), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"combo", "number 1", "number 2", "check", "string 1", "string 2", "date",
                                             "list"}));
}

TEST(ApplyPlanTest, AFailureWithoutAChangeMakesMinusOne) {
    ApplyPlan plan;
    plan.Add(ApplyKind::Combo, [] { return 0; });
    plan.Add(ApplyKind::Number, [] { return -1; });
    EXPECT_EQ(plan.Run(), -1);
    plan.Clear();
    EXPECT_EQ(plan.Run(), 0);
}

}  // namespace
