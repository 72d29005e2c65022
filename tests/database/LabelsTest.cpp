/*
 * Checks how the game data manager turns a value and a slot number into display text, and which
 * provider object stands behind a slot. Each test starts with its own manager, set to the Japanese
 * expansion edition and with a cleared text pool, so a pool-backed label stays empty until the
 * test names it. Lookups through Label answer a miss with an empty string, while asking a provider
 * directly answers it with a null pointer.
 */
#include <gtest/gtest.h>

#include "database/GameDataMgr.h"
#include "support/GameVersions.h"

using namespace tavrin;

namespace {

class LabelsTest : public ::testing::Test {
protected:
    LabelsTest() {
        mgr.SetVersion(test::kJapaneseExpansion);
        mgr.Pool().Clear();
    }

    // Building the returned string needs a non-null pointer, so LabelText has to set one even for
    // a slot without a provider, such as 67.
    std::u16string Label(uint32_t value, uint32_t slot) {
        const char16_t* text = nullptr;
        mgr.LabelText(text, value, slot);
        return text;
    }

    void NameGeneral(uint32_t general, const char16_t* name) {
        mgr.Pool().SetSlot(TextSegment::GeneralFullName, general, name);
    }

    CGameDataMgr mgr;
};

}  // namespace

TEST_F(LabelsTest, ListLookups) {
    struct Case {
        uint32_t slot;
        uint32_t value;
        std::u16string label;
    };
    // Slot 23 has 36 entries, so 35 is its last value and 36 is blank. In slot 28 value 0 is blank
    // although it is in range.
    const Case cases[] = {
        {18, 3, u"雪"},       {18, 4, u""},         {9, 6, u"男性：若輩"}, {9, 7, u"男性：若輩"},
        {56, 1, u"馆"},       {56, 2, u"馆"},       {26, 0, u""},          {26, 10, u"一等級"},
        {28, 1, u""},         {28, 25, u"正一位"},  {23, 35, u"香木"},     {23, 36, u""},
        {66, 12, u"文化信息"}, {0, 1, u"○"},        {4, 8, u"-"},          {64, 3, u"未武将"},
        {67, 0, u""},         {68, 0, u""},         {69, 0, u""},          {0xFFFFFFFF, 0, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(Label(c.value, c.slot), c.label) << "slot " << c.slot << " value " << c.value;
}

TEST_F(LabelsTest, ListCountsAndMaxLengths) {
    struct Case {
        uint32_t slot;
        uint32_t count;
        int32_t maxLength;
    };
    const Case cases[] = {
        {0, 2, 2},   {4, 9, 6},    {9, 13, 14}, {23, 36, 6},      {26, 11, 6},  {28, 26, 8},
        {2, 2600, 20}, {17, 12, 6}, {22, 453, 152}, {1, 2600, 26}, {12, 100, 12}, {65, 0xFFFFFFFF, 8},
    };
    for (const Case& c : cases) {
        const StrArrayInfoBase* p = mgr.GetLabelProvider(c.slot);
        ASSERT_NE(p, nullptr) << c.slot;
        EXPECT_EQ(p->Count(), c.count) << "slot " << c.slot;
        EXPECT_EQ(p->MaxLength(), c.maxLength) << "slot " << c.slot;
    }
    EXPECT_EQ(mgr.GetLabelProvider(67), nullptr);
    EXPECT_EQ(mgr.GetLabelProvider(68), nullptr);
    EXPECT_EQ(mgr.GetLabelProvider(69), nullptr);
}

TEST_F(LabelsTest, PoolProvidersFollowTheData) {
    NameGeneral(5, u"織田信長");
    EXPECT_EQ(Label(5, 2), u"織田信長");
    NameGeneral(5, u"別名");
    // The provider has to read the pool on each call; a text kept from the first lookup would
    // still show the old name.
    EXPECT_EQ(Label(5, 2), u"別名");
    EXPECT_EQ(Label(2600, 2), u"");
    mgr.Pool().SetSlot(TextSegment::CultureName, 31, u"茶道");
    EXPECT_EQ(Label(31, 54), u"茶道");
    EXPECT_EQ(Label(32, 54), u"");
}

TEST_F(LabelsTest, LabelReportsTheIndexItAnswers) {
    uint32_t index = 99;
    EXPECT_NE(mgr.GetLabelProvider(3)->Label(1, &index), nullptr);
    EXPECT_EQ(index, 1u);
    // Back to 99, so that an unchanged value proves that a failed lookup leaves the index alone.
    index = 99;
    EXPECT_EQ(mgr.GetLabelProvider(3)->Label(2, &index), nullptr);
    EXPECT_EQ(index, 99u);
}

TEST_F(LabelsTest, GeneralIndexAndName) {
    NameGeneral(5, u"柴田勝家");
    EXPECT_EQ(Label(5, 1), u"5:柴田勝家");
    EXPECT_EQ(Label(6, 1), u"6:");
    EXPECT_EQ(Label(2600, 1), u"");
    // The index is printed as a signed number, so 0xFFFFFFFF becomes -1.
    EXPECT_EQ(std::u16string(mgr.IndexLabel(0xFFFFFFFFu)), u"-1:");
}

TEST_F(LabelsTest, CorpsAreNamedAfterTheirCommanders) {
    NameGeneral(42, u"明智光秀");
    uint8_t* corps = mgr.GetRecord(kCorps, 3);
    StoreU32(corps + 4, 42);
    StoreU32(corps + 8, 1);
    EXPECT_EQ(Label(3, 12), u"明智光秀");
    const char16_t* text = nullptr;
    mgr.CorpsLabel(3, text);
    EXPECT_EQ(std::u16string(text), u"明智光秀");

    StoreU32(corps + 8, 0xFFFF);  // not in use
    EXPECT_EQ(mgr.GetLabelProvider(12)->Label(3, nullptr), nullptr);
    EXPECT_EQ(Label(3, 12), u"");

    StoreU32(corps + 4, 0xFFFFFFFF);
    // The pointer still holds the earlier name here, so CorpsLabel must overwrite it.
    mgr.CorpsLabel(3, text);
    EXPECT_EQ(std::u16string(text), u"");
    mgr.CorpsLabel(100, text);
    EXPECT_EQ(std::u16string(text), u"");
}

TEST_F(LabelsTest, DigitSlotCoversEveryValueButMinusOne) {
    EXPECT_EQ(Label(0xFFFFFFFEu, 65), u"4294967294");
    // This slot's count is 0xFFFFFFFF, which makes 0xFFFFFFFE the last valid index.
    EXPECT_EQ(mgr.GetLabelProvider(65)->Label(0xFFFFFFFFu, nullptr), nullptr);
    EXPECT_EQ(Label(17, 65), u"17");
}

TEST_F(LabelsTest, ProvidersAreBuiltOnceAndKept) {
    const StrArrayInfoBase* first = mgr.GetLabelProvider(11);
    EXPECT_EQ(mgr.GetLabelProvider(11), first);
}
