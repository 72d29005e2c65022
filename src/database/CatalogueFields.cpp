// Field tables of the catalogue records: castle styles, offices, court ranks, facilities, troop types,
// tactics, technologies, other forces and cultures.
#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

namespace {

using namespace fields;

constexpr FieldDesc kCastleTypeFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"城郭", Index(), Label(LabelSlot::CastleTypeName), Text(4, 11, TextSegment::CastleTypeName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"説明", Index(), Label(LabelSlot::CastleTypeDescription), Text(36, 49, TextSegment::CastleTypeDescription)),
    Field(4, u"系統", I32(88), Label(LabelSlot::CastlePart), InRange(0, 3)),
    Field(5, u"難度", I32(92), Number(), Stores()),
    Field(6, u"費用", I32(96), Number(), Stores()),
    Field(7, u"必要技術", I32(100), Label(LabelSlot::TechnologyName), RefTo(kTechnology)),
};
static_assert(Ascending(kCastleTypeFields));

// Who holds an office or court rank: the holding force keeps the record in one of its lists, the
// holding general names it in one of his fields.
struct HolderRule {
    uint32_t table;
    uint16_t forceWord;
    uint16_t forceList;
    uint16_t generalWord;
    uint32_t generalField;
};

constexpr uint32_t kGeneralCourtRankField = 10;
constexpr uint32_t kGeneralOfficeField = 11;

constexpr HolderRule kOfficeHolders{kOffice, 40, ForceLayout::kOffices, 44, kGeneralOfficeField};
constexpr HolderRule kCourtRankHolders{kCourtRank, 48, ForceLayout::kCourtRanks, 52, kGeneralCourtRankField};

int SetHoldingForce(CGameDataMgr& mgr, const HolderRule& rule, uint32_t index, const FieldValue& value) {
    const auto* force = std::get_if<int32_t>(&value);
    if (force == nullptr || !IsReferenceTo(mgr, kForce, *force)) return 0;
    uint8_t* record = mgr.GetRecord(rule.table, index);
    MoveBetweenOwners(mgr, kForce, rule.forceList, index, LoadI32(record + rule.forceWord), *force);
    StoreI32(record + rule.forceWord, *force);
    return 1;
}

// The former holder gives the record up only while his field still names it; his other office or
// rank keeps its own holder word.
int SetHoldingGeneral(CGameDataMgr& mgr, const HolderRule& rule, uint32_t index, const FieldValue& value) {
    const auto* general = std::get_if<int32_t>(&value);
    if (general == nullptr || !IsReferenceTo(mgr, kGeneral, *general)) return 0;
    uint8_t* record = mgr.GetRecord(rule.table, index);
    const int32_t held = static_cast<int32_t>(index);
    const uint32_t holder = LoadU32(record + rule.generalWord);
    if (holder < mgr.RecordCount(kGeneral) && mgr.GetFieldValue(kGeneral, holder, rule.generalField) == held) {
        mgr.SetFieldValue(kGeneral, holder, rule.generalField, -1);
    }
    if (*general != -1) mgr.SetFieldValue(kGeneral, static_cast<uint32_t>(*general), rule.generalField, held);
    StoreI32(record + rule.generalWord, *general);
    return 1;
}

int SetOfficeForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingForce(mgr, kOfficeHolders, index, value);
}

int SetOfficeGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingGeneral(mgr, kOfficeHolders, index, value);
}

int SetCourtRankForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingForce(mgr, kCourtRankHolders, index, value);
}

int SetCourtRankGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingGeneral(mgr, kCourtRankHolders, index, value);
}

constexpr FieldDesc kOfficeFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"役職", Index(), Label(LabelSlot::OfficeName), Text(4, 13, TextSegment::OfficeName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"保有勢力", I32(kOfficeHolders.forceWord), Label(LabelSlot::ForceName), WriteBy(SetOfficeForce)),
    Field(4, u"就任武将", I32(kOfficeHolders.generalWord), Label(LabelSlot::GeneralName), WriteBy(SetOfficeGeneral)),
    Field(5, u"位階", I32(48), Label(LabelSlot::RankLevel), InRange(0, 25)),
    Field(6, u"必要支配国", Slot(52), Number(), ReadOnly()),
};
static_assert(Ascending(kOfficeFields));

constexpr FieldDesc kCourtRankFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"官位", Index(), Label(LabelSlot::CourtRankName), Text(4, 15, TextSegment::CourtRankName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"保有勢力", I32(kCourtRankHolders.forceWord), Label(LabelSlot::ForceName), WriteBy(SetCourtRankForce)),
    Field(4, u"就任武将", I32(kCourtRankHolders.generalWord), Label(LabelSlot::GeneralName), WriteBy(SetCourtRankGeneral)),
    Field(5, u"位階", I32(56), Label(LabelSlot::RankLevel), InRange(0, 25)),
};
static_assert(Ascending(kCourtRankFields));

constexpr FieldDesc kFacilityFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"施設", Index(), Label(LabelSlot::FacilityName), Text(4, 15, TextSegment::FacilityName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"説明", Index(), Label(LabelSlot::FacilityDescription), Text(46, 39, TextSegment::FacilityDescription)),
    Field(4, u"系統", I32(108), Label(LabelSlot::FacilityKind), Stores()),
    Field(5, u"最大耐久", I32(112), Number(), Stores()),
    Field(6, u"費用種類", I32(116), Label(LabelSlot::Resource), Stores()),
    Field(7, u"費用", I32(120), Number(), Stores()),
    Field(8, u"生産", I32(124), Number(), Stores()),
    Field(9, u"規模X", I32(132), Number(), Stores()),
    Field(10, u"規模Y", I32(136), Number(), Stores()),
    Field(11, u"必要技術", I32(140), Label(LabelSlot::TechnologyName), RefTo(kTechnology)),
    Field(12, u"lp80", I32(128), Number(), Stores()),
    Field(13, u"撤去", U8(148), Label(LabelSlot::YesNo), Stores()),
    Field(14, u"lp91", U8(149), Label(LabelSlot::YesNo), Stores()),
    Field(15, u"lp58", Slot(88), Number(), ReadOnly()),
    Field(16, u"必要文化", I32(144), Label(LabelSlot::CultureName), RefTo(kCulture)),
};
static_assert(Ascending(kFacilityFields));

constexpr FieldDesc kTroopTypeFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"兵科", Index(), Label(LabelSlot::TroopTypeName), Text(4, 11, TextSegment::TroopTypeName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"説明", Index(), Label(LabelSlot::TroopTypeDescription), Text(34, 37, TextSegment::TroopTypeDescription)),
    Field(4, u"直接攻撃力", I32(92), Number(), Stores()),
    Field(5, u"間接攻撃力", I32(96), Number(), Stores()),
    Field(6, u"破壊力", I32(100), Number(), Stores()),
    Field(7, u"守備力", I32(104), Number(), Stores()),
    Field(8, u"射程", I32(88), Number(), Stores()),
    Field(9, u"機動力", I32(84), Number(), Stores()),
    Field(10, u"戦法連携", I32(108), Number(), Stores()),
    Field(11, u"戦法守備", I32(112), Number(), Stores()),
    Field(12, u"攻撃前", I32(116), Number(), Stores()),
    Field(13, u"攻撃後", I32(120), Number(), Stores()),
    Field(14, u"攻撃間隔", I32(124), Number(), Stores()),
    Field(15, u"lp80", I32(128), Number(), Stores()),
    Field(16, u"装备可能战法", Slot(72), Number(), ReadOnly()),
};
static_assert(Ascending(kTroopTypeFields));

// Identifiers 8 to 20 are the bytes at 119 + id.
constexpr FieldDesc kTacticFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"戦法", Index(), Label(LabelSlot::TacticName), Text(4, 11, TextSegment::TacticName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"説明", Index(), Label(LabelSlot::TacticDescription), Text(36, 43, TextSegment::TacticDescription)),
    Field(4, u"系統", I32(112), Label(LabelSlot::TacticKind), Stores()),
    Field(5, u"闘志", I32(116), Number(), Stores()),
    Field(6, u"威力", I32(120), Number(), Stores()),
    Field(7, u"lp7C", I32(124), Number(), Stores()),
    Field(8, u"lp80", U8(127), Label(LabelSlot::YesNo), Stores()),
    Field(9, u"lp81", U8(128), Label(LabelSlot::YesNo), Stores()),
    Field(10, u"lp82", U8(129), Label(LabelSlot::YesNo), Stores()),
    Field(11, u"lp83", U8(130), Label(LabelSlot::YesNo), Stores()),
    Field(12, u"lp84", U8(131), Label(LabelSlot::YesNo), Stores()),
    Field(13, u"lp85", U8(132), Label(LabelSlot::YesNo), Stores()),
    Field(14, u"lp86", U8(133), Label(LabelSlot::YesNo), Stores()),
    Field(15, u"lp87", U8(134), Label(LabelSlot::YesNo), Stores()),
    Field(16, u"lp88", U8(135), Label(LabelSlot::YesNo), Stores()),
    Field(17, u"lp8A", U8(136), Label(LabelSlot::YesNo), Stores()),
    Field(18, u"lp89", U8(137), Label(LabelSlot::YesNo), Stores()),
    Field(19, u"lp8B", U8(138), Label(LabelSlot::YesNo), Stores()),
    Field(20, u"lp8C", U8(139), Label(LabelSlot::YesNo), Stores()),
    Field(21, u"対拠点", U8(141), Label(LabelSlot::YesNo), Stores()),
    Field(22, u"适合兵种", Slot(80), Number(), ReadOnly()),
    Field(23, u"TroopList2", Slot(96), Number(), ReadOnly()),
};
static_assert(Ascending(kTacticFields));

constexpr FieldDesc kTechnologyFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"技術", Index(), Label(LabelSlot::TechnologyName), Text(4, 11, TextSegment::TechnologyName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"説明", Index(), Label(LabelSlot::TechnologyDescription), Text(36, 41, TextSegment::TechnologyDescription)),
    Field(4, u"系統", I32(80), Label(LabelSlot::TechField), Stores()),
    Field(5, u"必要技術", I32(84), Label(LabelSlot::TechnologyName), RefTo(kTechnology)),
    Field(6, u"水準", I32(88), Label(LabelSlot::Aptitude), Stores()),
    Field(7, u"難度", I32(92), Number(), Stores()),
    Field(8, u"費用", I32(96), Number(), Stores()),
    Field(9, u"攻击力", I32(100), Number(), Stores()),
    Field(10, u"守备力", I32(104), Number(), Stores()),
    Field(11, u"破壊力", I32(108), Number(), Stores()),
    Field(12, u"射程", I32(112), Number(), Stores()),
    Field(13, u"攻击间隔", I32(116), Number(), Stores()),
    Field(14, u"機动力", I32(120), Number(), Stores()),
    Field(15, u"闘志上昇量", I32(124), Number(), Stores()),
    Field(16, u"战法の威力", I32(128), Number(), Stores()),
    Field(17, u"战法发动时の付加効果发生率", I32(132), Number(), Stores()),
    Field(18, u"连携确率", I32(136), Number(), Stores()),
    Field(19, u"足轻战法の被害半减", U8(140), Label(LabelSlot::YesNo), Stores()),
    Field(20, u"骑马战法の被害半减", U8(141), Label(LabelSlot::YesNo), Stores()),
    Field(21, u"弓战法の被害半减", U8(142), Label(LabelSlot::YesNo), Stores()),
    Field(22, u"铁砲战法の被害半减", U8(143), Label(LabelSlot::YesNo), Stores()),
    Field(23, u"足止を防ぐ", U8(144), Label(LabelSlot::YesNo), Stores()),
    Field(24, u"动摇を防ぐ", U8(145), Label(LabelSlot::YesNo), Stores()),
    Field(25, u"「市」の収入", I32(148), Number(), Stores()),
    Field(26, u"「商馆」の収入", I32(152), Number(), Stores()),
    Field(27, u"「畑」の収入", I32(156), Number(), Stores()),
    Field(28, u"「渔户」の収入", I32(160), Number(), Stores()),
    Field(29, u"「水田」の収入", I32(164), Number(), Stores()),
    Field(30, u"lpA8", I32(168), Number(), Stores()),
    Field(31, u"lpAC", I32(172), Number(), Stores()),
    Field(32, u"「锻冶场」の铁砲生产量", I32(176), Number(), Stores()),
    Field(33, u"「牧场」の军马生产量", I32(180), Number(), Stores()),
    Field(34, u"拥有家纹", Slot(216), Number(), ReadOnly()),
    Field(35, u"可装备兵种", Slot(184), Number(), ReadOnly()),
    Field(36, u"lpCC", Slot(204), Number(), ReadOnly()),
};
static_assert(Ascending(kTechnologyFields));

constexpr FieldDesc kOtherForceFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"名称", Index(), Label(LabelSlot::OtherForceName), Text(28, 11, TextSegment::OtherForceName)),
    Field(2, u"", Index(), Number(), ReadOnly()),
    Field(3, u"活动", Index(), Label(LabelSlot::OtherForceDescription), Text(66, 41, TextSegment::OtherForceDescription)),
    Field(4, u"建筑", I32(4), Number(), Stores()),
    Field(5, u"势力", I32(8), Number(), Stores()),
    Field(6, u"lpC", I32(12), Number(), Stores()),
    Field(7, u"lp10", U8(16), Number(), Stores()),
    Field(8, u"戦力", I32(108), Number(), Stores()),
    Field(9, u"lp70", I32(112), Number(), Stores()),
    Field(10, u"lp80", I32(128), Corps(), Stores()),
    Field(11, u"戦法", I32(132), Label(LabelSlot::TacticName), Stores()),
    Field(12, u"lp88", I32(136), Number(), Stores()),
    Field(13, u"lp8C", I32(140), Number(), Stores()),
    Field(14, u"lp90", I32(144), Number(), Stores()),
    Field(15, u"種類", I32(148), Label(LabelSlot::OtherForceKind), Stores()),
};
static_assert(Ascending(kOtherForceFields));

constexpr FieldDesc kCultureFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"名称", Index(), Label(LabelSlot::CultureName), Text(4, 9, TextSegment::CultureName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"説明", Index(), Label(LabelSlot::CultureDescription), Text(32, 41, TextSegment::CultureDescription)),
    Field(4, u"系统", I32(76), Label(LabelSlot::CultureFamily), Stores()),
    Field(5, u"lp50", I32(80), Number(), Stores()),
    Field(6, u"費用", I32(84), Number(), Stores()),
    Field(7, u"所需设施数", I32(88), Number(), Stores()),
    Field(8, u"lp5C", U8(92), Label(LabelSlot::YesNo), Stores()),
    Field(9, u"lp5D", U8(93), Label(LabelSlot::YesNo), Stores()),
    Field(10, u"必要文化", Slot(96), Number(), ReadOnly()),
};
static_assert(Ascending(kCultureFields));

}  // namespace

const TableFields kCastleTypeTable{kCastleTypeFields, Unlisted::RecordIndex};
const TableFields kOfficeTable{kOfficeFields, Unlisted::RecordIndex};
const TableFields kCourtRankTable{kCourtRankFields, Unlisted::RecordIndex};
const TableFields kFacilityTable{kFacilityFields, Unlisted::MinusOne};
const TableFields kTroopTypeTable{kTroopTypeFields, Unlisted::RecordIndex};
const TableFields kTacticTable{kTacticFields, Unlisted::RecordIndex};
const TableFields kTechnologyTable{kTechnologyFields, Unlisted::RecordIndex};
const TableFields kOtherForceTable{kOtherForceFields, Unlisted::RecordIndex};
const TableFields kCultureTable{kCultureFields, Unlisted::RecordIndex};

}  // namespace tavrin
