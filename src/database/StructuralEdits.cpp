/*
 * Creates and deletes corps and buildings in the game tables and moves generals between the people
 * lists of forces and bases. Records name each other by index in both directions, so an edit
 * writes the record itself and then the words and lists elsewhere that refer to it. The two Add
 * methods run all their checks before the first write, so a refusal leaves the tables as they
 * were. The Delete methods do nothing for a record that is not in use. Deleting scans whole tables
 * for references instead of following the record's own links, which have been reset by then.
 */
#include "database/StructuralEdits.h"

#include "database/GameDataMgr.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "database/ByteAccess.h"
#include "database/Containers.h"
#include "database/FieldRegistry.h"
#include "database/TableId.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

namespace {

// Marks an empty reference. The words are 32 bits wide, yet most references use this 16-bit
// pattern, so comparisons must use the same constant as the write.
constexpr uint32_t kNone16 = 0xFFFFu;
// Needed where 0xFFFF could be a real value: tile indices run to 304127, and 65535 is the tile at
// x 591, y 82.
constexpr uint32_t kNone32 = 0xFFFFFFFFu;

// A word of a record and the value an edit writes into it.
struct WordValue {
    uint16_t offset;
    uint32_t value;
};

using GI = GlobalInfoLayout;
using F = ForceLayout;
using C = CorpsLayout;

constexpr std::array<uint16_t, 2> kGlobalCorpsWords = {GI::kLp204, GI::kSecondCorps};
// The position in this array is the list kind that AssignForceList takes, so reordering the
// entries changes which list a kind selects.
constexpr std::array<uint16_t, 4> kForcePeopleLists = {F::kYouths, F::kCharList2, F::kCharList3, F::kPrincesses};
// Compared with > in AddCorps: a force with 8 corps listed may still take a ninth, and one with 9
// is refused.
constexpr size_t kMostCorpsOfAForceTakingAnother = 8;

constexpr WordValue kCorpsResetWords[] = {
    {C::kCommander, kNone16},       {C::kForce, kNone16},        {C::kAttackPolicy, kNone32},
    {C::kTransportPolicy, kNone32}, {C::kAttackTarget, kNone16}, {C::kTransportTarget, kNone16},
    {C::kMoney, 0},                 {C::kFood, 0},
};

// A corps date is year, month and day, followed by a word of its own.
constexpr std::array<uint16_t, 3> kCorpsDates = {C::kLp70, C::kLp60, C::kLp50};
// Year 0, month 1, day 1, then 0 in the word that follows the date.
constexpr std::array<uint32_t, 4> kResetDate = {0, 1, 1, 0};

using B = BaseLayout;
using Bu = BuildingLayout;
using T = MapTileLayout;

// Indexed by the list kind that AssignBaseList takes, so the order matters here too.
constexpr std::array<uint16_t, 4> kBasePeopleLists = {B::kGenerals, B::kPrisoners, B::kRonin, B::kUndiscovered};

// Facilities are square, 1 to 3 tiles across.
constexpr uint32_t kLargestFacility = 3;

// Holds only the fixed values; PlaceBuilding writes the facility, tile and durability, which
// differ per building.
constexpr WordValue kPlacedBuildingWords[] = {{Bu::kLp10, 0}, {Bu::kLp14, 0}, {Bu::kLp18, 2}, {Bu::kOwnerKind, 0}};
// The tile becomes kNone32, so DeleteBuilding has to read the old position before it stores these
// words.
constexpr WordValue kRemovedBuildingWords[] = {
    {Bu::kFacility, kNone16}, {Bu::kTile, kNone32}, {Bu::kDurability, 0}, {Bu::kLp10, 0},
    {Bu::kLp14, 0},           {Bu::kLp18, kNone32}, {Bu::kOwnerKind, 0},
};

// The four people lists of a force or a base, by list kind.
struct PeopleLists {
    uint32_t table;
    std::array<uint16_t, 4> offsets;
};
constexpr PeopleLists kForcePeople = {kForce, kForcePeopleLists};
constexpr PeopleLists kBasePeople = {kBase, kBasePeopleLists};

void StoreWords(uint8_t* record, std::span<const WordValue> words) {
    for (const WordValue& w : words) StoreU32(record + w.offset, w.value);
}

// A slot without a list is skipped silently, here and in the other list helpers.
void RemoveFromList(GameDatabase& db, const uint8_t* slot, uint32_t value) {
    if (IndexList* list = db.ListAt(slot)) list->RemoveFirst(value);
}

void InsertIntoList(GameDatabase& db, const uint8_t* slot, uint32_t value) {
    if (IndexList* list = db.ListAt(slot)) list->SortedInsert(value);
}

void ClearList(GameDatabase& db, const uint8_t* slot) {
    if (IndexList* list = db.ListAt(slot)) list->Clear();
}

// A missing list counts as empty, so it passes the corps limit in AddCorps.
size_t ListSize(const GameDatabase& db, const uint8_t* slot) {
    const IndexList* list = db.ListAt(slot);
    return list != nullptr ? list->Size() : 0;
}

// The comparison protects references to other records: only a word that names the deleted record
// is emptied.
void ClearWordIfItHolds(uint8_t* word, uint32_t value) {
    if (LoadU32(word) == value) StoreU32(word, kNone16);
}

// Picks the lowest free index below limit. AddCorps passes kEditableCorps, which is smaller than
// the corps table, so the corps above it are never handed out.
std::optional<uint32_t> FirstFreeRecord(const CGameDataMgr& mgr, uint32_t table, uint32_t limit) {
    for (uint32_t i = 0; i < limit; ++i) {
        if (!mgr.IsRecordValid(table, i)) return i;
    }
    return std::nullopt;
}

// --- corps ---

void StoreResetDate(uint8_t* date) {
    for (size_t i = 0; i < kResetDate.size(); ++i) StoreU32(date + 4 * i, kResetDate[i]);
}

// Serves both founding and deletion. The policy flags are zeroed in place, so their number stays
// the same, while the base and people lists are emptied.
void ResetCorps(CGameDataMgr& mgr, uint32_t corps) {
    GameDatabase& db = mgr.Database();
    uint8_t* record = mgr.GetRecord(kCorps, corps);
    StoreWords(record, kCorpsResetWords);
    ClearList(db, record + C::kBases);
    ClearList(db, record + C::kCharList);
    if (FlagVector* flags = db.SlotAs<FlagVector>(record + C::kPolicies)) {
        std::fill(flags->Values().begin(), flags->Values().end(), uint8_t{0});
    }
    for (uint16_t date : kCorpsDates) StoreResetDate(record + date);
}

// Has to follow ResetCorps, which would otherwise put the reset date back over today's date.
void StampCorpsDates(CGameDataMgr& mgr, uint32_t corps) {
    const uint8_t* today = mgr.GetRecord(kGlobalInfo, 0) + GI::kCurrentDate;
    uint8_t* record = mgr.GetRecord(kCorps, corps);
    for (uint16_t date : kCorpsDates) std::memcpy(record + date, today, DateLayout::kBytes);
}

// Looks through the whole corps table, beyond the editable ones too, but skips unused records,
// whose commander word may be stale.
bool CommandsACorps(const CGameDataMgr& mgr, uint32_t general) {
    for (uint32_t c = 0; c < mgr.RecordCount(kCorps); ++c) {
        if (mgr.IsRecordValid(kCorps, c) && LoadU32(mgr.GetRecord(kCorps, c) + C::kCommander) == general) return true;
    }
    return false;
}

// Keeps a base from being listed by two corps. It must run before FoundCorps, or it would take the
// base out of the new corps as well.
void TakeBaseFromEveryCorps(CGameDataMgr& mgr, uint32_t base) {
    for (uint32_t c = 0; c < mgr.RecordCount(kCorps); ++c) {
        RemoveFromList(mgr.Database(), mgr.GetRecord(kCorps, c) + C::kBases, base);
    }
}

// Writes both directions of each link: the corps names its commander and base, and the base and
// general name the corps. The base's previous corps and lord are overwritten. Nothing is checked
// here, so the indices must already be known to be in use.
void FoundCorps(CGameDataMgr& mgr, uint32_t corps, uint32_t force, uint32_t general, uint32_t base) {
    uint8_t* record = mgr.GetRecord(kCorps, corps);
    StoreU32(record + C::kForce, force);
    StoreU32(record + C::kCommander, general);
    InsertIntoList(mgr.Database(), record + C::kBases, base);

    uint8_t* baseRecord = mgr.GetRecord(kBase, base);
    StoreU32(baseRecord + B::kCorps, corps);
    StoreU32(baseRecord + B::kLord, general);

    StoreU32(mgr.GetRecord(kGeneral, general) + GeneralLayout::kCorps, corps);
}

void JoinForce(CGameDataMgr& mgr, uint32_t force, uint32_t corps) {
    uint8_t* record = mgr.GetRecord(kForce, force);
    InsertIntoList(mgr.Database(), record + F::kCorpsList, corps);
    // The places have a fixed length, and the first empty one is filled. When none is empty, the
    // corps is still in the force's list but gets no place.
    if (IndexVector* places = mgr.Database().SlotAs<IndexVector>(record + F::kCorpsPlaces)) {
        auto free = std::find(places->Values().begin(), places->Values().end(), kNone16);
        if (free != places->Values().end()) *free = corps;
    }
}

void ForgetCorpsInGlobalInfo(CGameDataMgr& mgr, uint32_t corps) {
    uint8_t* global = mgr.GetRecord(kGlobalInfo, 0);
    for (uint16_t word : kGlobalCorpsWords) ClearWordIfItHolds(global + word, corps);
    RemoveFromList(mgr.Database(), global + GI::kCorpsList, corps);
}

// Finds the bases by their own corps word, because ResetCorps has already emptied the corps' base
// list. The lord is cleared along with the corps, as FoundCorps sets the two together.
void ReleaseBasesOfCorps(CGameDataMgr& mgr, uint32_t corps) {
    for (uint32_t b = 0; b < mgr.RecordCount(kBase); ++b) {
        uint8_t* base = mgr.GetRecord(kBase, b);
        if (LoadU32(base + B::kCorps) != corps) continue;
        StoreU32(base + B::kCorps, kNone16);
        StoreU32(base + B::kLord, kNone16);
    }
}

void ReleaseGeneralsOfCorps(CGameDataMgr& mgr, uint32_t corps) {
    for (uint32_t g = 0; g < mgr.RecordCount(kGeneral); ++g) {
        ClearWordIfItHolds(mgr.GetRecord(kGeneral, g) + GeneralLayout::kCorps, corps);
    }
}

// Frees the corps' places and moves the taken places to the front, keeping their order and the length.
void CompactCorpsPlaces(std::vector<uint32_t>& places, uint32_t corps) {
    // For corps 5, the places 3, 5, 7, none become 3, 7, none, none. remove_if leaves leftover
    // values behind the kept ones, so the fill is what really empties the tail.
    auto taken = std::remove_if(places.begin(), places.end(),
                                [corps](uint32_t v) { return v == corps || v == kNone16; });
    std::fill(taken, places.end(), kNone16);
}

// Goes through all forces since the corps' own force word no longer tells which one it belonged
// to.
void RemoveCorpsFromForces(CGameDataMgr& mgr, uint32_t corps) {
    GameDatabase& db = mgr.Database();
    for (uint32_t f = 0; f < mgr.RecordCount(kForce); ++f) {
        uint8_t* force = mgr.GetRecord(kForce, f);
        RemoveFromList(db, force + F::kCorpsList, corps);
        if (IndexVector* places = db.SlotAs<IndexVector>(force + F::kCorpsPlaces)) {
            CompactCorpsPlaces(places->Values(), corps);
        }
    }
}

// --- buildings ---

// The tiles a building covers, inclusive: its centre tile with (size - 1) / 2 tiles before it
// and size / 2 tiles after it, across and down.
struct TileRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// Around x = 10, size 1 covers 10, size 2 covers 10 to 11 and size 3 covers 9 to 11. Signed
// results let a footprint at the edge start at -1, which LiesOnMap then detects. A size of 0 would
// wrap in size - 1 and must not be passed.
TileRect FootprintAround(uint32_t x, uint32_t y, uint32_t size) {
    const int32_t before = static_cast<int32_t>((size - 1) / 2);
    const int32_t after = static_cast<int32_t>(size / 2);
    const int32_t cx = static_cast<int32_t>(x);
    const int32_t cy = static_cast<int32_t>(y);
    return {cx - before, cy - before, cx + after, cy + after};
}

bool LiesOnMap(const TileRect& r) {
    return r.left >= 0 && r.top >= 0 && r.right < static_cast<int32_t>(kMapWidth) &&
           r.bottom < static_cast<int32_t>(kMapHeight);
}

// The edges are inclusive, hence the - 1 on the right and bottom.
TileRect ClippedToMap(const TileRect& r) {
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, static_cast<int32_t>(kMapWidth) - 1),
            std::min(r.bottom, static_cast<int32_t>(kMapHeight) - 1)};
}

// Tiles are stored row by row; UncoverFootprint reverses this with % and / by kMapWidth.
uint32_t TileIndex(uint32_t x, uint32_t y) { return y * kMapWidth + x; }

// Visits row by row and stops at the first tile for which visit returns false. The rectangle must
// lie on the map, since a negative x or y would turn into a huge index.
template <class Visit>
bool AllTiles(CGameDataMgr& mgr, const TileRect& r, Visit visit) {
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        for (int32_t x = r.left; x <= r.right; ++x) {
            if (!visit(mgr.GetRecord(kMapTile, TileIndex(static_cast<uint32_t>(x), static_cast<uint32_t>(y))))) {
                return false;
            }
        }
    }
    return true;
}

// The tiles a facility covers across and down, when both are equal and 1 to 3.
std::optional<uint32_t> FacilitySize(const uint8_t* facility) {
    const uint32_t across = LoadU32(facility + FacilityLayout::kSizeX);
    const uint32_t down = LoadU32(facility + FacilityLayout::kSizeY);
    if (across != down || across < 1 || across > kLargestFacility) return std::nullopt;
    return across;
}

// Why the footprint cannot take a building of the district, at its first unusable tile.
std::optional<AddBuildingResult> FootprintRefusal(CGameDataMgr& mgr, const TileRect& footprint, uint32_t district) {
    std::optional<AddBuildingResult> refusal;
    AllTiles(mgr, footprint, [&](const uint8_t* tile) {
        // Tested first, so a tile that fails both rules reports the building. A tile word naming a
        // building no longer in use does not block.
        if (mgr.IsRecordValid(kBuilding, LoadU32(tile + T::kBuilding))) {
            refusal = AddBuildingResult::TileHoldsBuilding;
        } else if (LoadU32(tile + T::kDistrict) != district) {
            refusal = AddBuildingResult::TileOfOtherDistrict;
        }
        // Ends the walk once a refusal is set, so a later tile cannot replace it.
        return !refusal;
    });
    return refusal;
}

void PlaceBuilding(CGameDataMgr& mgr, uint32_t building, uint32_t facility, uint32_t position) {
    uint8_t* record = mgr.GetRecord(kBuilding, building);
    StoreU32(record + Bu::kFacility, facility);
    StoreU32(record + Bu::kTile, position);
    StoreU32(record + Bu::kDurability, LoadU32(mgr.GetRecord(kFacility, facility) + FacilityLayout::kMaxDurability));
    StoreWords(record, kPlacedBuildingWords);
}

void CoverFootprint(CGameDataMgr& mgr, const TileRect& footprint, uint32_t building) {
    AllTiles(mgr, footprint, [building](uint8_t* tile) {
        StoreU32(tile + T::kBuilding, building);
        return true;
    });
}

void DetachBuildingFromBases(CGameDataMgr& mgr, uint32_t building) {
    for (uint32_t b = 0; b < mgr.RecordCount(kBase); ++b) {
        ClearWordIfItHolds(mgr.GetRecord(kBase, b) + B::kBuilding, building);
    }
}

// Clears every tile naming the building within the largest footprint around its centre, so
// that no tile keeps it whatever its facility's size is now.
void UncoverFootprint(CGameDataMgr& mgr, uint32_t building, uint32_t position) {
    // The size 3 footprint contains those of sizes 1 and 2. Clipping is needed because a smaller
    // building may stand right at the edge, where the size 3 footprint runs off the map.
    const TileRect around = FootprintAround(position % kMapWidth, position / kMapWidth, kLargestFacility);
    AllTiles(mgr, ClippedToMap(around), [building](uint8_t* tile) {
        ClearWordIfItHolds(tile + T::kBuilding, building);
        return true;
    });
}

// Uses the district of the centre tile, the same one AddBuilding chose when it listed the
// building.
void RemoveFromDistrictOfTile(CGameDataMgr& mgr, uint32_t building, uint32_t position) {
    const uint32_t district = LoadU32(mgr.GetRecord(kMapTile, position) + T::kDistrict);
    if (!mgr.IsRecordValid(kDistrict, district)) return;
    RemoveFromList(mgr.Database(), mgr.GetRecord(kDistrict, district) + DistrictLayout::kBuildings, building);
}

// --- people lists ---

bool AssignPeopleList(CGameDataMgr& mgr, const PeopleLists& lists, uint32_t general, uint32_t kind,
                      uint32_t owner) {
    // Refuses before anything is changed, so false means the lists are untouched.
    if (kind >= lists.offsets.size() || general >= mgr.RecordCount(kGeneral)) return false;
    GameDatabase& db = mgr.Database();
    const uint32_t owners = mgr.RecordCount(lists.table);
    // Takes the general out of all four lists of each owner first, so that the insert below leaves
    // one membership per table.
    for (uint32_t o = 0; o < owners; ++o) {
        const uint8_t* record = mgr.GetRecord(lists.table, o);
        for (uint16_t offset : lists.offsets) RemoveFromList(db, record + offset, general);
    }
    // An owner beyond the table, such as 0xFFFF, means removal only, and the result is still true.
    // An owner within range is not checked for being in use.
    if (owner < owners) InsertIntoList(db, mgr.GetRecord(lists.table, owner) + lists.offsets[kind], general);
    return true;
}

}  // namespace

AddCorpsResult CGameDataMgr::AddCorps(uint32_t force, uint32_t general, uint32_t base) {
    if (!IsRecordValid(kForce, force)) return AddCorpsResult::ForceNotInUse;
    if (!IsRecordValid(kGeneral, general)) return AddCorpsResult::GeneralNotInUse;
    if (!IsRecordValid(kBase, base)) return AddCorpsResult::BaseNotInUse;
    const std::optional<uint32_t> corps = FirstFreeRecord(*this, kCorps, kEditableCorps);
    if (!corps) return AddCorpsResult::NoFreeCorps;
    if (ListSize(Database(), GetRecord(kForce, force) + F::kCorpsList) > kMostCorpsOfAForceTakingAnother) {
        return AddCorpsResult::ForceHasMostCorps;
    }
    // A second corps would leave the first one naming a commander who no longer leads it.
    if (CommandsACorps(*this, general)) return AddCorpsResult::GeneralCommandsCorps;
    // First write; from here on nothing refuses. The reset clears leftovers of the reused record,
    // so it must come before the steps that fill it.
    TakeBaseFromEveryCorps(*this, base);
    ResetCorps(*this, *corps);
    StampCorpsDates(*this, *corps);
    FoundCorps(*this, *corps, force, general, base);
    JoinForce(*this, force, *corps);
    return AddCorpsResult::Added;
}

void CGameDataMgr::DeleteCorps(uint32_t corps) {
    if (corps >= kEditableCorps || !IsRecordValid(kCorps, corps)) return;
    // The steps below search for the index alone, so they still work after the record has been
    // wiped.
    ResetCorps(*this, corps);
    ForgetCorpsInGlobalInfo(*this, corps);
    ReleaseBasesOfCorps(*this, corps);
    ReleaseGeneralsOfCorps(*this, corps);
    RemoveCorpsFromForces(*this, corps);
}

AddBuildingResult CGameDataMgr::AddBuilding(uint32_t facility, uint32_t x, uint32_t y, uint32_t base) {
    if (!IsRecordValid(kFacility, facility)) return AddBuildingResult::FacilityNotInUse;
    if (x >= kMapWidth || y >= kMapHeight) return AddBuildingResult::TileOffMap;
    const std::optional<uint32_t> size = FacilitySize(GetRecord(kFacility, facility));
    if (!size) return AddBuildingResult::FacilitySizeUnusable;
    const TileRect footprint = FootprintAround(x, y, *size);
    if (!LiesOnMap(footprint)) return AddBuildingResult::FootprintOffMap;
    // The centre tile decides the district, and the rest of the footprint must match it.
    const uint32_t district = LoadU32(GetRecord(kMapTile, TileIndex(x, y)) + T::kDistrict);
    if (!IsRecordValid(kDistrict, district)) return AddBuildingResult::TileInNoDistrict;
    if (const std::optional<AddBuildingResult> refusal = FootprintRefusal(*this, footprint, district)) return *refusal;
    const std::optional<uint32_t> building = FirstFreeRecord(*this, kBuilding, RecordCount(kBuilding));
    if (!building) return AddBuildingResult::NoFreeBuilding;

    PlaceBuilding(*this, *building, facility, TileIndex(x, y));
    CoverFootprint(*this, footprint, *building);
    InsertIntoList(Database(), GetRecord(kDistrict, district) + DistrictLayout::kBuildings, *building);
    // The base is optional: with an index not in use, the building is placed without a base
    // pointing to it.
    if (IsRecordValid(kBase, base)) StoreU32(GetRecord(kBase, base) + B::kBuilding, *building);
    return AddBuildingResult::Added;
}

void CGameDataMgr::DeleteBuilding(uint32_t building) {
    if (!IsRecordValid(kBuilding, building)) return;
    uint8_t* record = GetRecord(kBuilding, building);
    // Read ahead of the reset, which overwrites it; the tiles and the district are found from this
    // position.
    const uint32_t position = LoadU32(record + Bu::kTile);
    DetachBuildingFromBases(*this, building);
    StoreWords(record, kRemovedBuildingWords);
    // A building without a place on the map holds kNone32 here and has no tiles or district entry
    // to look up.
    if (position >= RecordCount(kMapTile)) return;
    UncoverFootprint(*this, building, position);
    RemoveFromDistrictOfTile(*this, building, position);
}

// Affects force lists only; a general's entries in base lists stay, and the reverse holds for
// AssignBaseList.
bool CGameDataMgr::AssignForceList(uint32_t general, uint32_t kind, uint32_t force) {
    return AssignPeopleList(*this, kForcePeople, general, kind, force);
}

bool CGameDataMgr::AssignBaseList(uint32_t general, uint32_t kind, uint32_t base) {
    return AssignPeopleList(*this, kBasePeople, general, kind, base);
}

}  // namespace tavrin
