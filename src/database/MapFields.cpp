// Field tables of bases, districts, regions, provinces, buildings and map tiles.
#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

namespace {

using namespace fields;

// Bases are named through the BaseName side block: 13 bytes of game text per name.
constexpr uint32_t kBaseNameWidth = 13;
static_assert(DbMemberSize(DbMember::BaseNames) == kTables[kBaseName].expansionCount * kBaseNameWidth);

constexpr uint16_t kBaseNameIndex = 260;
constexpr uint16_t kBaseCorps = 264;
constexpr uint16_t kBaseTactics = 200;

// Rewrites the name the base points to, so every base sharing that name shows the new text.
int RenameBase(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* text = std::get_if<std::u16string_view>(&value);
    if (text == nullptr) return 0;
    const uint32_t name = LoadU32(mgr.GetRecord(kBase, index) + kBaseNameIndex);
    if (name >= mgr.RecordCount(kBaseName)) return 0;
    uint8_t* field = mgr.Database().Member(DbMember::BaseNames) + name * kBaseNameWidth;
    StoreGameText(mgr, field, kBaseNameWidth, TextSegment::BaseName, name, *text);
    return 1;
}

// A base changes corps: out of the old corps' base list, into the new one's.
int SetBaseCorps(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* corps = std::get_if<int32_t>(&value);
    if (corps == nullptr || !IsReferenceTo(mgr, kCorps, *corps)) return 0;
    uint8_t* base = mgr.GetRecord(kBase, index);
    MoveBetweenOwners(mgr, kCorps, CorpsLayout::kBases, index, LoadI32(base + kBaseCorps), *corps);
    StoreI32(base + kBaseCorps, *corps);
    return 1;
}

// The force of the base's corps, or -1 when the corps word names no corps.
int32_t ReadCorpsForce(CGameDataMgr& mgr, const uint8_t* record, uint32_t, uint32_t) {
    const uint8_t* corps = mgr.GetRecord(kCorps, LoadU32(record + kBaseCorps));
    return corps != nullptr ? LoadI32(corps + CorpsLayout::kForce) : -1;
}

// The first of the base's tactics, or -1 when it has none.
int32_t ReadFirstTactic(CGameDataMgr& mgr, const uint8_t* record, uint32_t, uint32_t) {
    const IndexList* tactics = mgr.Database().ListAt(record + kBaseTactics);
    if (tactics == nullptr || tactics->Empty()) return -1;
    return static_cast<int32_t>(tactics->Values().front() & 0xFFFFu);
}

constexpr FieldDesc kBaseFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"拠点", I32(kBaseNameIndex), Label(LabelSlot::BaseName), WriteBy(RenameBase)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"兵力", I32(40), Number(), Stores()),
    Field(4, u"傷兵", I32(44), Number(), Stores()),
    Field(5, u"軍馬", I32(52), Number(), Stores()),
    Field(6, u"鉄砲", I32(56), Number(), Stores()),
    Field(7, u"破城槌", I32(60), Number(), Stores()),
    Field(8, u"攻城櫓", I32(64), Number(), Stores()),
    Field(9, u"大筒", I32(68), Number(), Stores()),
    Field(10, u"关船", None(), Blank(), ReadOnly()),
    Field(11, u"安宅船", None(), Blank(), ReadOnly()),
    Field(12, u"铁甲船", None(), Blank(), ReadOnly()),
    Field(13, u"士气", I32(72), Number(), Stores()),
    Field(14, u"战法", None(), Blank(), ReadOnly()),
    Field(15, u"战法", None(), Blank(), ReadOnly()),
    Field(16, u"战法", None(), Blank(), ReadOnly()),
    Field(17, u"斗志", None(), Blank(), ReadOnly()),
    Field(18, u"攻击Wait", None(), Blank(), ReadOnly()),
    Field(19, u"状态", None(), Blank(), ReadOnly()),
    Field(20, u"lp78", None(), Blank(), ReadOnly()),
    Field(21, u"据点", I32(kBaseNameIndex), Label(LabelSlot::BaseName), Stores()),
    Field(22, u"軍団", I32(kBaseCorps), Corps(), WriteBy(SetBaseCorps)),
    Field(23, u"城主", I32(268), Label(LabelSlot::GeneralName), RefTo(kGeneral)),
    Field(24, u"建物", I32(272), Number(), Stores()),
    Field(25, u"郡", I32(276), Label(LabelSlot::DistrictName), Stores()),
    Field(26, u"天守", I32(280), Label(LabelSlot::Keep), Stores()),
    Field(27, u"城門", I32(284), Label(LabelSlot::Gate), Stores()),
    Field(28, u"塀", I32(288), Label(LabelSlot::Wall), Stores()),
    Field(29, u"士气Lv", None(), Blank(), ReadOnly()),
    Field(30, u"橹数", None(), Blank(), ReadOnly()),
    Field(31, u"大筒Count", None(), Blank(), ReadOnly()),
    Field(32, u"lp108", None(), Blank(), ReadOnly()),
    Field(33, u"lp10C", None(), Blank(), ReadOnly()),
    Field(34, u"lp110", None(), Blank(), ReadOnly()),
    Field(35, u"lp114", None(), Blank(), ReadOnly()),
    Field(36, u"武将", None(), Blank(), ReadOnly()),
    Field(37, u"捕虏", None(), Blank(), ReadOnly()),
    Field(38, u"浪人", None(), Blank(), ReadOnly()),
    Field(39, u"未武将", None(), Blank(), ReadOnly()),
    Field(40, u"lp108", None(), Blank(), ReadOnly()),
    Field(41, u"势力", None(), Blank(), ReadOnly()),
    Field(42, u"谱代", ReadBy(ReadCorpsForce), Label(LabelSlot::ForceName), ReadOnly()),
    Field(43, u"二の丸", Bits(329, 0, 1), Label(LabelSlot::YesNo), Stores()),
    Field(44, u"战法", ReadBy(ReadFirstTactic), Label(LabelSlot::TacticName), ReadOnly()),
};
static_assert(Ascending(kBaseFields));

constexpr FieldDesc kDistrictFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"郡", Index(), Label(LabelSlot::DistrictName), Text(4, 11, TextSegment::DistrictName)),
    Field(2, u"", None(), Blank(), ReadOnly()),
    Field(3, u"国", I32(52), Label(LabelSlot::ProvinceName), ReadOnly()),
    Field(4, u"建筑", I32(56), Number(), Stores()),
    Field(5, u"建筑列表", Slot(kDistrictBuildingList), Number(), ReadOnly()),
};
static_assert(Ascending(kDistrictFields));

constexpr FieldDesc kRegionFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"地方", Index(), Label(LabelSlot::RegionName), Text(4, 7, TextSegment::RegionName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"天候", I32(32), Label(LabelSlot::Weather), InRange(0, 3)),
    Field(4, u"lp24", I32(36), Number(), Stores()),
    Field(5, u"lp28", I32(40), Number(), Stores()),
};
static_assert(Ascending(kRegionFields));

constexpr FieldDesc kProvinceFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"国名", Index(), Label(LabelSlot::ProvinceName), Text(70, 11, TextSegment::ProvinceName)),
    Field(2, u"読み", None(), Blank(), ReadOnly()),
    Field(3, u"地方", I32(4), Label(LabelSlot::RegionName), InRange(0, 12)),
    Field(4, u"lp44", U8(68), Number(), Stores()),
    Field(5, u"lp45", U8(69), Number(), Stores()),
    Field(6, u"lp64", I32(100), Number(), Stores()),
    Field(7, nullptr, Slot(48), Number(), ReadOnly()),
};
static_assert(Ascending(kProvinceFields));

constexpr uint32_t kTileCount = kMapWidth * kMapHeight;
constexpr uint16_t kBuildingKind = 4;
constexpr uint16_t kBuildingTile = 8;
constexpr uint16_t kBuildingOwnerKind = 28;
constexpr uint16_t kTileDistrict = 12;
constexpr uint16_t kFacilitySizeX = 132;
constexpr uint16_t kFacilitySizeY = 136;

enum BuildingOwnerKind : int32_t { kOwnedByBase = 1, kOwnedByForce = 2 };

bool SameFacilitySize(const uint8_t* a, const uint8_t* b) {
    return LoadI32(a + kFacilitySizeX) == LoadI32(b + kFacilitySizeX) &&
           LoadI32(a + kFacilitySizeY) == LoadI32(b + kFacilitySizeY);
}

// A building only changes between facilities in use of the same size.
int SetBuildingKind(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* kind = std::get_if<int32_t>(&value);
    if (kind == nullptr) return 0;
    uint8_t* building = mgr.GetRecord(kBuilding, index);
    const uint32_t current = LoadU32(building + kBuildingKind);
    const uint32_t wanted = static_cast<uint32_t>(*kind);
    if (!mgr.IsRecordValid(kFacility, current) || !mgr.IsRecordValid(kFacility, wanted)) return 0;
    if (!SameFacilitySize(mgr.GetRecord(kFacility, current), mgr.GetRecord(kFacility, wanted))) return 0;
    StoreI32(building + kBuildingKind, *kind);
    return 1;
}

uint32_t BuildingTile(const uint8_t* building) { return LoadU32(building + kBuildingTile); }

int32_t ReadBuildingX(CGameDataMgr&, const uint8_t* record, uint32_t, uint32_t) {
    const uint32_t tile = BuildingTile(record);
    return tile < kTileCount ? static_cast<int32_t>(tile % kMapWidth) : -1;
}

int32_t ReadBuildingY(CGameDataMgr&, const uint8_t* record, uint32_t, uint32_t) {
    const uint32_t tile = BuildingTile(record);
    return tile < kTileCount ? static_cast<int32_t>(tile / kMapWidth) : -1;
}

// The district of the building's tile; a tile index off the map has none.
int32_t ReadBuildingDistrict(CGameDataMgr& mgr, const uint8_t* record, uint32_t, uint32_t) {
    const uint8_t* tile = mgr.GetRecord(kMapTile, BuildingTile(record));
    return tile != nullptr ? LoadI32(tile + kTileDistrict) : -1;
}

// The owner is a base or a force by the owner kind; any other owner shows as a number.
void ShowBuildingOwner(CGameDataMgr& mgr, const uint8_t* record, int32_t value, const char16_t*& text) {
    const uint32_t owner = static_cast<uint32_t>(value);
    switch (LoadI32(record + kBuildingOwnerKind)) {
        case kOwnedByBase: mgr.LabelText(text, owner, LabelSlot::BaseName); break;
        case kOwnedByForce: mgr.LabelText(text, owner, LabelSlot::ForceName); break;
        default: mgr.NumberTextOrBlank(owner, text); break;
    }
}

constexpr FieldDesc kBuildingFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"设施", I32(kBuildingKind), Label(LabelSlot::FacilityName), WriteBy(SetBuildingKind)),
    Field(2, u"lp8", I32(kBuildingTile), Number(), Stores()),
    Field(3, u"耐久", I32(12), Number(), Stores()),
    Field(4, u"lp10", I32(16), Number(), Stores()),
    Field(5, u"lp14", I32(20), Number(), Stores()),
    Field(6, u"lp18", I32(24), Number(), Stores()),
    Field(7, u"X坐标", ReadBy(ReadBuildingX), Number(), ReadOnly()),
    Field(8, u"Y坐标", ReadBy(ReadBuildingY), Number(), ReadOnly()),
    Field(9, u"所属郡", ReadBy(ReadBuildingDistrict), Label(LabelSlot::DistrictName), ReadOnly()),
    Field(10, u"lp1C", I32(kBuildingOwnerKind), Number(), ReadOnly()),
    Field(11, u"lp20", I32(32), ShowBy(ShowBuildingOwner), ReadOnly()),
};
static_assert(Ascending(kBuildingFields));

int32_t ReadTileX(CGameDataMgr&, const uint8_t*, uint32_t index, uint32_t) {
    return static_cast<int32_t>(index % kMapWidth);
}

int32_t ReadTileY(CGameDataMgr&, const uint8_t*, uint32_t index, uint32_t) {
    return static_cast<int32_t>(index / kMapWidth);
}

constexpr FieldDesc kMapTileFields[] = {
    Field(0, u"序号", Index(), Number(), ReadOnly()),
    Field(1, u"据点", I32(4), Label(LabelSlot::BaseName), Stores()),
    Field(2, u"建筑", I32(8), Number(), Stores()),
    Field(3, u"郡", I32(kTileDistrict), Label(LabelSlot::DistrictName), Stores()),
    Field(4, u"lp10", U8(16), Number(), Stores()),
    Field(5, u"lp20", U8(17), Label(LabelSlot::YesNo), Stores()),
    Field(6, u"lp21", U8(18), Label(LabelSlot::YesNo), Stores()),
    Field(7, u"lp22", U8(19), Label(LabelSlot::YesNo), Stores()),
    Field(8, u"lp23", U8(20), Label(LabelSlot::YesNo), Stores()),
    Field(9, u"lp24", U8(21), Label(LabelSlot::YesNo), Stores()),
    Field(10, u"lp25", U8(22), Label(LabelSlot::YesNo), Stores()),
    Field(11, u"lp26", U8(23), Label(LabelSlot::YesNo), Stores()),
    Field(12, u"X坐标", ReadBy(ReadTileX), Number(), ReadOnly()),
    Field(13, u"Y坐标", ReadBy(ReadTileY), Number(), ReadOnly()),
};
static_assert(Ascending(kMapTileFields));

}  // namespace

const TableFields kBaseTable{kBaseFields, Unlisted::MinusOne};
const TableFields kDistrictTable{kDistrictFields, Unlisted::MinusOne};
const TableFields kRegionTable{kRegionFields, Unlisted::RecordIndex};
const TableFields kProvinceTable{kProvinceFields, Unlisted::RecordIndex};
const TableFields kBuildingTable{kBuildingFields, Unlisted::RecordIndex};
const TableFields kMapTileTable{kMapTileFields, Unlisted::MinusOne};

}  // namespace tavrin
