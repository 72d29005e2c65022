// Field tables of the global record, forces and corps.
#include <cstring>

#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"

namespace tavrin {

namespace {

using namespace fields;

uint8_t* Header(CGameDataMgr& mgr) { return mgr.Database().Member(DbMember::ScenarioHeader); }

// The scenario header carries copies of the name, description, number and start date.
int CopyNameToHeader(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue&) {
    std::memcpy(Header(mgr) + 449, mgr.GetRecord(kGlobalInfo, 0) + 4, 23);
    return 1;
}

int CopyDescriptionToHeader(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue&) {
    const uint8_t* description = mgr.GetRecord(kGlobalInfo, 0) + 27;
    std::memcpy(Header(mgr) + 24, description, 424);
    Header(mgr)[448] = description[424];
    return 1;
}

int SetScenarioNumber(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* v = std::get_if<int32_t>(&value);
    if (v == nullptr) return 0;
    StoreI32(mgr.GetRecord(kGlobalInfo, 0) + 564, *v);
    Header(mgr)[560] = static_cast<uint8_t>(*v);
    return 1;
}

int SetStartDate(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* date = std::get_if<Bytes12>(&value);
    if (date == nullptr) return 0;
    std::memcpy(mgr.GetRecord(kGlobalInfo, 0) + 512, date->data(), date->size());
    std::memcpy(Header(mgr) + 554, date->data(), 2);
    Header(mgr)[559] = (*date)[4];
    return 1;
}

constexpr FieldDesc kGlobalInfoFields[] = {
    Field(0, u"剧本版本", None(), Blank(), ReadOnly()),
    Field(1, u"剧本名称", Index(), Pool(TextSegment::ScenarioName),
          TextThen(4, 23, TextSegment::ScenarioName, CopyNameToHeader)),
    Field(2, u"剧本介绍", Index(), Pool(TextSegment::ScenarioDescription),
          TextThen(27, 425, TextSegment::ScenarioDescription, CopyDescriptionToHeader)),
    Field(3, u"lp204", I32(544), Corps(), ReadOnly()),
    Field(4, u"包围网目标势力", I32(548), Label(LabelSlot::ForceName), Stores()),
    Field(5, u"lp20C", I32(552), Label(LabelSlot::BaseName), ReadOnly()),
    Field(6, u"lp210", U8(556), Number(), ReadOnly()),
    Field(7, u"lp214", I32(560), Number(), ReadOnly()),
    Field(8, u"剧本编号", I32(564), Number(), WriteBy(SetScenarioNumber)),
    Field(9, u"lp21C", I32(568), Number(), ReadOnly()),
    Field(10, u"lp220", I32(572), Number(), ReadOnly()),
    Field(11, u"lp224", I32(576), Number(), ReadOnly()),
    Field(12, u"包围网期间", I32(580), Number(), Stores()),
    Field(13, u"lp22C", I32(584), Number(), ReadOnly()),
    Field(14, u"lp230", None(), Blank(), ReadOnly()),
    Field(15, u"lp240_1", None(), Blank(), ReadOnly()),
    Field(16, u"lp240_2", None(), Blank(), ReadOnly()),
    Field(17, u"lp240_3", None(), Blank(), ReadOnly()),
    Field(18, u"lp240_4", None(), Blank(), ReadOnly()),
    Field(19, u"lp240_5", None(), Blank(), ReadOnly()),
    Field(20, u"lp240_6", None(), Blank(), ReadOnly()),
    Field(21, u"lp258", None(), Blank(), ReadOnly()),
    Field(22, u"lp288", I32(672), Label(LabelSlot::GeneralName), ReadOnly()),
    Field(23, u"lp1C4", Slot(452), Number(), ReadOnly()),
    Field(24, u"lp1F8", None(), Blank(), ReadOnly()),
    Field(25, u"lp234", None(), Blank(), ReadOnly()),
    Field(26, u"lp26C", Slot(644), Number(), ReadOnly()),
    Field(27, u"lp29C", Slot(692), Number(), ReadOnly()),
    Field(28, u"lp2B8", Slot(720), Number(), ReadOnly()),
    Field(29, u"开始时间", Value12(512), Number(), WriteBy(SetStartDate)),
    Field(30, u"当前时间", Value12(528), Number(), Copy12()),
    Field(31, u"lp25C", Value12(628), Number(), Copy12()),
    Field(32, u"lp278", Value12(656), Number(), Copy12()),
    Field(33, u"lp28C", Value12(676), Number(), Copy12()),
    Field(34, u"lp2A8", Value12(704), Number(), Copy12()),
};
static_assert(Ascending(kGlobalInfoFields));

// Force relations: alliance periods (100 + k) in the map at 128, truces (200 + k) in the map at 140.
constexpr uint32_t kAllianceFirst = 100;
constexpr uint32_t kTruceFirst = 200;
constexpr uint32_t kRelationForces = 66;

uint16_t RelationMapOffset(uint32_t id) { return id >= kTruceFirst ? 140 : 128; }
uint32_t RelationPartner(uint32_t id) { return id - (id >= kTruceFirst ? kTruceFirst : kAllianceFirst); }

int32_t ReadRelation(CGameDataMgr& mgr, const uint8_t* record, uint32_t, uint32_t id) {
    const IndexMap* map = mgr.Database().SlotAs<IndexMap>(record + RelationMapOffset(id));
    if (map == nullptr) return -1;
    const auto value = map->Find(static_cast<uint16_t>(RelationPartner(id)));
    return value ? static_cast<int32_t>(*value) : -1;
}

int SetRelation(CGameDataMgr& mgr, uint32_t index, uint32_t id, const FieldDesc&, const FieldValue& value) {
    const auto* v = std::get_if<int32_t>(&value);
    const uint32_t partner = RelationPartner(id);
    if (v == nullptr || partner == index) return 0;
    uint8_t* other = mgr.GetRecord(kForce, partner);
    if (other == nullptr) return 0;
    GameDatabase& db = mgr.Database();
    IndexMap* mine = db.SlotAs<IndexMap>(mgr.GetRecord(kForce, index) + RelationMapOffset(id));
    IndexMap* theirs = db.SlotAs<IndexMap>(other + RelationMapOffset(id));
    if (mine == nullptr || theirs == nullptr) return 0;
    if (*v == -1) {
        mine->Erase(static_cast<uint16_t>(partner));
        theirs->Erase(static_cast<uint16_t>(index));
    } else {
        mine->Store(static_cast<uint16_t>(partner), static_cast<uint32_t>(*v));
        theirs->Store(static_cast<uint16_t>(index), static_cast<uint32_t>(*v));
    }
    return 1;
}

constexpr FieldDesc kForceFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"势力", Index(), Label(LabelSlot::ForceName), Text(4, 13, TextSegment::ForceName)),
    Field(2, u"", None(), Blank(), ReadOnly()),
    Field(3, u"大名", I32(188), Label(LabelSlot::GeneralName), InRange(-1, 1639)),
    Field(4, u"格付", I32(192), Label(LabelSlot::ForceGrade), InRange(0, 2)),
    Field(5, u"家纹", I32(196), Number(), Stores()),
    Field(6, u"旗", I32(200), Number(), Stores()),
    Field(7, u"信用", I32(204), Number(), Stores()),
    Field(8, u"名声", I32(208), Number(), Stores()),
    Field(9, u"lpD8", I32(232), Label(LabelSlot::ForceName), ReadOnly()),
    Field(10, u"要请元", I32(236), Label(LabelSlot::ForceName), ReadOnly()),
    Field(11, u"援军攻击目标", I32(240), Label(LabelSlot::BaseName), ReadOnly()),
    Field(12, u"援军防御目标", I32(244), Label(LabelSlot::BaseName), ReadOnly()),
    Field(13, u"要请期间", I32(248), Number(), ReadOnly()),
    Field(14, u"本城", I32(284), Label(LabelSlot::BaseName), Stores()),
    Field(15, u"lp110", I32(288), Label(LabelSlot::GeneralName), Stores()),
    Field(16, u"lp114", I32(292), Number(), Stores()),
    Field(17, u"技术信息", Slot(40), Number(), ReadOnly()),
    Field(18, u"军团列表", Slot(52), Number(), ReadOnly()),
    Field(19, u"军团列表", Slot(68), Number(), ReadOnly()),
    Field(20, u"元服前", Slot(80), Number(), ReadOnly()),
    Field(21, u"CharList2", Slot(92), Number(), ReadOnly()),
    Field(22, u"CharList3", Slot(104), Number(), ReadOnly()),
    Field(23, u"姬", Slot(116), Number(), ReadOnly()),
    Field(24, u"lpEC", Value12(252), Number(), Copy12()),
    Field(25, u"lpFC", Value12(268), Number(), Copy12()),
    Field(26, u"lpD4", I32(212), Number(), Stores()),
    Field(27, u"lp124", U8(348), Number(), Stores()),
    Field(28, u"lpD8", I32(216), Number(), Stores()),
    Field(29, u"lpDC", I32(220), Number(), Stores()),
    Field(30, u"lpE0", I32(224), Number(), Stores()),
    Field(31, u"lpE4", I32(228), Number(), Stores()),
    Field(32, u"lp14C", I32(332), Label(LabelSlot::CultureName), Stores()),
    Field(33, u"贡献度", I32(336), Number(), Stores()),
    Field(34, u"lp154", I32(340), Number(), Stores()),
    Field(35, u"lp158", I32(344), Number(), Stores()),
    Field(36, u"lp134", Slot(308), Number(), ReadOnly()),
    Field(37, u"lp140", Slot(320), Number(), ReadOnly()),
    Fields(kAllianceFirst, kAllianceFirst + kRelationForces - 1, nullptr, ReadBy(ReadRelation), Number(),
           WriteBy(SetRelation)),
    Fields(kTruceFirst, kTruceFirst + kRelationForces - 1, nullptr, ReadBy(ReadRelation), Number(),
           WriteBy(SetRelation)),
};
static_assert(Ascending(kForceFields));

// A corps changes force: out of the old force's corps list, into the new one's.
int SetCorpsForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* f = std::get_if<int32_t>(&value);
    if (f == nullptr || !IsReferenceTo(mgr, kForce, *f)) return 0;
    uint8_t* corps = mgr.GetRecord(kCorps, index);
    MoveBetweenOwners(mgr, kForce, kForceCorpsList, index, LoadI32(corps + 8), *f);
    StoreI32(corps + 8, *f);
    return 1;
}

constexpr FieldDesc kCorpsFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"军团", Index(), Number(), ReadOnly()),
    Field(2, u"", None(), Blank(), ReadOnly()),
    Field(3, u"军团", I32(4), Label(LabelSlot::GeneralName), Stores()),
    Field(4, u"势力", I32(8), Label(LabelSlot::ForceName), WriteBy(SetCorpsForce)),
    Field(5, u"攻略方针", I32(16), Label(LabelSlot::Policy), ReadOnly()),
    Field(6, u"输送方针", I32(20), Label(LabelSlot::Policy), ReadOnly()),
    Field(7, u"攻略目标", I32(24), Label(LabelSlot::BaseName), ReadOnly()),
    Field(8, u"输送目标", I32(28), Label(LabelSlot::BaseName), ReadOnly()),
    Field(9, u"金钱", I32(72), Number(), Stores()),
    Field(10, u"兵粮", I32(76), Number(), Stores()),
    Field(11, u"lp50_114", I32(80), Number(), ReadOnly()),
    Field(12, u"lp54_114", I32(84), Number(), ReadOnly()),
    Field(13, u"lp58_114", I32(88), Number(), ReadOnly()),
    Field(14, u"lp5C_114", I32(92), Number(), ReadOnly()),
    Field(15, u"lp60_114", I32(96), Number(), ReadOnly()),
    Field(16, u"lp64_114", I32(100), Number(), ReadOnly()),
    Field(17, u"lp68_114", I32(104), Number(), ReadOnly()),
    Field(18, u"lp6C_114", I32(108), Number(), ReadOnly()),
    Field(19, u"lp70_114", I32(112), Number(), ReadOnly()),
    Field(20, u"lp74_114", I32(116), Number(), ReadOnly()),
    Field(21, u"lp78_114", I32(120), Number(), ReadOnly()),
    Field(22, u"lp7C_114", I32(124), Number(), ReadOnly()),
    Field(23, u"CharList", Slot(140), Number(), ReadOnly()),
    Field(24, u"军团方针", Slot(32), Number(), ReadOnly()),
    Field(25, u"lp50", Value12(80), Number(), Copy12()),
    Field(26, u"lp60", Value12(96), Number(), Copy12()),
    Field(27, u"lp70", Value12(112), Number(), Copy12()),
};
static_assert(Ascending(kCorpsFields));

}  // namespace

const TableFields kGlobalInfoTable{kGlobalInfoFields, Unlisted::MinusOne};
const TableFields kForceTable{kForceFields, Unlisted::MinusOne};
const TableFields kCorpsTable{kCorpsFields, Unlisted::MinusOne};

}  // namespace tavrin
