/*
 * Describes the edit dialog's forms as constant data: each array lists controls and row breaks in
 * order, and kFormTables files the arrays under a page and an edit mode. FindFormTable picks one
 * form by that pair, while FormTables hands out the whole list. Limits, label slots, list kinds
 * and flags sit in the entries, so a form is changed in its array, and a new form also needs an
 * entry in kFormTables to be found. The tables have static storage, so pointers and spans to them
 * stay valid while the program runs.
 */
#include <algorithm>

#include "database/TableId.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "ui/controls/editlogic/EditForms.h"

namespace tavrin {

namespace {

using namespace form;

// Not an absence of flags: it asks for the extra none choice, which BuildChoiceItems puts last
// with data -1.
constexpr uint8_t kNone = kAddNone;
// For number boxes where an empty text stands for -1, a value the box could not otherwise express
// beside its upper limit.
constexpr uint8_t kBlankMinus = kBlankIsMinusOne;
// The list stays visible but cannot be changed while game memory is edited; with a file as the
// source it can.
constexpr uint8_t kRoInMemory = kReadOnlyInMemory;

using GIF = GlobalInfoField;
using FF = ForceField;
using CF = CorpsField;
using GF = GeneralField;
using RF = RenameField;
using IF = ItemField;
using BF = BaseField;
using TF = MapTileField;
using FaF = FacilityField;
using TTF = TroopTypeField;
using TaF = TacticField;
using TeF = TechnologyField;

// The edit dialog's texts are translated in the context of its class, "tavrin::CDataEditDlg".
constexpr UiText kMoreInContextMenu = TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "更多修改参见右键菜单");

// Mode 0: the fields of the selected records.

constexpr FormControl kGlobalInfoForm[] = {
    N(GIF::ScenarioNumber, 100), Row(),
    S(GIF::Name, 22), Row(),
    S(GIF::Description, 424), Row(),
    D(GIF::StartDate), D(GIF::CurrentDate), Row(),
    D(GIF::Lp25C, kBlankAllowed), D(GIF::Lp278, kBlankAllowed), Row(),
    D(GIF::Lp28C, kBlankAllowed), D(GIF::Lp2A8, kBlankAllowed), Row(),
    C(GIF::EncirclementTarget, LabelSlot::ForceName, kNone), N(GIF::EncirclementPeriod, 1200),
};

// The boxes LpD8 to LpE4 fill a row of their own and are all ExpansionOnly, so without an
// expansion version that row is empty, which costs only the row gap in AlignLayout::NewRow. Lp154
// and Lp158 take a blank as -1; Contribution beside them does not.
constexpr FormControl kForceForm[] = {
    SSlot(FF::Name, LabelSlot::ForceName), C(FF::Daimyo, LabelSlot::GeneralIndexName),
    C(FF::HomeBase, LabelSlot::BaseName), Row(),
    C(FF::Grade, LabelSlot::ForceGrade), N(FF::Crest, 1000), N(FF::Flag, 1000), N(FF::Credit, 5000), N(FF::Fame, 5000),
    N(FF::LpD4, 5000), Row(),
    D(FF::LpEC, kBlankAllowed), D(FF::LpFC, kBlankAllowed), Row(),
    ExpansionOnly(N(FF::LpD8, 1000)), ExpansionOnly(N(FF::LpDC, 1000)), ExpansionOnly(N(FF::LpE0, 1000)),
    ExpansionOnly(N(FF::LpE4, 1000)), Row(),
    N(FF::Contribution, 10000), N(FF::Lp154, 10000000, kBlankMinus), N(FF::Lp158, 10, kBlankMinus), Row(),
    Note(kMoreInContextMenu),
};

// CharList shows one item per element and has no check marks, so StoreCheckMarks answers 0 for its
// kind and the members cannot be changed here. Policies uses kCheckFlags, so its item count
// follows the record's flags and not the number of labels.
constexpr FormControl kCorpsForm[] = {
    FileOnly(C(CF::Force, LabelSlot::ForceName, kNone)), C(CF::Commander, LabelSlot::GeneralIndexName), Row(),
    N(CF::Money, 99999999), N(CF::Food, 99999999), Row(),
    D(CF::Lp50), D(CF::Lp60), D(CF::Lp70), Row(),
    L(CF::CharList, LabelSlot::GeneralName, kShowIndexList, kReadOnly),
    L(CF::Policies, LabelSlot::Focus, kCheckFlags, kBlueCaption),
};

// Corps is present only for file data. Corps and Lord can be set to none, while District, Keep,
// Gate and Wall offer just their labels.
constexpr FormControl kBaseForm[] = {
    SSlot(BF::Name, LabelSlot::BaseName), C(BF::District, LabelSlot::DistrictName), N(BF::Building, 8191), Row(),
    FileOnly(C(BF::Corps, LabelSlot::CorpsName, kNone)), C(BF::Lord, LabelSlot::GeneralIndexName, kNone), Row(),
    C(BF::Keep, LabelSlot::Keep), C(BF::Gate, LabelSlot::Gate), C(BF::Wall, LabelSlot::Wall), Row(),
    N(BF::Troops, 1000000), N(BF::Wounded, 1000000), N(BF::Morale, 200), Row(),
    N(BF::Horses, 1000000), N(BF::Guns, 1000000), N(BF::Rams, 1000), N(BF::SiegeTowers, 1000),
    N(BF::Cannons, 1000), Row(),
    B(BF::SecondBailey),
};

// An SSlot entry names a label slot where an S entry gives a length. The slot is the same one that
// combos use to list these names, as the District combo of kBaseForm does.
constexpr FormControl kDistrictForm[] = {
    SSlot(DistrictField::Name, LabelSlot::DistrictName),
};

// Tactics needs both a single selected record and a file as the source; when it is stored, the
// whole list is rebuilt from the check marks. Clan is the only number here that takes a blank as
// -1, while RefusedForce, Corps and Location express the same through their none choice.
constexpr FormControl kGeneralForm[] = {
    S(GF::FamilyName, 10), S(GF::GivenName, 10), Row(),
    C(GF::Sex, LabelSlot::Sex), B(GF::Retired), B(GF::DiesOfIllness), Row(),
    N(GF::Clan, 9999, kBlankMinus), N(GF::Face, 9999), N(GF::Compatibility, 100), N(GF::Duty, 100),
    C(GF::Grade, LabelSlot::GradeCToS), Row(),
    N(GF::Leadership, 9999), N(GF::Valour, 9999), N(GF::Intellect, 9999), N(GF::Politics, 9999), Row(),
    N(GF::BirthYear, 1800), N(GF::AppearanceYear, 1800), N(GF::DeathYear, 1800), N(GF::ServiceYear, 1800), Row(),
    N(GF::Merit, 100000), N(GF::Stipend, 5000), N(GF::Loyalty, 100), C(GF::RefusedForce, LabelSlot::ForceName, kNone),
    Row(),
    C(GF::Health, LabelSlot::Health), C(GF::BirthClass, LabelSlot::BirthClass), C(GF::Religion, LabelSlot::Religion),
    C(GF::Voice, LabelSlot::Voice), Row(),
    C(GF::Infantry, LabelSlot::Aptitude), C(GF::Cavalry, LabelSlot::Aptitude), C(GF::Archery, LabelSlot::Aptitude),
    C(GF::Gunnery, LabelSlot::Aptitude), C(GF::Siege, LabelSlot::Aptitude), Row(),
    C(GF::Teaching, LabelSlot::TacticClass), N(GF::Growth, 9999), Row(),
    OneRecordFileOnly(L(GF::Tactics, LabelSlot::TacticName, kCheckIndexList)), Row(),
    C(GF::Corps, LabelSlot::CorpsName, kNone), C(GF::Appearance, LabelSlot::GeneralStatus),
    C(GF::Location, LabelSlot::BaseName, kNone), Row(),
    Note(kMoreInContextMenu),
};

// Every combo here has a none choice, so each reference can be left unset. The last five limits
// have one digit, which by AddNumberBox gives equal boxes of 1 * 6 + 2 * 6 = 18 pixels at the
// default width unit.
constexpr FormControl kRenameForm[] = {
    S(RF::FamilyName, 10), S(RF::GivenName, 10), N(RF::Year, 1800), Row(),
    C(RF::Base, LabelSlot::BaseName, kNone), C(RF::General, LabelSlot::GeneralName, kNone),
    C(RF::OtherGeneral, LabelSlot::GeneralName, kNone), Row(),
    C(RF::Rename, LabelSlot::RenameName, kNone), C(RF::OtherRename, LabelSlot::RenameName, kNone), Row(),
    N(RF::Lp58, 4), N(RF::Lp5C, 2), N(RF::Lp60, 9, kBlankMinus), N(RF::Lp64, 1), N(RF::Lp65, 1),
};

// Force and General share a row and are both FileOnly, so that row is empty when game memory is
// edited. Description is alone on the last row and appears for expansion versions only.
constexpr FormControl kItemForm[] = {
    SSlot(IF::Name, LabelSlot::ItemName), C(IF::State, LabelSlot::Appearance), Row(),
    FileOnly(C(IF::Force, LabelSlot::ForceName, kNone)), FileOnly(C(IF::General, LabelSlot::GeneralIndexName, kNone)),
    Row(),
    N(IF::Picture, 71), C(IF::Grade, LabelSlot::ItemGrade), C(IF::Kind, LabelSlot::ItemKind),
    C(IF::Origin, LabelSlot::Origin), Row(),
    ExpansionOnly(SSlot(IF::Description, LabelSlot::ItemDescription)),
};

// Neither a none choice nor a blank flag is used here, so no control of this form is set up to
// enter -1.
constexpr FormControl kRegionForm[] = {
    SSlot(RegionField::Name, LabelSlot::RegionName), Row(),
    C(RegionField::Weather, LabelSlot::Weather), N(RegionField::Lp24, 100), N(RegionField::Lp28, 100),
};

// Difficulty, Cost and Technology can all be unset, and all through -1: the two boxes by being
// left blank, the combo by its none choice.
constexpr FormControl kCastleTypeForm[] = {
    SSlot(CastleTypeField::Name, LabelSlot::CastleTypeName), Row(),
    N(CastleTypeField::Difficulty, 100000, kBlankMinus), N(CastleTypeField::Cost, 100000, kBlankMinus),
    C(CastleTypeField::Technology, LabelSlot::TechnologyName, kNone), Row(),
    SSlot(CastleTypeField::Description, LabelSlot::CastleTypeDescription),
};

// Two ways of limiting a control meet here: FileOnly leaves Force out when game memory is edited,
// while kRoInMemory keeps Provinces on show but read-only.
constexpr FormControl kOfficeForm[] = {
    SSlot(OfficeField::Name, LabelSlot::OfficeName), Row(),
    FileOnly(C(OfficeField::Force, LabelSlot::ForceName, kNone)),
    C(OfficeField::General, LabelSlot::GeneralIndexName, kNone), C(OfficeField::RankLevel, LabelSlot::RankLevel),
    Row(),
    L(OfficeField::Provinces, LabelSlot::ProvinceName, kCheckIndexList, kRoInMemory),
};

// Events is a flag vector, which StoreCheckMarks rewrites in place without changing its length,
// unlike the index list of kOfficeForm, which is rebuilt.
constexpr FormControl kProvinceForm[] = {
    SSlot(ProvinceField::Name, LabelSlot::ProvinceName), C(ProvinceField::Region, LabelSlot::RegionName), Row(),
    L(ProvinceField::Events, LabelSlot::Event, kCheckFlags),
};

// Shares the RankLevel slot with kOfficeForm, so a change to those labels shows in both forms.
constexpr FormControl kCourtRankForm[] = {
    SSlot(CourtRankField::Name, LabelSlot::CourtRankName), Row(),
    FileOnly(C(CourtRankField::Force, LabelSlot::ForceName, kNone)),
    C(CourtRankField::General, LabelSlot::GeneralIndexName, kNone), C(CourtRankField::RankLevel, LabelSlot::RankLevel),
};

// Culture stands in the middle of a row and is ExpansionOnly. When it is left out, the controls
// after it move left, as the layout cursor advances only for controls that are placed. CostKind
// can be none, but Cost has no blank flag and needs a number.
constexpr FormControl kFacilityForm[] = {
    SSlot(FaF::Name, LabelSlot::FacilityName), C(FaF::Kind, LabelSlot::FacilityKind), Row(),
    N(FaF::MaxDurability, 65534), C(FaF::CostKind, LabelSlot::Resource, kNone), N(FaF::Cost, 100000),
    N(FaF::Production, 10000000), Row(),
    C(FaF::Technology, LabelSlot::TechnologyName, kNone), ExpansionOnly(C(FaF::Culture, LabelSlot::CultureName, kNone)),
    N(FaF::Lp80, 6, kBlankMinus),
    B(FaF::Removable), B(FaF::Lp91), Row(),
    SSlot(FaF::Description, LabelSlot::FacilityDescription), Row(),
    L(FaF::TownKinds, LabelSlot::TownKind, kCheckFlags),
};

// Tactics is an index list here, while the troop types in kTacticForm are index vectors. The two
// kinds must not be swapped: Elements returns null for a container of the other type, and the list
// would show no marks. Lp80 has the limit 1 and takes a blank as -1, so it can hold -1, 0 or 1.
constexpr FormControl kTroopTypeForm[] = {
    SSlot(TTF::Name, LabelSlot::TroopTypeName), Row(),
    N(TTF::DirectAttack, 1000), N(TTF::IndirectAttack, 1000), N(TTF::Destruction, 1000), N(TTF::Defence, 1000), Row(),
    N(TTF::Range, 100), N(TTF::Mobility, 1000), N(TTF::TacticLink, 1000), N(TTF::TacticDefence, 1000), Row(),
    N(TTF::BeforeAttack, 100), N(TTF::AfterAttack, 100), N(TTF::AttackInterval, 100), Row(),
    N(TTF::Lp80, 1, kBlankMinus), Row(),
    SSlot(TTF::Description, LabelSlot::TroopTypeDescription), Row(),
    L(TTF::Tactics, LabelSlot::TacticName, kCheckIndexList, kRoInMemory),
};

// The flag boxes run from FirstFlag + 0 to FirstFlag + 11 and end with LastFlag, thirteen in all.
// This relies on the flag fields having consecutive numbers, so a field inserted among them would
// shift what the boxes edit. Both lists at the end use the same label slot but are separate
// fields.
constexpr FormControl kTacticForm[] = {
    SSlot(TaF::Name, LabelSlot::TacticName), Row(),
    N(TaF::Spirit, 1000), N(TaF::Power, 100, kBlankMinus), N(TaF::Lp7C, 100), B(TaF::AgainstBase), Row(),
    B(TaF::FirstFlag), B(TaF::FirstFlag + 1), B(TaF::FirstFlag + 2), B(TaF::FirstFlag + 3), B(TaF::FirstFlag + 4),
    B(TaF::FirstFlag + 5), B(TaF::FirstFlag + 6), Row(),
    B(TaF::FirstFlag + 7), B(TaF::FirstFlag + 8), B(TaF::FirstFlag + 9), B(TaF::FirstFlag + 10), B(TaF::FirstFlag + 11),
    B(TaF::LastFlag), Row(),
    SSlot(TaF::Description, LabelSlot::TacticDescription), Row(),
    L(TaF::TroopTypes, LabelSlot::TroopTypeName, kCheckIndexVector, kRoInMemory), Row(),
    L(TaF::TroopList2, LabelSlot::TroopTypeName, kCheckIndexVector, kRoInMemory),
};

// Crests shows one item per stored value, and a value without a label appears as its number, 12 as
// "12:". The halved damage boxes count up from FirstHalvedDamage by 0 to 2 and end with
// LastHalvedDamage, so those fields must stay consecutive. Required lists the names of this same
// page, and its none choice serves a technology that needs no other.
constexpr FormControl kTechnologyForm[] = {
    SSlot(TeF::Name, LabelSlot::TechnologyName), Row(),
    C(TeF::Required, LabelSlot::TechnologyName, kNone), C(TeF::Level, LabelSlot::Aptitude), Row(),
    N(TeF::Difficulty, 100000), N(TeF::Cost, 100000), Row(),
    N(TeF::Attack, 1000), N(TeF::Defence, 1000), N(TeF::Destruction, 1000), N(TeF::Range, 1000), Row(),
    N(TeF::AttackInterval, 1000), N(TeF::Mobility, 1000), N(TeF::SpiritGain, 1000), N(TeF::TacticPower, 1000), Row(),
    N(TeF::TacticEffectChance, 1000), N(TeF::LinkChance, 1000), Row(),
    N(TeF::MarketIncome, 1000), N(TeF::TradeHouseIncome, 1000), N(TeF::FieldIncome, 1000), N(TeF::FisheryIncome, 1000),
    Row(),
    N(TeF::PaddyIncome, 1000), N(TeF::LpA8, 1000), N(TeF::LpAC, 1000), N(TeF::SmithyGuns, 1000), Row(),
    N(TeF::RanchHorses, 1000), Row(),
    B(TeF::FirstHalvedDamage), B(TeF::FirstHalvedDamage + 1), B(TeF::FirstHalvedDamage + 2), Row(),
    B(TeF::LastHalvedDamage), B(TeF::PreventsHalt), B(TeF::PreventsWaver), Row(),
    SSlot(TeF::Description, LabelSlot::TechnologyDescription), Row(),
    L(TeF::Crests, LabelSlot::Digit, kShowValueList, kReadOnly),
    L(TeF::TroopTypes, LabelSlot::TroopTypeName, kCheckFlags),
};

// Durability is limited by the same fixed 65534 as MaxDurability in kFacilityForm, not by the
// maximum of the facility chosen beside it.
constexpr FormControl kBuildingForm[] = {
    C(BuildingField::Facility, LabelSlot::FacilityName), N(BuildingField::Durability, 65534),
};

// Both texts are tied to label slots, so no length is given here.
constexpr FormControl kOtherForceForm[] = {
    SSlot(OtherForceField::Name, LabelSlot::OtherForceName), Row(),
    SSlot(OtherForceField::Description, LabelSlot::OtherForceDescription),
};

// Building has the same limit of 8191 as in kBaseForm, but here a blank stands for -1. Base can be
// none, while District cannot. The flag boxes use FirstFlag + 0 to + 5 and then LastFlag, so these
// seven fields must keep consecutive numbers.
constexpr FormControl kMapTileForm[] = {
    C(TF::Base, LabelSlot::BaseName, kNone), N(TF::Building, 8191, kBlankMinus), C(TF::District, LabelSlot::DistrictName),
    Row(),
    N(TF::Terrain, 255), Row(),
    B(TF::FirstFlag), B(TF::FirstFlag + 1), B(TF::FirstFlag + 2), B(TF::FirstFlag + 3), B(TF::FirstFlag + 4),
    Row(),
    B(TF::FirstFlag + 5), B(TF::LastFlag),
};

// Required marks entries of the same CultureName slot that names the record itself. Its kind is an
// index list, so a store replaces the old content with the checked indices in ascending order.
constexpr FormControl kCultureForm[] = {
    SSlot(CultureField::Name, LabelSlot::CultureName), C(CultureField::Family, LabelSlot::CultureFamily), Row(),
    N(CultureField::Lp50, 10000000), N(CultureField::Cost, 10000000), N(CultureField::FacilityCount, 1000), Row(),
    B(CultureField::Lp5C), B(CultureField::Lp5D), Row(),
    SSlot(CultureField::Description, LabelSlot::CultureDescription), Row(),
    L(CultureField::Required, LabelSlot::CultureName, kCheckIndexList, kRoInMemory),
};

// Special modes.

constexpr FormControl kImportPicker[] = {
    EachLabelCheck(LabelSlot::ImportCategory, kStartChecked),
};

// Every control is FileOnly, so the form is empty when game memory is edited. The two blocks have
// the same shape, and each EachForce is given only its first field, so the fields that follow
// FirstAlliance and FirstTruce must stay in force order. A blank box stands for -1.
constexpr FormControl kForceRelationsForm[] = {
    FileOnly(Label(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "同盟期间:"))), FileOnly(ClearAll()), Row(),
    FileOnly(EachForce(FF::FirstAlliance, 65535, 8, kBlankMinus)), Row(),
    FileOnly(Label(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "停战期间:"))), FileOnly(ClearAll()), Row(),
    FileOnly(EachForce(FF::FirstTruce, 65535, 8, kBlankMinus)),
};

// This list has a mode of its own and is not part of kForceForm, so accepting the plain field form
// leaves the technologies untouched.
constexpr FormControl kForceTechnologiesForm[] = {
    L(FF::Technologies, LabelSlot::TechnologyName, kCheckIndexList, kRoInMemory),
};

// Without an expansion version, or with several records selected, the form has no control at all.
// With game memory as the source the list is shown but read-only.
constexpr FormControl kForceCulturesForm[] = {
    OneRecordExpansionOnly(L(FF::Cultures, LabelSlot::CultureName, kCheckIndexList, kRoInMemory)),
};

// The commander and the main base start unchosen: the first general or base may well be one the
// notes warn against.
constexpr FormControl kAddCorpsPicker[] = {
    PickCombo(LabelSlot::ForceName, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "势力")),
    PickCombo(LabelSlot::GeneralIndexName, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "军团长"), kStartUnchosen),
    PickCombo(LabelSlot::BaseName, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "主城"), kStartUnchosen), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "注：本功能假定你选定的武将身份不为君主或都督，主城无主")), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "故不会变更选定武将原属势力或军团的首长（选定武将原为君主或都督时）")), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "也不会更新主城原有武将的所属势力（主城有主时）")),
};

// The picker entries name label slots and no record fields; what was chosen comes back in
// EditDialogOutcome::picks. The empty braces fill the caption argument, which comes before the
// flags, so leaving them out would put kNone in the caption's place.
constexpr FormControl kAffiliationPicker[] = {
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "势力设定:")), Row(),
    PickCombo(LabelSlot::PeopleList), PickCombo(LabelSlot::ForceName, {}, kNone), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "城市设定:")), Row(),
    PickCombo(LabelSlot::ServiceState), PickCombo(LabelSlot::BaseName, {}, kNone),
};

// Favoured1 and Favoured2 are FileOnly, while Favoured3 has its own row and stays available for
// game memory. All the combos have a none choice, so each relation can be cleared.
constexpr FormControl kGeneralRelationsForm[] = {
    C(GF::Father, LabelSlot::GeneralIndexName, kNone), C(GF::AdoptiveFather, LabelSlot::GeneralIndexName, kNone), Row(),
    C(GF::Spouse, LabelSlot::GeneralIndexName, kNone), Row(),
    FileOnly(C(GF::Favoured1, LabelSlot::GeneralIndexName, kNone)),
    FileOnly(C(GF::Favoured2, LabelSlot::GeneralIndexName, kNone)), Row(),
    C(GF::Favoured3, LabelSlot::GeneralIndexName, kNone), Row(),
    C(GF::Disliked1, LabelSlot::GeneralIndexName, kNone), C(GF::Disliked2, LabelSlot::GeneralIndexName, kNone), Row(),
    C(GF::Disliked3, LabelSlot::GeneralIndexName, kNone),
};

// The numbers are the largest coordinates accepted, 383 for X and 191 for Y. The base combo has a
// none choice, so a building can be added without a base.
constexpr FormControl kAddBuildingPicker[] = {
    PickCombo(LabelSlot::FacilityName, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "建筑类型")), Row(),
    PickNumber(383, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "X坐标")),
    PickNumber(191, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "Y坐标")), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "作为以下城市的建物：")), Row(),
    PickCombo(LabelSlot::BaseName, {}, kNone),
};

// Each pair of page and mode must occur once, because FindFormTable stops at the first match and
// would never reach a second entry. The four pickers share the mode kEditPicker and differ by
// page; they carry a text of their own, which the other entries leave empty.
constexpr FormTable kFormTables[] = {
    {kGlobalInfo, kEditFields, {}, kGlobalInfoForm},
    {kForce, kEditFields, {}, kForceForm},
    {kCorps, kEditFields, {}, kCorpsForm},
    {kBase, kEditFields, {}, kBaseForm},
    {kDistrict, kEditFields, {}, kDistrictForm},
    {kGeneral, kEditFields, {}, kGeneralForm},
    {kRename, kEditFields, {}, kRenameForm},
    {kItem, kEditFields, {}, kItemForm},
    {kRegion, kEditFields, {}, kRegionForm},
    {kCastleType, kEditFields, {}, kCastleTypeForm},
    {kOffice, kEditFields, {}, kOfficeForm},
    {kProvince, kEditFields, {}, kProvinceForm},
    {kCourtRank, kEditFields, {}, kCourtRankForm},
    {kFacility, kEditFields, {}, kFacilityForm},
    {kTroopType, kEditFields, {}, kTroopTypeForm},
    {kTactic, kEditFields, {}, kTacticForm},
    {kTechnology, kEditFields, {}, kTechnologyForm},
    {kBuilding, kEditFields, {}, kBuildingForm},
    {kOtherForce, kEditFields, {}, kOtherForceForm},
    {kMapTile, kEditFields, {}, kMapTileForm},
    {kCulture, kEditFields, {}, kCultureForm},
    {kGlobalInfo, kEditPicker, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "导入剧本数据"), kImportPicker},
    {kForce, kEditForceRelations, {}, kForceRelationsForm},
    {kForce, kEditForceTechnologies, {}, kForceTechnologiesForm},
    {kForce, kEditForceCultures, {}, kForceCulturesForm},
    {kCorps, kEditPicker, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "新增军团"), kAddCorpsPicker},
    {kGeneral, kEditPicker, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "修改"), kAffiliationPicker},
    {kGeneral, kEditPersonRelations, {}, kGeneralRelationsForm},
    {kBuilding, kEditPicker, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "新增建筑"), kAddBuildingPicker},
};

}  // namespace

// A view of the table in the order above, without a copy, for callers that go through all forms.
std::span<const FormTable> FormTables() { return kFormTables; }

// Both keys must match, since kForce alone has four forms. A pair without an entry, such as
// kDistrict with kEditPicker, gives null, so callers have to check the result.
const FormTable* FindFormTable(uint32_t page, uint32_t mode) {
    const auto it = std::find_if(std::begin(kFormTables), std::end(kFormTables),
                                 [&](const FormTable& t) { return t.page == page && t.mode == mode; });
    // Points into the static table itself, so the caller must not free it.
    return it != std::end(kFormTables) ? &*it : nullptr;
}

}  // namespace tavrin
