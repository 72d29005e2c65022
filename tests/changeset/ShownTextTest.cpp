/*
 * Checks that a shown text keeps its characters through construction, copying, moving and
 * comparing, whether it is short enough to be held inside the object or long enough for the heap.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "changeset/ShownText.h"

using tavrin::changeset::ShownText;

namespace {

// Kept inside up to seven characters and on the heap beyond: both sides of the bound.
const std::vector<std::u16string> kTexts = {u"", u"7", u"-1234", u"关羽", u"1234567", u"12345678",
                                            u"诸葛亮孔明字卧龙先生", std::u16string(300, u'字')};

TEST(ShownTextTest, KeepsEveryTextWhole) {
    for (const std::u16string& text : kTexts) {
        const ShownText shown(text);
        EXPECT_EQ(shown.View(), text);
        EXPECT_EQ(shown.String(), text);
    }
}

TEST(ShownTextTest, CopiesAndMovesKeepTheText) {
    for (const std::u16string& text : kTexts) {
        ShownText original(text);
        const ShownText copy(original);
        // Starts with nine characters, beyond the bound of seven, so each assignment replaces a
        // heap text. moveAssigned starts with one character and covers the other case.
        ShownText assigned(u"一二三四五六七八九");
        assigned = copy;
        ShownText moved(std::move(original));
        ShownText moveAssigned(u"x");
        moveAssigned = std::move(moved);
        EXPECT_EQ(copy.View(), text);
        EXPECT_EQ(assigned.View(), text);
        EXPECT_EQ(moveAssigned.View(), text);
        EXPECT_TRUE(original.View().empty());  // a moved-from text is empty
    }
}

TEST(ShownTextTest, ComparesByText) {
    EXPECT_EQ(ShownText(u"12345678"), ShownText(std::u16string(u"12345678")));
    EXPECT_EQ(ShownText(u"99"), u"99");
    // Seven against eight characters: the texts lie on either side of the bound and one begins
    // with the other.
    EXPECT_FALSE(ShownText(u"1234567") == ShownText(u"12345678"));
}

}  // namespace
