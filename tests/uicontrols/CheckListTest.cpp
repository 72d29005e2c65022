/*
 * Checks the rules behind a check list: which items it shows, which of them start ticked and what
 * the ticks write back. The kind selects the rule in all three steps: CheckListItems builds texts
 * and data from the labels or the container, LoadCheckMarks reads the ticks, and StoreCheckMarks
 * writes them into the container in place. A store into a container of the wrong type changes
 * nothing and answers 0. The last test looks up such containers through the fields of a database
 * record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditTestDatabase.h"
#include "database/LabelProviders.h"
#include "database/layouts/CatalogueLayout.h"
#include "ui/controls/editlogic/CheckList.h"
#include "ui/controls/editlogic/RecordFields.h"

using namespace tavrin;
using namespace tavrin::testing_support;

namespace {

constexpr const char16_t* kLabels[] = {u"零", u"一", u"二", u"三"};

// Labels for values below 3 only.
class ThreeOfFour final : public StrArrayInfoBase {
public:
    ThreeOfFour() : StrArrayInfoBase(4, 2) {}
    const char16_t* Label(uint32_t value, uint32_t* outIndex) const override {
        // The provider counts four values but has no label for 3, so the tests can see the
        // fallback text, the number and a colon: "3:".
        if (value >= 3) return nullptr;
        if (outIndex != nullptr) *outIndex = value;
        return kLabels[value];
    }
};

Container List(std::vector<uint32_t> values, bool wide = false) {
    IndexList list(wide);
    for (uint32_t v : values) list.PushBack(v);
    return list;
}
Container Vector(std::vector<uint32_t> values, bool wide = false) {
    IndexVector vector(wide);
    for (uint32_t v : values) vector.PushBack(v);
    return vector;
}
Container Flags(std::vector<uint8_t> values) {
    FlagVector flags;
    flags.Values() = std::move(values);
    return flags;
}

std::vector<std::u16string> Texts(const std::vector<CheckListItem>& items) {
    std::vector<std::u16string> texts;
    for (const CheckListItem& item : items) texts.push_back(item.text);
    return texts;
}
std::vector<uint32_t> Data(const std::vector<CheckListItem>& items) {
    std::vector<uint32_t> data;
    for (const CheckListItem& item : items) data.push_back(item.data);
    return data;
}

// Expected texts and data run in parallel, one entry per item.
struct ItemsCase {
    uint32_t kind;
    Container container;
    std::vector<std::u16string> texts;
    std::vector<uint32_t> data;
};

TEST(CheckListTest, ItemsFollowTheKind) {
    const ThreeOfFour labels;
    const std::vector<std::u16string> perLabel{u"零", u"一", u"二", u"3:"};
    const std::vector<uint32_t> indices{0, 1, 2, 3};
    // Kinds that tick indices or values give one item per label whatever the container holds. The
    // flag kind gives one per flag, so five flags go on past the four labels to "4:". The kinds
    // that show elements keep their order and duplicates: {7, 2, 2} gives three items.
    const ItemsCase cases[] = {
        {kCheckIndexList, List({2}), perLabel, indices},
        {kCheckIndexVector, Vector({1}), perLabel, indices},
        {kCheckValueVector, Vector({1, 0}, true), perLabel, indices},
        {kCheckFlags, Flags({0, 1, 0, 0, 1}), {u"零", u"一", u"二", u"3:", u"4:"}, {0, 1, 2, 3, 4}},
        {kShowIndexList, List({7, 2, 2}), {u"7:", u"二", u"二"}, {7, 2, 2}},
        {kShowValueList, List({70000, 1}, true), {u"70000:", u"一"}, {70000, 1}},
        {kShowIndexVector, Vector({0, 5}), {u"零", u"5:"}, {0, 5}},
        {kShowLabels, Flags({}), perLabel, indices},
    };
    for (const ItemsCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::vector<CheckListItem> items = CheckListItems(c.kind, &labels, &c.container);
        EXPECT_EQ(Texts(items), c.texts);
        EXPECT_EQ(Data(items), c.data);
        // Without a provider there are no items, even for kinds whose items come from the
        // container.
        EXPECT_TRUE(CheckListItems(c.kind, nullptr, &c.container).empty());
    }
}

TEST(CheckListTest, ItemsOfTheElementKindsNeedTheirContainer) {
    const ThreeOfFour labels;
    const Container wrongKind = Flags({1});
    EXPECT_TRUE(CheckListItems(kShowIndexList, &labels, &wrongKind).empty());
    EXPECT_TRUE(CheckListItems(kCheckFlags, &labels, nullptr).empty());
    // This kind takes its items from the labels alone, so a null container does no harm.
    EXPECT_EQ(CheckListItems(kShowLabels, &labels, nullptr).size(), 4u);
}

// One round trip: container is the state before, loaded the ticks expected from it, stored the
// ticks written back, and after and result what that store must leave and answer.
struct ChecksCase {
    uint32_t kind;
    Container container;
    size_t items;
    std::vector<bool> loaded;
    std::vector<bool> stored;
    Container after;
    int result;
};

bool SameContainer(const Container& a, const Container& b) {
    // Comparing the variant index first means the std::get calls on b cannot throw below.
    if (a.index() != b.index()) return false;
    if (const auto* l = std::get_if<IndexList>(&a)) return l->Values() == std::get<IndexList>(b).Values();
    if (const auto* v = std::get_if<IndexVector>(&a)) return v->Values() == std::get<IndexVector>(b).Values();
    if (const auto* f = std::get_if<FlagVector>(&a)) return f->Values() == std::get<FlagVector>(b).Values();
    return false;
}

TEST(CheckListTest, ChecksLoadFromAndStoreIntoTheContainerOfEachKind) {
    // In the first case index 9 lies past the six items: it ticks nothing, and the store rebuilds
    // the list without it. A 2 is read differently by kind: in a value vector it leaves the item
    // unticked, as a flag it ticks it.
    const ChecksCase cases[] = {
        // kind 0: checked indices, stored ascending
        {kCheckIndexList, List({5, 2, 9}), 6, {false, false, true, false, false, true},
         {true, false, true, false, false, true}, List({0, 2, 5}), 1},
        // kind 1: a vector {3, 1} checks 1 and 3; ticking 0 stores {0, 1, 3}
        {kCheckIndexVector, Vector({3, 1}), 4, {false, true, false, true}, {true, true, false, true},
         Vector({0, 1, 3}), 1},
        // kind 2: element i is 1 or 0; a shorter vector keeps its length
        {kCheckValueVector, Vector({1, 0, 2, 1}, true), 4, {true, false, false, true}, {false, true, true, false},
         Vector({0, 1, 1, 0}, true), 1},
        {kCheckValueVector, Vector({1, 1}, true), 4, {true, true, false, false}, {false, true, true, true},
         Vector({0, 1}, true), 1},
        // kind 3: flag by flag
        {kCheckFlags, Flags({0, 1, 0, 2}), 4, {false, true, false, true}, {true, false, false, true},
         Flags({1, 0, 0, 1}), 1},
        // kinds 4 to 7 show items only
        {kShowIndexList, List({1, 2}), 2, {false, false}, {true, true}, List({1, 2}), 0},
        {kShowValueList, List({1, 2}, true), 2, {false, false}, {true, true}, List({1, 2}, true), 0},
        {kShowIndexVector, Vector({1}), 1, {false}, {true}, Vector({1}), 0},
        {kShowLabels, Flags({1}), 1, {false}, {true}, Flags({1}), 0},
        // a container of another kind is left alone
        {kCheckIndexList, Flags({1, 1}), 2, {false, false}, {true, true}, Flags({1, 1}), 0},
    };
    for (const ChecksCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The store works in place, so a copy is used, and the load has to come first to see the
        // original content.
        Container container = c.container;
        EXPECT_EQ(LoadCheckMarks(c.kind, &container, c.items), c.loaded);
        EXPECT_EQ(StoreCheckMarks(c.kind, &container, c.stored), c.result);
        EXPECT_TRUE(SameContainer(container, c.after));
    }
}

TEST(CheckListTest, StoringUnchangedChecksKeepsTheContent) {
    Container vector = Vector({3, 1});
    const std::vector<bool> checks = LoadCheckMarks(kCheckIndexVector, &vector, 4);
    // A store answers 1 even when the ticks are the ones just loaded, and it rewrites the vector
    // in ascending order, {3, 1} to {1, 3}. A caller that wants an untouched container must skip
    // the store.
    EXPECT_EQ(StoreCheckMarks(kCheckIndexVector, &vector, checks), 1);
    EXPECT_TRUE(SameContainer(vector, Vector({1, 3})));
    EXPECT_EQ(StoreCheckMarks(kCheckIndexList, nullptr, checks), 0);
}

TEST(CheckListTest, RecordContainerFindsTheRecordsOwnContainerBehindAField) {
    EditTestDatabase db;
    // Tactic field 22 is the vector at 80, field 23 the vector at 96; field 5 is a plain number.
    Container* first = RecordContainer(db.mgr, kTactic, 4, TacticField::TroopTypes);
    Container* second = RecordContainer(db.mgr, kTactic, 4, TacticField::TroopList2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(std::get_if<IndexVector>(first), nullptr);
    const uint8_t* tactic = db.mgr.GetRecord(kTactic, 4);
    // The record itself holds only a 32-bit handle at kTroopTypes. Resolving it through the
    // container store must lead to the same object, not to a copy.
    EXPECT_EQ(first, db.mgr.Database().Containers().Get(LoadU32(tactic + TacticLayout::kTroopTypes)));
    // A plain number field, tactic 72 and the page kNoPage each answer null, so callers have to
    // test the pointer.
    EXPECT_EQ(RecordContainer(db.mgr, kTactic, 4, TacticField::Spirit), nullptr);
    EXPECT_EQ(RecordContainer(db.mgr, kTactic, 72, TacticField::TroopTypes), nullptr);
    EXPECT_EQ(RecordContainer(db.mgr, kNoPage, 0, 22), nullptr);
}

}  // namespace
