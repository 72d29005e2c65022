/*
 * Checks how a number typed into an edit box becomes a field value. The parse tests run the
 * functions over tables of box settings, typed text and old value. The write tests bind a field
 * and a list of generals to a database, then check both the answer of WriteNumberBox and what the
 * records hold. Add and subtract work from each record's own old value, so one write can move some
 * records and leave others.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EditTestDatabase.h"
#include "database/layouts/PeopleLayout.h"
#include "ui/controls/editlogic/FieldBinding.h"
#include "ui/controls/editlogic/NumberBox.h"

using namespace tavrin;
using namespace tavrin::testing_support;

namespace {

// The unsigned form of -1, which an emptied box yields when empty is allowed. It is a real value
// to write, unlike nullopt, which means the text was refused.
constexpr uint32_t kNone = 0xFFFFFFFFu;

TEST(NumberBoxParseTest, ReadsTextTheWayTheCLibraryReadsAnUnsignedNumber) {
    // A minus wraps modulo 2^32, so -1 gives 0xFFFFFFFF, while 4294967296 is one past the 32-bit
    // range and is refused. Leading blanks and one sign are accepted, but a trailing blank, a
    // letter or a full-width digit refuses the whole text.
    const std::pair<std::u16string, std::optional<uint32_t>> cases[] = {
        {u"42", 42u},
        {u"007", 7u},
        {u"  \t42", 42u},
        {u"+42", 42u},
        {u"-1", 0xFFFFFFFFu},
        {u"-0", 0u},
        {u"4294967295", 0xFFFFFFFFu},
        {u"4294967296", std::nullopt},
        {u"99999999999", std::nullopt},
        {u"42 ", std::nullopt},
        {u"4a", std::nullopt},
        {u"0x10", std::nullopt},
        {u"   ", std::nullopt},
        {u"-", std::nullopt},
        {u"+-1", std::nullopt},
        {u"１２", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // Narrowing the text to char serves the failure message only; the comparison uses the
        // original.
        EXPECT_EQ(ParseUnsignedDecimal(text), expected) << std::string(text.begin(), text.end());
    }
}

struct ParseCase {
    const char* name;
    NumberBoxSettings box;
    std::u16string text;
    uint32_t old;
    std::optional<uint32_t> expected;
};

// The defaults describe a box that is range checked, unscaled and refuses empty text. The shown
// value is not set here, so tests that need it fill it in afterwards.
NumberBoxSettings Box(uint32_t mode, uint32_t minimum, uint32_t maximum, bool rangeCheck = true, uint32_t scale = 1,
                      bool allowEmpty = false) {
    NumberBoxSettings box;
    box.editMode = mode;
    box.minimum = minimum;
    box.maximum = maximum;
    box.rangeCheck = rangeCheck;
    box.scale = scale;
    box.allowEmpty = allowEmpty;
    return box;
}

TEST(NumberBoxParseTest, EveryModeFollowsItsRules) {
    // With scale 100, 5099 divides to 50 and passes the maximum of 50, while 5100 divides to 51
    // and is refused. Range-checked add wants the old value in range and then clamps: 90 + 30
    // becomes 100, but 120 is refused outright. Without the range check the 32-bit limits still
    // hold, so 0xFFFFFFFE + 2 and 5 - 10 are both refused.
    const ParseCase cases[] = {
        {"empty refused", Box(kEditSet, 0, 100), u"", 5, std::nullopt},
        {"empty allowed is -1", Box(kEditSet, 0, 100, true, 1, true), u"", 5, kNone},
        {"empty allowed in add mode is -1", Box(kEditAdd, 0, 100, true, 1, true), u"", 5, kNone},
        {"not a number", Box(kEditSet, 0, 100), u"1O", 5, std::nullopt},
        {"set at the maximum", Box(kEditSet, 0, 100), u"100", 5, 100u},
        {"set above the maximum", Box(kEditSet, 0, 100), u"101", 5, std::nullopt},
        {"set below the minimum", Box(kEditSet, 10, 100), u"9", 5, std::nullopt},
        {"set without range check", Box(kEditSet, 0, 100, false), u"5000", 5, 5000u},
        {"set of a minus without range check", Box(kEditSet, 0, 100, false), u"-5", 5, 0xFFFFFFFBu},
        {"scale divides", Box(kEditSet, 0, 50, true, 100), u"3456", 0, 34u},
        {"scale divides before the range check", Box(kEditSet, 0, 50, true, 100), u"5099", 0, 50u},
        {"scale divides to beyond the range", Box(kEditSet, 0, 50, true, 100), u"5100", 0, std::nullopt},
        {"scale 0 refuses", Box(kEditSet, 0, 50, true, 0), u"10", 0, std::nullopt},
        {"add", Box(kEditAdd, 0, 100), u"30", 50, 80u},
        {"add lowered to the maximum", Box(kEditAdd, 0, 100), u"30", 90, 100u},
        {"add to an old value out of range", Box(kEditAdd, 0, 100), u"30", 120, std::nullopt},
        {"add to an old value below the minimum", Box(kEditAdd, 10, 100), u"30", 5, std::nullopt},
        {"add without range check", Box(kEditAdd, 0, 100, false), u"30", 120, 150u},
        {"add up to the top", Box(kEditAdd, 0, 0, false), u"1", 0xFFFFFFFEu, 0xFFFFFFFFu},
        {"add beyond the top", Box(kEditAdd, 0, 0, false), u"2", 0xFFFFFFFEu, std::nullopt},
        {"subtract", Box(kEditSubtract, 0, 100), u"30", 50, 20u},
        {"subtract raised to the minimum", Box(kEditSubtract, 30, 100), u"30", 50, 30u},
        {"subtract from an old value out of range", Box(kEditSubtract, 0, 100), u"10", 120, std::nullopt},
        {"subtract below zero", Box(kEditSubtract, 0, 100, false), u"10", 5, std::nullopt},
        {"subtract everything", Box(kEditSubtract, 0, 100, false), u"5", 5, 0u},
        {"unknown mode", Box(3, 0, 100), u"5", 5, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseNumberBox(c.box, c.text, c.old), c.expected) << c.name;
    }
}

TEST(NumberBoxParseTest, AddAndSubtractSayWhyARecordKeepsItsValue) {
    using R = UnchangedReason;
    struct Case {
        const char* name;
        NumberBoxSettings box;
        std::u16string text;
        uint32_t old;
        std::optional<UnchangedReason> expected;
    };
    // A reason is given only when a move was asked for and did not happen. 90 + 30 is lowered to
    // 100 and still moves, so it has none; 100 + 30 is lowered back to 100 and reports
    // AboveMaximum. A typed 0, unreadable text, an emptied box and the set mode ask for no move.
    const Case cases[] = {
        {"add moves", Box(kEditAdd, 0, 100), u"30", 50, std::nullopt},
        {"add lowered to the maximum still moves", Box(kEditAdd, 0, 100), u"30", 90, std::nullopt},
        {"add at the maximum", Box(kEditAdd, 0, 100), u"30", 100, R::AboveMaximum},
        {"add beyond the top", Box(kEditAdd, 0, 0, false), u"2", 0xFFFFFFFEu, R::AboveMaximum},
        {"add to a value above the range", Box(kEditAdd, 0, 100), u"30", 120, R::OutsideRange},
        {"add to a value below the range", Box(kEditAdd, 10, 100), u"30", 5, R::OutsideRange},
        {"subtract moves", Box(kEditSubtract, 0, 100), u"30", 50, std::nullopt},
        {"subtract below zero", Box(kEditSubtract, 0, 100), u"30", 20, R::BelowMinimum},
        {"subtract raised to the minimum still moves", Box(kEditSubtract, 30, 100), u"30", 50, std::nullopt},
        {"subtract at the minimum", Box(kEditSubtract, 30, 100), u"5", 30, R::BelowMinimum},
        {"subtract from a value out of range", Box(kEditSubtract, 0, 100), u"10", 120, R::OutsideRange},
        {"typed 0 asks for nothing", Box(kEditAdd, 0, 100), u"0", 100, std::nullopt},
        {"no number", Box(kEditSubtract, 0, 100), u"x", 5, std::nullopt},
        {"emptied", Box(kEditSubtract, 0, 100, true, 1, true), u"", 5, std::nullopt},
        {"set mode", Box(kEditSet, 0, 100), u"300", 5, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberBoxKeepsValue(c.box, c.text, c.old), c.expected) << c.name;
    }
}

struct ShownCase {
    const char* name;
    NumberBoxSettings box;
    uint32_t value;
    std::u16string text;
    uint32_t charLimit;
};

TEST(NumberBoxParseTest, ABoxShowsItsValueScaledAndLimitsItsDigits) {
    // The text is the value times the scale, so 30 at scale 100 shows 3000. Add and subtract show
    // 0, yet a value out of range still leaves the box empty. The limit is the digit count of the
    // scaled maximum: 50 * 100 = 5000 gives 4 and 65535 gives 5. Without the range check it is 0.
    const ShownCase cases[] = {
        {"set mode", Box(kEditSet, 0, 100), 42, u"42", 3},
        {"scaled", Box(kEditSet, 0, 50, true, 100), 30, u"3000", 4},
        {"out of range starts empty", Box(kEditSet, 0, 100), 101, u"", 3},
        {"-1 out of range starts empty", Box(kEditSet, 0, 65535, true, 1, true), kNone, u"", 5},
        {"add mode shows 0", Box(kEditAdd, 0, 100), 42, u"0", 3},
        {"subtract mode shows 0", Box(kEditSubtract, 0, 100), 42, u"0", 3},
        {"add mode out of range starts empty", Box(kEditAdd, 0, 100), 142, u"", 3},
        {"no range check shows -1 as signed", Box(kEditSet, 0, 100, false), kNone, u"-1", 0},
    };
    for (const ShownCase& c : cases) {
        // The case is const, so the value goes into a copy of its settings.
        NumberBoxSettings box = c.box;
        box.value = c.value;
        EXPECT_EQ(NumberBoxInitialText(box), c.text) << c.name;
        EXPECT_EQ(NumberBoxCharLimit(box), c.charLimit) << c.name;
    }
}

// General field 43 ("統率") stores any number; field 55 ("隐居") refuses values other than 0 and 1.
constexpr uint32_t kLeadership = GeneralField::Leadership;
constexpr uint16_t kLeadershipWord = GeneralLayout::kLeadership;

class NumberBoxWriteTest : public ::testing::Test {
protected:
    // Stores the words directly, without passing through a box, so a test can start from a value
    // such as 120 that the box's range would refuse.
    void Hold(std::initializer_list<std::pair<uint32_t, int32_t>> values) {
        for (const auto& [general, value] : values) db.SetWord(kGeneral, general, kLeadershipWord, value);
    }
    CEditCtrlDataMgr Bound(const std::vector<uint32_t>& records, uint32_t field = kLeadership) {
        CEditCtrlDataMgr binding;
        // The list must not be empty, since front() needs an element. It is handed over by
        // address; a temporary as in Bound({1}) lives until the end of the full expression, which
        // includes the write it is used in.
        binding.Bind(kGeneral, field, records.front(), records.data(), static_cast<uint32_t>(records.size()));
        return binding;
    }

    EditTestDatabase db;
    std::vector<uint32_t> records{1, 2, 3};
};

TEST_F(NumberBoxWriteTest, AddModeMovesEveryRecordFromItsOwnValue) {
    Hold({{1, 50}, {2, 90}, {3, 120}});
    // 50 + 30 gives 80, 90 + 30 is lowered to 100, and 120 is out of range and stays. The answer
    // is 1 although one record kept its value.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(records), Box(kEditAdd, 0, 100), u"30"), 1);
    EXPECT_EQ(db.Get(kGeneral, 1, kLeadership), 80);
    EXPECT_EQ(db.Get(kGeneral, 2, kLeadership), 100);
    EXPECT_EQ(db.Get(kGeneral, 3, kLeadership), 120);
}

TEST_F(NumberBoxWriteTest, SubtractWithoutRangeCheckSkipsARecordThatWouldGoBelowZero) {
    Hold({{1, 5}, {2, 25}, {3, 10}});
    // Record 1 would reach 5 - 10 = -5 and is skipped, while 25 becomes 15 and 10 becomes exactly
    // 0, which is allowed.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(records), Box(kEditSubtract, 0, 0, false), u"10"), 1);
    EXPECT_EQ(db.Get(kGeneral, 1, kLeadership), 5);
    EXPECT_EQ(db.Get(kGeneral, 2, kLeadership), 15);
    EXPECT_EQ(db.Get(kGeneral, 3, kLeadership), 0);

    // With the skipped record alone nothing is written, so the answer drops to 0.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound({1}), Box(kEditSubtract, 0, 0, false), u"10"), 0);
    EXPECT_EQ(db.Get(kGeneral, 1, kLeadership), 5);
}

TEST_F(NumberBoxWriteTest, AddAndSubtractReportTheRecordsTheyLeaveAsTheyWere) {
    using R = UnchangedReason;
    Hold({{1, 50}, {2, 100}, {3, 120}});
    std::vector<UnchangedRecord> unchanged;
    // Records 2 and 3 stay for different reasons: 100 is already at the maximum, 120 lies outside
    // the range. They are listed in the order of the bound records.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(records), Box(kEditAdd, 0, 100), u"30", &unchanged), 1);
    EXPECT_EQ(db.Get(kGeneral, 1, kLeadership), 80);
    EXPECT_EQ(unchanged, (std::vector<UnchangedRecord>{{2, R::AboveMaximum}, {3, R::OutsideRange}}));

    Hold({{1, 20}, {2, 25}, {3, 10}});
    unchanged.clear();
    // 20 - 15 and 25 - 15 move; 10 - 15 would fall below 0, so record 3 alone is listed.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(records), Box(kEditSubtract, 0, 100), u"15", &unchanged), 1);
    EXPECT_EQ(db.Get(kGeneral, 2, kLeadership), 10);
    EXPECT_EQ(unchanged, (std::vector<UnchangedRecord>{{3, R::BelowMinimum}}));

    // "隐居" takes 0 and 1 only: adding 2 is refused by the field itself.
    const std::vector<uint32_t> two{1, 2};
    unchanged.clear();
    // The box's own range of 0 to 9 would let a 2 through, so the reason is not one of the range
    // reasons.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(two, 55), Box(kEditAdd, 0, 9), u"2", &unchanged), 0);
    EXPECT_EQ(unchanged, (std::vector<UnchangedRecord>{{1, R::RefusedByField}, {2, R::RefusedByField}}));

    // The set mode reports nothing.
    unchanged.clear();
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(two, 55), Box(kEditSet, 0, 9), u"2", &unchanged), 0);
    EXPECT_TRUE(unchanged.empty());
}

TEST_F(NumberBoxWriteTest, AnEmptiedBoxThatAllowsEmptyWritesMinusOneToEveryRecord) {
    Hold({{1, 5}, {2, 25}, {3, 10}});
    // The -1 is written although it lies outside 0 to 9999: an allowed empty text is not range
    // checked.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(records), Box(kEditSet, 0, 9999, true, 1, true), u""), 1);
    for (uint32_t r : records) EXPECT_EQ(db.Get(kGeneral, r, kLeadership), -1);
}

TEST_F(NumberBoxWriteTest, OneRecordIsWrittenWithoutAList) {
    Hold({{1, 5}, {2, 25}});
    CEditCtrlDataMgr binding;
    // With a null list and a count of 1, the record argument itself is the target.
    binding.Bind(kGeneral, kLeadership, 2, nullptr, 1);
    EXPECT_EQ(WriteNumberBox(db.mgr, binding, Box(kEditSet, 0, 100), u"64"), 1);
    EXPECT_EQ(db.Get(kGeneral, 2, kLeadership), 64);
    EXPECT_EQ(db.Get(kGeneral, 1, kLeadership), 5);
}

TEST_F(NumberBoxWriteTest, RefusedValuesAndUnboundBoxesWriteNothing) {
    Hold({{1, 5}});
    // Each of the three writes stops at a different point: the field refuses 2, the text x is no
    // number, and a default-built binding names no field.
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(records, 55), Box(kEditSet, 0, 9), u"2"), 0);
    EXPECT_EQ(WriteNumberBox(db.mgr, Bound(records), Box(kEditSet, 0, 100), u"x"), 0);
    EXPECT_EQ(WriteNumberBox(db.mgr, CEditCtrlDataMgr{}, Box(kEditSet, 0, 100), u"7"), 0);
    EXPECT_EQ(db.Get(kGeneral, 1, kLeadership), 5);
}

}  // namespace
