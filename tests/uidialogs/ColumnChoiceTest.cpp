/*
 * Checks the logic behind choosing which columns a list shows. An order of column identifiers is
 * turned into flags, and ChosenColumns merges changed flags with the old order into a new one.
 * Further tests cover the size of the choice list and the captions it offers.
 */
#include <gtest/gtest.h>

#include "database/Pages.h"
#include "ui/dialogs/models/ColumnChoice.h"
#include "ui/dialogs/models/PageHeaderNames.h"

using namespace tavrin;

namespace {

// An id is used directly as an index, so it must not be negative or reach the size of ColumnFlags.
ColumnFlags Flags(std::initializer_list<int> ids) {
    ColumnFlags flags{};
    for (int id : ids) flags[static_cast<size_t>(id)] = 1;
    return flags;
}

}  // namespace

TEST(ColumnChoiceTest, FlagsMarkTheShownIdentifiers) {
    const int32_t order[] = {3, 1, 0};
    EXPECT_EQ(ShownColumnFlags(order), Flags({0, 1, 3}));
    EXPECT_EQ(ShownColumnFlags({}), ColumnFlags{});
}

TEST(ColumnChoiceTest, HideShowAndKeepTheDraggedOrder) {
    struct Case {
        const char* what;
        std::vector<int32_t> order;
        ColumnFlags flags;
        std::vector<int32_t> expected;
    };
    // Columns still flagged keep their place in the old order, and newly flagged ones follow by
    // rising identifier, so {5, 2, 7} with 0 and 9 added gives {5, 2, 7, 0, 9}.
    const Case cases[] = {
        {"nothing changed", {5, 2, 7}, Flags({2, 5, 7}), {5, 2, 7}},
        {"unchecking hides", {5, 2, 7}, Flags({2, 7}), {2, 7}},
        {"checking appends in identifier order", {5, 2, 7}, Flags({0, 2, 5, 7, 9}), {5, 2, 7, 0, 9}},
        {"the dragged order survives", {7, 5}, Flags({1, 5, 7}), {7, 5, 1}},
        {"everything unchecked", {5, 2, 7}, ColumnFlags{}, {}},
        {"checked again from nothing", {}, Flags({9, 0, 4}), {0, 4, 9}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChosenColumns(c.order, c.flags), c.expected) << c.what;
    }
}

TEST(ColumnChoiceTest, ListWidthFollowsTitleAndNames) {
    struct Case {
        const char* what;
        std::u16string title;
        std::vector<std::u16string> names;
        bool numbered;
        int32_t unit;
        int32_t expected;
    };
    const std::vector<std::u16string> seventy(70, u"abcdefghijklmnopqrstuvwxyz0123");
    // Widths count a Chinese character as two units. The nine-character title needs 18 * 6 + 60 =
    // 168, which beats the floor of 20 * 6 + 40 = 160. Numbering adds the digits of the largest
    // index and a colon: 3 units for 70 names.
    const Case cases[] = {
        {"at least 20 units", u"", {u"x"}, false, 6, 20 * 6 + 40},
        {"the title's width", u"列表框显示项目设置", {u"x"}, false, 6, 18 * 6 + 60},
        {"the widest name", u"t", {u"a", u"历史武将名字很长的项目名称一二三"}, false, 7, 32 * 7 + 40},
        {"numbered: room for two digits and the colon", u"t", seventy, true, 6, 30 * 6 + 40 + 6 * 3},
        {"numbered, one digit", u"t", {u"abcdefghijklmnopqrstuvwxyz"}, true, 6, 26 * 6 + 40 + 6 * 2},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string_view> names(c.names.begin(), c.names.end());
        EXPECT_EQ(ColumnListWidth(c.title, names, c.numbered, c.unit), c.expected) << c.what;
    }
    EXPECT_EQ(ColumnListHeight(24), 312);
}

TEST(ColumnChoiceTest, HeaderNamesAreThePageCaptions) {
    const std::vector<const char16_t*> names = PageHeaderNames(kGeneral);
    ASSERT_EQ(names.size(), 70u);
    // Both sides are pointers, so this asks for the very same strings, not just equal text.
    for (uint32_t k = 0; k < names.size(); ++k) EXPECT_EQ(names[k], ColumnCaption(kGeneral, k));
    EXPECT_TRUE(PageHeaderNames(kBaseName).empty());
    EXPECT_TRUE(PageHeaderNames(kNoPage).empty());
}
