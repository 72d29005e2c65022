// Field tables of the catalogue records: castle styles, offices, court ranks, facilities, troop types,
// tactics, technologies, other forces and cultures.
#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

namespace {

using namespace fields;

using CT = CastleTypeLayout;
using CTF = CastleTypeField;
using O = OfficeLayout;
using OF = OfficeField;
using CR = CourtRankLayout;
using CRF = CourtRankField;
using Fa = FacilityLayout;
using FaF = FacilityField;
using TT = TroopTypeLayout;
using TTF = TroopTypeField;
using Ta = TacticLayout;
using TaF = TacticField;
using Te = TechnologyLayout;
using TeF = TechnologyField;
using OFo = OtherForceLayout;
using OFoF = OtherForceField;
using Cu = CultureLayout;
using CuF = CultureField;

// Each entry gives a field id, a column title, where the value is read, how it is shown and how it
// is written; the other lists below use the same five parts. Name and Description have the record
// index as their value and find their text through a label slot, while writes go to Text(), which
// gets the offset and byte size in the record plus a text segment. Reading has no source, shows
// blank and is read-only, so it carries no record data. Part is written within the bounds 0 and 3,
// and Technology has to refer to a technology record.
constexpr FieldDesc kCastleTypeFields[] = {
    Field(CTF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(CTF::Name, u"城郭", Index(), Label(LabelSlot::CastleTypeName),
          Text(CT::kName, CT::kNameBytes, TextSegment::CastleTypeName)),
    Field(CTF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(CTF::Description, u"説明", Index(), Label(LabelSlot::CastleTypeDescription),
          Text(CT::kDescription, CT::kDescriptionBytes, TextSegment::CastleTypeDescription)),
    Field(CTF::Part, u"系統", I32(CT::kPart), Label(LabelSlot::CastlePart), InRange(0, 3)),
    Field(CTF::Difficulty, u"難度", I32(CT::kDifficulty), Number(), Stores()),
    Field(CTF::Cost, u"費用", I32(CT::kCost), Number(), Stores()),
    Field(CTF::Technology, u"必要技術", I32(CT::kTechnology), Label(LabelSlot::TechnologyName), RefTo(kTechnology)),
};
// A list that Ascending() rejects stops the build, so a new entry belongs at the place its id
// calls for, not simply at the end. Every list below has the same check.
static_assert(Ascending(kCastleTypeFields));

// Who holds an office or court rank: the holding force keeps the record in one of its lists, the
// holding general names it in one of his fields.
struct HolderRule {
    // Table that contains the held records; the index given to the setters counts within this
    // table.
    uint32_t table;
    // Byte offset, inside the held record, of the 32-bit index of its force. The field lists read
    // through this same member, so the word shown and the word written stay the same one.
    uint16_t forceWord;
    // Byte offset inside the force record, not the held one, of the list that collects held
    // records. kForceSlots describes both lists used here as IndexList.
    uint16_t forceList;
    // Byte offset, inside the held record, of the holding general's 32-bit index, with -1 for no
    // holder.
    uint16_t generalWord;
    // A field id, not an offset like the three members before it: the general's side is read and
    // written through GetFieldValue and SetFieldValue.
    uint32_t generalField;
};

// The values follow the member order of HolderRule. Three of them are 16-bit offsets, so swapping
// two of these would still compile and make the setters touch the wrong words.
constexpr HolderRule kOfficeHolders{kOffice, O::kForce, ForceLayout::kOffices, O::kGeneral, GeneralField::Office};
// Court ranks use their own force list and their own field in the general, so giving a general a
// rank goes through a different field from the one that names his office.
constexpr HolderRule kCourtRankHolders{kCourtRank, CR::kForce, ForceLayout::kCourtRanks, CR::kGeneral,
                                       GeneralField::CourtRank};

// Changes both sides of the link: the lists of the old and new force, and the force word in the
// record. A value of the wrong type or one that is no valid force reference returns 0 before
// anything is touched; otherwise the result is 1, even if the force was already the holder. The
// index is not tested here, so it has to name an existing record.
int SetHoldingForce(CGameDataMgr& mgr, const HolderRule& rule, uint32_t index, const FieldValue& value) {
    const auto* force = std::get_if<int32_t>(&value);
    // The null test has to come first, because get_if gives null when the value holds another type
    // and the second test dereferences it.
    if (force == nullptr || !IsReferenceTo(mgr, kForce, *force)) return 0;
    uint8_t* record = mgr.GetRecord(rule.table, index);
    // The old force is read from the record itself, so this call must come before the store below.
    // When record 5 goes from force 2 to force 9, the call receives 2 and 9; after the store it
    // would receive 9 twice and never learn about force 2.
    MoveBetweenOwners(mgr, kForce, rule.forceList, index, LoadI32(record + rule.forceWord), *force);
    StoreI32(record + rule.forceWord, *force);
    return 1;
}

// The former holder gives the record up only while his field still names it; his other office or
// rank keeps its own holder word.
int SetHoldingGeneral(CGameDataMgr& mgr, const HolderRule& rule, uint32_t index, const FieldValue& value) {
    const auto* general = std::get_if<int32_t>(&value);
    // Both tests run before the first write, so a refused value leaves the record, the former
    // holder and the new one as they were. The value -1 is dealt with further down as "no
    // general".
    if (general == nullptr || !IsReferenceTo(mgr, kGeneral, *general)) return 0;
    uint8_t* record = mgr.GetRecord(rule.table, index);
    // The general's field holds a signed index, with -1 for none, so the record index is converted
    // once and used for both the comparison and the write.
    const int32_t held = static_cast<int32_t>(index);
    // Loaded unsigned on purpose of the next test: a stored -1 becomes 4294967295, which is not
    // below the record count, so a single comparison rules out both "no holder" and an index past
    // the end.
    const uint32_t holder = LoadU32(record + rule.generalWord);
    // Take record 5 with general 12 as its holder. If his field reads 5 it is cleared to -1; if it
    // reads 7 he has since been given record 7, and clearing the field would take that one from
    // him.
    if (holder < mgr.RecordCount(kGeneral) && mgr.GetFieldValue(kGeneral, holder, rule.generalField) == held) {
        mgr.SetFieldValue(kGeneral, holder, rule.generalField, -1);
    }
    // Clearing has to come before this write. If general 12 already holds record 5 and is chosen
    // again, his field goes from 5 to -1 and back to 5; in the reverse order he would end with -1.
    // For -1 there is no new general to update, and the cast would turn it into a huge index.
    if (*general != -1) mgr.SetFieldValue(kGeneral, static_cast<uint32_t>(*general), rule.generalField, held);
    // Stored last because the former holder is taken from this same word above. Clearing the
    // holder stores -1 here.
    StoreI32(record + rule.generalWord, *general);
    return 1;
}

// The field lists take a plain function with this parameter list, which has no room for a
// HolderRule, so each of the four wrappers fixes one rule. The field id and descriptor stay
// unnamed because the rule already says which words to change.
int SetOfficeForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingForce(mgr, kOfficeHolders, index, value);
}

// Passes on the 0 or 1 of the shared setter, as the other wrappers do, so a refused value is
// reported to whoever called the writer.
int SetOfficeGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingGeneral(mgr, kOfficeHolders, index, value);
}

int SetCourtRankForce(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingForce(mgr, kCourtRankHolders, index, value);
}

int SetCourtRankGeneral(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    return SetHoldingGeneral(mgr, kCourtRankHolders, index, value);
}

// Force and General use their own writers instead of RefTo() because the link is also kept in the
// force's list or the general's field; storing only the word here would leave the two sides
// disagreeing. RankLevel is written within the bounds 0 and 25. Provinces is a container inside
// the record, an IndexList in kOfficeSlots, so it is read-only: a plain integer store there would
// overwrite the container's own data.
constexpr FieldDesc kOfficeFields[] = {
    Field(OF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(OF::Name, u"役職", Index(), Label(LabelSlot::OfficeName),
          Text(O::kName, O::kNameBytes, TextSegment::OfficeName)),
    Field(OF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(OF::Force, u"保有勢力", I32(kOfficeHolders.forceWord), Label(LabelSlot::ForceName), WriteBy(SetOfficeForce)),
    Field(OF::General, u"就任武将", I32(kOfficeHolders.generalWord), Label(LabelSlot::GeneralName),
          WriteBy(SetOfficeGeneral)),
    Field(OF::RankLevel, u"位階", I32(O::kRankLevel), Label(LabelSlot::RankLevel), InRange(0, 25)),
    Field(OF::Provinces, u"必要支配国", Slot(O::kProvinces), Number(), ReadOnly()),
};
static_assert(Ascending(kOfficeFields));

// Matches the office list with the court rank rule in place of the office rule, including the
// bounds 0 and 25 for RankLevel. There is no container field here, and kContainerBlocks has no
// entry for court ranks either.
constexpr FieldDesc kCourtRankFields[] = {
    Field(CRF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(CRF::Name, u"官位", Index(), Label(LabelSlot::CourtRankName),
          Text(CR::kName, CR::kNameBytes, TextSegment::CourtRankName)),
    Field(CRF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(CRF::Force, u"保有勢力", I32(kCourtRankHolders.forceWord), Label(LabelSlot::ForceName),
          WriteBy(SetCourtRankForce)),
    Field(CRF::General, u"就任武将", I32(kCourtRankHolders.generalWord), Label(LabelSlot::GeneralName),
          WriteBy(SetCourtRankGeneral)),
    Field(CRF::RankLevel, u"位階", I32(CR::kRankLevel), Label(LabelSlot::RankLevel), InRange(0, 25)),
};
static_assert(Ascending(kCourtRankFields));

// The entry decides the width of each access. Removable and Lp91 are single bytes and use U8,
// since a four-byte store would also overwrite the three bytes after them. Technology and Culture
// are written as references into their tables, while Kind and CostKind are shown through labels
// but written with Stores(), with no bounds given here. TownKinds is a FlagVector in
// kFacilitySlots and stays read-only.
constexpr FieldDesc kFacilityFields[] = {
    Field(FaF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(FaF::Name, u"施設", Index(), Label(LabelSlot::FacilityName),
          Text(Fa::kName, Fa::kNameBytes, TextSegment::FacilityName)),
    Field(FaF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(FaF::Description, u"説明", Index(), Label(LabelSlot::FacilityDescription),
          Text(Fa::kDescription, Fa::kDescriptionBytes, TextSegment::FacilityDescription)),
    Field(FaF::Kind, u"系統", I32(Fa::kKind), Label(LabelSlot::FacilityKind), Stores()),
    Field(FaF::MaxDurability, u"最大耐久", I32(Fa::kMaxDurability), Number(), Stores()),
    Field(FaF::CostKind, u"費用種類", I32(Fa::kCostKind), Label(LabelSlot::Resource), Stores()),
    Field(FaF::Cost, u"費用", I32(Fa::kCost), Number(), Stores()),
    Field(FaF::Production, u"生産", I32(Fa::kProduction), Number(), Stores()),
    Field(FaF::SizeX, u"規模X", I32(Fa::kSizeX), Number(), Stores()),
    Field(FaF::SizeY, u"規模Y", I32(Fa::kSizeY), Number(), Stores()),
    Field(FaF::Technology, u"必要技術", I32(Fa::kTechnology), Label(LabelSlot::TechnologyName), RefTo(kTechnology)),
    Field(FaF::Lp80, u"lp80", I32(Fa::kLp80), Number(), Stores()),
    Field(FaF::Removable, u"撤去", U8(Fa::kRemovable), Label(LabelSlot::YesNo), Stores()),
    Field(FaF::Lp91, u"lp91", U8(Fa::kLp91), Label(LabelSlot::YesNo), Stores()),
    Field(FaF::TownKinds, u"lp58", Slot(Fa::kTownKinds), Number(), ReadOnly()),
    Field(FaF::Culture, u"必要文化", I32(Fa::kCulture), Label(LabelSlot::CultureName), RefTo(kCulture)),
};
static_assert(Ascending(kFacilityFields));

// The combat values are plain 32-bit numbers with no bounds given here. Tactics is an IndexList
// inside the record, and the tactic records carry their own container of troop types; both are
// read-only, so the two directions of this relation cannot be changed through these fields.
constexpr FieldDesc kTroopTypeFields[] = {
    Field(TTF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(TTF::Name, u"兵科", Index(), Label(LabelSlot::TroopTypeName),
          Text(TT::kName, TT::kNameBytes, TextSegment::TroopTypeName)),
    Field(TTF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(TTF::Description, u"説明", Index(), Label(LabelSlot::TroopTypeDescription),
          Text(TT::kDescription, TT::kDescriptionBytes, TextSegment::TroopTypeDescription)),
    Field(TTF::DirectAttack, u"直接攻撃力", I32(TT::kDirectAttack), Number(), Stores()),
    Field(TTF::IndirectAttack, u"間接攻撃力", I32(TT::kIndirectAttack), Number(), Stores()),
    Field(TTF::Destruction, u"破壊力", I32(TT::kDestruction), Number(), Stores()),
    Field(TTF::Defence, u"守備力", I32(TT::kDefence), Number(), Stores()),
    Field(TTF::Range, u"射程", I32(TT::kRange), Number(), Stores()),
    Field(TTF::Mobility, u"機動力", I32(TT::kMobility), Number(), Stores()),
    Field(TTF::TacticLink, u"戦法連携", I32(TT::kTacticLink), Number(), Stores()),
    Field(TTF::TacticDefence, u"戦法守備", I32(TT::kTacticDefence), Number(), Stores()),
    Field(TTF::BeforeAttack, u"攻撃前", I32(TT::kBeforeAttack), Number(), Stores()),
    Field(TTF::AfterAttack, u"攻撃後", I32(TT::kAfterAttack), Number(), Stores()),
    Field(TTF::AttackInterval, u"攻撃間隔", I32(TT::kAttackInterval), Number(), Stores()),
    Field(TTF::Lp80, u"lp80", I32(TT::kLp80), Number(), Stores()),
    Field(TTF::Tactics, u"装备可能战法", Slot(TT::kTactics), Number(), ReadOnly()),
};
static_assert(Ascending(kTroopTypeFields));

// The thirteen flags run from FirstFlag to LastFlag, each one byte wide, and the number added to
// FirstFlag is also the argument of Ta::Flag(): FirstFlag + 9 reads Flag(9), and LastFlag reads
// Flag(12). Keep the two numbers in step when an entry is added or moved, or a column will show
// and change another flag's byte. TroopTypes and TroopList2 are IndexVector containers and
// therefore read-only.
constexpr FieldDesc kTacticFields[] = {
    Field(TaF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(TaF::Name, u"戦法", Index(), Label(LabelSlot::TacticName),
          Text(Ta::kName, Ta::kNameBytes, TextSegment::TacticName)),
    Field(TaF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(TaF::Description, u"説明", Index(), Label(LabelSlot::TacticDescription),
          Text(Ta::kDescription, Ta::kDescriptionBytes, TextSegment::TacticDescription)),
    Field(TaF::Kind, u"系統", I32(Ta::kKind), Label(LabelSlot::TacticKind), Stores()),
    Field(TaF::Spirit, u"闘志", I32(Ta::kSpirit), Number(), Stores()),
    Field(TaF::Power, u"威力", I32(Ta::kPower), Number(), Stores()),
    Field(TaF::Lp7C, u"lp7C", I32(Ta::kLp7C), Number(), Stores()),
    Field(TaF::FirstFlag, u"lp80", U8(Ta::Flag(0)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 1, u"lp81", U8(Ta::Flag(1)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 2, u"lp82", U8(Ta::Flag(2)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 3, u"lp83", U8(Ta::Flag(3)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 4, u"lp84", U8(Ta::Flag(4)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 5, u"lp85", U8(Ta::Flag(5)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 6, u"lp86", U8(Ta::Flag(6)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 7, u"lp87", U8(Ta::Flag(7)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 8, u"lp88", U8(Ta::Flag(8)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 9, u"lp8A", U8(Ta::Flag(9)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 10, u"lp89", U8(Ta::Flag(10)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::FirstFlag + 11, u"lp8B", U8(Ta::Flag(11)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::LastFlag, u"lp8C", U8(Ta::Flag(12)), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::AgainstBase, u"対拠点", U8(Ta::kAgainstBase), Label(LabelSlot::YesNo), Stores()),
    Field(TaF::TroopTypes, u"适合兵种", Slot(Ta::kTroopTypes), Number(), ReadOnly()),
    Field(TaF::TroopList2, u"TroopList2", Slot(Ta::kTroopList2), Number(), ReadOnly()),
};
static_assert(Ascending(kTacticFields));

// Required refers back into the technology table itself. The four halved-damage flags sit in
// consecutive bytes, from kHalvedDamage to kHalvedDamage + 3, so they need U8: a 32-bit store to
// the first would overwrite all four. Crests, TroopTypes and LpCC are three different container
// kinds, a ValueList32, a FlagVector and an IndexList in kTechnologySlots, and all three are
// read-only.
constexpr FieldDesc kTechnologyFields[] = {
    Field(TeF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(TeF::Name, u"技術", Index(), Label(LabelSlot::TechnologyName),
          Text(Te::kName, Te::kNameBytes, TextSegment::TechnologyName)),
    Field(TeF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(TeF::Description, u"説明", Index(), Label(LabelSlot::TechnologyDescription),
          Text(Te::kDescription, Te::kDescriptionBytes, TextSegment::TechnologyDescription)),
    Field(TeF::Field, u"系統", I32(Te::kField), Label(LabelSlot::TechField), Stores()),
    Field(TeF::Required, u"必要技術", I32(Te::kRequired), Label(LabelSlot::TechnologyName), RefTo(kTechnology)),
    Field(TeF::Level, u"水準", I32(Te::kLevel), Label(LabelSlot::Aptitude), Stores()),
    Field(TeF::Difficulty, u"難度", I32(Te::kDifficulty), Number(), Stores()),
    Field(TeF::Cost, u"費用", I32(Te::kCost), Number(), Stores()),
    Field(TeF::Attack, u"攻击力", I32(Te::kAttack), Number(), Stores()),
    Field(TeF::Defence, u"守备力", I32(Te::kDefence), Number(), Stores()),
    Field(TeF::Destruction, u"破壊力", I32(Te::kDestruction), Number(), Stores()),
    Field(TeF::Range, u"射程", I32(Te::kRange), Number(), Stores()),
    Field(TeF::AttackInterval, u"攻击间隔", I32(Te::kAttackInterval), Number(), Stores()),
    Field(TeF::Mobility, u"機动力", I32(Te::kMobility), Number(), Stores()),
    Field(TeF::SpiritGain, u"闘志上昇量", I32(Te::kSpiritGain), Number(), Stores()),
    Field(TeF::TacticPower, u"战法の威力", I32(Te::kTacticPower), Number(), Stores()),
    Field(TeF::TacticEffectChance, u"战法发动时の付加効果发生率", I32(Te::kTacticEffectChance), Number(), Stores()),
    Field(TeF::LinkChance, u"连携确率", I32(Te::kLinkChance), Number(), Stores()),
    Field(TeF::FirstHalvedDamage, u"足轻战法の被害半减", U8(Te::kHalvedDamage), Label(LabelSlot::YesNo), Stores()),
    Field(TeF::FirstHalvedDamage + 1, u"骑马战法の被害半减", U8(Te::kHalvedDamage + 1), Label(LabelSlot::YesNo), Stores()),
    Field(TeF::FirstHalvedDamage + 2, u"弓战法の被害半减", U8(Te::kHalvedDamage + 2), Label(LabelSlot::YesNo), Stores()),
    Field(TeF::LastHalvedDamage, u"铁砲战法の被害半减", U8(Te::kHalvedDamage + 3), Label(LabelSlot::YesNo), Stores()),
    Field(TeF::PreventsHalt, u"足止を防ぐ", U8(Te::kPreventsHalt), Label(LabelSlot::YesNo), Stores()),
    Field(TeF::PreventsWaver, u"动摇を防ぐ", U8(Te::kPreventsWaver), Label(LabelSlot::YesNo), Stores()),
    Field(TeF::MarketIncome, u"「市」の収入", I32(Te::kMarketIncome), Number(), Stores()),
    Field(TeF::TradeHouseIncome, u"「商馆」の収入", I32(Te::kTradeHouseIncome), Number(), Stores()),
    Field(TeF::FieldIncome, u"「畑」の収入", I32(Te::kFieldIncome), Number(), Stores()),
    Field(TeF::FisheryIncome, u"「渔户」の収入", I32(Te::kFisheryIncome), Number(), Stores()),
    Field(TeF::PaddyIncome, u"「水田」の収入", I32(Te::kPaddyIncome), Number(), Stores()),
    Field(TeF::LpA8, u"lpA8", I32(Te::kLpA8), Number(), Stores()),
    Field(TeF::LpAC, u"lpAC", I32(Te::kLpAC), Number(), Stores()),
    Field(TeF::SmithyGuns, u"「锻冶场」の铁砲生产量", I32(Te::kSmithyGuns), Number(), Stores()),
    Field(TeF::RanchHorses, u"「牧场」の军马生产量", I32(Te::kRanchHorses), Number(), Stores()),
    Field(TeF::Crests, u"拥有家纹", Slot(Te::kCrests), Number(), ReadOnly()),
    Field(TeF::TroopTypes, u"可装备兵种", Slot(Te::kTroopTypes), Number(), ReadOnly()),
    Field(TeF::LpCC, u"lpCC", Slot(Te::kLpCC), Number(), ReadOnly()),
};
static_assert(Ascending(kTechnologyFields));

// Number gives the record index a second time under its own field id. Force and Building are shown
// as bare numbers, and Tactic is shown by name yet written with Stores() instead of RefTo(). Lp10
// is the one byte-wide value in this list. The two lists that kOtherForceSlots describes have no
// field here.
constexpr FieldDesc kOtherForceFields[] = {
    Field(OFoF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(OFoF::Name, u"名称", Index(), Label(LabelSlot::OtherForceName),
          Text(OFo::kName, OFo::kNameBytes, TextSegment::OtherForceName)),
    Field(OFoF::Number, u"", Index(), Number(), ReadOnly()),
    Field(OFoF::Description, u"活动", Index(), Label(LabelSlot::OtherForceDescription),
          Text(OFo::kDescription, OFo::kDescriptionBytes, TextSegment::OtherForceDescription)),
    Field(OFoF::Building, u"建筑", I32(OFo::kBuilding), Number(), Stores()),
    Field(OFoF::Force, u"势力", I32(OFo::kForce), Number(), Stores()),
    Field(OFoF::LpC, u"lpC", I32(OFo::kLpC), Number(), Stores()),
    Field(OFoF::Lp10, u"lp10", U8(OFo::kLp10), Number(), Stores()),
    Field(OFoF::Strength, u"戦力", I32(OFo::kStrength), Number(), Stores()),
    Field(OFoF::Lp70, u"lp70", I32(OFo::kLp70), Number(), Stores()),
    Field(OFoF::Lp80, u"lp80", I32(OFo::kLp80), Corps(), Stores()),
    Field(OFoF::Tactic, u"戦法", I32(OFo::kTactic), Label(LabelSlot::TacticName), Stores()),
    Field(OFoF::Lp88, u"lp88", I32(OFo::kLp88), Number(), Stores()),
    Field(OFoF::Lp8C, u"lp8C", I32(OFo::kLp8C), Number(), Stores()),
    Field(OFoF::Lp90, u"lp90", I32(OFo::kLp90), Number(), Stores()),
    Field(OFoF::Kind, u"種類", I32(OFo::kKind), Label(LabelSlot::OtherForceKind), Stores()),
};
static_assert(Ascending(kOtherForceFields));

// Required is an IndexList, so a culture can name several others, unlike the single technology
// index in a facility or castle record; it is read-only for that reason. Lp5C and Lp5D are
// separate bytes, each read and written on its own.
constexpr FieldDesc kCultureFields[] = {
    Field(CuF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(CuF::Name, u"名称", Index(), Label(LabelSlot::CultureName),
          Text(Cu::kName, Cu::kNameBytes, TextSegment::CultureName)),
    Field(CuF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(CuF::Description, u"説明", Index(), Label(LabelSlot::CultureDescription),
          Text(Cu::kDescription, Cu::kDescriptionBytes, TextSegment::CultureDescription)),
    Field(CuF::Family, u"系统", I32(Cu::kFamily), Label(LabelSlot::CultureFamily), Stores()),
    Field(CuF::Lp50, u"lp50", I32(Cu::kLp50), Number(), Stores()),
    Field(CuF::Cost, u"費用", I32(Cu::kCost), Number(), Stores()),
    Field(CuF::FacilityCount, u"所需设施数", I32(Cu::kFacilityCount), Number(), Stores()),
    Field(CuF::Lp5C, u"lp5C", U8(Cu::kLp5C), Label(LabelSlot::YesNo), Stores()),
    Field(CuF::Lp5D, u"lp5D", U8(Cu::kLp5D), Label(LabelSlot::YesNo), Stores()),
    Field(CuF::Required, u"必要文化", Slot(Cu::kRequired), Number(), ReadOnly()),
};
static_assert(Ascending(kCultureFields));

}  // namespace

// These objects stand outside the unnamed namespace, but a const at namespace scope is still local
// to its file unless an earlier declaration makes it extern, so other files depend on such a
// declaration in an included header. The lists they are built from have static storage and last as
// long as the program.
const TableFields kCastleTypeTable{kCastleTypeFields, Unlisted::RecordIndex};
const TableFields kOfficeTable{kOfficeFields, Unlisted::RecordIndex};
const TableFields kCourtRankTable{kCourtRankFields, Unlisted::RecordIndex};
// The only one of the nine tables built with Unlisted::MinusOne; the other eight use
// Unlisted::RecordIndex. Keep the difference when copying a line to add a table.
const TableFields kFacilityTable{kFacilityFields, Unlisted::MinusOne};
const TableFields kTroopTypeTable{kTroopTypeFields, Unlisted::RecordIndex};
const TableFields kTacticTable{kTacticFields, Unlisted::RecordIndex};
const TableFields kTechnologyTable{kTechnologyFields, Unlisted::RecordIndex};
const TableFields kOtherForceTable{kOtherForceFields, Unlisted::RecordIndex};
const TableFields kCultureTable{kCultureFields, Unlisted::RecordIndex};

}  // namespace tavrin
