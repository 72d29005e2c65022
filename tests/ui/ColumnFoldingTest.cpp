#include <gtest/gtest.h>

#include <vector>

#include "ui/logic/ColumnFolding.h"

using namespace tavrin::ui;

TEST(ColumnFoldingTest, EachPositionTakesTheColumnShownThere) {
    struct Case {
        std::vector<int> order;
        std::vector<int32_t> folded;
    };
    // The page's list is {10, 20, 30, 40, 50}; order[j] is the column shown at position j.
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, {10, 20, 30, 40, 50}},  // untouched header
        {{1, 0, 2, 3, 4}, {20, 10, 30, 40, 50}},  // one swap
        {{2, 0, 1, 3, 4}, {30, 10, 20, 40, 50}},  // the third column dragged to the front
        {{1, 2, 3, 4, 0}, {20, 30, 40, 50, 10}},  // the first column dragged to the end
        {{4, 3, 2, 1, 0}, {50, 40, 30, 20, 10}},  // reversed
        {{1, 0, 3, 4, 2}, {20, 10, 40, 50, 30}},  // two cycles
    };
    for (const Case& c : cases) {
        std::vector<int32_t> columns = {10, 20, 30, 40, 50};
        EXPECT_TRUE(FoldColumnOrder(columns, c.order));
        EXPECT_EQ(columns, c.folded);
    }
}

TEST(ColumnFoldingTest, AnOrderThatIsNoPermutationChangesNothing) {
    const std::vector<int> orders[] = {{0, 1, 2}, {0, 0, 1, 2}, {0, 1, 2, 4}, {0, 1, -1, 2}};
    for (const std::vector<int>& order : orders) {
        std::vector<int32_t> columns = {10, 20, 30, 40};
        EXPECT_FALSE(FoldColumnOrder(columns, order));
        EXPECT_EQ(columns, (std::vector<int32_t>{10, 20, 30, 40}));
    }
    std::vector<int32_t> none;
    EXPECT_TRUE(FoldColumnOrder(none, {}));
}
