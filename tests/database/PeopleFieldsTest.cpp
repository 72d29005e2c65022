/*
 * Checks reading and writing of single columns, addressed by table, row and field id, for the
 * general, rename and item tables. A typical test puts raw values straight into a record, calls
 * Set, Get or Text, and then compares the record's bytes with a copy that has just the intended
 * bytes altered, so a stray write fails as surely as a wrong value. Set answers 1 for accepted and
 * 0 for refused, and some accepted writes deliberately change nothing. Labels come from a text
 * pool seeded by the fixture constructor, which the expected names rely on. Several columns also
 * touch a second place, such as a spouse's record or an owner's item list, and the later tests
 * check both sides.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "support/FieldFixture.h"
#include "support/GameVersions.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

using G = GeneralLayout;
using GF = GeneralField;


// Seeds the labels and the one corps that the tests expect, and adds raw access that goes around
// the field rules under test. The slot numbers are repeated as literals in the test tables, so
// changing one here means changing the cases that name it, such as general 30 or force 7.
class PeopleFieldsTest : public FieldFixture {
protected:
    PeopleFieldsTest() {
        mgr.Pool().SetSlot(TextSegment::ForceName, 7, u"武田家");
        mgr.Pool().SetSlot(TextSegment::ForceName, 5, u"上杉家");
        mgr.Pool().SetSlot(TextSegment::BaseName, 12, u"岐阜城");
        mgr.Pool().SetSlot(TextSegment::GeneralFullName, 30, u"柴田勝家");
        mgr.Pool().SetSlot(TextSegment::ProvinceName, 3, u"尾張");
        mgr.Pool().SetSlot(TextSegment::CourtRankName, 4, u"従五位下");
        mgr.Pool().SetSlot(TextSegment::OfficeName, 2, u"管領");
        mgr.Pool().SetSlot(TextSegment::RenameFullName, 9, u"木下秀吉");
        // Corps 4 is what lets corps and force columns resolve: a general whose corps word is 4
        // shows the name of commander 30 in the corps column and reads 7 in the force column.
        StoreI32(Record(kCorps, 4) + CorpsLayout::kCommander, 30);  // commanded by general 30
        StoreI32(Record(kCorps, 4) + CorpsLayout::kForce, 7);       // of force 7
    }

    // Reads the stored word directly, so a test can tell what is in the record apart from what Get
    // makes of it.
    int32_t Word(uint32_t table, uint32_t index, uint16_t offset) { return LoadI32(Record(table, index) + offset); }
    // Stores without range checks or side effects. Tests use it to set up states that Set would
    // refuse or would spread to other records, such as a one-sided marriage.
    void SetWord(uint32_t table, uint32_t index, uint16_t offset, int32_t value) {
        StoreI32(Record(table, index) + offset, value);
    }

    // Hands back the live vector behind the record's slot, so assigning to its Values changes the
    // record under test. The offset must be that of an index vector slot, such as kFavoured or
    // kDisliked, because the result is dereferenced at once.
    IndexVector& Vector(uint32_t index, uint16_t offset) {
        return *mgr.Database().SlotAs<IndexVector>(Record(kGeneral, index) + offset);
    }
    // Looks in the pool itself, so a test can confirm that a text write reached the pool as well
    // as the record's bytes.
    std::u16string PoolText(TextSegment segment, uint32_t index) { return mgr.Pool().Slot(segment, index); }
};

// Ties a column's field id to the byte offset where its value should lie, so the id can be
// exercised and the storage checked separately.
struct WordField {
    uint32_t table;
    uint32_t id;
    uint16_t offset;
};

// Columns that take any 32-bit integer unchanged and touch nothing else. A column with a range, a
// companion or a back reference, such as Spouse, Location or the item grade, must stay out,
// because the test below stores INT32_MIN and compares the whole record.
const WordField kStoredWords[] = {
    {kGeneral, GF::Father, G::kFather}, {kGeneral, GF::AdoptiveFather, G::kAdoptiveFather},
    {kGeneral, GF::Province, G::kProvince}, {kGeneral, GF::CourtRank, G::kCourtRank},
    {kGeneral, GF::Office, G::kOffice}, {kGeneral, GF::Corps, G::kCorps},
    {kGeneral, GF::RefusedForce, G::kRefusedForce}, {kGeneral, GF::StayingForce, G::kStayingForce},
    {kGeneral, GF::Clan, G::kClan}, {kGeneral, GF::Appearance, G::kAppearance}, {kGeneral, GF::Voice, G::kVoice},
    {kGeneral, GF::Health, G::kHealth}, {kGeneral, GF::BirthClass, G::kBirthClass},
    {kGeneral, GF::Religion, G::kReligion}, {kGeneral, GF::Face, G::kFace},
    {kGeneral, GF::Compatibility, G::kCompatibility}, {kGeneral, GF::BirthYear, G::kBirthYear},
    {kGeneral, GF::AppearanceYear, G::kAppearanceYear}, {kGeneral, GF::DeathYear, G::kDeathYear},
    {kGeneral, GF::ServiceYear, G::kServiceYear}, {kGeneral, GF::Merit, G::kMerit},
    {kGeneral, GF::Leadership, G::kLeadership}, {kGeneral, GF::Valour, G::kValour},
    {kGeneral, GF::Intellect, G::kIntellect}, {kGeneral, GF::Politics, G::kPolitics}, {kGeneral, GF::Grade, G::kGrade},
    {kGeneral, GF::Duty, G::kDuty}, {kGeneral, GF::Loyalty, G::kLoyalty}, {kGeneral, GF::Stipend, G::kStipend},
    {kGeneral, GF::Teaching, G::kTeaching}, {kGeneral, GF::Growth, G::kGrowth},
    {kRename, RenameField::Year, RenameLayout::kYear}, {kRename, RenameField::Base, RenameLayout::kBase},
    {kRename, RenameField::General, RenameLayout::kGeneral},
    {kRename, RenameField::OtherGeneral, RenameLayout::kOtherGeneral},
    {kRename, RenameField::Rename, RenameLayout::kRename},
    {kRename, RenameField::OtherRename, RenameLayout::kOtherRename}, {kRename, RenameField::Lp58, RenameLayout::kLp58},
    {kRename, RenameField::Lp5C, RenameLayout::kLp5C}, {kRename, RenameField::Lp60, RenameLayout::kLp60},
    {kItem, ItemField::Picture, ItemLayout::kPicture},
};

}  // namespace

TEST_F(PeopleFieldsTest, PlainWordsReadAndStoreAnyValue) {
    for (const WordField& f : kStoredWords) {
        // Four different bytes make a read that is too narrow, or at a wrong offset, give a
        // different number.
        SetWord(f.table, 3, f.offset, 0x12345678);
        EXPECT_EQ(Get(f.table, 3, f.id), 0x12345678) << "table " << f.table << " id " << f.id;
        // A negative number, one too large for 16 bits and the smallest int show that nothing is
        // clamped, truncated or refused.
        for (const int32_t value : {-7, 100000, INT32_MIN}) {
            // The expected image is the current record with one word replaced, so a write that
            // spills into a neighbouring field fails too.
            std::vector<uint8_t> expected = Bytes(f.table, 3);
            StoreI32(expected.data() + f.offset, value);
            EXPECT_EQ(Set(f.table, 3, f.id, value), 1) << "table " << f.table << " id " << f.id;
            EXPECT_EQ(Bytes(f.table, 3), expected) << "table " << f.table << " id " << f.id;
        }
        EXPECT_EQ(Set(f.table, 3, f.id, u"5"), 0) << "a text is not a number";
    }
}

// A value wider than a byte is accepted and cut, not refused: 0x1FF becomes 0xFF.
TEST_F(PeopleFieldsTest, ByteFieldsStoreTheLowByteOnly) {
    const WordField cases[] = {
        {kGeneral, GF::FlagsByte, G::kFlags},
        {kRename, RenameField::Lp64, RenameLayout::kLp64},
        {kRename, RenameField::Lp65, RenameLayout::kLp65},
    };
    for (const WordField& f : cases) {
        // Marks the bytes on both sides. A store wider than one byte would put 0x01, the next byte
        // of 0x1FF, over the second marker.
        Record(f.table, 3)[f.offset - 1] = 0xAA;
        Record(f.table, 3)[f.offset + 1] = 0xAA;
        std::vector<uint8_t> expected = Bytes(f.table, 3);
        expected[f.offset] = 0xFF;
        EXPECT_EQ(Set(f.table, 3, f.id, 0x1FF), 1);
        EXPECT_EQ(Bytes(f.table, 3), expected) << "table " << f.table << " id " << f.id;
        // Reading 0xFF back as 255 and not -1 shows that the byte is treated as unsigned.
        EXPECT_EQ(Get(f.table, 3, f.id), 255);
    }
}

// A result of 1 does not prove that something was stored. Some columns accept a number and ignore
// it, others refuse it, and in both cases the record must stay byte for byte the same.
TEST_F(PeopleFieldsTest, ReadOnlyFieldsRefuseAndAcceptedFieldsChangeNothing) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int result;
    };
    const Case cases[] = {
        {kGeneral, GF::Index, 0}, {kGeneral, GF::Name, 0}, {kGeneral, GF::Number, 1}, {kGeneral, GF::OwnTactic, 1},
        {kGeneral, GF::ShownInfantry, 0},
        {kGeneral, GF::ShownCavalry, 0}, {kGeneral, GF::ShownArchery, 0}, {kGeneral, GF::ShownGunnery, 0},
        {kGeneral, GF::ShownSiege, 0}, {kGeneral, GF::FirstBlank, 0},
        {kGeneral, GF::FirstBlank + 1, 0}, {kGeneral, GF::FirstBlank + 2, 0}, {kGeneral, GF::LastBlank, 0},
        {kGeneral, GF::Lp15C, 1}, {kGeneral, GF::Lp160, 1},
        {kGeneral, GF::Tactics, 0}, {kGeneral, GF::LocationMode, 0}, {kGeneral, GF::Force, 0}, {kGeneral, GF::Lp161, 1},
        {kRename, RenameField::Index, 0},
        {kRename, RenameField::Name, 0}, {kRename, RenameField::Blank, 0}, {kItem, ItemField::Index, 0},
        {kItem, ItemField::Reading, 0},
    };
    // Gives general 3 a corps with a real force, so the Force column is refused while it has
    // something to show and not for want of a corps.
    SetWord(kGeneral, 3, G::kCorps, 4);
    for (const Case& c : cases) {
        const std::vector<uint8_t> before = Bytes(c.table, 3);
        EXPECT_EQ(Set(c.table, 3, c.id, 2), c.result) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Bytes(c.table, 3), before) << "table " << c.table << " id " << c.id;
    }
}

// Index-like columns read as the row number, while columns without a value read as -1 with an
// empty text. Row 30 is used because the fixture gives that general a name.
TEST_F(PeopleFieldsTest, IndexAndEmptyFields) {
    struct Case {
        uint32_t table;
        uint32_t id;
        int32_t value;
        std::u16string text;
    };
    const Case cases[] = {
        {kGeneral, GF::Index, 30, u"30"}, {kGeneral, GF::Number, 30, u"30"}, {kGeneral, GF::Name, 30, u"柴田勝家"},
        {kGeneral, GF::OwnTactic, -1, u""},  {kGeneral, GF::FirstBlank, -1, u""},  {kGeneral, GF::LastBlank, -1, u""},
        {kGeneral, GF::Lp15C, -1, u""},  {kGeneral, GF::Lp160, -1, u""},  {kGeneral, GF::Lp161, -1, u""},
        {kRename, RenameField::Index, 30, u"30"}, {kRename, RenameField::Blank, -1, u""},
        {kItem, ItemField::Index, 30, u"30"},
        {kItem, ItemField::Reading, -1, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.table, 30, c.id), c.value) << "table " << c.table << " id " << c.id;
        EXPECT_EQ(Text(c.table, 30, c.id), c.text) << "table " << c.table << " id " << c.id;
    }
}

// The tables differ in how they treat an id they do not know: generals and items answer -1 and an
// empty text, whereas renames fall back to the row number, here 5. Writing is refused in all
// three.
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

// Shows how a stored number becomes the text of a list cell: a name from the pool, a fixed label,
// the plain number, or a blank.
TEST_F(PeopleFieldsTest, ListShowsLabelsNumbersAndBlanks) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        int32_t value;
        std::u16string text;
    };
    // Both -1 and 0xFFFF stand for "none" in these reference and year columns and show blank. A
    // number past the last label is blank as well: kind 35 has a label and 36 has none. The label
    // scales differ between columns, since 3 reads Ａ for an aptitude but Ｓ for a grade.
    const Case cases[] = {
        {kGeneral, GF::Father, G::kFather, 30, u"柴田勝家"},
        {kGeneral, GF::Father, G::kFather, -1, u""},
        {kGeneral, GF::AdoptiveFather, G::kAdoptiveFather, 0xFFFF, u""},
        {kGeneral, GF::Spouse, G::kSpouse, 30, u"柴田勝家"},
        {kGeneral, GF::Province, G::kProvince, 3, u"尾張"},
        {kGeneral, GF::CourtRank, G::kCourtRank, 4, u"従五位下"},
        {kGeneral, GF::Office, G::kOffice, 2, u"管領"},
        {kGeneral, GF::Corps, G::kCorps, 4, u"柴田勝家"},
        {kGeneral, GF::Corps, G::kCorps, -1, u""},
        {kGeneral, GF::RefusedForce, G::kRefusedForce, 7, u"武田家"},
        {kGeneral, GF::StayingForce, G::kStayingForce, 0xFFFF, u""},
        {kGeneral, GF::ShownInfantry, G::kShownAptitudes, 3, u"Ａ"},
        {kGeneral, GF::ShownSiege, 352, 0, u"Ｄ"},
        {kGeneral, GF::Infantry, G::kAptitudes, 4, u"Ｓ"},
        {kGeneral, GF::Siege, 372, 5, u""},
        {kGeneral, GF::Clan, G::kClan, 12, u"12"},
        {kGeneral, GF::Appearance, G::kAppearance, 6, u"姫"},
        {kGeneral, GF::Voice, G::kVoice, 12, u"伝令"},
        {kGeneral, GF::Health, G::kHealth, 1, u"負傷"},
        {kGeneral, GF::BirthClass, G::kBirthClass, 7, u"庶民"},
        {kGeneral, GF::Religion, G::kReligion, 3, u"基督教"},
        {kGeneral, GF::BirthYear, G::kBirthYear, 1534, u"1534"},
        {kGeneral, GF::BirthYear, G::kBirthYear, 0xFFFF, u""},
        {kGeneral, GF::DeathYear, G::kDeathYear, -1, u""},
        {kGeneral, GF::Grade, G::kGrade, 3, u"Ｓ"},
        {kGeneral, GF::Grade, G::kGrade, 4, u""},
        {kGeneral, GF::LocationMode, G::kLocationMode, 3, u"3"},
        {kGeneral, GF::Teaching, G::kTeaching, 4, u"独门"},
        {kRename, RenameField::Year, RenameLayout::kYear, 0xFFFF, u""},
        {kRename, RenameField::Base, RenameLayout::kBase, 12, u"岐阜城"},
        {kRename, RenameField::General, RenameLayout::kGeneral, 30, u"柴田勝家"},
        {kRename, RenameField::OtherGeneral, RenameLayout::kOtherGeneral, -1, u""},
        {kRename, RenameField::Rename, RenameLayout::kRename, 9, u"木下秀吉"},
        {kRename, RenameField::OtherRename, RenameLayout::kOtherRename, 0xFFFF, u""},
        {kRename, RenameField::Lp60, RenameLayout::kLp60, 77, u"77"},
        {kItem, ItemField::Force, ItemLayout::kForce, 7, u"武田家"},
        {kItem, ItemField::Force, ItemLayout::kForce, -1, u""},
        {kItem, ItemField::General, ItemLayout::kGeneral, 30, u"柴田勝家"},
        {kItem, ItemField::Picture, ItemLayout::kPicture, 12, u"12"},
        {kItem, ItemField::Grade, ItemLayout::kGrade, 10, u"一等級"},
        {kItem, ItemField::Kind, ItemLayout::kKind, 35, u"香木"},
        {kItem, ItemField::Kind, ItemLayout::kKind, 36, u""},
    };
    for (const Case& c : cases) {
        SetWord(c.table, 3, c.offset, c.value);
        const char16_t* text = nullptr;
        // The text call also returns the number, which must agree with Get even where the text is
        // blank. A birth year of 0xFFFF shows nothing, yet both calls still return the same value.
        EXPECT_EQ(mgr.GetFieldText(c.table, 3, c.id, nullptr, text), Get(c.table, 3, c.id));
        EXPECT_EQ(Text(c.table, 3, c.id), c.text) << "table " << c.table << " id " << c.id << " value " << c.value;
    }
}

// Text is limited by the encoded bytes and not by the number of characters. An accepted text goes
// to the record and to the pool, and one that is too long leaves both as they were.
TEST_F(PeopleFieldsTest, TextFieldsFitTheirBytesInBothLanguages) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint16_t width;
        TextSegment segment;
    };
    // The width counts bytes and includes the terminator. The segment names the pool slot that
    // must follow the record.
    const Case cases[] = {
        {kGeneral, GF::Biography, G::kBiography, G::kBiographyBytes, TextSegment::GeneralBiography},
        {kGeneral, GF::FamilyName, G::kFamilyName, G::kNameBytes, TextSegment::GeneralFamilyName},
        {kGeneral, GF::GivenName, G::kGivenName, G::kNameBytes, TextSegment::GeneralGivenName},
        {kRename, RenameField::FamilyName, RenameLayout::kFamilyName, RenameLayout::kNameBytes,
         TextSegment::RenameFamilyName},
        {kRename, RenameField::GivenName, RenameLayout::kGivenName, RenameLayout::kNameBytes,
         TextSegment::RenameGivenName},
        {kItem, ItemField::Name, ItemLayout::kName, ItemLayout::kNameBytes, TextSegment::ItemName},
        {kItem, ItemField::Description, ItemLayout::kDescription, ItemLayout::kDescriptionBytes,
         TextSegment::ItemDescription},
    };
    struct Language {
        uint32_t version;
        std::vector<uint8_t> mountain;  // 山
        std::vector<uint8_t> field;     // 田
    };
    // The same two characters encode to different bytes in the two languages, so these
    // expectations fail if the conversion ignores the version that was set.
    const Language languages[] = {
        {kJapaneseExpansion, {0x8E, 0x52}, {0x93, 0x63}},
        {kChineseExpansion, {0xA4, 0x73}, {0xA5, 0xD0}},
    };
    for (const Language& language : languages) {
        // Must come before the writes, because the version decides which bytes Set produces.
        mgr.SetVersion(language.version);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "version " << language.version << " table " << c.table << " id "
                                            << c.id);
            EXPECT_EQ(Set(c.table, 3, c.id, u"山"), 1);
            const uint8_t* field = Record(c.table, 3) + c.offset;
            // The third byte is checked too, since the terminator has to follow the character
            // directly.
            EXPECT_EQ(std::vector<uint8_t>(field, field + 3),
                      (std::vector<uint8_t>{language.mountain[0], language.mountain[1], 0}));

            // Two bytes a character: (width - 1) / 2 characters and the terminator fill the field exactly.
            const std::u16string fits((c.width - 1) / 2, u'田');
            std::vector<uint8_t> expected = Bytes(c.table, 3);
            // With a width of 11, for example, i runs from 0 to 8, five characters fill bytes 0 to
            // 9, and byte 10 is left for the terminator. The pattern matches only an odd width;
            // with an even one the loop would expect one character more than was written.
            for (size_t i = 0; i + 1 < c.width; i += 2) {
                expected[c.offset + i] = language.field[0];
                expected[c.offset + i + 1] = language.field[1];
            }
            expected[c.offset + c.width - 1] = 0;
            EXPECT_EQ(Set(c.table, 3, c.id, std::u16string_view(fits)), 1);
            EXPECT_EQ(Bytes(c.table, 3), expected);
            EXPECT_EQ(PoolText(c.segment, 3), fits);
            EXPECT_EQ(Text(c.table, 3, c.id), fits);

            // One extra single-byte letter takes the place of the terminator, which is the
            // smallest possible overflow.
            const std::u16string oneByteOver = fits + u"A";
            // An overlong text still answers 1, but it is neither stored nor shortened. The checks
            // that follow find the previous text in both the record and the pool.
            EXPECT_EQ(Set(c.table, 3, c.id, std::u16string_view(oneByteOver)), 1);
            EXPECT_EQ(Bytes(c.table, 3), expected);
            EXPECT_EQ(PoolText(c.segment, 3), fits);

            EXPECT_EQ(Set(c.table, 3, c.id, 5), 0) << "a number is not a text";
            EXPECT_EQ(Bytes(c.table, 3), expected);
        }
    }
}

// The full name is rebuilt whenever either half changes. In both tables id 3 sets the first half,
// id 4 sets the second, and id 1 reads the joined result.
TEST_F(PeopleFieldsTest, FullNamesFollowFamilyAndGivenNames) {
    struct Case {
        uint32_t table;
        LabelSlot labelSlot;
    };
    for (const Case& c : {Case{kGeneral, LabelSlot::GeneralName}, Case{kRename, LabelSlot::RenameName}}) {
        SCOPED_TRACE(testing::Message() << "table " << c.table);
        // Ten letters in each half make a long full name first, so the shorter names set next
        // would reveal any characters left behind.
        EXPECT_EQ(Set(c.table, 8, 3, u"ABCDEFGHIJ"), 1);
        EXPECT_EQ(Set(c.table, 8, 4, u"KLMNOPQRST"), 1);
        EXPECT_EQ(Text(c.table, 8, 1), u"ABCDEFGHIJKLMNOPQRST");
        EXPECT_EQ(Set(c.table, 8, 3, u"織田"), 1);
        EXPECT_EQ(Text(c.table, 8, 1), u"織田KLMNOPQRST");
        EXPECT_EQ(Set(c.table, 8, 4, u"信長"), 1);
        EXPECT_EQ(Text(c.table, 8, 1), u"織田信長");
        // Labels are fetched by another route than the name column, and they have to show the new
        // name as well.
        const char16_t* label = nullptr;
        mgr.LabelText(label, 8, c.labelSlot);
        EXPECT_EQ(std::u16string(label), u"織田信長");
        // Six characters at two bytes each need twelve bytes before the terminator and do not fit,
        // although ten one-byte letters did. The joined name must therefore stay as it was.
        EXPECT_EQ(Set(c.table, 8, 4, u"信長信長信長"), 1) << "too long: kept";
        EXPECT_EQ(Text(c.table, 8, 1), u"織田信長");
    }
}

// A refused marriage must leave both partners untouched. The refusals cover oneself, the spouse
// already held, none when there is none, and a number outside the generals of the current edition.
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
        SetWord(kGeneral, 10, G::kSpouse, c.spouse);
        // General 40 points back at 10, so a refusal that had already released the former spouse
        // would show up in the comparison of record 40.
        SetWord(kGeneral, 40, G::kSpouse, 10);
        const std::vector<uint8_t> general = Bytes(kGeneral, 10);
        const std::vector<uint8_t> spouse = Bytes(kGeneral, 40);
        EXPECT_EQ(Set(kGeneral, 10, GF::Spouse, c.value), 0) << "version " << c.version << " value " << c.value;
        EXPECT_EQ(Bytes(kGeneral, 10), general);
        EXPECT_EQ(Bytes(kGeneral, 40), spouse);
    }
}

// One write can change three records: the general, the former spouse and the new one. In the first
// case 10 and 40 are married and so are 20 and 30. Marrying 10 to 20 makes those two point at each
// other and sets 40 to -1, while 30 still points at 20.
TEST_F(PeopleFieldsTest, SpouseMarriesBothSides) {
    struct Case {
        const char* what;
        int32_t formerSpousesSpouse;  // general 40, married to 10 before
        int32_t value;
        int32_t formerAfter;
        int32_t newSpousesSpouseBefore;  // of general `value`
    };
    // The former spouse is released only if it still points at general 10. In the second case 40
    // points at 50, and that link must survive.
    const Case cases[] = {
        {"former lets go", 10, 20, -1, 30},
        {"former married elsewhere keeps it", 50, 20, 50, 30},
        {"divorce", 10, -1, -1, 0},
        {"newly wed had none", 10, 2599, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWord(kGeneral, 10, G::kSpouse, 40);
        SetWord(kGeneral, 40, G::kSpouse, c.formerSpousesSpouse);
        SetWord(kGeneral, 30, G::kSpouse, 20);
        // A divorce has no new partner, and -1 must not be used as a row number.
        if (c.value != -1) SetWord(kGeneral, c.value, G::kSpouse, c.newSpousesSpouseBefore);

        EXPECT_EQ(Set(kGeneral, 10, GF::Spouse, c.value), 1);
        EXPECT_EQ(Get(kGeneral, 10, GF::Spouse), c.value);
        EXPECT_EQ(Word(kGeneral, 40, G::kSpouse), c.formerAfter);
        if (c.value != -1) {
            EXPECT_EQ(Word(kGeneral, c.value, G::kSpouse), 10);
        }
        EXPECT_EQ(Word(kGeneral, 30, G::kSpouse), 20) << "the newly wed's former spouse is left alone";
    }
}

// A stored 0xFFFF means no spouse and must not be followed as a row. Setting -1 over it is
// accepted and normalises the word, unlike -1 over -1, which is refused as no change.
TEST_F(PeopleFieldsTest, SpouseOfNoneStoredAsSixteenBits) {
    SetWord(kGeneral, 10, G::kSpouse, 0xFFFF);
    EXPECT_EQ(Text(kGeneral, 10, GF::Spouse), u"");
    EXPECT_EQ(Set(kGeneral, 10, GF::Spouse, -1), 1);
    EXPECT_EQ(Word(kGeneral, 10, G::kSpouse), -1);
}

// Changing an aptitude moves the shown one by the same difference and then holds it within 0 to 4.
// Going from 2 to 4 with a companion of 3 gives 3 + 2 = 5, held at 4. Going from 3 to 0 with a
// companion of 1 gives -2, held at 0.
TEST_F(PeopleFieldsTest, AptitudeMovesItsCompanionWithinDToS) {
    struct Case {
        int32_t old;
        int32_t companion;
        int32_t value;
        int result;
        int32_t companionAfter;
    };
    // The old value may lie outside 0 to 4, but the new one may not: 5 and -1 are refused and
    // neither word changes. With INT32_MIN as the old value, the difference to 4 is 2147483652,
    // which does not fit in 32 bits, so it has to be worked out in a wider type or limited
    // beforehand.
    const Case cases[] = {
        {2, 3, 4, 1, 4},        {4, 4, 0, 1, 0},          {1, 2, 3, 1, 4}, {3, 1, 0, 1, 0}, {2, 2, 2, 1, 2},
        {0, 0, 1, 1, 1},        {-100, 0, 0, 1, 4},       {INT32_MIN, 0, 4, 1, 4},
        {2, 3, 5, 0, 3},        {2, 3, -1, 0, 3},
    };
    // The five kinds have consecutive ids as well as indexed offsets, so one counter selects the
    // id, the aptitude and its companion together.
    for (uint32_t i = 0; i < G::kAptitudeCount; ++i) {
        const uint16_t fieldOffset = G::Aptitude(static_cast<uint16_t>(i));
        const uint16_t companionOffset = G::ShownAptitude(static_cast<uint16_t>(i));
        for (const Case& c : cases) {
            SetWord(kGeneral, 3, fieldOffset, c.old);
            SetWord(kGeneral, 3, companionOffset, c.companion);
            std::vector<uint8_t> expected = Bytes(kGeneral, 3);
            // For a refused value the expected image remains the untouched copy, which covers the
            // companion too.
            if (c.result == 1) {
                StoreI32(expected.data() + fieldOffset, c.value);
                StoreI32(expected.data() + companionOffset, c.companionAfter);
            }
            const uint32_t id = GF::Infantry + i;
            EXPECT_EQ(Set(kGeneral, 3, id, c.value), c.result) << "id " << id << " value " << c.value;
            EXPECT_EQ(Bytes(kGeneral, 3), expected) << "id " << id << " old " << c.old << " value " << c.value;
        }
    }
}

// What the limit cuts off is lost. Raising 2 to 4 takes the companion from 3 to 4 and not to 5, so
// lowering 4 to 0 then gives 0. Counting from an unlimited 5 would leave 1.
TEST_F(PeopleFieldsTest, AptitudeRoundTripKeepsTheCompanionHeld) {
    SetWord(kGeneral, 3, G::kAptitudes, 2);
    SetWord(kGeneral, 3, G::kShownAptitudes, 3);
    EXPECT_EQ(Set(kGeneral, 3, GF::Infantry, 4), 1);
    EXPECT_EQ(Get(kGeneral, 3, GF::ShownInfantry), 4);
    EXPECT_EQ(Set(kGeneral, 3, GF::Infantry, 0), 1);
    EXPECT_EQ(Get(kGeneral, 3, GF::ShownInfantry), 0);
    EXPECT_EQ(Get(kGeneral, 3, GF::Infantry), 0);
}

// The base word counts only in mode 3. In modes 0 and 5 the column reads -1 even though base 12 is
// still stored.
TEST_F(PeopleFieldsTest, LocationReadsTheBaseOnlyWhenStaying) {
    struct Case {
        int32_t mode;
        int32_t base;
        int32_t value;
        std::u16string text;
    };
    // A base of 0xFFFF comes back as that number and not as -1, but its text is blank all the
    // same.
    const Case cases[] = {
        {3, 12, 12, u"岐阜城"}, {5, 12, -1, u""}, {0, 12, -1, u""}, {3, 0xFFFF, 0xFFFF, u""}, {3, -1, -1, u""},
    };
    for (const Case& c : cases) {
        SetWord(kGeneral, 3, G::kLocationMode, c.mode);
        SetWord(kGeneral, 3, G::kLocationBase, c.base);
        EXPECT_EQ(Get(kGeneral, 3, GF::Location), c.value) << "mode " << c.mode;
        EXPECT_EQ(Text(kGeneral, 3, GF::Location), c.text) << "mode " << c.mode;
    }
}

// The appearance decides first: 6 and 8 accept just -1, which zeroes both the mode and the base.
// With appearance 7 in mode 0 or 3, a base from 0 to 263 is stored and the mode becomes 3. In mode
// 5 the write reports success and changes neither word.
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
        SetWord(kGeneral, 3, G::kAppearance, c.appearance);
        SetWord(kGeneral, 3, G::kLocationMode, c.mode);
        // Every case starts at base 12, a number that none of them writes, so an unwanted store is
        // visible.
        SetWord(kGeneral, 3, G::kLocationBase, 12);
        std::vector<uint8_t> expected = Bytes(kGeneral, 3);
        StoreI32(expected.data() + G::kLocationMode, c.modeAfter);
        StoreI32(expected.data() + G::kLocationBase, c.baseAfter);
        EXPECT_EQ(Set(kGeneral, 3, GF::Location, c.value), c.result)
            << "appearance " << c.appearance << " mode " << c.mode << " value " << c.value;
        EXPECT_EQ(Bytes(kGeneral, 3), expected)
            << "appearance " << c.appearance << " mode " << c.mode << " value " << c.value;
    }
}

// A general's force is not stored with the general but looked up through the corps. Corps 0 to 99
// are followed, and anything outside that reads as no force.
TEST_F(PeopleFieldsTest, ForceComesFromTheCorps) {
    struct Case {
        int32_t corps;
        int32_t value;
        std::u16string text;
    };
    // Corps 99 is the last one followed, and corps 0 exists but has no force. Together with the
    // 100 case they separate a missing force from a corps number out of range, though both read
    // -1.
    StoreI32(Record(kCorps, 99) + CorpsLayout::kForce, 5);
    StoreI32(Record(kCorps, 0) + CorpsLayout::kForce, -1);
    const Case cases[] = {
        {4, 7, u"武田家"}, {99, 5, u"上杉家"}, {0, -1, u""}, {100, -1, u""}, {0xFFFF, -1, u""}, {-1, -1, u""},
    };
    for (const Case& c : cases) {
        SetWord(kGeneral, 3, G::kCorps, c.corps);
        EXPECT_EQ(Get(kGeneral, 3, GF::Force), c.value) << "corps " << c.corps;
        EXPECT_EQ(Text(kGeneral, 3, GF::Force), c.text) << "corps " << c.corps;
    }
}

// The six columns work only while the vector holds three elements. With any other size tried here,
// even a longer one, reads give -1 and a blank, and writes are refused without resizing or filling
// the vector.
TEST_F(PeopleFieldsTest, FavouredAndDislikedColumnsNeedExactlyThreeElements) {
    for (const size_t size : {0u, 2u, 4u}) {
        Vector(3, G::kFavoured).Values().assign(size, 30);
        Vector(3, G::kDisliked).Values().assign(size, 30);
        // Relies on the six ids being consecutive, with the favoured ones before the disliked
        // ones.
        for (uint32_t id = GF::Favoured1; id <= GF::Disliked3; ++id) {
            EXPECT_EQ(Get(kGeneral, 3, id), -1) << "size " << size << " id " << id;
            EXPECT_EQ(Text(kGeneral, 3, id), u"") << "size " << size << " id " << id;
            EXPECT_EQ(Set(kGeneral, 3, id, 31), 0) << "size " << size << " id " << id;
        }
        EXPECT_EQ(Vector(3, G::kFavoured).Values(), std::vector<uint32_t>(size, 30));
        EXPECT_EQ(Vector(3, G::kDisliked).Values(), std::vector<uint32_t>(size, 30));
    }
}

// Elements keep the low 16 bits and are not checked against the number of generals. So 0x12345 is
// stored as 0x2345, 2600 is accepted, and -1 becomes 0xFFFF, which reads back as 65535.
TEST_F(PeopleFieldsTest, FavouredAndDislikedColumns) {
    Vector(3, G::kFavoured).Values() = {30, 31, 32};
    Vector(3, G::kDisliked).Values() = {40, 41, 42};
    const int32_t read[] = {30, 31, 32, 40, 41, 42};
    for (uint32_t id = GF::Favoured1; id <= GF::Disliked3; ++id) {
        EXPECT_EQ(Get(kGeneral, 3, id), read[id - GF::Favoured1]) << "id " << id;
    }
    EXPECT_EQ(Text(kGeneral, 3, GF::Favoured1), u"柴田勝家");

    struct Case {
        uint32_t id;
        int32_t value;
        std::vector<uint32_t> favoured;
        std::vector<uint32_t> disliked;
        int32_t read;
    };
    // These cases build on each other: the expected vectors contain the changes made by earlier
    // rows, so the order matters and a new row has to carry them on.
    const Case cases[] = {
        {GF::Favoured2, 50, {30, 50, 32}, {40, 41, 42}, 50},
        {GF::Disliked2, 0x12345, {30, 50, 32}, {40, 0x2345, 42}, 0x2345},
        {GF::Favoured3, -1, {30, 50, 0xFFFF}, {40, 0x2345, 42}, 0xFFFF},
        {GF::Disliked3, 2600, {30, 50, 0xFFFF}, {40, 0x2345, 2600}, 2600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Set(kGeneral, 3, c.id, c.value), 1) << "id " << c.id;
        EXPECT_EQ(Vector(3, G::kFavoured).Values(), c.favoured) << "id " << c.id;
        EXPECT_EQ(Vector(3, G::kDisliked).Values(), c.disliked) << "id " << c.id;
        EXPECT_EQ(Get(kGeneral, 3, c.id), c.read) << "id " << c.id;
    }
    EXPECT_EQ(Text(kGeneral, 3, GF::Favoured3), u"");
    EXPECT_EQ(Set(kGeneral, 3, GF::Favoured1, u"30"), 0);
}

// Three columns share one byte. Writing one of them must leave the other seven bits alone, and
// values other than 0 and 1 are refused, not masked.
TEST_F(PeopleFieldsTest, FlagBits) {
    struct Case {
        uint32_t id;
        uint8_t bit;
        std::u16string off;
        std::u16string on;
    };
    const Case cases[] = {
        {GF::Retired, G::kRetiredBit, u"×", u"○"},
        {GF::Sex, G::kSexBit, u"男", u"女"},
        {GF::DiesOfIllness, G::kDiesOfIllnessBit, u"×", u"○"},
    };
    for (const Case& c : cases) {
        // All clear, all set and a mixed pattern together show up any neighbouring bit that a
        // write sets or clears by mistake.
        for (const uint8_t start : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0xA5}}) {
            uint8_t* flags = Record(kGeneral, 3) + G::kFlags;
            *flags = start;
            EXPECT_EQ(Get(kGeneral, 3, c.id), (start >> c.bit) & 1) << "id " << c.id << " start " << int{start};

            EXPECT_EQ(Set(kGeneral, 3, c.id, 1), 1);
            EXPECT_EQ(*flags, static_cast<uint8_t>(start | (1u << c.bit))) << "id " << c.id << " start " << int{start};
            EXPECT_EQ(Text(kGeneral, 3, c.id), c.on);

            EXPECT_EQ(Set(kGeneral, 3, c.id, 0), 1);
            EXPECT_EQ(*flags, static_cast<uint8_t>(start & ~(1u << c.bit))) << "id " << c.id << " start " << int{start};
            EXPECT_EQ(Text(kGeneral, 3, c.id), c.off);

            const std::vector<uint8_t> before = Bytes(kGeneral, 3);
            // Both 3 and -1 have their lowest bit set, so an implementation that merely masked the
            // value would wrongly accept them as 1.
            for (const int32_t refused : {2, -1, 3}) EXPECT_EQ(Set(kGeneral, 3, c.id, refused), 0);
            EXPECT_EQ(Bytes(kGeneral, 3), before);
        }
    }
    Record(kGeneral, 3)[G::kFlags] = 0x0D;
    EXPECT_EQ(Get(kGeneral, 3, GF::FlagsByte), 0x0D);
}

// Grades run from 0 to 10 and kinds from 0 to 35. Both ends are tried along with the first number
// beyond each.
TEST_F(PeopleFieldsTest, ItemRanges) {
    struct Case {
        uint32_t id;
        int32_t value;
        int result;
    };
    const Case cases[] = {
        {ItemField::Grade, -1, 0}, {ItemField::Grade, 0, 1},  {ItemField::Grade, 10, 1}, {ItemField::Grade, 11, 0},
        {ItemField::Kind, -1, 0},  {ItemField::Kind, 0, 1},   {ItemField::Kind, 35, 1},  {ItemField::Kind, 36, 0},
    };
    for (const Case& c : cases) {
        // Both words start at 5 again for each case, so after a refusal the column must read 5
        // whatever the previous row stored.
        SetWord(kItem, 3, ItemLayout::kGrade, 5);
        SetWord(kItem, 3, ItemLayout::kKind, 5);
        const int32_t before = Get(kItem, 3, c.id);
        EXPECT_EQ(Set(kItem, 3, c.id, c.value), c.result) << "id " << c.id << " value " << c.value;
        EXPECT_EQ(Get(kItem, 3, c.id), c.result == 1 ? c.value : before) << "id " << c.id << " value " << c.value;
    }
}

// State and origin are packed into one byte: state is bit 0 and origin occupies bits 2 to 4.
// Setting origin 3 turns 0xE1 into 0xED, and origin 0 turns 0xFD back into 0xE1. Origin 4 would
// fit in three bits but is refused, and the top three bits stay set throughout.
TEST_F(PeopleFieldsTest, ItemStateAndOriginBits) {
    struct Case {
        uint32_t id;
        int32_t value;
        uint8_t start;
        int result;
        uint8_t after;
    };
    const Case cases[] = {
        {ItemField::State, 0, 0xE1, 1, 0xE0}, {ItemField::State, 1, 0xE0, 1, 0xE1},
        {ItemField::State, 2, 0xE1, 0, 0xE1}, {ItemField::State, 3, 0xE1, 0, 0xE1},
        {ItemField::State, -1, 0xE1, 0, 0xE1}, {ItemField::Origin, 3, 0xE1, 1, 0xED},
        {ItemField::Origin, 0, 0xFD, 1, 0xE1}, {ItemField::Origin, 4, 0xE1, 0, 0xE1},
        {ItemField::Origin, -1, 0xE1, 0, 0xE1},
    };
    for (const Case& c : cases) {
        uint8_t* state = Record(kItem, 3) + ItemLayout::kStateAndOrigin;
        *state = c.start;
        EXPECT_EQ(Set(kItem, 3, c.id, c.value), c.result) << "id " << c.id << " value " << c.value;
        EXPECT_EQ(*state, c.after) << "id " << c.id << " value " << c.value;
        // The item must still count as a valid record after each write, including the one that
        // sets the state to 0.
        EXPECT_TRUE(mgr.IsRecordValid(kItem, 3));
    }
    // Unpacks by hand as a cross-check: in 0xED bit 0 is 1, and bits 2 to 4 hold 011, which is 3.
    Record(kItem, 3)[ItemLayout::kStateAndOrigin] = 0xED;
    EXPECT_EQ(Get(kItem, 3, ItemField::State), 1);
    EXPECT_EQ(Get(kItem, 3, ItemField::Origin), 3);
    EXPECT_EQ(Text(kItem, 3, ItemField::State), u"登场");
    EXPECT_EQ(Text(kItem, 3, ItemField::Origin), u"その他");
}

// An item stores its owner and the owner lists its items, so one write has to update the item's
// word, the old owner's list and the new owner's list together.
TEST_F(PeopleFieldsTest, ItemsMoveBetweenOwners) {
    struct Owner {
        uint32_t id;
        uint32_t table;
        uint16_t list;
        uint16_t word;
        int32_t count;
    };
    // The count is the first owner number that is refused, and count - 1 is used further down as
    // the last one accepted.
    const Owner owners[] = {
        {ItemField::Force, kForce, ForceLayout::kItems, ItemLayout::kForce, 66},
        {ItemField::General, kGeneral, G::kItems, ItemLayout::kGeneral, 2600},
    };
    for (const Owner& o : owners) {
        SCOPED_TRACE(testing::Message() << "id " << o.id);
        // The starting state is built by hand and must agree on both sides: item 7 is in owner 2's
        // list and names 2 as its owner. Owner 5 holds 3 and 9, so 7 has to land between them,
        // which appending would not do.
        List(o.table, 2, o.list).SortedInsert(7);
        List(o.table, 5, o.list).SortedInsert(3);
        List(o.table, 5, o.list).SortedInsert(9);
        SetWord(kItem, 7, o.word, 2);

        EXPECT_EQ(Set(kItem, 7, o.id, 5), 1);
        EXPECT_EQ(List(o.table, 2, o.list).Values(), std::vector<uint32_t>{});
        EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 7, 9}));
        EXPECT_EQ(Get(kItem, 7, o.id), 5);

        // 0xFFFF is refused as a new owner even though a stored 0xFFFF counts as none; clearing
        // the owner takes -1.
        for (const int32_t refused : {o.count, -2, 0xFFFF}) {
            const std::vector<uint8_t> before = Bytes(kItem, 7);
            EXPECT_EQ(Set(kItem, 7, o.id, refused), 0) << refused;
            EXPECT_EQ(Bytes(kItem, 7), before);
            EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 7, 9}));
        }

        // Clearing the owner also takes the item out of owner 5's list, leaving 3 and 9.
        EXPECT_EQ(Set(kItem, 7, o.id, -1), 1);
        EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 9}));
        EXPECT_EQ(Get(kItem, 7, o.id), -1);
        EXPECT_EQ(Text(kItem, 7, o.id), u"");

        // With no old owner there is no list to remove from, and 0xFFFF must not be used as an
        // owner number.
        SetWord(kItem, 7, o.word, 0xFFFF);
        EXPECT_EQ(Set(kItem, 7, o.id, o.count - 1), 1) << "no old owner: only the new list";
        EXPECT_EQ(List(o.table, o.count - 1, o.list).Values(), std::vector<uint32_t>{7});
        EXPECT_EQ(List(o.table, 5, o.list).Values(), (std::vector<uint32_t>{3, 9}));
    }
}

// The edition limits both the value a reference may take and the rows that can be written. With
// the base editions the last general is 2369, with the Japanese expansion 2599. For the Chinese
// base the last rename is 127 and the last item is 352. Base 263 is still accepted as a location
// in the Japanese base edition.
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
        {kJapaneseBase, kGeneral, 10, GeneralField::Spouse, 2370, 0},
        {kChineseBase, kGeneral, 10, GeneralField::Spouse, 2370, 0},
        {kJapaneseBase, kGeneral, 10, GeneralField::Spouse, 2369, 1},
        {kJapaneseExpansion, kGeneral, 10, GeneralField::Spouse, 2370, 1},
        {kJapaneseBase, kItem, 7, ItemField::General, 2370, 0}, {kChineseBase, kItem, 7, ItemField::General, 2370, 0},
        {kChineseBase, kItem, 7, ItemField::General, 2369, 1},
        {kChineseExpansion, kItem, 7, ItemField::General, 2370, 1},
        {kJapaneseBase, kGeneral, 2370, GeneralField::BirthYear, 1500, 0},
        {kJapaneseBase, kGeneral, 2369, GeneralField::BirthYear, 1500, 1},
        {kChineseBase, kRename, 128, RenameField::Year, 1, 0}, {kChineseBase, kRename, 127, RenameField::Year, 1, 1},
        {kChineseExpansion, kRename, 141, RenameField::Year, 1, 1},
        {kChineseBase, kItem, 353, ItemField::Picture, 1, 0},
        {kChineseBase, kItem, 352, ItemField::Picture, 1, 1},
        {kJapaneseBase, kGeneral, 10, GeneralField::Location, 263, 1},
    };
    for (const Case& c : cases) {
        mgr.SetVersion(c.version);
        // Earlier rows marry general 10, so the spouse is cleared to give each row the same start.
        SetWord(kGeneral, 10, G::kSpouse, -1);
        // The Location row needs an appearance that may stay at a base, because the location rule
        // refuses a base for some appearances.
        SetWord(kGeneral, 10, G::kAppearance, GeneralAppearance::Serving);
        EXPECT_EQ(Set(c.table, c.index, c.id, c.value), c.result)
            << "version " << c.version << " table " << c.table << " index " << c.index << " id " << c.id;
    }
    // A row beyond the edition's count reads 0, not the 1534 just stored and not the -1 used for
    // an empty column. The version must be switched after the first read, since the same row is
    // within range in the expansion.
    mgr.SetVersion(kJapaneseExpansion);
    SetWord(kGeneral, 2370, G::kBirthYear, 1534);
    EXPECT_EQ(Get(kGeneral, 2370, GF::BirthYear), 1534);
    mgr.SetVersion(kJapaneseBase);
    EXPECT_EQ(Get(kGeneral, 2370, GF::BirthYear), 0);
}
