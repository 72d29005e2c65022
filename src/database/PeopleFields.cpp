// Field tables of generals, rename records and items.
#include <algorithm>

#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

namespace {

using namespace fields;

using G = GeneralLayout;
using GF = GeneralField;

// Each settable aptitude moves its shown companion by as much, within D to S.
constexpr uint16_t kAptitudeToCompanion = G::kAptitudes - G::kShownAptitudes;
// Aptitudes run from 0 (D) to 4 (S). SetAptitude refuses input outside this range but clamps the
// companion into it.
constexpr int32_t kLowestAptitude = 0;
constexpr int32_t kHighestAptitude = 4;

// Three columns each for the favoured and disliked generals.
constexpr uint32_t kRelationColumns = 3;
// RelationColumn takes identifiers modulo 3 counted from Favoured1, so the disliked columns have
// to follow the favoured ones directly.
static_assert(GF::Disliked1 == GF::Favoured1 + kRelationColumns);

// Gives null when the value holds another type, such as a 12-byte value; the setters below then
// answer 0 without changing a record.
const int32_t* NumberOf(const FieldValue& value) { return std::get_if<int32_t>(&value); }

// A general's spouse is set on both sides; the former spouse lets go only when married to this general.
int SetSpouse(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    // The checks come before the first write, so a refused value leaves both generals and the
    // former spouse as they were. The record at index is used without a null test, so the caller
    // has to pass a valid index.
    if (v == nullptr || !IsReferenceTo(mgr, kGeneral, *v)) return 0;
    uint8_t* general = mgr.GetRecord(kGeneral, index);
    const int32_t self = static_cast<int32_t>(index);
    const int32_t spouse = LoadI32(general + G::kSpouse);
    // Marrying oneself is refused, and naming the present spouse again changes nothing. Clearing
    // an already empty spouse falls under the second case, as -1 equals the stored -1.
    if (*v == self || *v == spouse) return 0;
    uint8_t* former = mgr.GetRecord(kGeneral, static_cast<uint32_t>(spouse));
    // Suppose general 5 is married to 9 and is given 12: 9 goes to -1 if it still names 5, 12 gets
    // 5, and 5 gets 12. The null test covers a stored spouse that has no record, and the
    // comparison spares a former spouse whose word already names somebody else.
    if (former != nullptr && LoadI32(former + G::kSpouse) == self) StoreI32(former + G::kSpouse, -1);
    // With -1 there is no new partner to write to; the former spouse has been released above, and
    // this general's own word becomes -1 below.
    if (*v != -1) StoreI32(mgr.GetRecord(kGeneral, static_cast<uint32_t>(*v)) + G::kSpouse, self);
    StoreI32(general + G::kSpouse, *v);
    return 1;
}

// One setter serves the five settable aptitude columns; the offset in the column's own row tells
// which word is meant.
int SetAptitude(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc& f, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    if (v == nullptr || *v < kLowestAptitude || *v > kHighestAptitude) return 0;
    uint8_t* field = mgr.GetRecord(kGeneral, index) + f.read.offset;
    // Stepping back by one fixed distance finds the companion of each of the five, provided that
    // both runs of aptitudes keep the same order and spacing in the record.
    uint8_t* companion = field - kAptitudeToCompanion;
    // This has to be worked out before the new value is stored, because it needs the old one. With
    // an aptitude of 2, a companion of 3 and a new value of 4, moved is 3 + 4 - 2 = 5, which is
    // clamped to 4. The sum is taken in 64 bits so that extreme words in the record cannot
    // overflow it.
    const int64_t moved = int64_t{LoadI32(companion)} + *v - LoadI32(field);
    StoreI32(field, *v);
    StoreI32(companion, static_cast<int32_t>(std::clamp<int64_t>(moved, kLowestAptitude, kHighestAptitude)));
    return 1;
}

// The base word counts just while the mode is StayingAtBase. In other modes it is ignored,
// whatever it holds, and the column reads -1.
int32_t ReadLocation(CGameDataMgr&, const uint8_t* general, uint32_t, uint32_t) {
    const bool staying = LoadI32(general + G::kLocationMode) == LocationMode::StayingAtBase;
    return staying ? LoadI32(general + G::kLocationBase) : -1;
}

// Princesses and generals not in play have no location; others stay at a base when their mode allows it.
int SetLocation(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    if (v == nullptr) return 0;
    uint8_t* general = mgr.GetRecord(kGeneral, index);
    const int32_t appearance = LoadI32(general + G::kAppearance);
    // For these two kinds -1 is the one accepted value. The base word is set to 0 rather than -1,
    // and ReadLocation still gives -1 because it goes by the mode.
    if (appearance == GeneralAppearance::Princess || appearance == GeneralAppearance::NotAppearing) {
        if (*v != -1) return 0;
        StoreI32(general + G::kLocationBase, 0);
        StoreI32(general + G::kLocationMode, LocationMode::None);
        return 1;
    }
    // The cast turns negative numbers into huge ones: -1 becomes 4294967295 and fails the same
    // test as an index past the last base. So the location of a general in play can be changed
    // here but not cleared.
    if (static_cast<uint32_t>(*v) >= mgr.RecordCount(kBase)) return 0;
    // A general without a mode is first made to stay at a base. The mode is then read again below,
    // so the same call also stores the base.
    if (LoadI32(general + G::kLocationMode) == LocationMode::None) {
        StoreI32(general + G::kLocationMode, LocationMode::StayingAtBase);
    }
    // A general in some other mode keeps its words as they are, and the call still answers 1.
    if (LoadI32(general + G::kLocationMode) == LocationMode::StayingAtBase) StoreI32(general + G::kLocationBase, *v);
    return 1;
}

// The force of the general's corps.
int32_t ReadGeneralForce(CGameDataMgr& mgr, const uint8_t* general, uint32_t, uint32_t) {
    // The force is looked up through the corps, so it follows by itself when SetCorpsForce moves
    // that corps, and the column needs no writer. A corps index without a record reads as -1.
    const uint8_t* corps = mgr.GetRecord(kCorps, LoadU32(general + G::kCorps));
    return corps != nullptr ? LoadI32(corps + CorpsLayout::kForce) : -1;
}

// The favoured or disliked generals' vector of an identifier; only a vector of exactly three counts.
IndexVector* RelationVector(CGameDataMgr& mgr, const uint8_t* general, uint32_t id) {
    // Identifiers below Disliked1 lead to the favoured vector, the others to the disliked one, so
    // callers must pass nothing but identifiers of these six columns. A missing vector and one of
    // another size both come back as null, which keeps the places 0 to 2 within bounds for the
    // reader and the setter.
    const uint16_t offset = id >= GF::Disliked1 ? G::kDisliked : G::kFavoured;
    IndexVector* vector = mgr.Database().SlotAs<IndexVector>(general + offset);
    return vector != nullptr && vector->Values().size() == kRelationColumns ? vector : nullptr;
}

// Gives the place in the vector for both groups: Favoured1 + 2 gives 2 % 3 = 2, and Disliked1
// gives 3 % 3 = 0.
uint32_t RelationColumn(uint32_t id) { return (id - GF::Favoured1) % kRelationColumns; }

// A vector of three gives a number from 0 to 65535, because the upper half of the entry is masked
// off. The result -1 stands for the lack of such a vector.
int32_t ReadRelatedGeneral(CGameDataMgr& mgr, const uint8_t* general, uint32_t, uint32_t id) {
    const IndexVector* vector = RelationVector(mgr, general, id);
    return vector != nullptr ? static_cast<int32_t>(vector->Values()[RelationColumn(id)] & 0xFFFFu) : -1;
}

int SetRelatedGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t id, const FieldDesc&, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    // The record is fetched only once the value has proved to be a number. Unlike SetSpouse, this
    // setter is one-sided: the general named by the value is not touched, and a missing vector is
    // not created but makes the call answer 0.
    IndexVector* vector = v != nullptr ? RelationVector(mgr, mgr.GetRecord(kGeneral, index), id) : nullptr;
    if (vector == nullptr) return 0;
    // The entry takes the low 16 bits alone, so -1 is stored as 0xFFFF.
    vector->Values()[RelationColumn(id)] = static_cast<uint32_t>(*v) & 0xFFFFu;
    return 1;
}

// Each row gives an identifier or a range of them, a caption, and then how the column is read,
// shown and written. The shown aptitudes are read-only because SetAptitude moves them along with
// the settable ones. Retired, Sex and DiesOfIllness are single bits of the byte that FlagsByte
// stores whole, so a write to that column changes all three. A column that touches other words or
// records needs its own setter instead of Stores.
constexpr FieldDesc kGeneralFields[] = {
    Field(GF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(GF::Name, u"武将", Index(), Label(LabelSlot::GeneralName), ReadOnly()),
    Field(GF::Biography, u"列伝", Index(), Pool(TextSegment::GeneralBiography),
          Text(G::kBiography, G::kBiographyBytes, TextSegment::GeneralBiography)),
    Field(GF::FamilyName, u"姓", Index(), Pool(TextSegment::GeneralFamilyName),
          Text(G::kFamilyName, G::kNameBytes, TextSegment::GeneralFamilyName, FullName::General)),
    Field(GF::GivenName, u"名", Index(), Pool(TextSegment::GeneralGivenName),
          Text(G::kGivenName, G::kNameBytes, TextSegment::GeneralGivenName, FullName::General)),
    Field(GF::Number, u"武将", Index(), Number(), Accept()),
    Field(GF::Father, u"实父", I32(G::kFather), Label(LabelSlot::GeneralName), Stores()),
    Field(GF::AdoptiveFather, u"养父", I32(G::kAdoptiveFather), Label(LabelSlot::GeneralName), Stores()),
    Field(GF::Spouse, u"配偶", I32(G::kSpouse), Label(LabelSlot::GeneralName), WriteBy(SetSpouse)),
    Field(GF::Province, u"lp70", I32(G::kProvince), Label(LabelSlot::ProvinceName), Stores()),
    Field(GF::CourtRank, u"官位", I32(G::kCourtRank), Label(LabelSlot::CourtRankName), Stores()),
    Field(GF::Office, u"役职", I32(G::kOffice), Label(LabelSlot::OfficeName), Stores()),
    Field(GF::Corps, u"军团", I32(G::kCorps), Corps(), Stores()),
    Field(GF::RefusedForce, u"仕官拒绝势力", I32(G::kRefusedForce), Label(LabelSlot::ForceName), Stores()),
    Field(GF::StayingForce, u"滞在势力", I32(G::kStayingForce), Label(LabelSlot::ForceName), Stores()),
    Field(GF::OwnTactic, u"固有战法", None(), Blank(), Accept()),
    Field(GF::ShownInfantry, u"足轻适性", I32(G::ShownAptitude(0)), Label(LabelSlot::Aptitude), ReadOnly()),
    Field(GF::ShownCavalry, u"骑马适性", I32(G::ShownAptitude(1)), Label(LabelSlot::Aptitude), ReadOnly()),
    Field(GF::ShownArchery, u"弓适性", I32(G::ShownAptitude(2)), Label(LabelSlot::Aptitude), ReadOnly()),
    Field(GF::ShownGunnery, u"铁炮适性", I32(G::ShownAptitude(3)), Label(LabelSlot::Aptitude), ReadOnly()),
    Field(GF::ShownSiege, u"兵器适性", I32(G::ShownAptitude(4)), Label(LabelSlot::Aptitude), ReadOnly()),
    Field(GF::Infantry, u"足轻适性", I32(G::Aptitude(0)), Label(LabelSlot::Aptitude), WriteBy(SetAptitude)),
    Field(GF::Cavalry, u"骑马适性", I32(G::Aptitude(1)), Label(LabelSlot::Aptitude), WriteBy(SetAptitude)),
    Field(GF::Archery, u"弓适性", I32(G::Aptitude(2)), Label(LabelSlot::Aptitude), WriteBy(SetAptitude)),
    Field(GF::Gunnery, u"铁炮适性", I32(G::Aptitude(3)), Label(LabelSlot::Aptitude), WriteBy(SetAptitude)),
    Field(GF::Siege, u"兵器适性", I32(G::Aptitude(4)), Label(LabelSlot::Aptitude), WriteBy(SetAptitude)),
    Fields(GF::FirstBlank, GF::LastBlank, u"", None(), Blank(), ReadOnly()),
    Field(GF::Clan, u"血族", I32(G::kClan), Number(), Stores()),
    Field(GF::Appearance, u"登场", I32(G::kAppearance), Label(LabelSlot::GeneralStatus), Stores()),
    Field(GF::Voice, u"声", I32(G::kVoice), Label(LabelSlot::Voice), Stores()),
    Field(GF::Health, u"伤病", I32(G::kHealth), Label(LabelSlot::Health), Stores()),
    Field(GF::BirthClass, u"出自", I32(G::kBirthClass), Label(LabelSlot::BirthClass), Stores()),
    Field(GF::Religion, u"信仰", I32(G::kReligion), Label(LabelSlot::Religion), Stores()),
    Field(GF::Face, u"脸谱", I32(G::kFace), Number(), Stores()),
    Field(GF::Compatibility, u"相性", I32(G::kCompatibility), Number(), Stores()),
    Field(GF::BirthYear, u"出生年", I32(G::kBirthYear), Number(), Stores()),
    Field(GF::AppearanceYear, u"登场年", I32(G::kAppearanceYear), Number(), Stores()),
    Field(GF::DeathYear, u"死亡年", I32(G::kDeathYear), Number(), Stores()),
    Field(GF::ServiceYear, u"仕官年", I32(G::kServiceYear), Number(), Stores()),
    Field(GF::Merit, u"勋功", I32(G::kMerit), Number(), Stores()),
    Field(GF::Leadership, u"統率", I32(G::kLeadership), Number(), Stores()),
    Field(GF::Valour, u"武勇", I32(G::kValour), Number(), Stores()),
    Field(GF::Intellect, u"知略", I32(G::kIntellect), Number(), Stores()),
    Field(GF::Politics, u"政治", I32(G::kPolitics), Number(), Stores()),
    Field(GF::Grade, u"格付", I32(G::kGrade), Label(LabelSlot::GradeCToS), Stores()),
    Field(GF::Duty, u"義理", I32(G::kDuty), Number(), Stores()),
    Field(GF::Loyalty, u"忠誠", I32(G::kLoyalty), Number(), Stores()),
    Field(GF::Stipend, u"俸禄", I32(G::kStipend), Number(), Stores()),
    Field(GF::FlagsByte, u"lp150", U8(G::kFlags), Number(), Stores()),
    Field(GF::Lp15C, u"lp15C", None(), Blank(), Accept()),
    Field(GF::Lp160, u"lp160", None(), Blank(), Accept()),
    Field(GF::Tactics, u"战法信息", Slot(G::kTactics), Number(), ReadOnly()),
    Field(GF::Retired, u"隐居", Bits(G::kFlags, G::kRetiredBit, 1), Label(LabelSlot::YesNo), BitsIn(0, 1)),
    Field(GF::Sex, u"性别", Bits(G::kFlags, G::kSexBit, 1), Label(LabelSlot::Sex), BitsIn(0, 1)),
    Field(GF::DiesOfIllness, u"病死", Bits(G::kFlags, G::kDiesOfIllnessBit, 1), Label(LabelSlot::YesNo), BitsIn(0, 1)),
    Field(GF::LocationMode, u"CommandType", I32(G::kLocationMode), Number(), ReadOnly()),
    Field(GF::Location, u"所在", ReadBy(ReadLocation), Label(LabelSlot::BaseName), WriteBy(SetLocation)),
    Field(GF::Force, u"势力", ReadBy(ReadGeneralForce), Label(LabelSlot::ForceName), ReadOnly()),
    Field(GF::Teaching, u"指南法", I32(G::kTeaching), Label(LabelSlot::TacticClass), Stores()),
    Field(GF::Growth, u"成长力", I32(G::kGrowth), Number(), Stores()),
    Field(GF::Lp161, u"lp161_PK", None(), Blank(), Accept()),
    Fields(GF::Favoured1, GF::Favoured3, u"親愛武将", ReadBy(ReadRelatedGeneral), Label(LabelSlot::GeneralName),
           WriteBy(SetRelatedGeneral)),
    Fields(GF::Disliked1, GF::Disliked3, u"嫌悪武将", ReadBy(ReadRelatedGeneral), Label(LabelSlot::GeneralName),
           WriteBy(SetRelatedGeneral)),
};
// Rows must stay in ascending identifier order; a new row put in the wrong place stops the build.
static_assert(Ascending(kGeneralFields));

using R = RenameLayout;
using RF = RenameField;

// The full name is read-only here, and the writers of its two parts carry FullName::Rename. The
// columns from Year on are plain words or bytes of the record, stored without a setter of their
// own.
constexpr FieldDesc kRenameFields[] = {
    Field(RF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(RF::Name, u"武将", Index(), Pool(TextSegment::RenameFullName), ReadOnly()),
    Field(RF::Blank, u"", None(), Blank(), ReadOnly()),
    Field(RF::FamilyName, u"姓", Index(), Pool(TextSegment::RenameFamilyName),
          Text(R::kFamilyName, R::kNameBytes, TextSegment::RenameFamilyName, FullName::Rename)),
    Field(RF::GivenName, u"名", Index(), Pool(TextSegment::RenameGivenName),
          Text(R::kGivenName, R::kNameBytes, TextSegment::RenameGivenName, FullName::Rename)),
    Field(RF::Year, u"lp40", I32(R::kYear), Number(), Stores()),
    Field(RF::Base, u"lp44", I32(R::kBase), Label(LabelSlot::BaseName), Stores()),
    Field(RF::General, u"lp48", I32(R::kGeneral), Label(LabelSlot::GeneralName), Stores()),
    Field(RF::OtherGeneral, u"lp4C", I32(R::kOtherGeneral), Label(LabelSlot::GeneralName), Stores()),
    Field(RF::Rename, u"lp50", I32(R::kRename), Label(LabelSlot::RenameName), Stores()),
    Field(RF::OtherRename, u"lp54", I32(R::kOtherRename), Label(LabelSlot::RenameName), Stores()),
    Field(RF::Lp58, u"lp58", I32(R::kLp58), Number(), Stores()),
    Field(RF::Lp5C, u"lp5C", I32(R::kLp5C), Number(), Stores()),
    Field(RF::Lp60, u"lp60", I32(R::kLp60), Number(), Stores()),
    Field(RF::Lp64, u"lp64", U8(R::kLp64), Number(), Stores()),
    Field(RF::Lp65, u"lp65", U8(R::kLp65), Number(), Stores()),
};
// Holds the rename rows to the same ascending order as the generals.
static_assert(Ascending(kRenameFields));

// An item changes owner: out of the old owner's item list, into the new one's.
int MoveItem(CGameDataMgr& mgr, uint32_t item, const FieldValue& value, uint32_t ownerTable, uint16_t ownerList,
             uint16_t ownerWord) {
    const int32_t* owner = NumberOf(value);
    // The new owner is checked against its table first, so a bad number changes neither the lists
    // nor the item.
    if (owner == nullptr || !IsReferenceTo(mgr, ownerTable, *owner)) return 0;
    uint8_t* record = mgr.GetRecord(kItem, item);
    // The lists are moved while the record still names the old owner; storing the word first would
    // lose the list to take the item from. Moving item 40 from force 2 to force 7 takes 40 out of
    // the list of 2, adds it to that of 7, and then writes 7 into the item.
    MoveBetweenOwners(mgr, ownerTable, ownerList, item, LoadI32(record + ownerWord), *owner);
    StoreI32(record + ownerWord, *owner);
    return 1;
}

// The owner word is the one the column reads, taken from its row, so reading and writing cannot
// drift apart.
int SetItemForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc& f, const FieldValue& value) {
    return MoveItem(mgr, index, value, kForce, ForceLayout::kItems, f.read.offset);
}

// Works on the general's item list and the item's general word. The item's force is a separate
// column, and this call passes on nothing that would change it.
int SetItemGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc& f, const FieldValue& value) {
    return MoveItem(mgr, index, value, kGeneral, G::kItems, f.read.offset);
}

using I = ItemLayout;
using IF = ItemField;

// Force and General need setters because each owner also keeps a list of its items; a plain store
// would leave that list behind. State and Origin are bit groups at one shared offset, so each is
// written through its own shift and width. Grade, Kind, State and Origin carry limits, for
// instance 0 to 10 for Grade.
constexpr FieldDesc kItemFields[] = {
    Field(IF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(IF::Name, u"家宝", Index(), Label(LabelSlot::ItemName), Text(I::kName, I::kNameBytes, TextSegment::ItemName)),
    Field(IF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(IF::Force, u"保有勢力", I32(I::kForce), Label(LabelSlot::ForceName), WriteBy(SetItemForce)),
    Field(IF::General, u"保有武将", I32(I::kGeneral), Label(LabelSlot::GeneralName), WriteBy(SetItemGeneral)),
    Field(IF::Picture, u"图片", I32(I::kPicture), Number(), Stores()),
    Field(IF::Grade, u"等級", I32(I::kGrade), Label(LabelSlot::ItemGrade), InRange(0, 10)),
    Field(IF::Kind, u"種類", I32(I::kKind), Label(LabelSlot::ItemKind), InRange(0, 35)),
    Field(IF::State, u"状態", Bits(I::kStateAndOrigin, I::kStateShift, I::kStateBits), Label(LabelSlot::Appearance),
          BitsIn(0, 1)),
    Field(IF::Origin, u"産地", Bits(I::kStateAndOrigin, I::kOriginShift, I::kOriginBits), Label(LabelSlot::Origin),
          BitsIn(0, 3)),
    Field(IF::Description, u"说明", Index(), Label(LabelSlot::ItemDescription),
          Text(I::kDescription, I::kDescriptionBytes, TextSegment::ItemDescription)),
};
// Keeps the item rows in ascending order too, at build time.
static_assert(Ascending(kItemFields));

}  // namespace

const TableFields kGeneralTable{kGeneralFields, Unlisted::MinusOne};
// The rename table picks RecordIndex for identifiers outside its rows, where generals and items
// pick MinusOne.
const TableFields kRenameTable{kRenameFields, Unlisted::RecordIndex};
const TableFields kItemTable{kItemFields, Unlisted::MinusOne};

}  // namespace tavrin
