#include <algorithm>

#include "database/TableId.h"
#include "ui/controls/editlogic/EditForms.h"

namespace tavrin {

namespace {

using namespace form;

constexpr uint8_t kNone = kAddNone;
constexpr uint8_t kBlankMinus = kBlankIsMinusOne;
constexpr uint8_t kRoInMemory = kReadOnlyInMemory;

// The edit dialog's texts are translated in the context of its class, "tavrin::CDataEditDlg".
constexpr UiText kMoreInContextMenu = TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "更多修改参见右键菜单");

// Mode 0: the fields of the selected records.

constexpr FormControl kGlobalInfoForm[] = {
    N(8, 100), Row(),
    S(1, 22), Row(),
    S(2, 424), Row(),
    D(29), D(30), Row(),
    D(31, kBlankAllowed), D(32, kBlankAllowed), Row(),
    D(33, kBlankAllowed), D(34, kBlankAllowed), Row(),
    C(4, 11, kNone), N(12, 1200),
};

constexpr FormControl kForceForm[] = {
    SSlot(1, 11), C(3, 1), C(14, 15), Row(),
    C(4, 57), N(5, 1000), N(6, 1000), N(7, 5000), N(8, 5000), N(26, 5000), Row(),
    D(24, kBlankAllowed), D(25, kBlankAllowed), Row(),
    ExpansionOnly(N(28, 1000)), ExpansionOnly(N(29, 1000)), ExpansionOnly(N(30, 1000)), ExpansionOnly(N(31, 1000)),
    Row(),
    N(33, 10000), N(34, 10000000, kBlankMinus), N(35, 10, kBlankMinus), Row(),
    Note(kMoreInContextMenu),
};

constexpr FormControl kCorpsForm[] = {
    FileOnly(C(4, 11, kNone)), C(3, 1), Row(),
    N(9, 99999999), N(10, 99999999), Row(),
    D(25), D(26), D(27), Row(),
    L(23, 2, kShowIndexList, kReadOnly), L(24, 14, kCheckFlags, kBlueCaption),
};

constexpr FormControl kBaseForm[] = {
    SSlot(1, 15), C(25, 20), N(24, 8191), Row(),
    FileOnly(C(22, 12, kNone)), C(23, 1, kNone), Row(),
    C(26, 39), C(27, 40), C(28, 41), Row(),
    N(3, 1000000), N(4, 1000000), N(13, 200), Row(),
    N(5, 1000000), N(6, 1000000), N(7, 1000), N(8, 1000), N(9, 1000), Row(),
    B(43),
};

constexpr FormControl kDistrictForm[] = {
    SSlot(1, 20),
};

constexpr FormControl kGeneralForm[] = {
    S(3, 10), S(4, 10), Row(),
    C(56, 3), B(55), B(57), Row(),
    N(30, 9999, kBlankMinus), N(36, 9999), N(37, 100), N(48, 100), C(47, 58), Row(),
    N(43, 9999), N(44, 9999), N(45, 9999), N(46, 9999), Row(),
    N(38, 1800), N(39, 1800), N(40, 1800), N(41, 1800), Row(),
    N(42, 100000), N(50, 5000), N(49, 100), C(13, 11, kNone), Row(),
    C(33, 5), C(34, 6), C(35, 7), C(32, 9), Row(),
    C(21, 50), C(22, 50), C(23, 50), C(24, 50), C(25, 50), Row(),
    C(61, 60), N(62, 9999), Row(),
    OneRecordFileOnly(L(54, 44, kCheckIndexList)), Row(),
    C(12, 12, kNone), C(31, 4), C(59, 15, kNone), Row(),
    Note(kMoreInContextMenu),
};

constexpr FormControl kRenameForm[] = {
    S(3, 10), S(4, 10), N(5, 1800), Row(),
    C(6, 15, kNone), C(7, 2, kNone), C(8, 2, kNone), Row(),
    C(9, 10, kNone), C(10, 10, kNone), Row(),
    N(11, 4), N(12, 2), N(13, 9, kBlankMinus), N(14, 1), N(15, 1),
};

constexpr FormControl kItemForm[] = {
    SSlot(1, 21), C(8, 24), Row(),
    FileOnly(C(3, 11, kNone)), FileOnly(C(4, 1, kNone)), Row(),
    N(5, 71), C(6, 26), C(7, 23), C(9, 25), Row(),
    ExpansionOnly(SSlot(10, 22)),
};

constexpr FormControl kRegionForm[] = {
    SSlot(1, 17), Row(),
    C(3, 18), N(4, 100), N(5, 100),
};

constexpr FormControl kCastleTypeForm[] = {
    SSlot(1, 36), Row(),
    N(5, 100000, kBlankMinus), N(6, 100000, kBlankMinus), C(7, 47, kNone), Row(),
    SSlot(3, 37),
};

constexpr FormControl kOfficeForm[] = {
    SSlot(1, 29), Row(),
    FileOnly(C(3, 11, kNone)), C(4, 1, kNone), C(5, 28), Row(),
    L(6, 19, kCheckIndexList, kRoInMemory),
};

constexpr FormControl kProvinceForm[] = {
    SSlot(1, 19), C(3, 17), Row(),
    L(7, 59, kCheckFlags),
};

constexpr FormControl kCourtRankForm[] = {
    SSlot(1, 27), Row(),
    FileOnly(C(3, 11, kNone)), C(4, 1, kNone), C(5, 28),
};

constexpr FormControl kFacilityForm[] = {
    SSlot(1, 30), C(4, 32), Row(),
    N(5, 65534), C(6, 33, kNone), N(7, 100000), N(8, 10000000), Row(),
    C(11, 47, kNone), ExpansionOnly(C(16, 54, kNone)), N(12, 6, kBlankMinus), B(13), B(14), Row(),
    SSlot(3, 31), Row(),
    L(15, 34, kCheckFlags),
};

constexpr FormControl kTroopTypeForm[] = {
    SSlot(1, 42), Row(),
    N(4, 1000), N(5, 1000), N(6, 1000), N(7, 1000), Row(),
    N(8, 100), N(9, 1000), N(10, 1000), N(11, 1000), Row(),
    N(12, 100), N(13, 100), N(14, 100), Row(),
    N(15, 1, kBlankMinus), Row(),
    SSlot(3, 43), Row(),
    L(16, 44, kCheckIndexList, kRoInMemory),
};

constexpr FormControl kTacticForm[] = {
    SSlot(1, 44), Row(),
    N(5, 1000), N(6, 100, kBlankMinus), N(7, 100), B(21), Row(),
    B(8), B(9), B(10), B(11), B(12), B(13), B(14), Row(),
    B(15), B(16), B(17), B(18), B(19), B(20), Row(),
    SSlot(3, 45), Row(),
    L(22, 42, kCheckIndexVector, kRoInMemory), Row(),
    L(23, 42, kCheckIndexVector, kRoInMemory),
};

constexpr FormControl kTechnologyForm[] = {
    SSlot(1, 47), Row(),
    C(5, 47, kNone), C(6, 50), Row(),
    N(7, 100000), N(8, 100000), Row(),
    N(9, 1000), N(10, 1000), N(11, 1000), N(12, 1000), Row(),
    N(13, 1000), N(14, 1000), N(15, 1000), N(16, 1000), Row(),
    N(17, 1000), N(18, 1000), Row(),
    N(25, 1000), N(26, 1000), N(27, 1000), N(28, 1000), Row(),
    N(29, 1000), N(30, 1000), N(31, 1000), N(32, 1000), Row(),
    N(33, 1000), Row(),
    B(19), B(20), B(21), Row(),
    B(22), B(23), B(24), Row(),
    SSlot(3, 48), Row(),
    L(34, 65, kShowValueList, kReadOnly), L(35, 42, kCheckFlags),
};

constexpr FormControl kBuildingForm[] = {
    C(1, 30), N(3, 65534),
};

constexpr FormControl kOtherForceForm[] = {
    SSlot(1, 51), Row(),
    SSlot(3, 52),
};

constexpr FormControl kMapTileForm[] = {
    C(1, 15, kNone), N(2, 8191, kBlankMinus), C(3, 20), Row(),
    N(4, 255), Row(),
    B(5), B(6), B(7), B(8), B(9), Row(),
    B(10), B(11),
};

constexpr FormControl kCultureForm[] = {
    SSlot(1, 54), C(4, 61), Row(),
    N(5, 10000000), N(6, 10000000), N(7, 1000), Row(),
    B(8), B(9), Row(),
    SSlot(3, 55), Row(),
    L(10, 54, kCheckIndexList, kRoInMemory),
};

// Special modes.

constexpr FormControl kImportPicker[] = {
    EachLabelCheck(66, kStartChecked),
};

constexpr FormControl kForceRelationsForm[] = {
    FileOnly(Label(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "同盟期间:"))), FileOnly(ClearAll()), Row(),
    FileOnly(EachForce(100, 65535, 8, kBlankMinus)), Row(),
    FileOnly(Label(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "停战期间:"))), FileOnly(ClearAll()), Row(),
    FileOnly(EachForce(200, 65535, 8, kBlankMinus)),
};

constexpr FormControl kForceTechnologiesForm[] = {
    L(17, 47, kCheckIndexList, kRoInMemory),
};

constexpr FormControl kForceCulturesForm[] = {
    OneRecordExpansionOnly(L(37, 54, kCheckIndexList, kRoInMemory)),
};

// The commander and the main base start unchosen: the first general or base may well be one the
// notes warn against.
constexpr FormControl kAddCorpsPicker[] = {
    PickCombo(11, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "势力")),
    PickCombo(1, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "军团长"), kStartUnchosen),
    PickCombo(15, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "主城"), kStartUnchosen), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "注：本功能假定你选定的武将身份不为君主或都督，主城无主")), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "故不会变更选定武将原属势力或军团的首长（选定武将原为君主或都督时）")), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "也不会更新主城原有武将的所属势力（主城有主时）")),
};

constexpr FormControl kAffiliationPicker[] = {
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "势力设定:")), Row(),
    PickCombo(63), PickCombo(11, {}, kNone), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "城市设定:")), Row(),
    PickCombo(64), PickCombo(15, {}, kNone),
};

constexpr FormControl kGeneralRelationsForm[] = {
    C(6, 1, kNone), C(7, 1, kNone), Row(),
    C(8, 1, kNone), Row(),
    FileOnly(C(64, 1, kNone)), FileOnly(C(65, 1, kNone)), Row(),
    C(66, 1, kNone), Row(),
    C(67, 1, kNone), C(68, 1, kNone), Row(),
    C(69, 1, kNone),
};

constexpr FormControl kAddBuildingPicker[] = {
    PickCombo(30, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "建筑类型")), Row(),
    PickNumber(383, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "X坐标")),
    PickNumber(191, TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "Y坐标")), Row(),
    Note(TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "作为以下城市的建物：")), Row(),
    PickCombo(15, {}, kNone),
};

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

std::span<const FormTable> FormTables() { return kFormTables; }

const FormTable* FindFormTable(uint32_t page, uint32_t mode) {
    const auto it = std::find_if(std::begin(kFormTables), std::end(kFormTables),
                                 [&](const FormTable& t) { return t.page == page && t.mode == mode; });
    return it != std::end(kFormTables) ? &*it : nullptr;
}

}  // namespace tavrin
