/*
 * Checks the containers a record field can refer to, on their own and through the store that hands
 * them out. The list tests push raw values and compare whole contents, the map test goes through
 * one key's life, and the store test looks containers up by handle and by type.
 */
#include <gtest/gtest.h>

#include "database/Containers.h"

using namespace tavrin;

namespace {

IndexList ListOf(std::initializer_list<uint32_t> values, bool wide = false) {
    IndexList list(wide);
    for (uint32_t v : values) list.PushBack(v);
    return list;
}

using Values = std::vector<uint32_t>;

}  // namespace

TEST(IndexListTest, SortedInsertKeepsOrderAndSkipsDuplicates) {
    struct Case {
        Values before;
        uint32_t value;
        Values after;
    };
    const Case cases[] = {
        {{3, 5, 9}, 5, {3, 5, 9}},
        {{3, 5, 9}, 4, {3, 4, 5, 9}},
        {{3, 5, 9}, 10, {3, 5, 9, 10}},
        {{3, 5, 9}, 1, {1, 3, 5, 9}},
        {{}, 7, {7}},
        {{3, 0xFFFF}, 0x8000, {3, 0x8000, 0xFFFF}},  // compared as unsigned 16-bit
    };
    // Builds the start list with PushBack, which leaves order alone, so the rows must already be
    // sorted. In the last row 0x8000 lands between 3 and 0xFFFF; compared as signed 16-bit it
    // would be negative and go first.
    for (const Case& c : cases) {
        IndexList list;
        for (uint32_t v : c.before) list.PushBack(v);
        list.SortedInsert(c.value);
        EXPECT_EQ(list.Values(), c.after) << "inserting " << c.value;
    }
}

TEST(IndexListTest, RemoveFirstTakesOnlyTheFirstEqualElement) {
    IndexList list = ListOf({5, 2, 5});
    list.RemoveFirst(5);
    EXPECT_EQ(list.Values(), (Values{2, 5}));
    // Removing an absent value leaves the list as it was.
    list.RemoveFirst(9);
    EXPECT_EQ(list.Values(), (Values{2, 5}));
}

TEST(IndexListTest, NarrowListsKeepSixteenBitsWideListsKeepAll) {
    // A narrow list keeps the low 16 bits: 0x12345 becomes 0x2345.
    EXPECT_EQ(ListOf({0x12345}).Values(), (Values{0x2345}));
    EXPECT_EQ(ListOf({0x12345}, true).Values(), (Values{0x12345}));
}

TEST(IndexMapTest, StoreOverwritesAndEraseRemoves) {
    IndexMap map;
    EXPECT_FALSE(map.Find(4).has_value());
    map.Store(4, 12);
    map.Store(4, 13);
    EXPECT_EQ(map.Find(4), 13u);
    map.Erase(4);
    // Erasing a key that is already gone must be harmless.
    map.Erase(4);
    EXPECT_FALSE(map.Find(4).has_value());
}

TEST(ContainerStoreTest, HandlesAreOneBasedAndTyped) {
    ContainerStore store;
    const uint32_t list = store.Create(ContainerKind::IndexList);
    const uint32_t map = store.Create(ContainerKind::IndexMap);
    EXPECT_EQ(list, 1u);
    EXPECT_NE(store.As<IndexList>(list), nullptr);
    EXPECT_EQ(store.As<IndexList>(map), nullptr);
    // Handle 0 refers to nothing, and 3 is still one past the two containers created so far.
    EXPECT_EQ(store.As<IndexList>(0), nullptr);
    EXPECT_EQ(store.As<IndexList>(3), nullptr);
    EXPECT_TRUE(store.As<IndexList>(store.Create(ContainerKind::ValueList32))->Wide());
}
