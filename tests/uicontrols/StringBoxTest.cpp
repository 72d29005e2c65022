/*
 * Checks how typed text is measured in game bytes, laid out in a box and stored in a text field.
 * The byte length decides whether WriteStringBox accepts a text; the write tests then read the
 * field back to see whether the old text or the new one is there.
 */
#include <gtest/gtest.h>

#include <string>

#include "EditTestDatabase.h"
#include "database/layouts/PeopleLayout.h"
#include "ui/controls/editlogic/FieldBinding.h"
#include "ui/controls/editlogic/StringBox.h"

using namespace tavrin;
using namespace tavrin::testing_support;

namespace {

TEST(StringBoxTest, ByteLengthCountsHalfWidthKatakanaAsOneByte) {
    // Characters up to U+007F and the half-width katakana U+FF61 to U+FF9F cost one byte, the
    // others here two, with both edges tested. A武田ｱ is 1 + 2 + 2 + 1 = 6.
    const std::pair<std::u16string, uint32_t> cases[] = {
        {u"", 0},
        {u"Oda Nobu", 8},
        {u"\u007f", 1},
        {u"\u0080", 2},
        {u"织田", 4},
        {u"ｵﾀﾞ", 3},
        {u"\uff60", 2},
        {u"\uff61\uff9f", 2},
        {u"\uffa0", 2},
        {u"A武田ｱ", 6},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(GameByteLength(text), bytes);
}

TEST(StringBoxTest, BoxesWiderThanOneLineWrapInto52ByteLines) {
    // Up to 52 the box is one line as wide as the limit. Beyond that the line count is rounded up:
    // 424 needs 9 lines, since 8 * 52 is only 416.
    const std::pair<uint32_t, TextBoxShape> cases[] = {
        {10, {10, 1}}, {22, {22, 1}}, {52, {52, 1}}, {53, {52, 2}}, {104, {52, 2}}, {152, {52, 3}}, {424, {52, 9}},
    };
    for (const auto& [limit, shape] : cases) {
        const TextBoxShape got = StringBoxShape(limit);
        EXPECT_EQ(got.characters, shape.characters) << limit;
        EXPECT_EQ(got.lines, shape.lines) << limit;
    }
}

// General field 3 ("姓") is an 11-byte game text.
constexpr uint32_t kFamilyName = GeneralField::FamilyName;

struct WriteCase {
    std::u16string text;
    int result;
    bool bothLanguagesHaveIt;  // Big5 has no half-width katakana
};

TEST(StringBoxTest, ATextIsWrittenOnlyWhenItsGameBytesFitTheLimitInEitherLanguage) {
    // Against the limit of 10 bytes, five kanji fit exactly and six make 12; ten half-width
    // katakana also make 10.
    const WriteCase cases[] = {
        {u"ABCDEFGHIJ", 1, true},
        {u"武田信玄家", 1, true},
        {u"武田信玄家臣", 0, true},
        {u"ｱｲｳｴｵｶｷｸｹｺ", 1, false},
        {u"ABCDEFGHIJK", 0, true},
    };
    for (uint32_t version : {kJapaneseExpansion, kChineseExpansion}) {
        EditTestDatabase db(version);
        CEditCtrlDataMgr binding;
        binding.Bind(kGeneral, kFamilyName, 9, nullptr, 1);
        for (const WriteCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "version " << version << " text of " << GameByteLength(c.text)
                                            << " bytes");
            // Put in before each case, so a refused write is seen by the X still standing there.
            ASSERT_EQ(db.mgr.SetFieldValue(kGeneral, 9, kFamilyName, std::u16string_view(u"X")), 1);
            EXPECT_EQ(WriteStringBox(db.mgr, binding, 10, c.text), c.result);
            const char16_t* stored = nullptr;
            db.mgr.GetFieldText(kGeneral, 9, kFamilyName, nullptr, stored);
            if (c.result == 0) {
                EXPECT_EQ(std::u16string(stored), u"X");
            } else if (version == kJapaneseExpansion || c.bothLanguagesHaveIt) {
                // In the Chinese version the katakana text must be accepted too, but its stored
                // form is not compared.
                EXPECT_EQ(std::u16string(stored), c.text);
            }
        }
    }
}

TEST(StringBoxTest, EverySelectedRecordGetsTheTextAndAnUnboundBoxWritesNothing) {
    EditTestDatabase db;
    const uint32_t generals[] = {3, 5};
    CEditCtrlDataMgr binding;
    binding.Bind(kGeneral, kFamilyName, 3, generals, 2);
    // The answer is 1 for two records, so it is not a count.
    EXPECT_EQ(WriteStringBox(db.mgr, binding, 10, u"北条"), 1);
    for (uint32_t g : generals) {
        const char16_t* stored = nullptr;
        db.mgr.GetFieldText(kGeneral, g, kFamilyName, nullptr, stored);
        EXPECT_EQ(std::u16string(stored), u"北条");
    }
    EXPECT_EQ(WriteStringBox(db.mgr, CEditCtrlDataMgr{}, 10, u"今川"), 0);
}

}  // namespace
