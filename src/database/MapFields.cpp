// Field tables of bases, districts, regions, provinces, buildings and map tiles.
#include "database/FieldAccess.h"
#include "database/FieldRegistry.h"
#include "database/GameDataMgr.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

namespace {

using namespace fields;

using B = BaseLayout;
using BF = BaseField;
using D = DistrictLayout;
using DF = DistrictField;
using R = RegionLayout;
using RF = RegionField;
using P = ProvinceLayout;
using PF = ProvinceField;
using Bu = BuildingLayout;
using BuF = BuildingField;
using T = MapTileLayout;
using TF = MapTileField;

// TableHasRecords leaves kBaseName out, so the size check in GameDatabase.cpp doesn't cover it.
// This one makes sure that a name index below expansionCount, times the width, stays inside the
// BaseNames member.
static_assert(DbMemberSize(DbMember::BaseNames) == kTables[kBaseName].expansionCount * kBaseNameWidth);

// Rewrites the name the base points to, so every base sharing that name shows the new text.
int RenameBase(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    // The setters here answer 1 when the value was taken and 0 when it was refused. A value that
    // isn't text is refused before anything is touched.
    const auto* text = std::get_if<std::u16string_view>(&value);
    if (text == nullptr) return 0;
    // The record pointer is used unchecked, so index must name an existing base. A name word of -1
    // loads as 4294967295 and fails the range test below.
    const uint32_t name = LoadU32(mgr.GetRecord(kBase, index) + B::kName);
    if (name >= mgr.RecordCount(kBaseName)) return 0;
    uint8_t* field = mgr.Database().Member(DbMember::BaseNames) + name * kBaseNameWidth;
    // Both the record bytes and the pool slot of the same name index are passed on, as the
    // BaseName label is read from the pool rather than from the record.
    StoreGameText(mgr, field, kBaseNameWidth, TextSegment::BaseName, name, *text);
    return 1;
}

// A base changes corps: out of the old corps' base list, into the new one's.
int SetBaseCorps(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* corps = std::get_if<int32_t>(&value);
    // The check comes first, so a refused corps leaves the lists and the base's own word as they
    // were.
    if (corps == nullptr || !IsReferenceTo(mgr, kCorps, *corps)) return 0;
    uint8_t* base = mgr.GetRecord(kBase, index);
    // The old corps is read from the base here, so this must come before the store below;
    // afterwards the old owner would no longer be known and its list would keep the base.
    MoveBetweenOwners(mgr, kCorps, CorpsLayout::kBases, index, LoadI32(base + B::kCorps), *corps);
    StoreI32(base + B::kCorps, *corps);
    return 1;
}

// The force of the base's corps, or -1 when the corps word names no corps.
int32_t ReadCorpsForce(CGameDataMgr& mgr, const uint8_t* record, uint32_t, uint32_t) {
    const uint8_t* corps = mgr.GetRecord(kCorps, LoadU32(record + B::kCorps));
    return corps != nullptr ? LoadI32(corps + CorpsLayout::kForce) : -1;
}

// The first of the base's tactics, or -1 when it has none.
int32_t ReadFirstTactic(CGameDataMgr& mgr, const uint8_t* record, uint32_t, uint32_t) {
    const IndexList* tactics = mgr.Database().ListAt(record + B::kTactics);
    // ListAt answers null when the slot's handle is of another kind, and front() must not be
    // called on an empty list, so both cases end in -1.
    if (tactics == nullptr || tactics->Empty()) return -1;
    // Only the low 16 bits are taken as the tactic number: an entry of 0x0003000C gives 12.
    return static_cast<int32_t>(tactics->Values().front() & 0xFFFFu);
}

// Name and NameIndex share one word but write differently. If bases 4 and 9 both hold name 17, a
// new text through Name changes what both show, while storing 18 through NameIndex changes base 4
// alone. Corps needs its own setter because corps records list their bases; a plain store would
// leave those lists out of step. CorpsForce and FirstTactic are worked out on each read and have
// no word of their own, hence read-only.
constexpr FieldDesc kBaseFields[] = {
    Field(BF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(BF::Name, u"拠点", I32(B::kName), Label(LabelSlot::BaseName), WriteBy(RenameBase)),
    Field(BF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(BF::Troops, u"兵力", I32(B::kTroops), Number(), Stores()),
    Field(BF::Wounded, u"傷兵", I32(B::kWounded), Number(), Stores()),
    Field(BF::Horses, u"軍馬", I32(B::kHorses), Number(), Stores()),
    Field(BF::Guns, u"鉄砲", I32(B::kGuns), Number(), Stores()),
    Field(BF::Rams, u"破城槌", I32(B::kRams), Number(), Stores()),
    Field(BF::SiegeTowers, u"攻城櫓", I32(B::kSiegeTowers), Number(), Stores()),
    Field(BF::Cannons, u"大筒", I32(B::kCannons), Number(), Stores()),
    Field(BF::MediumShips, u"关船", None(), Blank(), ReadOnly()),
    Field(BF::LargeShips, u"安宅船", None(), Blank(), ReadOnly()),
    Field(BF::Ironclads, u"铁甲船", None(), Blank(), ReadOnly()),
    Field(BF::Morale, u"士气", I32(B::kMorale), Number(), Stores()),
    Field(BF::FirstTacticColumn, u"战法", None(), Blank(), ReadOnly()),
    Field(BF::FirstTacticColumn + 1, u"战法", None(), Blank(), ReadOnly()),
    Field(BF::LastTacticColumn, u"战法", None(), Blank(), ReadOnly()),
    Field(BF::Spirit, u"斗志", None(), Blank(), ReadOnly()),
    Field(BF::AttackWait, u"攻击Wait", None(), Blank(), ReadOnly()),
    Field(BF::State, u"状态", None(), Blank(), ReadOnly()),
    Field(BF::Lp78, u"lp78", None(), Blank(), ReadOnly()),
    Field(BF::NameIndex, u"据点", I32(B::kName), Label(LabelSlot::BaseName), Stores()),
    Field(BF::Corps, u"軍団", I32(B::kCorps), Corps(), WriteBy(SetBaseCorps)),
    Field(BF::Lord, u"城主", I32(B::kLord), Label(LabelSlot::GeneralName), RefTo(kGeneral)),
    Field(BF::Building, u"建物", I32(B::kBuilding), Number(), Stores()),
    Field(BF::District, u"郡", I32(B::kDistrict), Label(LabelSlot::DistrictName), Stores()),
    Field(BF::Keep, u"天守", I32(B::kKeep), Label(LabelSlot::Keep), Stores()),
    Field(BF::Gate, u"城門", I32(B::kGate), Label(LabelSlot::Gate), Stores()),
    Field(BF::Wall, u"塀", I32(B::kWall), Label(LabelSlot::Wall), Stores()),
    Field(BF::MoraleLevel, u"士气Lv", None(), Blank(), ReadOnly()),
    Field(BF::Towers, u"橹数", None(), Blank(), ReadOnly()),
    Field(BF::CannonCount, u"大筒Count", None(), Blank(), ReadOnly()),
    Field(BF::Lp108, u"lp108", None(), Blank(), ReadOnly()),
    Field(BF::Lp10C, u"lp10C", None(), Blank(), ReadOnly()),
    Field(BF::Lp110, u"lp110", None(), Blank(), ReadOnly()),
    Field(BF::Lp114, u"lp114", None(), Blank(), ReadOnly()),
    Field(BF::Generals, u"武将", None(), Blank(), ReadOnly()),
    Field(BF::Prisoners, u"捕虏", None(), Blank(), ReadOnly()),
    Field(BF::Ronin, u"浪人", None(), Blank(), ReadOnly()),
    Field(BF::Undiscovered, u"未武将", None(), Blank(), ReadOnly()),
    Field(BF::SecondLp108, u"lp108", None(), Blank(), ReadOnly()),
    Field(BF::Force, u"势力", None(), Blank(), ReadOnly()),
    Field(BF::CorpsForce, u"谱代", ReadBy(ReadCorpsForce), Label(LabelSlot::ForceName), ReadOnly()),
    Field(BF::SecondBailey, u"二の丸", Bits(B::kSecondBailey, 0, 1), Label(LabelSlot::YesNo), Stores()),
    Field(BF::FirstTactic, u"战法", ReadBy(ReadFirstTactic), Label(LabelSlot::TacticName), ReadOnly()),
};
// Rows must stand in ascending order of field id, so a new row goes where its id falls, not where
// its column should appear. A misplaced one stops the build.
static_assert(Ascending(kBaseFields));

// A district's name label is found by its own index, so Name reads Index() while its writer, Text,
// is given the name bytes and the pool segment. Regions and provinces do the same.
constexpr FieldDesc kDistrictFields[] = {
    Field(DF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(DF::Name, u"郡", Index(), Label(LabelSlot::DistrictName),
          Text(D::kName, D::kNameBytes, TextSegment::DistrictName)),
    Field(DF::Blank, u"", None(), Blank(), ReadOnly()),
    Field(DF::Province, u"国", I32(D::kProvince), Label(LabelSlot::ProvinceName), ReadOnly()),
    Field(DF::Building, u"建筑", I32(D::kBuilding), Number(), Stores()),
    Field(DF::Buildings, u"建筑列表", Slot(D::kBuildings), Number(), ReadOnly()),
};
static_assert(Ascending(kDistrictFields));

constexpr FieldDesc kRegionFields[] = {
    Field(RF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(RF::Name, u"地方", Index(), Label(LabelSlot::RegionName),
          Text(R::kName, R::kNameBytes, TextSegment::RegionName)),
    Field(RF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(RF::Weather, u"天候", I32(R::kWeather), Label(LabelSlot::Weather), InRange(0, 3)),
    Field(RF::Lp24, u"lp24", I32(R::kLp24), Number(), Stores()),
    Field(RF::Lp28, u"lp28", I32(R::kLp28), Number(), Stores()),
};
static_assert(Ascending(kRegionFields));

constexpr FieldDesc kProvinceFields[] = {
    Field(PF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(PF::Name, u"国名", Index(), Label(LabelSlot::ProvinceName),
          Text(P::kName, P::kNameBytes, TextSegment::ProvinceName)),
    Field(PF::Reading, u"読み", None(), Blank(), ReadOnly()),
    Field(PF::Region, u"地方", I32(P::kRegion), Label(LabelSlot::RegionName), InRange(0, 12)),
    Field(PF::Lp44, u"lp44", U8(P::kLp44), Number(), Stores()),
    Field(PF::Lp45, u"lp45", U8(P::kLp45), Number(), Stores()),
    Field(PF::Lp64, u"lp64", I32(P::kLp64), Number(), Stores()),
    Field(PF::Events, nullptr, Slot(P::kEvents), Number(), ReadOnly()),
};
static_assert(Ascending(kProvinceFields));

// Tiles are numbered row by row, as Y * kMapWidth + X: index kMapWidth is X 0, Y 1, and the last
// index on the map is kTileCount - 1.
constexpr uint32_t kTileCount = kMapWidth * kMapHeight;

// Sizes are compared axis by axis, so 2 by 3 doesn't match 3 by 2.
bool SameFacilitySize(const uint8_t* a, const uint8_t* b) {
    return LoadI32(a + FacilityLayout::kSizeX) == LoadI32(b + FacilityLayout::kSizeX) &&
           LoadI32(a + FacilityLayout::kSizeY) == LoadI32(b + FacilityLayout::kSizeY);
}

// A building only changes between facilities in use of the same size.
int SetBuildingKind(CGameDataMgr& mgr, uint32_t index, uint32_t, const FieldDesc&, const FieldValue& value) {
    const auto* kind = std::get_if<int32_t>(&value);
    if (kind == nullptr) return 0;
    uint8_t* building = mgr.GetRecord(kBuilding, index);
    const uint32_t current = LoadU32(building + Bu::kFacility);
    const uint32_t wanted = static_cast<uint32_t>(*kind);
    // Both facilities must pass before their records are read for the size comparison. A building
    // whose present facility isn't valid can't be changed here at all.
    if (!mgr.IsRecordValid(kFacility, current) || !mgr.IsRecordValid(kFacility, wanted)) return 0;
    if (!SameFacilitySize(mgr.GetRecord(kFacility, current), mgr.GetRecord(kFacility, wanted))) return 0;
    // Only the facility word is written and no map tile is touched, so the area the building
    // covers has to keep its size.
    StoreI32(building + Bu::kFacility, *kind);
    return 1;
}

// Read as unsigned, so -1 becomes 4294967295 and one upper-bound test catches negative and too
// large indices alike.
uint32_t BuildingTile(const uint8_t* building) { return LoadU32(building + Bu::kTile); }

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
    return tile != nullptr ? LoadI32(tile + T::kDistrict) : -1;
}

// The owner is a base or a force by the owner kind; any other owner shows as a number.
void ShowBuildingOwner(CGameDataMgr& mgr, const uint8_t* record, int32_t value, const char16_t*& text) {
    const uint32_t owner = static_cast<uint32_t>(value);
    // The value holds only the owner number; what it refers to depends on the kind word in the
    // same record, so 5 can be a base or a force.
    switch (LoadI32(record + Bu::kOwnerKind)) {
        case BuildingOwner::Base: mgr.LabelText(text, owner, LabelSlot::BaseName); break;
        case BuildingOwner::Force: mgr.LabelText(text, owner, LabelSlot::ForceName); break;
        default: mgr.NumberTextOrBlank(owner, text); break;
    }
}

// X, Y and District all follow from Tile, so storing a new tile changes what the three show. The
// meaning of Owner hangs on OwnerKind; both are read-only, so neither can be edited without the
// other.
constexpr FieldDesc kBuildingFields[] = {
    Field(BuF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(BuF::Facility, u"设施", I32(Bu::kFacility), Label(LabelSlot::FacilityName), WriteBy(SetBuildingKind)),
    Field(BuF::Tile, u"lp8", I32(Bu::kTile), Number(), Stores()),
    Field(BuF::Durability, u"耐久", I32(Bu::kDurability), Number(), Stores()),
    Field(BuF::Lp10, u"lp10", I32(Bu::kLp10), Number(), Stores()),
    Field(BuF::Lp14, u"lp14", I32(Bu::kLp14), Number(), Stores()),
    Field(BuF::Lp18, u"lp18", I32(Bu::kLp18), Number(), Stores()),
    Field(BuF::X, u"X坐标", ReadBy(ReadBuildingX), Number(), ReadOnly()),
    Field(BuF::Y, u"Y坐标", ReadBy(ReadBuildingY), Number(), ReadOnly()),
    Field(BuF::District, u"所属郡", ReadBy(ReadBuildingDistrict), Label(LabelSlot::DistrictName), ReadOnly()),
    Field(BuF::OwnerKind, u"lp1C", I32(Bu::kOwnerKind), Number(), ReadOnly()),
    Field(BuF::Owner, u"lp20", I32(Bu::kOwner), ShowBy(ShowBuildingOwner), ReadOnly()),
};
static_assert(Ascending(kBuildingFields));

// A tile's position is its own index, so unlike ReadBuildingX no range test is made; the index
// must already be that of a map tile.
int32_t ReadTileX(CGameDataMgr&, const uint8_t*, uint32_t index, uint32_t) {
    return static_cast<int32_t>(index % kMapWidth);
}

int32_t ReadTileY(CGameDataMgr&, const uint8_t*, uint32_t index, uint32_t) {
    return static_cast<int32_t>(index / kMapWidth);
}

// Each flag is a whole byte: FirstFlag + n reads kFlags + n, and LastFlag reads kFlags + 6. A
// stored value above 1 would have no YesNo label.
constexpr FieldDesc kMapTileFields[] = {
    Field(TF::Index, u"序号", Index(), Number(), ReadOnly()),
    Field(TF::Base, u"据点", I32(T::kBase), Label(LabelSlot::BaseName), Stores()),
    Field(TF::Building, u"建筑", I32(T::kBuilding), Number(), Stores()),
    Field(TF::District, u"郡", I32(T::kDistrict), Label(LabelSlot::DistrictName), Stores()),
    Field(TF::Terrain, u"lp10", U8(T::kTerrain), Number(), Stores()),
    Field(TF::FirstFlag, u"lp20", U8(T::kFlags), Label(LabelSlot::YesNo), Stores()),
    Field(TF::FirstFlag + 1, u"lp21", U8(T::kFlags + 1), Label(LabelSlot::YesNo), Stores()),
    Field(TF::FirstFlag + 2, u"lp22", U8(T::kFlags + 2), Label(LabelSlot::YesNo), Stores()),
    Field(TF::FirstFlag + 3, u"lp23", U8(T::kFlags + 3), Label(LabelSlot::YesNo), Stores()),
    Field(TF::FirstFlag + 4, u"lp24", U8(T::kFlags + 4), Label(LabelSlot::YesNo), Stores()),
    Field(TF::FirstFlag + 5, u"lp25", U8(T::kFlags + 5), Label(LabelSlot::YesNo), Stores()),
    Field(TF::LastFlag, u"lp26", U8(T::kFlags + 6), Label(LabelSlot::YesNo), Stores()),
    Field(TF::X, u"X坐标", ReadBy(ReadTileX), Number(), ReadOnly()),
    Field(TF::Y, u"Y坐标", ReadBy(ReadTileY), Number(), ReadOnly()),
};
static_assert(Ascending(kMapTileFields));

}  // namespace

// A const object at namespace scope is visible only in its own source file unless it is first
// declared extern, so a new table needs such a declaration in an included header.
const TableFields kBaseTable{kBaseFields, Unlisted::MinusOne};
const TableFields kDistrictTable{kDistrictFields, Unlisted::MinusOne};
const TableFields kRegionTable{kRegionFields, Unlisted::RecordIndex};
const TableFields kProvinceTable{kProvinceFields, Unlisted::RecordIndex};
const TableFields kBuildingTable{kBuildingFields, Unlisted::RecordIndex};
const TableFields kMapTileTable{kMapTileFields, Unlisted::MinusOne};

}  // namespace tavrin
