// Field tables of the global record, forces and corps.
#include <cstring>

#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

namespace {

using namespace fields;

using GI = GlobalInfoLayout;
using GIF = GlobalInfoField;
using H = ScenarioHeaderLayout;
using F = ForceLayout;
using FF = ForceField;
using C = CorpsLayout;
using CF = CorpsField;

// Points into the database's own scenario header, so the functions below change it in place. They
// fetch it anew for each use and keep no pointer between calls.
uint8_t* Header(CGameDataMgr& mgr) { return mgr.Database().Member(DbMember::ScenarioHeader); }

// The scenario header carries copies of the name, description, number and start date.
int CopyNameToHeader(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue&) {
    // The value passed in is ignored and the name is read back from the global record, so that
    // record has to hold the new text before this runs. The full width of the field is copied, not
    // just the text, which leaves no rest of a longer old name in the header.
    std::memcpy(Header(mgr) + H::kName, mgr.GetRecord(kGlobalInfo, 0) + GI::kName, GI::kNameBytes);
    return 1;
}

int CopyDescriptionToHeader(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue&) {
    const uint8_t* description = mgr.GetRecord(kGlobalInfo, 0) + GI::kDescription;
    // The header keeps the description in two pieces. The first kDescriptionBytes bytes are copied
    // as one run, and the record's next byte, at index kDescriptionBytes, goes to a separate place
    // in the header. Copying one byte more in the run would write past the space meant for it.
    std::memcpy(Header(mgr) + H::kDescription, description, H::kDescriptionBytes);
    Header(mgr)[H::kDescriptionLastByte] = description[H::kDescriptionBytes];
    return 1;
}

// Writes the number to both places itself, so the column needs no follow-up step as the name and
// description do.
int SetScenarioNumber(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* v = std::get_if<int32_t>(&value);
    if (v == nullptr) return 0;
    StoreI32(mgr.GetRecord(kGlobalInfo, 0) + GI::kScenarioNumber, *v);
    // The header has one byte for the number, while the record has a full word. A value of 300
    // stays 300 in the record and becomes 300 - 256 = 44 in the header.
    Header(mgr)[H::kScenarioNumber] = static_cast<uint8_t>(*v);
    return 1;
}

// Accepts nothing but a 12-byte value; a plain number answers 0 and leaves both copies alone.
int SetStartDate(CGameDataMgr& mgr, uint32_t, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* date = std::get_if<Bytes12>(&value);
    if (date == nullptr) return 0;
    std::memcpy(mgr.GetRecord(kGlobalInfo, 0) + GI::kStartDate, date->data(), date->size());
    // The header takes just the year bytes and the month, each picked from its place in the 12
    // bytes. The remaining parts of the date live in the global record alone, so the header cannot
    // be used to restore it.
    std::memcpy(Header(mgr) + H::kStartYear, date->data() + DateLayout::kYear, H::kStartYearBytes);
    Header(mgr)[H::kStartMonth] = (*date)[DateLayout::kMonth];
    return 1;
}

// Four columns also have a copy in the scenario header and therefore write through a function of
// this file: name, description, scenario number and start date. A plain Stores or Copy12 on one of
// them would let the two copies drift apart. The current date has no such copy here and is written
// directly.
constexpr FieldDesc kGlobalInfoFields[] = {
    Field(GIF::Version, u"剧本版本", None(), Blank(), ReadOnly()),
    Field(GIF::Name, u"剧本名称", Index(), Pool(TextSegment::ScenarioName),
          TextThen(GI::kName, GI::kNameBytes, TextSegment::ScenarioName, CopyNameToHeader)),
    Field(GIF::Description, u"剧本介绍", Index(), Pool(TextSegment::ScenarioDescription),
          TextThen(GI::kDescription, GI::kDescriptionBytes, TextSegment::ScenarioDescription, CopyDescriptionToHeader)),
    Field(GIF::Lp204, u"lp204", I32(GI::kLp204), Corps(), ReadOnly()),
    Field(GIF::EncirclementTarget, u"包围网目标势力", I32(GI::kEncirclementTarget), Label(LabelSlot::ForceName),
          Stores()),
    Field(GIF::Lp20C, u"lp20C", I32(GI::kLp20C), Label(LabelSlot::BaseName), ReadOnly()),
    Field(GIF::Lp210, u"lp210", U8(GI::kLp210), Number(), ReadOnly()),
    Field(GIF::Lp214, u"lp214", I32(GI::kLp214), Number(), ReadOnly()),
    Field(GIF::ScenarioNumber, u"剧本编号", I32(GI::kScenarioNumber), Number(), WriteBy(SetScenarioNumber)),
    Field(GIF::Lp21C, u"lp21C", I32(GI::kLp21C), Number(), ReadOnly()),
    Field(GIF::Lp220, u"lp220", I32(GI::kLp220), Number(), ReadOnly()),
    Field(GIF::Lp224, u"lp224", I32(GI::kLp224), Number(), ReadOnly()),
    Field(GIF::EncirclementPeriod, u"包围网期间", I32(GI::kEncirclementPeriod), Number(), Stores()),
    Field(GIF::Lp22C, u"lp22C", I32(GI::kLp22C), Number(), ReadOnly()),
    Field(GIF::Lp230, u"lp230", None(), Blank(), ReadOnly()),
    Field(GIF::FirstLp240, u"lp240_1", None(), Blank(), ReadOnly()),
    Field(GIF::FirstLp240 + 1, u"lp240_2", None(), Blank(), ReadOnly()),
    Field(GIF::FirstLp240 + 2, u"lp240_3", None(), Blank(), ReadOnly()),
    Field(GIF::FirstLp240 + 3, u"lp240_4", None(), Blank(), ReadOnly()),
    Field(GIF::FirstLp240 + 4, u"lp240_5", None(), Blank(), ReadOnly()),
    Field(GIF::LastLp240, u"lp240_6", None(), Blank(), ReadOnly()),
    Field(GIF::Lp258, u"lp258", None(), Blank(), ReadOnly()),
    Field(GIF::Lp288, u"lp288", I32(GI::kLp288), Label(LabelSlot::GeneralName), ReadOnly()),
    Field(GIF::Lp1C4, u"lp1C4", Slot(GI::kLp1C4), Number(), ReadOnly()),
    Field(GIF::Lp1F8, u"lp1F8", None(), Blank(), ReadOnly()),
    Field(GIF::Lp234, u"lp234", None(), Blank(), ReadOnly()),
    Field(GIF::Lp26C, u"lp26C", Slot(GI::kLp26C), Number(), ReadOnly()),
    Field(GIF::Lp29C, u"lp29C", Slot(GI::kLp29C), Number(), ReadOnly()),
    Field(GIF::Lp2B8, u"lp2B8", Slot(GI::kLp2B8), Number(), ReadOnly()),
    Field(GIF::StartDate, u"开始时间", Value12(GI::kStartDate), Number(), WriteBy(SetStartDate)),
    Field(GIF::CurrentDate, u"当前时间", Value12(GI::kCurrentDate), Number(), Copy12()),
    Field(GIF::Lp25C, u"lp25C", Value12(GI::kLp25C), Number(), Copy12()),
    Field(GIF::Lp278, u"lp278", Value12(GI::kLp278), Number(), Copy12()),
    Field(GIF::Lp28C, u"lp28C", Value12(GI::kLp28C), Number(), Copy12()),
    Field(GIF::Lp2A8, u"lp2A8", Value12(GI::kLp2A8), Number(), Copy12()),
};
// Stops the build when a row is out of identifier order, which matters most for the rows numbered
// as FirstLp240 + k.
static_assert(Ascending(kGlobalInfoFields));

// Force relations: alliance periods (FirstAlliance + k) in the alliance map, truces (FirstTruce + k) in
// the truce map.
constexpr uint32_t kRelationForces = kTables[kForce].expansionCount;

// Identifiers from FirstTruce on mean truces and lower ones alliances, so the truce group has to
// lie above the alliance group. Callers pass identifiers of these two groups only.
uint16_t RelationMapOffset(uint32_t id) { return id >= FF::FirstTruce ? F::kTruces : F::kAlliances; }
// Takes off the start of the identifier's group: FirstTruce + 7 and FirstAlliance + 7 both give
// force 7, while RelationMapOffset sends them to different maps.
uint32_t RelationPartner(uint32_t id) { return id - (id >= FF::FirstTruce ? FF::FirstTruce : FF::FirstAlliance); }

// A missing map and a map without the partner both read as -1, the same number that SetRelation
// takes as the order to remove an entry.
int32_t ReadRelation(CGameDataMgr& mgr, const uint8_t* record, uint32_t, uint32_t id) {
    const IndexMap* map = mgr.Database().SlotAs<IndexMap>(record + RelationMapOffset(id));
    if (map == nullptr) return -1;
    const auto value = map->Find(static_cast<uint16_t>(RelationPartner(id)));
    return value ? static_cast<int32_t>(*value) : -1;
}

// A relation is kept on both sides under the same kind of map. If force 3 gets 12 in column
// FirstAlliance + 7, the alliance map of 3 holds 12 under key 7 and that of 7 holds 12 under key
// 3. A force can have no relation with itself, so its own column answers 0.
int SetRelation(CGameDataMgr& mgr, uint32_t index, uint32_t id, const FieldDesc&, const FieldValue& value) {
    const auto* v = std::get_if<int32_t>(&value);
    const uint32_t partner = RelationPartner(id);
    if (v == nullptr || partner == index) return 0;
    uint8_t* other = mgr.GetRecord(kForce, partner);
    if (other == nullptr) return 0;
    GameDatabase& db = mgr.Database();
    // The force at index is used without a null test, unlike the partner, so the caller has to
    // pass a valid index.
    IndexMap* mine = db.SlotAs<IndexMap>(mgr.GetRecord(kForce, index) + RelationMapOffset(id));
    IndexMap* theirs = db.SlotAs<IndexMap>(other + RelationMapOffset(id));
    // Both maps are found before either is changed; otherwise a missing map on one side would
    // leave a relation that only the other side knows.
    if (mine == nullptr || theirs == nullptr) return 0;
    // The entry is erased rather than stored as -1, so that lack of a relation has one form in the
    // maps, and ReadRelation gives -1 for it afterwards.
    if (*v == -1) {
        mine->Erase(static_cast<uint16_t>(partner));
        theirs->Erase(static_cast<uint16_t>(index));
    } else {
        mine->Store(static_cast<uint16_t>(partner), static_cast<uint32_t>(*v));
        theirs->Store(static_cast<uint16_t>(index), static_cast<uint32_t>(*v));
    }
    return 1;
}

// Lists such as CorpsList and Youths are read-only columns, since they are held in slots and not
// in a single word; CorpsList changes through SetCorpsForce when a corps moves. Daimyo admits -1
// besides 0 to 1639, and Grade admits 0 to 2. The last two rows each cover a whole range of
// identifiers, one per possible partner force, and share one reader and one setter that work out
// the partner from the identifier.
constexpr FieldDesc kForceFields[] = {
    Field(FF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(FF::Name, u"势力", Index(), Label(LabelSlot::ForceName),
          Text(F::kName, F::kNameBytes, TextSegment::ForceName)),
    Field(FF::Blank, u"", None(), Blank(), ReadOnly()),
    Field(FF::Daimyo, u"大名", I32(F::kDaimyo), Label(LabelSlot::GeneralName), InRange(-1, 1639)),
    Field(FF::Grade, u"格付", I32(F::kGrade), Label(LabelSlot::ForceGrade), InRange(0, 2)),
    Field(FF::Crest, u"家纹", I32(F::kCrest), Number(), Stores()),
    Field(FF::Flag, u"旗", I32(F::kFlag), Number(), Stores()),
    Field(FF::Credit, u"信用", I32(F::kCredit), Number(), Stores()),
    Field(FF::Fame, u"名声", I32(F::kFame), Number(), Stores()),
    Field(FF::LpD8Force, u"lpD8", I32(F::kLpD8Force), Label(LabelSlot::ForceName), ReadOnly()),
    Field(FF::RequestingForce, u"要请元", I32(F::kRequestingForce), Label(LabelSlot::ForceName), ReadOnly()),
    Field(FF::ReinforcementAttackTarget, u"援军攻击目标", I32(F::kReinforcementAttackTarget),
          Label(LabelSlot::BaseName), ReadOnly()),
    Field(FF::ReinforcementDefenceTarget, u"援军防御目标", I32(F::kReinforcementDefenceTarget),
          Label(LabelSlot::BaseName), ReadOnly()),
    Field(FF::RequestPeriod, u"要请期间", I32(F::kRequestPeriod), Number(), ReadOnly()),
    Field(FF::HomeBase, u"本城", I32(F::kHomeBase), Label(LabelSlot::BaseName), Stores()),
    Field(FF::Lp110, u"lp110", I32(F::kLp110), Label(LabelSlot::GeneralName), Stores()),
    Field(FF::Lp114, u"lp114", I32(F::kLp114), Number(), Stores()),
    Field(FF::Technologies, u"技术信息", Slot(F::kTechnologies), Number(), ReadOnly()),
    Field(FF::CorpsPlaces, u"军团列表", Slot(F::kCorpsPlaces), Number(), ReadOnly()),
    Field(FF::CorpsList, u"军团列表", Slot(F::kCorpsList), Number(), ReadOnly()),
    Field(FF::Youths, u"元服前", Slot(F::kYouths), Number(), ReadOnly()),
    Field(FF::CharList2, u"CharList2", Slot(F::kCharList2), Number(), ReadOnly()),
    Field(FF::CharList3, u"CharList3", Slot(F::kCharList3), Number(), ReadOnly()),
    Field(FF::Princesses, u"姬", Slot(F::kPrincesses), Number(), ReadOnly()),
    Field(FF::LpEC, u"lpEC", Value12(F::kLpEC), Number(), Copy12()),
    Field(FF::LpFC, u"lpFC", Value12(F::kLpFC), Number(), Copy12()),
    Field(FF::LpD4, u"lpD4", I32(F::kLpD4), Number(), Stores()),
    Field(FF::Lp124, u"lp124", U8(F::kLp124), Number(), Stores()),
    Field(FF::LpD8, u"lpD8", I32(F::kLpD8), Number(), Stores()),
    Field(FF::LpDC, u"lpDC", I32(F::kLpDC), Number(), Stores()),
    Field(FF::LpE0, u"lpE0", I32(F::kLpE0), Number(), Stores()),
    Field(FF::LpE4, u"lpE4", I32(F::kLpE4), Number(), Stores()),
    Field(FF::Culture, u"lp14C", I32(F::kCulture), Label(LabelSlot::CultureName), Stores()),
    Field(FF::Contribution, u"贡献度", I32(F::kContribution), Number(), Stores()),
    Field(FF::Lp154, u"lp154", I32(F::kLp154), Number(), Stores()),
    Field(FF::Lp158, u"lp158", I32(F::kLp158), Number(), Stores()),
    Field(FF::Buildings, u"lp134", Slot(F::kBuildings), Number(), ReadOnly()),
    Field(FF::Cultures, u"lp140", Slot(F::kCultures), Number(), ReadOnly()),
    Fields(FF::FirstAlliance, FF::FirstAlliance + kRelationForces - 1, nullptr, ReadBy(ReadRelation), Number(),
           WriteBy(SetRelation)),
    Fields(FF::FirstTruce, FF::FirstTruce + kRelationForces - 1, nullptr, ReadBy(ReadRelation), Number(),
           WriteBy(SetRelation)),
};
// Ranges count too, so the alliance and truce rows have to stay last as long as their identifiers
// are the highest.
static_assert(Ascending(kForceFields));

// A corps changes force: out of the old force's corps list, into the new one's.
int SetCorpsForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* f = std::get_if<int32_t>(&value);
    // A value of another type or one that names no force ends the call before the lists or the
    // corps are touched.
    if (f == nullptr || !IsReferenceTo(mgr, kForce, *f)) return 0;
    uint8_t* corps = mgr.GetRecord(kCorps, index);
    // The old force is read from the corps here, so the lists have to move before the new force is
    // stored. For corps 4 going from force 1 to force 6, the list of 1 loses 4, the list of 6
    // gains it, and the corps then names 6. Generals of the corps need no change, as their force
    // is read through it.
    MoveBetweenOwners(mgr, kForce, F::kCorpsList, index, LoadI32(corps + C::kForce), *f);
    StoreI32(corps + C::kForce, *f);
    return 1;
}

// Force is the one column with its own setter, because the forces keep lists of their corps; the
// commander is stored as a plain word. FirstDateWord + k reads DateWord(k), with LastDateWord as
// the row for k = 11, and all twelve are read-only. Policies and targets can be seen here but not
// changed.
constexpr FieldDesc kCorpsFields[] = {
    Field(CF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(CF::Number, u"军团", Index(), Number(), ReadOnly()),
    Field(CF::Blank, u"", None(), Blank(), ReadOnly()),
    Field(CF::Commander, u"军团", I32(C::kCommander), Label(LabelSlot::GeneralName), Stores()),
    Field(CF::Force, u"势力", I32(C::kForce), Label(LabelSlot::ForceName), WriteBy(SetCorpsForce)),
    Field(CF::AttackPolicy, u"攻略方针", I32(C::kAttackPolicy), Label(LabelSlot::Policy), ReadOnly()),
    Field(CF::TransportPolicy, u"输送方针", I32(C::kTransportPolicy), Label(LabelSlot::Policy), ReadOnly()),
    Field(CF::AttackTarget, u"攻略目标", I32(C::kAttackTarget), Label(LabelSlot::BaseName), ReadOnly()),
    Field(CF::TransportTarget, u"输送目标", I32(C::kTransportTarget), Label(LabelSlot::BaseName), ReadOnly()),
    Field(CF::Money, u"金钱", I32(C::kMoney), Number(), Stores()),
    Field(CF::Food, u"兵粮", I32(C::kFood), Number(), Stores()),
    Field(CF::FirstDateWord, u"lp50_114", I32(C::DateWord(0)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 1, u"lp54_114", I32(C::DateWord(1)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 2, u"lp58_114", I32(C::DateWord(2)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 3, u"lp5C_114", I32(C::DateWord(3)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 4, u"lp60_114", I32(C::DateWord(4)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 5, u"lp64_114", I32(C::DateWord(5)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 6, u"lp68_114", I32(C::DateWord(6)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 7, u"lp6C_114", I32(C::DateWord(7)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 8, u"lp70_114", I32(C::DateWord(8)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 9, u"lp74_114", I32(C::DateWord(9)), Number(), ReadOnly()),
    Field(CF::FirstDateWord + 10, u"lp78_114", I32(C::DateWord(10)), Number(), ReadOnly()),
    Field(CF::LastDateWord, u"lp7C_114", I32(C::DateWord(11)), Number(), ReadOnly()),
    Field(CF::CharList, u"CharList", Slot(C::kCharList), Number(), ReadOnly()),
    Field(CF::Policies, u"军团方针", Slot(C::kPolicies), Number(), ReadOnly()),
    Field(CF::Lp50, u"lp50", Value12(C::kLp50), Number(), Copy12()),
    Field(CF::Lp60, u"lp60", Value12(C::kLp60), Number(), Copy12()),
    Field(CF::Lp70, u"lp70", Value12(C::kLp70), Number(), Copy12()),
};
// A date word row added or moved out of step with its identifier is caught here at build time.
static_assert(Ascending(kCorpsFields));

}  // namespace

// All three tables pick MinusOne for identifiers that have no row, so a new column needs a row
// above before it can show a value of its own.
const TableFields kGlobalInfoTable{kGlobalInfoFields, Unlisted::MinusOne};
const TableFields kForceTable{kForceFields, Unlisted::MinusOne};
const TableFields kCorpsTable{kCorpsFields, Unlisted::MinusOne};

}  // namespace tavrin
