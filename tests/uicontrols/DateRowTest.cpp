/*
 * Tests how a date passes between its three text boxes and the records that hold it. The plain
 * tests convert a date to texts and back. The fixture tests store a date in the kCorps table of a
 * fresh test database, then read it back whole or word by word. The last two bind a selection of
 * records and check how many of them ApplyDateRow reports as changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EditTestDatabase.h"
#include "database/layouts/ScenarioLayout.h"
#include "ui/controls/editlogic/DateRow.h"
#include "ui/controls/editlogic/FieldBinding.h"

using namespace tavrin;
using namespace tavrin::testing_support;

namespace {

TEST(DateRowTest, TheBlankDateShowsAsThreeEmptyBoxes) {
    // A year of 0 still shows as "0", so one zero part does not empty the boxes; the blank date is
    // a case of its own.
    EXPECT_EQ(DateRowTexts(kBlankDate), (DateTexts{}));
    EXPECT_EQ(DateRowTexts({1560, 5, 19}), (DateTexts{u"1560", u"5", u"19"}));
    EXPECT_EQ(DateRowTexts({0, 1, 2}), (DateTexts{u"0", u"1", u"2"}));
}

// An empty date means the texts are refused, which differs from kBlankDate, the valid result of
// three empty boxes when blank is allowed.
struct TextsCase {
    const char* name;
    DateTexts texts;
    bool blankAllowed;
    std::optional<GameDate> date;
};

TEST(DateRowTest, BoxesGiveADateOnlyWhenAllAreFilledWithAPossibleMonthAndDay) {
    // The limits are probed from both sides: month 12 and day 30 pass, month 13 and day 31 fail,
    // and 0 passes for both. The last row has a letter O in its year.
    const TextsCase cases[] = {
        {"all empty, blank allowed", {}, true, kBlankDate},
        {"all empty, no blank", {}, false, std::nullopt},
        {"partly empty", {u"1582", u"", u"2"}, true, std::nullopt},
        {"only the year", {u"1582", u"", u""}, true, std::nullopt},
        {"a date", {u"1582", u"6", u"2"}, false, GameDate{1582, 6, 2}},
        {"month 12, day 30", {u"1600", u"12", u"30"}, false, GameDate{1600, 12, 30}},
        {"month 0, day 0", {u"1600", u"0", u"0"}, false, GameDate{1600, 0, 0}},
        {"month 13", {u"1600", u"13", u"1"}, false, std::nullopt},
        {"day 31", {u"1600", u"1", u"31"}, false, std::nullopt},
        {"not a number", {u"16O0", u"1", u"1"}, false, std::nullopt},
    };
    for (const TextsCase& c : cases) EXPECT_EQ(DateFromTexts(c.texts, c.blankAllowed), c.date) << c.name;
}

constexpr uint32_t kFirstDate = CorpsField::Lp50;

class DateApplyTest : public ::testing::Test {
protected:
    // ASSERT_EQ leaves only Put when it fails; the calling test runs on.
    void Put(uint32_t corps, const GameDate& date) { ASSERT_EQ(StoreRecordDate(db.mgr, kCorps, corps, kFirstDate, date), 1); }
    // The fallback 9/9/9 is a date that no test here stores, so a failed read shows up as a
    // mismatch.
    GameDate At(uint32_t corps) { return RecordDate(db.mgr, kCorps, corps, kFirstDate).value_or(GameDate{9, 9, 9}); }

    EditTestDatabase db;
};

TEST_F(DateApplyTest, DatesAreReadAndStoredAsThreeWords) {
    Put(4, {1560, 5, 19});
    EXPECT_EQ(db.Word(kCorps, 4, CorpsLayout::kLp50), 1560);
    EXPECT_EQ(db.Word(kCorps, 4, CorpsLayout::kLp50 + DateLayout::kMonth), 5);
    EXPECT_EQ(db.Word(kCorps, 4, CorpsLayout::kLp50 + DateLayout::kDay), 19);
    EXPECT_EQ(At(4), (GameDate{1560, 5, 19}));
    EXPECT_EQ(RecordDate(db.mgr, kCorps, 4, CorpsField::Money), std::nullopt);
    EXPECT_EQ(RecordDate(db.mgr, kCorps, 100, kFirstDate), std::nullopt);
}

TEST_F(DateApplyTest, OneRecordIsStoredOnlyWhenItsDateDiffers) {
    Put(4, {1560, 5, 19});
    CEditCtrlDataMgr one;
    // With a null list and a count of 1, the binding covers just record 4.
    one.Bind(kCorps, kFirstDate, 4, nullptr, 1);
    EXPECT_EQ(ApplyDateRow(db.mgr, one, {1560, 5, 19}), 0);
    EXPECT_EQ(ApplyDateRow(db.mgr, one, {1561, 5, 19}), 1);
    EXPECT_EQ(At(4), (GameDate{1561, 5, 19}));
    EXPECT_EQ(ApplyDateRow(db.mgr, one, kBlankDate), 1);
    EXPECT_EQ(At(4), kBlankDate);
}

TEST_F(DateApplyTest, EverySelectedRecordGetsTheDate) {
    Put(1, {1570, 1, 1});
    Put(2, {1580, 2, 2});
    const std::vector<uint32_t> corps{1, 2};
    CEditCtrlDataMgr many;
    many.Bind(kCorps, kFirstDate, 1, corps.data(), 2);
    // Record 1 already holds 1570/1/1, so only record 2 counts as changed and the result is 1, not
    // 2.
    EXPECT_EQ(ApplyDateRow(db.mgr, many, {1570, 1, 1}), 1);
    EXPECT_EQ(At(1), (GameDate{1570, 1, 1}));
    EXPECT_EQ(At(2), (GameDate{1570, 1, 1}));
    EXPECT_EQ(ApplyDateRow(db.mgr, CEditCtrlDataMgr{}, {1570, 1, 1}), 0);
}

}  // namespace
