// Field tables of generals, rename records and items.
#include <algorithm>

#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"

namespace tavrin {

namespace {

using namespace fields;

// Words of a general record that the rules below work on.
constexpr uint16_t kSpouseWord = 308;
constexpr uint16_t kCorpsWord = 324;
constexpr uint16_t kLocationBaseWord = 376;
constexpr uint16_t kLocationModeWord = 384;
constexpr uint16_t kAppearanceWord = 392;
constexpr uint16_t kFavouredVector = 220;
constexpr uint16_t kDislikedVector = 236;

// The owning force of a corps record.
constexpr uint16_t kCorpsForceWord = 8;

// Location modes and appearance states.
constexpr int32_t kNoLocationMode = 0;
constexpr int32_t kStayingAtBase = 3;
constexpr int32_t kPrincess = 6;
constexpr int32_t kNoAppearance = 8;

// Each settable aptitude (356..372) moves its companion (336..352) by as much, within D to S.
constexpr uint16_t kAptitudeToCompanion = 20;
constexpr int32_t kLowestAptitude = 0;
constexpr int32_t kHighestAptitude = 4;

// Three columns each for the favoured (64..66) and disliked (67..69) generals.
constexpr uint32_t kFavouredFirst = 64;
constexpr uint32_t kDislikedFirst = 67;
constexpr uint32_t kRelationColumns = 3;

const int32_t* NumberOf(const FieldValue& value) { return std::get_if<int32_t>(&value); }

// A general's spouse is set on both sides; the former spouse lets go only when married to this general.
int SetSpouse(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    if (v == nullptr || !IsReferenceTo(mgr, kGeneral, *v)) return 0;
    uint8_t* general = mgr.GetRecord(kGeneral, index);
    const int32_t self = static_cast<int32_t>(index);
    const int32_t spouse = LoadI32(general + kSpouseWord);
    if (*v == self || *v == spouse) return 0;
    uint8_t* former = mgr.GetRecord(kGeneral, static_cast<uint32_t>(spouse));
    if (former != nullptr && LoadI32(former + kSpouseWord) == self) StoreI32(former + kSpouseWord, -1);
    if (*v != -1) StoreI32(mgr.GetRecord(kGeneral, static_cast<uint32_t>(*v)) + kSpouseWord, self);
    StoreI32(general + kSpouseWord, *v);
    return 1;
}

int SetAptitude(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc& f, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    if (v == nullptr || *v < kLowestAptitude || *v > kHighestAptitude) return 0;
    uint8_t* field = mgr.GetRecord(kGeneral, index) + f.read.offset;
    uint8_t* companion = field - kAptitudeToCompanion;
    const int64_t moved = int64_t{LoadI32(companion)} + *v - LoadI32(field);
    StoreI32(field, *v);
    StoreI32(companion, static_cast<int32_t>(std::clamp<int64_t>(moved, kLowestAptitude, kHighestAptitude)));
    return 1;
}

int32_t ReadLocation(CGameDataMgr&, const uint8_t* general, uint32_t, uint32_t) {
    return LoadI32(general + kLocationModeWord) == kStayingAtBase ? LoadI32(general + kLocationBaseWord) : -1;
}

// Princesses and generals not in play have no location; others stay at a base when their mode allows it.
int SetLocation(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    if (v == nullptr) return 0;
    uint8_t* general = mgr.GetRecord(kGeneral, index);
    const int32_t appearance = LoadI32(general + kAppearanceWord);
    if (appearance == kPrincess || appearance == kNoAppearance) {
        if (*v != -1) return 0;
        StoreI32(general + kLocationBaseWord, 0);
        StoreI32(general + kLocationModeWord, kNoLocationMode);
        return 1;
    }
    if (static_cast<uint32_t>(*v) >= mgr.RecordCount(kBase)) return 0;
    if (LoadI32(general + kLocationModeWord) == kNoLocationMode) StoreI32(general + kLocationModeWord, kStayingAtBase);
    if (LoadI32(general + kLocationModeWord) == kStayingAtBase) StoreI32(general + kLocationBaseWord, *v);
    return 1;
}

// The force of the general's corps.
int32_t ReadGeneralForce(CGameDataMgr& mgr, const uint8_t* general, uint32_t, uint32_t) {
    const uint8_t* corps = mgr.GetRecord(kCorps, LoadU32(general + kCorpsWord));
    return corps != nullptr ? LoadI32(corps + kCorpsForceWord) : -1;
}

// The favoured or disliked generals' vector of an identifier; only a vector of exactly three counts.
IndexVector* RelationVector(CGameDataMgr& mgr, const uint8_t* general, uint32_t id) {
    const uint16_t offset = id >= kDislikedFirst ? kDislikedVector : kFavouredVector;
    IndexVector* vector = mgr.Database().SlotAs<IndexVector>(general + offset);
    return vector != nullptr && vector->Values().size() == kRelationColumns ? vector : nullptr;
}

uint32_t RelationColumn(uint32_t id) { return (id - kFavouredFirst) % kRelationColumns; }

int32_t ReadRelatedGeneral(CGameDataMgr& mgr, const uint8_t* general, uint32_t, uint32_t id) {
    const IndexVector* vector = RelationVector(mgr, general, id);
    return vector != nullptr ? static_cast<int32_t>(vector->Values()[RelationColumn(id)] & 0xFFFFu) : -1;
}

int SetRelatedGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t id, const FieldDesc&, const FieldValue& value) {
    const int32_t* v = NumberOf(value);
    IndexVector* vector = v != nullptr ? RelationVector(mgr, mgr.GetRecord(kGeneral, index), id) : nullptr;
    if (vector == nullptr) return 0;
    vector->Values()[RelationColumn(id)] = static_cast<uint32_t>(*v) & 0xFFFFu;
    return 1;
}

constexpr FieldDesc kGeneralFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"武将", Index(), Label(2), ReadOnly()),
    Field(2, u"列伝", Index(), Pool(TextSegment::GeneralBiography), Text(64, 153, TextSegment::GeneralBiography)),
    Field(3, u"姓", Index(), Pool(TextSegment::GeneralFamilyName),
          Text(4, 11, TextSegment::GeneralFamilyName, FullName::General)),
    Field(4, u"名", Index(), Pool(TextSegment::GeneralGivenName),
          Text(15, 11, TextSegment::GeneralGivenName, FullName::General)),
    Field(5, u"武将", Index(), Number(), Accept()),
    Field(6, u"实父", I32(300), Label(2), Stores()),
    Field(7, u"养父", I32(304), Label(2), Stores()),
    Field(8, u"配偶", I32(kSpouseWord), Label(2), WriteBy(SetSpouse)),
    Field(9, u"lp70", I32(312), Label(19), Stores()),
    Field(10, u"官位", I32(316), Label(27), Stores()),
    Field(11, u"役职", I32(320), Label(29), Stores()),
    Field(12, u"军团", I32(kCorpsWord), Corps(), Stores()),
    Field(13, u"仕官拒绝势力", I32(328), Label(11), Stores()),
    Field(14, u"滞在势力", I32(332), Label(11), Stores()),
    Field(15, u"固有战法", None(), Blank(), Accept()),
    Field(16, u"足轻适性", I32(336), Label(50), ReadOnly()),
    Field(17, u"骑马适性", I32(340), Label(50), ReadOnly()),
    Field(18, u"弓适性", I32(344), Label(50), ReadOnly()),
    Field(19, u"铁炮适性", I32(348), Label(50), ReadOnly()),
    Field(20, u"兵器适性", I32(352), Label(50), ReadOnly()),
    Field(21, u"足轻适性", I32(356), Label(50), WriteBy(SetAptitude)),
    Field(22, u"骑马适性", I32(360), Label(50), WriteBy(SetAptitude)),
    Field(23, u"弓适性", I32(364), Label(50), WriteBy(SetAptitude)),
    Field(24, u"铁炮适性", I32(368), Label(50), WriteBy(SetAptitude)),
    Field(25, u"兵器适性", I32(372), Label(50), WriteBy(SetAptitude)),
    Fields(26, 29, u"", None(), Blank(), ReadOnly()),
    Field(30, u"血族", I32(388), Number(), Stores()),
    Field(31, u"登场", I32(kAppearanceWord), Label(4), Stores()),
    Field(32, u"声", I32(396), Label(9), Stores()),
    Field(33, u"伤病", I32(400), Label(5), Stores()),
    Field(34, u"出自", I32(404), Label(6), Stores()),
    Field(35, u"信仰", I32(408), Label(7), Stores()),
    Field(36, u"脸谱", I32(412), Number(), Stores()),
    Field(37, u"相性", I32(416), Number(), Stores()),
    Field(38, u"出生年", I32(420), Number(), Stores()),
    Field(39, u"登场年", I32(424), Number(), Stores()),
    Field(40, u"死亡年", I32(428), Number(), Stores()),
    Field(41, u"仕官年", I32(432), Number(), Stores()),
    Field(42, u"勋功", I32(436), Number(), Stores()),
    Field(43, u"統率", I32(440), Number(), Stores()),
    Field(44, u"武勇", I32(444), Number(), Stores()),
    Field(45, u"知略", I32(448), Number(), Stores()),
    Field(46, u"政治", I32(452), Number(), Stores()),
    Field(47, u"格付", I32(456), Label(58), Stores()),
    Field(48, u"義理", I32(460), Number(), Stores()),
    Field(49, u"忠誠", I32(464), Number(), Stores()),
    Field(50, u"俸禄", I32(468), Number(), Stores()),
    Field(51, u"lp150", U8(480), Number(), Stores()),
    Field(52, u"lp15C", None(), Blank(), Accept()),
    Field(53, u"lp160", None(), Blank(), Accept()),
    Field(54, u"战法信息", Slot(276), Number(), ReadOnly()),
    Field(55, u"隐居", Bits(480, 0, 1), Label(0), BitsIn(0, 1)),
    Field(56, u"性别", Bits(480, 2, 1), Label(3), BitsIn(0, 1)),
    Field(57, u"病死", Bits(480, 3, 1), Label(0), BitsIn(0, 1)),
    Field(58, u"CommandType", I32(kLocationModeWord), Number(), ReadOnly()),
    Field(59, u"所在", ReadBy(ReadLocation), Label(15), WriteBy(SetLocation)),
    Field(60, u"势力", ReadBy(ReadGeneralForce), Label(11), ReadOnly()),
    Field(61, u"指南法", I32(472), Label(60), Stores()),
    Field(62, u"成长力", I32(476), Number(), Stores()),
    Field(63, u"lp161_PK", None(), Blank(), Accept()),
    Fields(kFavouredFirst, kFavouredFirst + kRelationColumns - 1, u"親愛武将", ReadBy(ReadRelatedGeneral), Label(2),
           WriteBy(SetRelatedGeneral)),
    Fields(kDislikedFirst, kDislikedFirst + kRelationColumns - 1, u"嫌悪武将", ReadBy(ReadRelatedGeneral), Label(2),
           WriteBy(SetRelatedGeneral)),
};
static_assert(Ascending(kGeneralFields));

constexpr FieldDesc kRenameFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"武将", Index(), Pool(TextSegment::RenameFullName), ReadOnly()),
    Field(2, u"", None(), Blank(), ReadOnly()),
    Field(3, u"姓", Index(), Pool(TextSegment::RenameFamilyName),
          Text(4, 11, TextSegment::RenameFamilyName, FullName::Rename)),
    Field(4, u"名", Index(), Pool(TextSegment::RenameGivenName),
          Text(15, 11, TextSegment::RenameGivenName, FullName::Rename)),
    Field(5, u"lp40", I32(64), Number(), Stores()),
    Field(6, u"lp44", I32(68), Label(15), Stores()),
    Field(7, u"lp48", I32(72), Label(2), Stores()),
    Field(8, u"lp4C", I32(76), Label(2), Stores()),
    Field(9, u"lp50", I32(80), Label(10), Stores()),
    Field(10, u"lp54", I32(84), Label(10), Stores()),
    Field(11, u"lp58", I32(88), Number(), Stores()),
    Field(12, u"lp5C", I32(92), Number(), Stores()),
    Field(13, u"lp60", I32(96), Number(), Stores()),
    Field(14, u"lp64", U8(100), Number(), Stores()),
    Field(15, u"lp65", U8(101), Number(), Stores()),
};
static_assert(Ascending(kRenameFields));

// An item changes owner: out of the old owner's item list, into the new one's.
int MoveItem(CGameDataMgr& mgr, uint32_t item, const FieldValue& value, uint32_t ownerTable, uint16_t ownerList,
             uint16_t ownerWord) {
    const int32_t* owner = NumberOf(value);
    if (owner == nullptr || !IsReferenceTo(mgr, ownerTable, *owner)) return 0;
    uint8_t* record = mgr.GetRecord(kItem, item);
    MoveBetweenOwners(mgr, ownerTable, ownerList, item, LoadI32(record + ownerWord), *owner);
    StoreI32(record + ownerWord, *owner);
    return 1;
}

int SetItemForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc& f, const FieldValue& value) {
    return MoveItem(mgr, index, value, kForce, kForceItemList, f.read.offset);
}

int SetItemGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc& f, const FieldValue& value) {
    return MoveItem(mgr, index, value, kGeneral, kGeneralItemList, f.read.offset);
}

constexpr FieldDesc kItemFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"家宝", Index(), Label(21), Text(4, 15, TextSegment::ItemName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"保有勢力", I32(208), Label(11), WriteBy(SetItemForce)),
    Field(4, u"保有武将", I32(212), Label(2), WriteBy(SetItemGeneral)),
    Field(5, u"图片", I32(216), Number(), Stores()),
    Field(6, u"等級", I32(220), Label(26), InRange(0, 10)),
    Field(7, u"種類", I32(224), Label(23), InRange(0, 35)),
    Field(8, u"状態", Bits(228, 0, 2), Label(24), BitsIn(0, 1)),
    Field(9, u"産地", Bits(228, 2, 3), Label(25), BitsIn(0, 3)),
    Field(10, u"说明", Index(), Label(22), Text(52, 153, TextSegment::ItemDescription)),
};
static_assert(Ascending(kItemFields));

}  // namespace

const TableFields kGeneralTable{kGeneralFields, Unlisted::MinusOne};
const TableFields kRenameTable{kRenameFields, Unlisted::RecordIndex};
const TableFields kItemTable{kItemFields, Unlisted::MinusOne};

}  // namespace tavrin
