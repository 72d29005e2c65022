/*
 * Checks how the manager turns numbers into text, from a cache up to 32768 and from a string arena
 * above that. Arena texts use up room until Reset, so the tests also count units.
 */
#include <gtest/gtest.h>

#include "database/GameDataMgr.h"

using namespace tavrin;

namespace {

std::u16string Number(CGameDataMgr& mgr, uint32_t value) {
    const char16_t* text = nullptr;
    mgr.NumberText(value, text);
    return text;
}

}  // namespace

TEST(NumberTextTest, CachedUpTo32768ThenFromTheArena) {
    CGameDataMgr mgr;
    const char16_t* first = nullptr;
    mgr.NumberText(32768, first);
    const char16_t* again = nullptr;
    mgr.NumberText(32768, again);
    EXPECT_EQ(std::u16string(first), u"32768");
    EXPECT_EQ(first, again);
    EXPECT_EQ(mgr.Arena().Used(), 0u);

    EXPECT_EQ(Number(mgr, 32769), u"32769");
    // Five digits and a terminator take 6 units; the ten digits of 4294967295 then add 11, which
    // makes 17.
    EXPECT_EQ(mgr.Arena().Used(), 6u);
    EXPECT_EQ(Number(mgr, 0xFFFFFFFFu), u"4294967295");
    EXPECT_EQ(mgr.Arena().Used(), 17u);
    EXPECT_EQ(Number(mgr, 0), u"0");
}

TEST(NumberTextTest, AnExhaustedArenaGivesTheEmptyString) {
    CGameDataMgr mgr;
    ASSERT_NE(mgr.Arena().Allocate(StringArena::kCapacityUnits - 5), nullptr);
    EXPECT_EQ(Number(mgr, 40000), u"");  // needs 6 units, 5 are left
    // Small numbers come from the cache and still work when the arena is full.
    EXPECT_EQ(Number(mgr, 123), u"123");
    mgr.Arena().Reset();
    EXPECT_EQ(Number(mgr, 40000), u"40000");
}

TEST(NumberTextTest, AnExistingTextIsLeftAlone) {
    CGameDataMgr mgr;
    // NumberText fills only a null pointer, so a caller must reset its pointer before reusing it.
    const char16_t* text = u"kept";
    mgr.NumberText(5, text);
    EXPECT_EQ(std::u16string(text), u"kept");
}

TEST(NumberTextTest, OrBlankHidesBothSentinels) {
    CGameDataMgr mgr;
    struct Case {
        uint32_t value;
        std::u16string text;
    };
    const Case cases[] = {{0xFFFF, u""}, {0xFFFFFFFF, u""}, {0xFFFE, u"65534"}, {0, u"0"}, {0x10000, u"65536"}};
    for (const Case& c : cases) {
        const char16_t* text = nullptr;
        mgr.NumberTextOrBlank(c.value, text);
        EXPECT_EQ(std::u16string(text), c.text) << c.value;
    }
}
