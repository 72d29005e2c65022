/*
 * Checks the rules of a combo box without a widget. BuildChoiceItems turns a label provider into
 * rows of text and data, NormaliseChoiceValue turns a stored no-value marker into -1, and
 * FindChoiceItem finds the row by its data. Normalising has to come before the search, because the
 * none row carries -1 and a raw 0xFFFF would not match it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/LabelProviders.h"
#include "ui/controls/editlogic/ChoiceList.h"

using namespace tavrin;

namespace {

constexpr const char16_t* kWeathers[] = {u"晴", u"曇", u"雨", u"雪"};

// Labels for even values only, answered with the item data value + 1000.
class EvenLabels final : public StrArrayInfoBase {
public:
    explicit EvenLabels(uint32_t count) : StrArrayInfoBase(count, 4) {}
    const char16_t* Label(uint32_t value, uint32_t* outIndex) const override {
        if (value >= count_ || value % 2 != 0) return nullptr;
        if (outIndex != nullptr) *outIndex = value + 1000;
        return u"even";
    }
};

// As many labels as asked for, all alike.
class ManyLabels final : public StrArrayInfoBase {
public:
    explicit ManyLabels(uint32_t count) : StrArrayInfoBase(count, 1) {}
    const char16_t* Label(uint32_t value, uint32_t* outIndex) const override {
        if (value >= count_) return nullptr;
        if (outIndex != nullptr) *outIndex = value;
        return u"x";
    }
};

TEST(ChoiceListTest, ItemsAreTheLabelsInValueOrderThenNone) {
    const StrArrayInfo_Ptr weathers(kWeathers);
    EXPECT_EQ(BuildChoiceItems(&weathers, false, false, u"无"),
              (std::vector<ChoiceItem>{{u"晴", 0}, {u"曇", 1}, {u"雨", 2}, {u"雪", 3}}));
    // The first flag puts the value and a dash before the label; the second appends the none row,
    // which gets no number.
    EXPECT_EQ(BuildChoiceItems(&weathers, true, true, u"无"),
              (std::vector<ChoiceItem>{{u"0-晴", 0}, {u"1-曇", 1}, {u"2-雨", 2}, {u"3-雪", 3}, {u"无", -1}}));
    EXPECT_EQ(BuildChoiceItems(nullptr, false, true, u"无"), (std::vector<ChoiceItem>{{u"无", -1}}));
    EXPECT_TRUE(BuildChoiceItems(nullptr, false, false, u"无").empty());
}

TEST(ChoiceListTest, ValuesWithoutALabelAreLeftOutAndTheProviderMayChangeTheData) {
    const EvenLabels labels(5);
    // The number in the text is the value asked for, while the data is what the provider answers:
    // value 2 gives "2-even" with 1002.
    EXPECT_EQ(BuildChoiceItems(&labels, true, false, u"无"),
              (std::vector<ChoiceItem>{{u"0-even", 1000}, {u"2-even", 1002}, {u"4-even", 1004}}));
}

struct NoneCase {
    uint32_t labels;
    uint32_t value;
    uint32_t expected;
};

TEST(ChoiceListTest, TheNoValueMarkersOfByteAndWordFieldsBecomeMinusOneWhenTheyCannotBeValues) {
    // A marker counts as one only while no label can have that value: 255 labels cover 0 to 254,
    // so 0xFF means none, but with 256 labels it is a real value. 0xFFFF changes over in the same
    // way between 65535 and 65536 labels.
    const NoneCase cases[] = {
        {60, 0xFFFF, 0xFFFFFFFFu},   {60, 0xFF, 0xFFFFFFFFu},     {255, 0xFF, 0xFFFFFFFFu},
        {256, 0xFF, 0xFF},           {65535, 0xFFFF, 0xFFFFFFFFu}, {65536, 0xFFFF, 0xFFFF},
        {70000, 0xFFFF, 0xFFFF},     {60, 0xFFFFFFFFu, 0xFFFFFFFFu}, {60, 7, 7},
        {60, 0xFFFE, 0xFFFE},
    };
    for (const NoneCase& c : cases) {
        const ManyLabels provider(c.labels);
        EXPECT_EQ(NormaliseChoiceValue(&provider, c.value), c.expected) << c.labels << " labels, value " << c.value;
    }
    // With no provider there is no label count to judge by, so the value passes unchanged.
    EXPECT_EQ(NormaliseChoiceValue(nullptr, 0xFFFF), 0xFFFFu);
}

TEST(ChoiceListTest, TheSelectionIsTheFirstItemWithTheValueAsData) {
    const ManyLabels sixty(60);
    const std::vector<ChoiceItem> items = BuildChoiceItems(&sixty, false, true, u"无");
    EXPECT_EQ(FindChoiceItem(items, NormaliseChoiceValue(&sixty, 0xFFFF)), 60);
    EXPECT_EQ(FindChoiceItem(items, 59), 59);
    // Row 60 exists, but its data is -1; the search compares data, not row numbers.
    EXPECT_EQ(FindChoiceItem(items, 60), -1);

    const ManyLabels many(70000);
    const std::vector<ChoiceItem> manyItems = BuildChoiceItems(&many, false, true, u"无");
    EXPECT_EQ(FindChoiceItem(manyItems, NormaliseChoiceValue(&many, 0xFFFF)), 0xFFFF);

    const std::vector<ChoiceItem> twice{{u"馆", 1}, {u"馆", 1}};
    EXPECT_EQ(FindChoiceItem(twice, 1), 0);
}

}  // namespace
