/*
 * Checks what the search dialog remembers for each page. Store records the answers of a page,
 * State gives them back as kept, and Prepare turns them into what to show for the columns now
 * listed. Column lists hold field numbers, while the column of a state is a position in such a
 * list.
 */
#include <gtest/gtest.h>

#include "database/Pages.h"
#include "ui/dialogs/models/SearchState.h"

using namespace tavrin;

TEST(SearchStateTest, DefaultFieldPerPage) {
    // The loop includes kNoPage, which gets the general default too.
    for (uint32_t page = 0; page <= kNoPage; ++page) {
        uint32_t expected = 1;
        if (page == kCorps) expected = 3;
        if (page == kBase) expected = 21;
        if (page == kMapTile || page == kBaseName) expected = 0;
        EXPECT_EQ(DefaultSearchField(page), expected) << "page " << page;
    }
}

TEST(SearchStateTest, DefaultColumnIsThePositionOfTheDefaultField) {
    struct Case {
        uint32_t page;
        std::vector<int32_t> columns;
        int32_t expected;
    };
    const CurrentColumnLists lists;
    const auto defaults = [&lists](uint32_t page) {
        const auto shown = lists.Shown(page);
        return std::vector<int32_t>(shown.begin(), shown.end());
    };
    // The result is a position: the default field of kGeneral is 1, so {5, 9, 1} gives 2. A list
    // without the field, or an empty one, gives 0.
    const Case cases[] = {
        {kCorps, defaults(kCorps), 1},      // 0, 3, …
        {kBase, defaults(kBase), 1},        // 0, 21, …
        {kMapTile, defaults(kMapTile), 0},  // 0 is not shown
        {kGeneral, defaults(kGeneral), 1},
        {kGlobalInfo, defaults(kGlobalInfo), 0},  // 1 comes first
        {kGeneral, {5, 9, 1}, 2},
        {kGeneral, {5, 9}, 0},
        {kCorps, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultSearchColumn(c.page, c.columns), c.expected) << "page " << c.page;
    }
}

TEST(SearchStateTest, FirstOpeningShowsTheDefaults) {
    SearchStates states;
    const int32_t columns[] = {0, 3, 4};
    const SearchState shown = states.Prepare(kCorps, columns);
    EXPECT_EQ(shown.column, 1);
    EXPECT_EQ(shown.text, u"");
    EXPECT_FALSE(shown.findAll);
    EXPECT_FALSE(shown.exact);  // "模糊查找" ticked
    EXPECT_FALSE(shown.inSelection);
    EXPECT_FALSE(shown.initialised);
    // Preparing a page does not mark it as initialised; storing does.
    EXPECT_FALSE(states.State(kCorps).initialised);
}

TEST(SearchStateTest, AnswersAreKeptPerPage) {
    SearchStates states;
    const int32_t columns[] = {0, 1, 2, 3};
    // The last flag is passed as false, yet the kept state is initialised: Store sets it itself.
    states.Store(kItem, {2, u"茶碗", true, true, true, false});

    const SearchState& kept = states.State(kItem);
    EXPECT_TRUE(kept.initialised);
    const SearchState again = states.Prepare(kItem, columns);
    EXPECT_EQ(again.column, 2);
    EXPECT_EQ(again.text, u"茶碗");
    EXPECT_TRUE(again.findAll);
    EXPECT_TRUE(again.exact);
    EXPECT_TRUE(again.inSelection);

    const SearchState other = states.Prepare(kForce, columns);
    EXPECT_EQ(other.column, 1);
    EXPECT_EQ(other.text, u"");
    EXPECT_FALSE(states.State(kForce).initialised);
}

TEST(SearchStateTest, ColumnGoneFromTheListFallsBackToTheDefault) {
    SearchStates states;
    states.Store(kGeneral, {7, u"x", false, false, false, false});
    // Position 7 is beyond three columns, so the default field 1 is looked up and found at
    // position 1.
    const int32_t fewer[] = {5, 1, 9};
    EXPECT_EQ(states.Prepare(kGeneral, fewer).column, 1);
    EXPECT_EQ(states.Prepare(kGeneral, {}).column, 0);
}

TEST(SearchStateTest, TextIsKeptToFortyUnits) {
    SearchStates states;
    states.Store(kGeneral, {0, std::u16string(50, u'字'), false, false, false, false});
    EXPECT_EQ(states.State(kGeneral).text, std::u16string(40, u'字'));
}

TEST(SearchStateTest, NoStateBeyondThePages) {
    SearchStates states;
    const int32_t columns[] = {0, 1};
    // Storing for kNoPage is ignored, and reading it gives a blank state.
    states.Store(kNoPage, {1, u"x", true, true, true, true});
    EXPECT_FALSE(states.State(kNoPage).initialised);
    EXPECT_EQ(states.State(kNoPage).text, u"");
    EXPECT_FALSE(states.Prepare(kNoPage, columns).initialised);
}
