#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "database/FieldTable.h"
#include "database/TableId.h"
#include "database/TextPool.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

// Where the game keeps its tables and how each game record maps onto a record of the image.
// The transfer reads and writes the game by these tables alone; the game simulator lays out
// its memory by them.

// The absolute address holding the pointer to the game's root object, per detected version.
struct RootPointer {
    uint32_t version;
    uint32_t address;
};
inline constexpr RootPointer kRootPointers[] = {
    {5, 0x1076A10}, {6, 0x1077A10}, {7, 0x1079A10}, {8, 0x1073AF0}, {9, 0x1074AF0},
};

constexpr uint32_t RootPointerAddress(uint32_t version) {
    for (const RootPointer& r : kRootPointers) {
        if (r.version == version) return r.address;
    }
    return 0;
}

// How a table's address is found from the root object.
enum class TableLookup : uint8_t {
    None,      // not transferred
    Direct,    // the word at root + offset is the address of the table's record 0
    Indirect,  // the word at root + offset + 4 points to the word holding that address
};

// Bytes copied as they are (offsets are record offsets, the same in game and image).
struct RawRange {
    uint16_t offset;
    uint16_t length;
};

// A 32-bit word holding a game pointer to a record of `target`, and that record's index in the image.
struct PointerField {
    uint16_t offset;
    uint8_t target;
};

// The game's containers inside records.
enum class GameContainer : uint8_t {
    RecordList,    // list of record pointers, read into the image's IndexList; not written back
    ValueList,     // list of 32-bit values, read as they are; not written back
    RecordVector,  // vector of record pointers, read into the image's IndexVector; not written back
    BitVector,     // read into the image's FlagVector; written when the bit counts agree
    TaggedRef,     // 12 bytes copied into the image; kind 3 makes the value a Base pointer
};

inline constexpr uint8_t kNoTarget = 0xFF;

struct ContainerField {
    uint16_t offset;
    GameContainer kind;
    uint8_t target = kNoTarget;  // the table a record list's or vector's pointers point into
};

// A fixed-width game string decoded into a text pool slot (record i uses slot i).
struct StringField {
    uint16_t offset;
    uint16_t width;
    TextSegment segment;
};

struct TableTransfer {
    TableLookup lookup = TableLookup::None;
    uint16_t lookupOffset = 0;
    // Game offset minus image offset: the image keeps only part of some game records.
    uint16_t imageBias = 0;
    std::span<const RawRange> ranges;
    std::span<const PointerField> pointers;
    std::span<const ContainerField> containers;
    std::span<const StringField> strings;
    FullName displayName = FullName::None;  // composed from the family and given names
};

// Layouts of the game's container objects, in bytes from the container's start.
namespace game_layout {

// Lists: a sentinel head node; its next is the node of the first element, and so on for count nodes.
inline constexpr uint32_t kListHead = 4;
inline constexpr uint32_t kListCount = 8;
inline constexpr uint32_t kListBytes = 12;
inline constexpr uint32_t kNodeNext = 0;
inline constexpr uint32_t kNodePrevious = 4;
inline constexpr uint32_t kNodeElement = 8;
inline constexpr uint32_t kNodeBytes = 12;

// Vectors: 32-bit elements from first up to end.
inline constexpr uint32_t kVectorFirst = 4;
inline constexpr uint32_t kVectorEnd = 8;
inline constexpr uint32_t kVectorBytes = 12;

// Bit vectors: bit i is bit i % 32 of the 32-bit storage word i / 32.
inline constexpr uint32_t kBitCount = 0;
inline constexpr uint32_t kBitStorageStart = 8;
inline constexpr uint32_t kBitStorageEnd = 12;
inline constexpr uint32_t kBitVectorBytes = 16;

// Tagged references: value, a second word, kind.
inline constexpr uint32_t kTaggedValue = 0;
inline constexpr uint32_t kTaggedKind = 8;
inline constexpr uint32_t kTaggedBytes = 12;
inline constexpr uint32_t kTaggedBaseKind = 3;
inline constexpr uint8_t kTaggedTarget = kBase;

}  // namespace game_layout

// The 16 bytes of the global record (the current date and the word after it) that show whether
// the game has moved on since the tables were read.
inline constexpr uint32_t kChangeStampOffset = GlobalInfoLayout::kCurrentDate;
inline constexpr uint32_t kChangeStampBytes = DateLayout::kWithWordBytes;

namespace transfer_tables {

using C = GameContainer;
using L = TableLookup;
using S = TextSegment;

using GI = GlobalInfoLayout;
inline constexpr RawRange kGlobalInfoRanges[] = {
    {0, GI::kLp1C4},
    {GI::kStartDate, GI::kLp26C - GI::kStartDate},
    {GI::kLp278, GI::kLp29C - GI::kLp278},
    {GI::kLp2A8, GI::kLp2B8 - GI::kLp2A8},
};
inline constexpr PointerField kGlobalInfoPointers[] = {
    {GI::kLp204, kCorps}, {GI::kEncirclementTarget, kForce}, {GI::kLp20C, kBase},
    {GI::ExpansionWord(1), kForce}, {GI::kLp288, kGeneral},
};
inline constexpr ContainerField kGlobalInfoContainers[] = {
    {GI::kLp1C4, C::BitVector},
    {GI::kLp26C, C::RecordList, kForce},
    {GI::kLp29C, C::RecordList, kBase},
    {GI::kLp2B8, C::RecordList, kBase},
};
inline constexpr StringField kGlobalInfoStrings[] = {
    {GI::kName, GI::kNameBytes, S::ScenarioName},
    {GI::kDescription, GI::kDescriptionBytes, S::ScenarioDescription},
};

using F = ForceLayout;
inline constexpr RawRange kForceRanges[] = {
    {0, F::kTechnologies},
    {F::kDaimyo, F::kSpareList - F::kDaimyo},
    {F::kCulture, F::kLp124 + 1 - F::kCulture},
};
inline constexpr PointerField kForcePointers[] = {
    {F::kDaimyo, kGeneral}, {F::kLpD8Force, kForce}, {F::kRequestingForce, kForce},
    {F::kReinforcementAttackTarget, kBase}, {F::kReinforcementDefenceTarget, kBase}, {F::kHomeBase, kBase},
    {F::kCulture, kCulture},
};
inline constexpr ContainerField kForceContainers[] = {
    {F::kTechnologies, C::RecordList, kTechnology},
    {F::kCorpsPlaces, C::RecordVector, kCorps},
    {F::kCorpsList, C::RecordList, kCorps},
    {F::kYouths, C::RecordList, kGeneral},
    {F::kCharList2, C::RecordList, kGeneral},
    {F::kCharList3, C::RecordList, kGeneral},
    {F::kPrincesses, C::RecordList, kGeneral},
    {F::kBuildings, C::RecordList, kBuilding},
    {F::kCultures, C::RecordList, kCulture},
};
inline constexpr StringField kForceStrings[] = {{F::kName, F::kNameBytes, S::ForceName}};

using Co = CorpsLayout;
inline constexpr RawRange kCorpsRanges[] = {
    {0, Co::kPolicies},
    {Co::kMoney, Co::kBases - Co::kMoney},
};
inline constexpr PointerField kCorpsPointers[] = {
    {Co::kCommander, kGeneral}, {Co::kForce, kForce}, {Co::kAttackTarget, kBase}, {Co::kTransportTarget, kBase},
};
inline constexpr ContainerField kCorpsContainers[] = {
    {Co::kPolicies, C::BitVector},
    {Co::kSecondFlags, C::BitVector},
    {Co::kBases, C::RecordList, kBase},
    {Co::kCharList, C::RecordList, kGeneral},
};

using B = BaseLayout;
inline constexpr RawRange kBaseRanges[] = {
    {0, B::kFirstRef},
    {B::kTroops, B::kWord6C - B::kTroops},
    {B::kWord6C, B::kLists - B::kWord6C},
    {B::kName, B::kSize - B::kName},
};
inline constexpr PointerField kBasePointers[] = {
    {B::kName, kBaseName}, {B::kCorps, kCorps},       {B::kLord, kGeneral},    {B::kBuilding, kBuilding},
    {B::kDistrict, kDistrict}, {B::Post(0), kGeneral}, {B::Post(1), kGeneral}, {B::Post(2), kGeneral},
};
inline constexpr ContainerField kBaseContainers[] = {
    {B::kFirstRef, C::TaggedRef},
    {B::kSecondRef, C::TaggedRef},
    {B::kGenerals, C::RecordList, kGeneral},
    {B::kPrisoners, C::RecordList, kGeneral},
    {B::kRonin, C::RecordList, kGeneral},
    {B::kUndiscovered, C::RecordList, kGeneral},
};

using D = DistrictLayout;
inline constexpr RawRange kDistrictRanges[] = {{0, D::kPairs}, {D::kProvince, D::kBuildings - D::kProvince}};
inline constexpr PointerField kDistrictPointers[] = {{D::kProvince, kProvince}, {D::kBuilding, kBuilding}};
inline constexpr StringField kDistrictStrings[] = {{D::kName, D::kNameBytes, S::DistrictName}};

using G = GeneralLayout;
inline constexpr RawRange kGeneralRanges[] = {
    {0, G::kFavoured},
    {G::kGameWords, G::kTactics - G::kGameWords},
    {G::kFather, G::kLocationBase - G::kFather},
    {G::kClan, G::kSize - G::kClan},
};
inline constexpr PointerField kGeneralPointers[] = {
    {G::kFather, kGeneral}, {G::kAdoptiveFather, kGeneral}, {G::kSpouse, kGeneral},
    {G::kProvince, kProvince}, {G::kCourtRank, kCourtRank}, {G::kOffice, kOffice},
    {G::kCorps, kCorps}, {G::kRefusedForce, kForce}, {G::kStayingForce, kForce},
};
inline constexpr ContainerField kGeneralContainers[] = {
    {G::kFavoured, C::RecordVector, kGeneral},
    {G::kDisliked, C::RecordVector, kGeneral},
    {G::kLocationBase, C::TaggedRef},
};
inline constexpr StringField kGeneralStrings[] = {
    {G::kFamilyName, G::kNameBytes, S::GeneralFamilyName},
    {G::kGivenName, G::kNameBytes, S::GeneralGivenName},
    {G::kBiography, G::kBiographyBytes, S::GeneralBiography},
};

using Rn = RenameLayout;
inline constexpr RawRange kRenameRanges[] = {{0, Rn::kSize}};
inline constexpr PointerField kRenamePointers[] = {
    {Rn::kBase, kBase},     {Rn::kGeneral, kGeneral},     {Rn::kOtherGeneral, kGeneral},
    {Rn::kRename, kRename}, {Rn::kOtherRename, kRename},
};
inline constexpr StringField kRenameStrings[] = {
    {Rn::kFamilyName, Rn::kNameBytes, S::RenameFamilyName},
    {Rn::kGivenName, Rn::kNameBytes, S::RenameGivenName},
};

using It = ItemLayout;
inline constexpr RawRange kItemRanges[] = {{0, It::kSize}};
inline constexpr PointerField kItemPointers[] = {{It::kForce, kForce}, {It::kGeneral, kGeneral}};
inline constexpr StringField kItemStrings[] = {
    {It::kName, It::kNameBytes, S::ItemName},
    {It::kDescription, It::kDescriptionBytes, S::ItemDescription},
};

inline constexpr RawRange kRegionRanges[] = {{0, RegionLayout::kSize}};
inline constexpr StringField kRegionStrings[] = {{RegionLayout::kName, RegionLayout::kNameBytes, S::RegionName}};

using CT = CastleTypeLayout;
inline constexpr RawRange kCastleTypeRanges[] = {{0, CT::kSize}};
inline constexpr PointerField kCastleTypePointers[] = {{CT::kTechnology, kTechnology}};
inline constexpr StringField kCastleTypeStrings[] = {
    {CT::kName, CT::kNameBytes, S::CastleTypeName},
    {CT::kDescription, CT::kDescriptionBytes, S::CastleTypeDescription},
};

using O = OfficeLayout;
inline constexpr RawRange kOfficeRanges[] = {{0, O::kProvinces}};
inline constexpr PointerField kOfficePointers[] = {{O::kForce, kForce}, {O::kGeneral, kGeneral}};
inline constexpr ContainerField kOfficeContainers[] = {{O::kProvinces, C::RecordList, kProvince}};
inline constexpr StringField kOfficeStrings[] = {{O::kName, O::kNameBytes, S::OfficeName}};

using P = ProvinceLayout;
inline constexpr RawRange kProvinceRanges[] = {
    {P::kRegion, P::kDistricts - P::kRegion},
    {P::kLp44, P::kSpareList - P::kLp44},
};
inline constexpr PointerField kProvincePointers[] = {{P::kRegion, kRegion}};
inline constexpr ContainerField kProvinceContainers[] = {{P::kBases, C::RecordList, kBase}, {P::kEvents, C::BitVector}};
inline constexpr StringField kProvinceStrings[] = {{P::kName, P::kNameBytes, S::ProvinceName}};

using CR = CourtRankLayout;
inline constexpr RawRange kCourtRankRanges[] = {{0, CR::kSize}};
inline constexpr PointerField kCourtRankPointers[] = {{CR::kForce, kForce}, {CR::kGeneral, kGeneral}};
inline constexpr StringField kCourtRankStrings[] = {{CR::kName, CR::kNameBytes, S::CourtRankName}};

using Fa = FacilityLayout;
inline constexpr RawRange kFacilityRanges[] = {{0, Fa::kTownKinds}, {Fa::kKind, Fa::kSize - Fa::kKind}};
inline constexpr PointerField kFacilityPointers[] = {{Fa::kTechnology, kTechnology}, {Fa::kCulture, kCulture}};
inline constexpr ContainerField kFacilityContainers[] = {{Fa::kTownKinds, C::BitVector}};
inline constexpr StringField kFacilityStrings[] = {
    {Fa::kName, Fa::kNameBytes, S::FacilityName},
    {Fa::kDescription, Fa::kDescriptionBytes, S::FacilityDescription},
};

using TT = TroopTypeLayout;
inline constexpr RawRange kTroopTypeRanges[] = {{0, TT::kTactics}, {TT::kMobility, TT::kSize - TT::kMobility}};
inline constexpr ContainerField kTroopTypeContainers[] = {{TT::kTactics, C::RecordList, kTactic}};
inline constexpr StringField kTroopTypeStrings[] = {
    {TT::kName, TT::kNameBytes, S::TroopTypeName},
    {TT::kDescription, TT::kDescriptionBytes, S::TroopTypeDescription},
};

using Ta = TacticLayout;
inline constexpr RawRange kTacticRanges[] = {{0, Ta::kTroopTypes}, {Ta::kKind, Ta::kSize - Ta::kKind}};
inline constexpr ContainerField kTacticContainers[] = {
    {Ta::kTroopTypes, C::RecordVector, kTroopType},
    {Ta::kTroopList2, C::RecordVector, kTroopType},
};
inline constexpr StringField kTacticStrings[] = {
    {Ta::kName, Ta::kNameBytes, S::TacticName},
    {Ta::kDescription, Ta::kDescriptionBytes, S::TacticDescription},
};

using Te = TechnologyLayout;
inline constexpr RawRange kTechnologyRanges[] = {{0, Te::kTroopTypes}};
inline constexpr PointerField kTechnologyPointers[] = {{Te::kRequired, kTechnology}};
inline constexpr ContainerField kTechnologyContainers[] = {
    {Te::kTroopTypes, C::BitVector},
    {Te::kCrests, C::ValueList},
};
inline constexpr StringField kTechnologyStrings[] = {
    {Te::kName, Te::kNameBytes, S::TechnologyName},
    {Te::kDescription, Te::kDescriptionBytes, S::TechnologyDescription},
};

inline constexpr RawRange kBuildingRanges[] = {{0, BuildingLayout::kSize}};
inline constexpr PointerField kBuildingPointers[] = {{BuildingLayout::kFacility, kFacility}, {BuildingLayout::kTile, kMapTile}};

// The image keeps only the name at offset 4 of each game record.
inline constexpr uint16_t kGameBaseName = 4;
inline constexpr RawRange kBaseNameRanges[] = {{kGameBaseName, kBaseNameWidth}};
inline constexpr StringField kBaseNameStrings[] = {{kGameBaseName, kBaseNameWidth, S::BaseName}};

using Cu = CultureLayout;
inline constexpr RawRange kCultureRanges[] = {{0, Cu::kRequired}};
inline constexpr ContainerField kCultureContainers[] = {{Cu::kRequired, C::RecordList, kCulture}};
inline constexpr StringField kCultureStrings[] = {
    {Cu::kName, Cu::kNameBytes, S::CultureName},
    {Cu::kDescription, Cu::kDescriptionBytes, S::CultureDescription},
};

}  // namespace transfer_tables

// Indexed by TableId.
inline constexpr std::array<TableTransfer, kTableCount> kTableTransfers = [] {
    using namespace transfer_tables;
    std::array<TableTransfer, kTableCount> t{};
    t[kGlobalInfo] = {L::Direct, 780, 0, kGlobalInfoRanges, kGlobalInfoPointers, kGlobalInfoContainers, kGlobalInfoStrings};
    t[kForce] = {L::Indirect, 344, 0, kForceRanges, kForcePointers, kForceContainers, kForceStrings};
    t[kCorps] = {L::Indirect, 360, 0, kCorpsRanges, kCorpsPointers, kCorpsContainers, {}};
    t[kBase] = {L::Indirect, 376, 0, kBaseRanges, kBasePointers, kBaseContainers, {}};
    t[kDistrict] = {L::Indirect, 408, 0, kDistrictRanges, kDistrictPointers, {}, kDistrictStrings};
    t[kGeneral] = {L::Indirect, 312, 0, kGeneralRanges, kGeneralPointers, kGeneralContainers, kGeneralStrings,
                   FullName::General};
    t[kRename] = {L::Indirect, 568, 0, kRenameRanges, kRenamePointers, {}, kRenameStrings, FullName::Rename};
    t[kItem] = {L::Indirect, 488, 0, kItemRanges, kItemPointers, {}, kItemStrings};
    t[kRegion] = {L::Indirect, 536, 0, kRegionRanges, {}, {}, kRegionStrings};
    t[kCastleType] = {L::Indirect, 552, 0, kCastleTypeRanges, kCastleTypePointers, {}, kCastleTypeStrings};
    t[kOffice] = {L::Indirect, 584, 0, kOfficeRanges, kOfficePointers, kOfficeContainers, kOfficeStrings};
    t[kProvince] = {L::Indirect, 520, 0, kProvinceRanges, kProvincePointers, kProvinceContainers, kProvinceStrings};
    t[kCourtRank] = {L::Indirect, 504, 0, kCourtRankRanges, kCourtRankPointers, {}, kCourtRankStrings};
    t[kFacility] = {L::Indirect, 456, 0, kFacilityRanges, kFacilityPointers, kFacilityContainers, kFacilityStrings};
    t[kTroopType] = {L::Indirect, 600, 0, kTroopTypeRanges, {}, kTroopTypeContainers, kTroopTypeStrings};
    t[kTactic] = {L::Indirect, 616, 0, kTacticRanges, {}, kTacticContainers, kTacticStrings};
    t[kTechnology] = {L::Indirect, 664, 0, kTechnologyRanges, kTechnologyPointers, kTechnologyContainers,
                      kTechnologyStrings};
    t[kBuilding] = {L::Indirect, 296, 0, kBuildingRanges, kBuildingPointers, {}, {}};
    t[kBaseName] = {L::Indirect, 392, kGameBaseName, kBaseNameRanges, {}, {}, kBaseNameStrings};
    t[kCulture] = {L::Indirect, 744, 0, kCultureRanges, {}, kCultureContainers, kCultureStrings};
    return t;
}();

// The order in which tables are read and written; OtherForce and MapTile are never transferred.
inline constexpr std::array<uint32_t, 20> kTransferOrder = {0, 14, 15, 16, 9, 6, 20, 4, 13, 7,
                                                            12, 11, 8, 10, 17, 5, 1, 2, 3, 21};

// The raw range that holds the bytes [offset, offset + size) of a table's record, or -1.
constexpr int RangeHolding(const TableTransfer& t, uint32_t offset, uint32_t size) {
    for (size_t i = 0; i < t.ranges.size(); ++i) {
        if (offset >= t.ranges[i].offset && offset + size <= uint32_t{t.ranges[i].offset} + t.ranges[i].length) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace transfer_checks {

constexpr bool RangesFitRecords() {
    for (uint32_t table = 0; table < kTableCount; ++table) {
        for (const RawRange& r : kTableTransfers[table].ranges) {
            if (r.length == 0 || r.offset + r.length > kTables[table].gameRecordSize) return false;
        }
    }
    return true;
}

constexpr bool FieldsLieInRanges() {
    for (const TableTransfer& t : kTableTransfers) {
        for (const PointerField& p : t.pointers) {
            if (RangeHolding(t, p.offset, 4) < 0 || p.target >= kTableCount) return false;
        }
        for (const StringField& s : t.strings) {
            if (RangeHolding(t, s.offset, s.width) < 0 || SegmentInfo(s.segment).stride != s.width) return false;
        }
    }
    return true;
}

constexpr bool ContainersFitRecords() {
    for (uint32_t table = 0; table < kTableCount; ++table) {
        for (const ContainerField& c : kTableTransfers[table].containers) {
            const bool listed = c.kind == GameContainer::RecordList || c.kind == GameContainer::RecordVector;
            if (listed != (c.target < kTableCount)) return false;
            const uint32_t bytes = c.kind == GameContainer::TaggedRef ? game_layout::kTaggedBytes
                                   : c.kind == GameContainer::BitVector ? game_layout::kBitVectorBytes
                                                                        : game_layout::kListBytes;
            if (c.offset + bytes > kTables[table].gameRecordSize) return false;
        }
    }
    return true;
}

constexpr bool OrderCoversTransferredTables() {
    std::array<int, kTableCount> seen{};
    for (uint32_t table : kTransferOrder) ++seen[table];
    for (uint32_t table = 0; table < kTableCount; ++table) {
        const bool transferred = kTableTransfers[table].lookup != TableLookup::None;
        if (seen[table] != (transferred ? 1 : 0)) return false;
    }
    return true;
}

static_assert(RangesFitRecords());
static_assert(FieldsLieInRanges());
static_assert(ContainersFitRecords());
static_assert(OrderCoversTransferredTables());
static_assert(kTableTransfers[kBaseName].imageBias == transfer_tables::kGameBaseName);

}  // namespace transfer_checks

}  // namespace tavrin
