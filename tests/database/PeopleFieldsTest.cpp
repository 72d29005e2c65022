#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"

using namespace tavrin;

namespace {

// Record words the tests set up directly.
constexpr uint16_t kGeneralSpouse = 308;
constexpr uint16_t kGeneralCorps = 324;
constexpr uint16_t kGeneralBase = 376;
constexpr uint16_t kGeneralLocationMode = 384;
constexpr uint16_t kGeneralAppearance = 392;
constexpr uint16_t kGeneralFlags = 480;
constexpr uint16_t kGeneralFavoured = 220;
constexpr uint16_t kGeneralDisliked = 236;
constexpr uint16_t kGeneralItems = 288;
constexpr uint16_t kForceItems = 152;
constexpr uint16_t kItemForce = 208;
constexpr uint16_t kItemGeneral = 212;
constexpr uint16_t kItemStateByte = 228;

constexpr uint32_t kJapaneseExpansion = 7;
constexpr uint32_t kChineseExpansion = 8;
constexpr uint32_t kJapaneseBase = 1;
constexpr uint32_t kChineseBase = 4;

class PeopleFieldsTest : public ::testing::Test {
protected:
    PeopleFieldsTest() {
        mgr.SetVersion(kJapaneseExpansion);
        mgr.Pool().SetSlot(TextSegment::ForceName, 7, u"武田家");
        mgr.Pool().SetSlot(TextSegment::ForceName, 5, u"上杉家");
        mgr.Pool().SetSlot(TextSegment::BaseName, 12, u"岐阜城");
        mgr.Pool().SetSlot(TextSegment::GeneralFullName, 30, u"柴田勝家");
        mgr.Pool().SetSlot(TextSegment::ProvinceName, 3, u"尾張");
        mgr.Pool().SetSlot(TextSegment::CourtRankName, 4, u"従五位下");
        mgr.Pool().SetSlot(TextSegment::OfficeName, 2, u"管領");
        mgr.Pool().SetSlot(TextSegment::RenameFullName, 9, u"木下秀吉");
        StoreI32(Record(kCorps, 4) + 4, 30);  // commanded by general 30
        StoreI32(Record(kCorps, 4) + 8, 7);   // of force 7
    }

    uint8_t* Record(uint32_t table, uint32_t index) { return mgr.GetRecord(table, index); }
    int32_t Word(uint32_t table, uint32_t index, uint16_t offset) { return LoadI32(Record(table, index) + offset); }
    void SetWord(uint32_t table, uint32_t index, uint16_t offset, int32_t value) {
        StoreI32(Record(table, index) + offset, value);
    }
    std::vector<uint8_t> Bytes(uint32_t table, uint32_t index) {
        const uint8_t* r = Record(table, index);
        return {r, r + kTables[table].imageRecordSize};
    }

    int32_t Get(uint32_t table, uint32_t index, uint32_t id) { return mgr.GetFieldValue(table, index, id); }
    std::u16string Text(uint32_t table, uint32_t index, uint32_t id) {
        const char16_t* text = nullptr;
        mgr.GetFieldText(table, index, id, nullptr, text);
        return text != nullptr ? std::u16string(text) : u"<null>";
    }
    int Set(uint32_t table, uint32_t index, uint32_t id, const FieldValue& value) {
        return mgr.SetFieldValue(table, index, id, value);
    }

    IndexList& List(uint32_t table, uint32_t index, uint16_t offset) {
        return *mgr.Database().ListAt(Record(table, index) + offset);
    }
    IndexVector& Vector(uint32_t index, uint16_t offset) {
        return *mgr.Database().SlotAs<IndexVector>(Record(kGeneral, index) + offset);
    }
    std::u16string PoolText(TextSegment segment, uint32_t index) { return mgr.Pool().Slot(segment, index); }

    CGameDataMgr mgr;
};

struct WordField {
    uint32_t table;
    uint32_t id;
    uint16_t offset;
};

const WordField kStoredWords[] = {
    {kGeneral, 6, 300},  {kGeneral, 7, 304},  {kGeneral, 9, 312},  {kGeneral, 10, 316}, {kGeneral, 11, 320},
    {kGeneral, 12, 324}, {kGeneral, 13, 328}, {kGeneral, 14, 332}, {kGeneral, 30, 388}, {kGeneral, 31, 392},
    {kGeneral, 32, 396}, {kGeneral, 33, 400}, {kGeneral, 34, 404}, {kGeneral, 35, 408}, {kGeneral, 36, 412},
    {kGeneral, 37, 416}, {kGeneral, 38, 420}, {kGeneral, 39, 424}, {kGeneral, 40, 428}, {kGeneral, 41, 432},
    {kGeneral, 42, 436}, {kGeneral, 43, 440}, {kGeneral, 44, 444}, {kGeneral, 45, 448}, {kGeneral, 46, 452},
    {kGeneral, 47, 456}, {kGeneral, 48, 460}, {kGeneral, 49, 464}, {kGeneral, 50, 468}, {kGeneral, 61, 472},
    {kGeneral, 62, 476}, {kRename, 5, 64},    {kRename, 6, 68},    {kRename, 7, 72},    {kRename, 8, 76},
    {kRename, 9, 80},    {kRename, 10, 84},   {kRename, 11, 88},   {kRename, 12, 92},   {kRename, 13, 96},
    {kItem, 5, 216},
};

}  // namespace

TEST_F(PeopleFieldsTest, PlainWordsReadAndStoreAnyValue) {
    for (const WordField& f : kStoredWords) {
        SetWord(f.table, 3, f.offset, 0x12345678);
        EXPECT_EQ(Get(f.table, 3, f.id), 0x12345678) << "table " << f.table << " id " << f.id;
        for (const int32_t value : {-7, 100000, INT32_MIN}) {
            std::vector<uint8_t> expected = Bytes(f.table, 3);
            StoreI32(expected.data() + f.offset, value);
            EXPECT_EQ(Set(f.table, 3, f.id, value), 1) << "table " << f.table << " id " << f.id;
            EXPECT_EQ(Bytes(f.table, 3), expected) << "table " << f.table << " id " << f.id;
        }
        EXPECT_EQ(Set(f.table, 3, f.id, u"5"), 0) << "a text is not a number";
    }
}

TEST_F(PeopleFieldsTest, ByteFieldsStoreTheLowByteOnly) {
    const WordField cases[] = {{kGeneral, 51, 480}, {kRename, 14, 100}, {kRename, 15, 101}};
    for (const WordField& f : cases) {
        Record(f.table, 3)[f.offset - 1] = 0xAA;
        Record(f.table, 3)[f.offset + 1] = 0xAA;
        std::vector<uint8_t> expected = Bytes(f.table, 3);
        expected[f.offset] = 0xFF;
        EXPECT_EQ(Set(f.table, 3, f.id, 0x1FF), 1);
        EXPECT_EQ(Bytes(f.table, 3), expected) << "table " << f.table << " id " << f.id;
        EXPECT_EQ(Get(f.table, 3, f.id), 255);
    }
}

TEST_F(PeopleFieldsTest, ReadOnlyFieldsRefuseAndAcceptedFieldsChangeNothing) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int result;
    };
    const Case cases[] = {
        {kGeneral, 0, 0},  {kGeneral, 1, 0},  {kGeneral, 5, 1},  {kGeneral, 15, 1}, {kGeneral, 16, 0},
        {kGeneral, 17, 0}, {kGeneral, 18, 0}, {kGeneral, 19, 0}, {kGeneral, 20, 0}, {kGeneral, 26, 0},
        {kGeneral, 27, 0}, {kGeneral, 28, 0}, {kGeneral, 29, 0}, {kGeneral, 52, 1}, {kGeneral, 53, 1},
        {kGeneral, 54, 0}, {kGeneral, 58, 0}, {kGeneral, 60, 0}, {kGeneral, 63, 1}, {kRename, 0, 0},
        {kRename, 1, 0},   {kRename, 2, 0},   {kItem, 0, 0},     {kItem, 2, 0},
    };
    SetWord(kGeneral, 3, kGeneralCorps, 4);
    for (const Case& c : cases) {
        const std::vector<uint8_t> before = Bytes(c.table, 3);
        EXPECT_EQ(Set(c.table, 3, c.id, 2), c.result) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Bytes(c.table, 3), before) << "table " << c.table << " id " << c.id;
    }
}

TEST_F(PeopleFieldsTest, IndexAndEmptyFields) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int32_t value;
        std::u16string text;
    };
    const Case cases[] = {
        {kGeneral, 0, 30, u"30"}, {kGeneral, 5, 30, u"30"}, {kGeneral, 1, 30, u"柴田勝家"},
        {kGeneral, 15, -1, u""},  {kGeneral, 26, -1, u""},  {kGeneral, 29, -1, u""},
        {kGeneral, 52, -1, u""},  {kGeneral, 53, -1, u""},  {kGeneral, 63, -1, u""},
        {kRename, 0, 30, u"30"},  {kRename, 2, -1, u""},    {kItem, 0, 30, u"30"},
        {kItem, 2, -1, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.table, 30, c.id), c.value) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Text(c.table, 30, c.id), c.text) << "table " << c.table << " id " << c.id;
    }
}

TEST_F(PeopleFieldsTest, UnlistedIdentifiers) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int32_t value;
        std::u16string text;
    };
    const Case cases[] = {
        {kGeneral, 70, -1, u""}, {kGeneral, 100, -1, u""}, {kGeneral, 0xFFFFFFFF, -1, u""},
        {kItem, 11, -1, u""},    {kItem, 200, -1, u""},    {kRename, 16, 5, u"5"},
        {kRename, 1000, 5, u"5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.table, 5, c.id), c.value) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Text(c.table, 5, c.id), c.text) << "table " << c.table << " id " << c.id;
        const std::vector<uint8_t> before = Bytes(c.table, 5);
        EXPECT_EQ(Set(c.table, 5, c.id, 1), 0) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Bytes(c.table, 5), before);
    }
}

TEST_F(PeopleFieldsTest, ListShowsLabelsNumbersAndBlanks) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        int32_t value;
        std::u16string text;
    };
    const Case cases[] = {
        {kGeneral, 6, 300, 30, u"柴田勝家"},
        {kGeneral, 6, 300, -1, u""},
        {kGeneral, 7, 304, 0xFFFF, u""},
        {kGeneral, 8, 308, 30, u"柴田勝家"},
        {kGeneral, 9, 312, 3, u"尾張"},
        {kGeneral, 10, 316, 4, u"従五位下"},
        {kGeneral, 11, 320, 2, u"管領"},
        {kGeneral, 12, 324, 4, u"柴田勝家"},
        {kGeneral, 12, 324, -1, u""},
        {kGeneral, 13, 328, 7, u"武田家"},
        {kGeneral, 14, 332, 0xFFFF, u""},
        {kGeneral, 16, 336, 3, u"Ａ"},
        {kGeneral, 20, 352, 0, u"Ｄ"},
        {kGeneral, 21, 356, 4, u"Ｓ"},
        {kGeneral, 25, 372, 5, u""},
        {kGeneral, 30, 388, 12, u"12"},
        {kGeneral, 31, 392, 6, u"姫"},
        {kGeneral, 32, 396, 12, u"伝令"},
        {kGeneral, 33, 400, 1, u"負傷"},
        {kGeneral, 34, 404, 7, u"庶民"},
        {kGeneral, 35, 408, 3, u"基督教"},
        {kGeneral, 38, 420, 1534, u"1534"},
        {kGeneral, 38, 420, 0xFFFF, u""},
        {kGeneral, 40, 428, -1, u""},
        {kGeneral, 47, 456, 3, u"Ｓ"},
        {kGeneral, 47, 456, 4, u""},
        {kGeneral, 58, 384, 3, u"3"},
        {kGeneral, 61, 472, 4, u"独门"},
        {kRename, 5, 64, 0xFFFF, u""},
        {kRename, 6, 68, 12, u"岐阜城"},
        {kRename, 7, 72, 30, u"柴田勝家"},
        {kRename, 8, 76, -1, u""},
        {kRename, 9, 80, 9, u"木下秀吉"},
        {kRename, 10, 84, 0xFFFF, u""},
        {kRename, 13, 96, 77, u"77"},
        {kItem, 3, 208, 7, u"武田家"},
        {kItem, 3, 208, -1, u""},
        {kItem, 4, 212, 30, u"柴田勝家"},
        {kItem, 5, 216, 12, u"12"},
        {kItem, 6, 220, 10, u"一等級"},
        {kItem, 7, 224, 35, u"香木"},
        {kItem, 7, 224, 36, u""},
    };
    for (const Case& c : cases) {
        SetWord(c.table, 3, c.offset, c.value);
        const char16_t* text = nullptr;
        EXPECT_EQ(mgr.GetFieldText(c.table, 3, c.id, nullptr, text), Get(c.table, 3, c.id));
        EXPECT_EQ(Text(c.table, 3, c.id), c.text) << "table " << c.table << " id " << c.id << " value " << c.value;
    }
}

TEST_F(PeopleFieldsTest, TextFieldsFitTheirBytesInBothLanguages) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint16_t width;
        TextSegment segment;
    };
    const Case cases[] = {
        {kGeneral, 2, 64, 153, TextSegment::GeneralBiography},
        {kGeneral, 3, 4, 11, TextSegment::GeneralFamilyName},
        {kGeneral, 4, 15, 11, TextSegment::GeneralGivenName},
        {kRename, 3, 4, 11, TextSegment::RenameFamilyName},
        {kRename, 4, 15, 11, TextSegment::RenameGivenName},
        {kItem, 1, 4, 15, TextSegment::ItemName},
        {kItem, 10, 52, 153, TextSegment::ItemDescription},
    };
    struct Language {
        uint32_t version;
        std::vector<uint8_t> mountain;  // 山
        std::vector<uint8_t> field;     // 田
    };
    const Language languages[] = {
        {kJapaneseExpansion, {0x8E, 0x52}, {0x93, 0x63}},
        {kChineseExpansion, {0xA4, 0x73}, {0xA5, 0xD0}},
    };
    for (const Language& language : languages) {
        mgr.SetVersion(language.version);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "version " << language.version << " table " << c.table << " id "
                                            << c.id);
            EXPECT_EQ(Set(c.table, 3, c.id, u"山"), 1);
            const uint8_t* field = Record(c.table, 3) + c.offset;
            EXPECT_EQ(std::vector<uint8_t>(field, field + 3),
                      (std::vector<uint8_t>{language.mountain[0], language.mountain[1], 0}));

            // Two bytes a character: (width - 1) / 2 characters and the terminator fill the field exactly.
            const std::u16string fits((c.width - 1) / 2, u'田');
            std::vector<uint8_t> expected = Bytes(c.table, 3);
            for (size_t i = 0; i + 1 < c.width; i += 2) {
                expected[c.offset + i] = language.field[0];
                expected[c.offset + i + 1] = language.field[1];
            }
            expected[c.offset + c.width - 1] = 0;
            EXPECT_EQ(Set(c.table, 3, c.id, std::u16string_view(fits)), 1);
            EXPECT_EQ(Bytes(c.table, 3), expected);
            EXPECT_EQ(PoolText(c.segment, 3), fits);
            EXPECT_EQ(Text(c.table, 3, c.id), fits);

            const std::u16string oneByteOver = fits + u"A";
            EXPECT_EQ(Set(c.table, 3, c.id, std::u16string_view(oneByteOver)), 1);
            EXPECT_EQ(Bytes(c.table, 3), expected);
            EXPECT_EQ(PoolText(c.segment, 3), fits);

            EXPECT_EQ(Set(c.table, 3, c.id, 5), 0) << "a number is not a text";
            EXPECT_EQ(Bytes(c.table, 3), expected);
        }
    }
}

TEST_F(PeopleFieldsTest, FullNamesFollowFamilyAndGivenNames) {
    struct Case {
        uint32_t table;
        uint32_t labelSlot;
    };
    for (const Case& c : {Case{kGeneral, 2}, Case{kRename, 10}}) {
        SCOPED_TRACE(testing::Message() << "table " << c.table);
        EXPECT_EQ(Set(c.table, 8, 3, u"ABCDEFGHIJ"), 1);
        EXPECT_EQ(Set(c.table, 8, 4, u"KLMNOPQRST"), 1);
        EXPECT_EQ(Text(c.table, 8, 1), u"ABCDEFGHIJKLMNOPQRST");
        EXPECT_EQ(Set(c.table, 8, 3, u"織田"), 1);
        EXPECT_EQ(Text(c.table, 8, 1), u"織田KLMNOPQRST");
        EXPECT_EQ(Set(c.table, 8, 4, u"信長"), 1);
        EXPECT_EQ(Text(c.table, 8, 1), u"織田信長");
        const char16_t* label = nullptr;
        mgr.LabelText(label, 8, c.labelSlot);
        EXPECT_EQ(std::u16string(label), u"織田信長");
        EXPECT_EQ(Set(c.table, 8, 4, u"信長信長信長"), 1) << "too long: kept";
        EXPECT_EQ(Text(c.table, 8, 1), u"織田信長");
    }
}

TEST_F(PeopleFieldsTest, SpouseRefusals) {
    struct Case {
        uint32_t version;
        int32_t spouse;
        int32_t value;
    };
    const Case cases[] = {
        {kJapaneseExpansion, 40, 10},    // the general itself
        {kJapaneseExpansion, 40, 40},    // the current spouse
        {kJapaneseExpansion, -1, -1},    // no spouse, none again
        {kJapaneseExpansion, 40, 2600},  // beyond the generals
        {kChineseExpansion, 40, -2},
        {kJapaneseBase, 40, 2370},
        {kChineseBase, 40, 2370},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        SetWord(kGeneral, 10, kGeneralSpouse, c.spouse);
        SetWord(kGeneral, 40, kGeneralSpouse, 10);
        const std::vector<uint8_t> general = Bytes(kGeneral, 10);
        const std::vector<uint8_t> spouse = Bytes(kGeneral, 40);
        EXPECT_EQ(Set(kGeneral, 10, 8, c.value), 0) << "version " << c.version << " value " << c.value;
        EXPECT_EQ(Bytes(kGeneral, 10), general);
        EXPECT_EQ(Bytes(kGeneral, 40), spouse);
    }
}

TEST_F(PeopleFieldsTest, SpouseMarriesBothSides) {
    struct Case {
        const char* what;
        int32_t formerSpousesSpouse;  // general 40, married to 10 before
        int32_t value;
        int32_t formerAfter;
        int32_t newSpousesSpouseBefore;  // of general `value`
    };
    const Case cases[] = {
        {"former lets go", 10, 20, -1, 30},
        {"former married elsewhere keeps it", 50, 20, 50, 30},
        {"divorce", 10, -1, -1, 0},
        {"newly wed had none", 10, 2599, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWord(kGeneral, 10, kGeneralSpouse, 40);
        SetWord(kGeneral, 40, kGeneralSpouse, c.formerSpousesSpouse);
        SetWord(kGeneral, 30, kGeneralSpouse, 20);
        if (c.value != -1) SetWord(kGeneral, c.value, kGeneralSpouse, c.newSpousesSpouseBefore);

        EXPECT_EQ(Set(kGeneral, 10, 8, c.value), 1);
        EXPECT_EQ(Get(kGeneral, 10, 8), c.value);
        EXPECT_EQ(Word(kGeneral, 40, kGeneralSpouse), c.formerAfter);
        if (c.value != -1) {
            EXPECT_EQ(Word(kGeneral, c.value, kGeneralSpouse), 10);
        }
        EXPECT_EQ(Word(kGeneral, 30, kGeneralSpouse), 20) << "the newly wed's former spouse is left alone";
    }
}

TEST_F(PeopleFieldsTest, SpouseOfNoneStoredAsSixteenBits) {
    SetWord(kGeneral, 10, kGeneralSpouse, 0xFFFF);
    EXPECT_EQ(Text(kGeneral, 10, 8), u"");
    EXPECT_EQ(Set(kGeneral, 10, 8, -1), 1);
    EXPECT_EQ(Word(kGeneral, 10, kGeneralSpouse), -1);
}

TEST_F(PeopleFieldsTest, AptitudeMovesItsCompanionWithinDToS) {
    struct Case {
        int32_t old;
        int32_t companion;
        int32_t value;
        int result;
        int32_t companionAfter;
    };
    const Case cases[] = {
        {2, 3, 4, 1, 4},        {4, 4, 0, 1, 0},          {1, 2, 3, 1, 4}, {3, 1, 0, 1, 0}, {2, 2, 2, 1, 2},
        {0, 0, 1, 1, 1},        {-100, 0, 0, 1, 4},       {INT32_MIN, 0, 4, 1, 4},
        {2, 3, 5, 0, 3},        {2, 3, -1, 0, 3},
    };
    for (uint32_t i = 0; i < 5; ++i) {
        const uint16_t fieldOffset = static_cast<uint16_t>(356 + 4 * i);
        const uint16_t companionOffset = static_cast<uint16_t>(336 + 4 * i);
        for (const Case& c : cases) {
            SetWord(kGeneral, 3, fieldOffset, c.old);
            SetWord(kGeneral, 3, companionOffset, c.companion);
            std::vector<uint8_t> expected = Bytes(kGeneral, 3);
            if (c.result == 1) {
                StoreI32(expected.data() + fieldOffset, c.value);
                StoreI32(expected.data() + companionOffset, c.companionAfter);
            }
            EXPECT_EQ(Set(kGeneral, 3, 21 + i, c.value), c.result) << "id " << 21 + i << " value " << c.value;
            EXPECT_EQ(Bytes(kGeneral, 3), expected) << "id " << 21 + i << " old " << c.old << " value " << c.value;
        }
    }
}

TEST_F(PeopleFieldsTest, AptitudeRoundTripKeepsTheCompanionHeld) {
    SetWord(kGeneral, 3, 356, 2);
    SetWord(kGeneral, 3, 336, 3);
    EXPECT_EQ(Set(kGeneral, 3, 21, 4), 1);
    EXPECT_EQ(Get(kGeneral, 3, 16), 4);
    EXPECT_EQ(Set(kGeneral, 3, 21, 0), 1);
    EXPECT_EQ(Get(kGeneral, 3, 16), 0);
    EXPECT_EQ(Get(kGeneral, 3, 21), 0);
}

TEST_F(PeopleFieldsTest, LocationReadsTheBaseOnlyWhenStaying) {
    struct Case {
        int32_t mode;
        int32_t base;
        int32_t value;
        std::u16string text;
    };
    const Case cases[] = {
        {3, 12, 12, u"岐阜城"}, {5, 12, -1, u""}, {0, 12, -1, u""}, {3, 0xFFFF, 0xFFFF, u""}, {3, -1, -1, u""},
    };
    for (const Case& c : cases) {
        SetWord(kGeneral, 3, kGeneralLocationMode, c.mode);
        SetWord(kGeneral, 3, kGeneralBase, c.base);
        EXPECT_EQ(Get(kGeneral, 3, 59), c.value) << "mode " << c.mode;
        EXPECT_EQ(Text(kGeneral, 3, 59), c.text) << "mode " << c.mode;
    }
}

TEST_F(PeopleFieldsTest, LocationRule) {
    struct Case {
        int32_t appearance;
        int32_t mode;
        int32_t value;
        int result;
        int32_t modeAfter;
        int32_t baseAfter;
    };
    const Case cases[] = {
        {6, 3, -1, 1, 0, 0},   // a princess has no location
        {8, 3, -1, 1, 0, 0},
        {6, 3, 5, 0, 3, 12},
        {8, 0, 0, 0, 0, 12},
        {7, 0, 5, 1, 3, 5},    // no mode yet: staying at the base
        {7, 3, 5, 1, 3, 5},
        {7, 3, 263, 1, 3, 263},
        {3, 5, 9, 1, 5, 12},   // another mode: accepted, nothing changes
        {7, 3, -1, 0, 3, 12},
        {7, 3, 264, 0, 3, 12},
        {7, 3, -2, 0, 3, 12},
    };
    for (const Case& c : cases) {
        SetWord(kGeneral, 3, kGeneralAppearance, c.appearance);
        SetWord(kGeneral, 3, kGeneralLocationMode, c.mode);
        SetWord(kGeneral, 3, kGeneralBase, 12);
        std::vector<uint8_t> expected = Bytes(kGeneral, 3);
        StoreI32(expected.data() + kGeneralLocationMode, c.modeAfter);
        StoreI32(expected.data() + kGeneralBase, c.baseAfter);
        EXPECT_EQ(Set(kGeneral, 3, 59, c.value), c.result)
            << "appearance " << c.appearance << " mode " << c.mode << " value " << c.value;
        EXPECT_EQ(Bytes(kGeneral, 3), expected)
            << "appearance " << c.appearance << " mode " << c.mode << " value " << c.value;
    }
}

TEST_F(PeopleFieldsTest, ForceComesFromTheCorps) {
    struct Case {
        int32_t corps;
        int32_t value;
        std::u16string text;
    };
    StoreI32(Record(kCorps, 99) + 8, 5);
    StoreI32(Record(kCorps, 0) + 8, -1);
    const Case cases[] = {
        {4, 7, u"武田家"}, {99, 5, u"上杉家"}, {0, -1, u""}, {100, -1, u""}, {0xFFFF, -1, u""}, {-1, -1, u""},
    };
    for (const Case& c : cases) {
        SetWord(kGeneral, 3, kGeneralCorps, c.corps);
        EXPECT_EQ(Get(kGeneral, 3, 60), c.value) << "corps " << c.corps;
        EXPECT_EQ(Text(kGeneral, 3, 60), c.text) << "corps " << c.corps;
    }
}

TEST_F(PeopleFieldsTest, FavouredAndDislikedColumnsNeedExactlyThreeElements) {
    for (const size_t size : {0u, 2u, 4u}) {
        Vector(3, kGeneralFavoured).Values().assign(size, 30);
        Vector(3, kGeneralDisliked).Values().assign(size, 30);
        for (uint32_t id = 64; id <= 69; ++id) {
            EXPECT_EQ(Get(kGeneral, 3, id), -1) << "size " << size << " id " << id;
            EXPECT_EQ(Text(kGeneral, 3, id), u"") << "size " << size << " id " << id;
            EXPECT_EQ(Set(kGeneral, 3, id, 31), 0) << "size " << size << " id " << id;
        }
        EXPECT_EQ(Vector(3, kGeneralFavoured).Values(), std::vector<uint32_t>(size, 30));
        EXPECT_EQ(Vector(3, kGeneralDisliked).Values(), std::vector<uint32_t>(size, 30));
    }
}

TEST_F(PeopleFieldsTest, FavouredAndDislikedColumns) {
    Vector(3, kGeneralFavoured).Values() = {30, 31, 32};
    Vector(3, kGeneralDisliked).Values() = {40, 41, 42};
    const int32_t read[] = {30, 31, 32, 40, 41, 42};
    for (uint32_t id = 64; id <= 69; ++id) EXPECT_EQ(Get(kGeneral, 3, id), read[id - 64]) << "id " << id;
    EXPECT_EQ(Text(kGeneral, 3, 64), u"柴田勝家");

    struct Case {
        uint32_t id;
        int32_t value;
        std::vector<uint32_t> favoured;
        std::vector<uint32_t> disliked;
        int32_t read;
    };
    const Case cases[] = {
        {65, 50, {30, 50, 32}, {40, 41, 42}, 50},
        {68, 0x12345, {30, 50, 32}, {40, 0x2345, 42}, 0x2345},
        {66, -1, {30, 50, 0xFFFF}, {40, 0x2345, 42}, 0xFFFF},
        {69, 2600, {30, 50, 0xFFFF}, {40, 0x2345, 2600}, 2600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Set(kGeneral, 3, c.id, c.value), 1) << "id " << c.id;
        EXPECT_EQ(Vector(3, kGeneralFavoured).Values(), c.favoured) << "id " << c.id;
        EXPECT_EQ(Vector(3, kGeneralDisliked).Values(), c.disliked) << "id " << c.id;
        EXPECT_EQ(Get(kGeneral, 3, c.id), c.read) << "id " << c.id;
    }
    EXPECT_EQ(Text(kGeneral, 3, 66), u"");
    EXPECT_EQ(Set(kGeneral, 3, 64, u"30"), 0);
}

TEST_F(PeopleFieldsTest, FlagBits) {
    struct Case {
        uint32_t id;
        uint8_t bit;
        std::u16string off;
        std::u16string on;
    };
    const Case cases[] = {{55, 0, u"×", u"○"}, {56, 2, u"男", u"女"}, {57, 3, u"×", u"○"}};
    for (const Case& c : cases) {
        for (const uint8_t start : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0xA5}}) {
            uint8_t* flags = Record(kGeneral, 3) + kGeneralFlags;
            *flags = start;
            EXPECT_EQ(Get(kGeneral, 3, c.id), (start >> c.bit) & 1) << "id " << c.id << " start " << int{start};

            EXPECT_EQ(Set(kGeneral, 3, c.id, 1), 1);
            EXPECT_EQ(*flags, static_cast<uint8_t>(start | (1u << c.bit))) << "id " << c.id << " start " << int{start};
            EXPECT_EQ(Text(kGeneral, 3, c.id), c.on);

            EXPECT_EQ(Set(kGeneral, 3, c.id, 0), 1);
            EXPECT_EQ(*flags, static_cast<uint8_t>(start & ~(1u << c.bit))) << "id " << c.id << " start " << int{start};
            EXPECT_EQ(Text(kGeneral, 3, c.id), c.off);

            const std::vector<uint8_t> before = Bytes(kGeneral, 3);
            for (const int32_t refused : {2, -1, 3}) EXPECT_EQ(Set(kGeneral, 3, c.id, refused), 0);
            EXPECT_EQ(Bytes(kGeneral, 3), before);
        }
    }
    Record(kGeneral, 3)[kGeneralFlags] = 0x0D;
    EXPECT_EQ(Get(kGeneral, 3, 51), 0x0D);
}

TEST_F(PeopleFieldsTest, ItemRanges) {
    struct Case {
        uint32_t id;
        int32_t value;
        int result;
    };
    const Case cases[] = {
        {6, -1, 0}, {6, 0, 1}, {6, 10, 1}, {6, 11, 0}, {7, -1, 0}, {7, 0, 1}, {7, 35, 1}, {7, 36, 0},
    };
    for (const Case& c : cases) {
        SetWord(kItem, 3, 220, 5);
        SetWord(kItem, 3, 224, 5);
        const int32_t before = Get(kItem, 3, c.id);
        EXPECT_EQ(Set(kItem, 3, c.id, c.value), c.result) << "id " << c.id << " value " << c.value;
        EXPECT_EQ(Get(kItem, 3, c.id), c.result == 1 ? c.value : before) << "id " << c.id << " value " << c.value;
    }
}

TEST_F(PeopleFieldsTest, ItemStateAndOriginBits) {
    struct Case {
        uint32_t id;
        int32_t value;
        uint8_t start;
        int result;
        uint8_t after;
    };
    const Case cases[] = {
        {8, 0, 0xE1, 1, 0xE0},  {8, 1, 0xE0, 1, 0xE1}, {8, 2, 0xE1, 0, 0xE1},  {8, 3, 0xE1, 0, 0xE1},
        {8, -1, 0xE1, 0, 0xE1}, {9, 3, 0xE1, 1, 0xED}, {9, 0, 0xFD, 1, 0xE1},  {9, 4, 0xE1, 0, 0xE1},
        {9, -1, 0xE1, 0, 0xE1},
    };
    for (const Case& c : cases) {
        uint8_t* state = Record(kItem, 3) + kItemStateByte;
        *state = c.start;
        EXPECT_EQ(Set(kItem, 3, c.id, c.value), c.result) << "id " << c.id << " value " << c.value;
        EXPECT_EQ(*state, c.after) << "id " << c.id << " value " << c.value;
        EXPECT_TRUE(mgr.IsRecordValid(kItem, 3));
    }
    Record(kItem, 3)[kItemStateByte] = 0xED;
    EXPECT_EQ(Get(kItem, 3, 8), 1);
    EXPECT_EQ(Get(kItem, 3, 9), 3);
    EXPECT_EQ(Text(kItem, 3, 8), u"登场");
    EXPECT_EQ(Text(kItem, 3, 9), u"その他");
}

TEST_F(PeopleFieldsTest, ItemsMoveBetweenOwners) {
    struct Owner {
        uint32_t id;
        uint32_t table;
        uint16_t list;
        uint16_t word;
        int32_t count;
    };
    const Owner owners[] = {{3, kForce, kForceItems, kItemForce, 66}, {4, kGeneral, kGeneralItems, kItemGeneral, 2600}};
    for (const Owner& o : owners) {
        SCOPED_TRACE(testing::Message() << "id " << o.id);
        List(o.table, 2, o.list).SortedInsert(7);
        List(o.table, 5, o.list).SortedInsert(3);
        List(o.table, 5, o.list).SortedInsert(9);
        SetWord(kItem, 7, o.word, 2);

        EXPECT_EQ(Set(kItem, 7, o.id, 5), 1);
        EXPECT_EQ(List(o.table, 2, o.list).Values(), std::vector<uint32_t>{});
        EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 7, 9}));
        EXPECT_EQ(Get(kItem, 7, o.id), 5);

        for (const int32_t refused : {o.count, -2, 0xFFFF}) {
            const std::vector<uint8_t> before = Bytes(kItem, 7);
            EXPECT_EQ(Set(kItem, 7, o.id, refused), 0) << refused;
            EXPECT_EQ(Bytes(kItem, 7), before);
            EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 7, 9}));
        }

        EXPECT_EQ(Set(kItem, 7, o.id, -1), 1);
        EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 9}));
        EXPECT_EQ(Get(kItem, 7, o.id), -1);
        EXPECT_EQ(Text(kItem, 7, o.id), u"");

        SetWord(kItem, 7, o.word, 0xFFFF);
        EXPECT_EQ(Set(kItem, 7, o.id, o.count - 1), 1) << "no old owner: only the new list";
        EXPECT_EQ(List(o.table, o.count - 1, o.list).Values(), std::vector<uint32_t>{7});
        EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 9}));
    }
}

TEST_F(PeopleFieldsTest, ReferencesFollowTheEditionsCounts) {
    struct Case {
        uint32_t version;
        uint32_t table;
        uint32_t index;
        uint32_t id;
        int32_t value;
        int result;
    };
    const Case cases[] = {
        {kJapaneseBase, kGeneral, 10, 8, 2370, 0},  {kChineseBase, kGeneral, 10, 8, 2370, 0},
        {kJapaneseBase, kGeneral, 10, 8, 2369, 1},  {kJapaneseExpansion, kGeneral, 10, 8, 2370, 1},
        {kJapaneseBase, kItem, 7, 4, 2370, 0},      {kChineseBase, kItem, 7, 4, 2370, 0},
        {kChineseBase, kItem, 7, 4, 2369, 1},       {kChineseExpansion, kItem, 7, 4, 2370, 1},
        {kJapaneseBase, kGeneral, 2370, 38, 1500, 0}, {kJapaneseBase, kGeneral, 2369, 38, 1500, 1},
        {kChineseBase, kRename, 128, 5, 1, 0},      {kChineseBase, kRename, 127, 5, 1, 1},
        {kChineseExpansion, kRename, 141, 5, 1, 1}, {kChineseBase, kItem, 353, 5, 1, 0},
        {kChineseBase, kItem, 352, 5, 1, 1},        {kJapaneseBase, kGeneral, 10, 59, 263, 1},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        SetWord(kGeneral, 10, kGeneralSpouse, -1);
        SetWord(kGeneral, 10, kGeneralAppearance, 7);
        EXPECT_EQ(Set(c.table, c.index, c.id, c.value), c.result)
            << "version " << c.version << " table " << c.table << " index " << c.index << " id " << c.id;
    }
    mgr.SetVersion(kJapaneseExpansion);
    SetWord(kGeneral, 2370, 420, 1534);
    EXPECT_EQ(Get(kGeneral, 2370, 38), 1534);
    mgr.SetVersion(kJapaneseBase);
    EXPECT_EQ(Get(kGeneral, 2370, 38), 0);
}
