/*
 * Prepares the database for the sample stages and gives them shared tools for writing records and
 * making random choices. ClearDatabase has to run before any stage, because it wipes the records,
 * containers and text pool and then marks every record as unused; stages afterwards overwrite the
 * records they put in use. Lists, maps and flags live outside the records and are reached through
 * handles stored in them, so the helpers look them up by slot. The random helpers advance the
 * caller's generator, which makes the order of calls part of the result.
 */
#include "samplegen/SampleWorld.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "database/ContainerLayouts.h"

namespace tavrin::samplegen {

namespace {

using C = CorpsLayout;
using D = DateLayout;
using F = ForceLayout;

// Words of a record that is not in use: its table's sentinels and "no record" in its references.
struct UnusedField {
    uint32_t table;
    uint16_t offset;
    uint8_t width;  // 4: a word, 1: a byte
    uint32_t value;
};

// Lists just the fields whose unused value is not 0; the rest are right once the image is zeroed.
// A new reference field needs a row here, or unused records would point at record 0.
constexpr UnusedField kUnusedFields[] = {
    {kForce, F::kDaimyo, 4, kNone16},
    {kForce, F::kLpD8Force, 4, kNone16},
    {kForce, F::kRequestingForce, 4, kNone16},
    {kForce, F::kReinforcementAttackTarget, 4, kNone16},
    {kForce, F::kReinforcementDefenceTarget, 4, kNone16},
    {kForce, F::kHomeBase, 4, kNone16},
    {kForce, F::kLp110, 4, kNone16},
    {kForce, F::kCulture, 4, kNone16},
    {kCorps, C::kCommander, 4, kNone16},
    {kCorps, C::kForce, 4, kNone16},
    {kCorps, C::kAttackPolicy, 4, kNone32},
    {kCorps, C::kTransportPolicy, 4, kNone32},
    {kCorps, C::kAttackTarget, 4, kNone16},
    {kCorps, C::kTransportTarget, 4, kNone16},
    {kCorps, C::kLp50 + D::kMonth, 4, 1},
    {kCorps, C::kLp50 + D::kDay, 4, 1},
    {kCorps, C::kLp60 + D::kMonth, 4, 1},
    {kCorps, C::kLp60 + D::kDay, 4, 1},
    {kCorps, C::kLp70 + D::kMonth, 4, 1},
    {kCorps, C::kLp70 + D::kDay, 4, 1},
    {kRename, RenameLayout::kBase, 4, kNone16},
    {kRename, RenameLayout::kGeneral, 4, kNone16},
    {kRename, RenameLayout::kOtherGeneral, 4, kNone16},
    {kRename, RenameLayout::kRename, 4, kNone16},
    {kRename, RenameLayout::kOtherRename, 4, kNone16},
    {kItem, ItemLayout::kForce, 4, kNone16},
    {kItem, ItemLayout::kGeneral, 4, kNone16},
    {kItem, ItemLayout::kStateAndOrigin, 1, 2},
    {kCastleType, CastleTypeLayout::kPart, 4, kNone32},
    {kCastleType, CastleTypeLayout::kTechnology, 4, kNone16},
    {kOffice, OfficeLayout::kForce, 4, kNone16},
    {kOffice, OfficeLayout::kGeneral, 4, kNone16},
    {kOffice, OfficeLayout::kRankLevel, 4, kNone32},
    {kCourtRank, CourtRankLayout::kForce, 4, kNone16},
    {kCourtRank, CourtRankLayout::kGeneral, 4, kNone16},
    {kCourtRank, CourtRankLayout::kRankLevel, 4, kNone32},
    {kTactic, TacticLayout::kKind, 4, kNone32},
    {kBuilding, BuildingLayout::kFacility, 4, kNone16},
    {kBuilding, BuildingLayout::kTile, 4, kNone32},
    {kBuilding, BuildingLayout::kLp14, 4, kNone32},
    {kBuilding, BuildingLayout::kLp18, 4, kNone32},
    {kBuilding, BuildingLayout::kOwner, 4, kNone16},
    {kOtherForce, OtherForceLayout::kBuilding, 4, kNone16},
    {kOtherForce, OtherForceLayout::kForce, 4, kNone16},
    {kOtherForce, OtherForceLayout::kLp80, 4, kNone16},
    {kOtherForce, OtherForceLayout::kTactic, 4, kNone16},
    {kOtherForce, OtherForceLayout::kKind, 4, kNone32},
};

// Zeroes the whole image but keeps the container handles in their slots.
void ZeroImageKeepingHandles(GameDatabase& db) {
    // The handle in a slot is the record's link to its container, so all are saved before the wipe
    // and put back at the same addresses after it.
    std::vector<std::pair<uint8_t*, uint32_t>> handles;
    for (const ContainerBlockDesc& block : kContainerBlocks) {
        uint8_t* base = db.Member(block.member);
        for (uint32_t r = 0; r < block.records; ++r) {
            for (const ContainerSlotDesc& slot : block.layout) {
                // For example, record 2 of a block with 40-byte records and a slot at 24 has its
                // handle at base + 2 * 40 + 24 = base + 104.
                uint8_t* at = base + r * block.recordSize + slot.offset;
                handles.emplace_back(at, LoadU32(at));
            }
        }
    }
    std::memset(db.Bytes(), 0, kDatabaseBytes);
    for (const auto& [at, handle] : handles) StoreU32(at, handle);
}

template <class T>
T& ContainerAt(SampleWorld& w, uint8_t* record, uint16_t offset) {
    T* c = w.db.SlotAs<T>(record + offset);
    if (c == nullptr) std::abort();  // a constructed database has a container in every slot
    return *c;
}

}  // namespace

// Keeps references, so the manager must outlive the world. The record counts are read here, which
// means the manager has to be set to the edition beforehand; otherwise the in-use flags would have
// the wrong lengths.
SampleWorld::SampleWorld(CGameDataMgr& manager, const SampleOptions& options)
    : mgr(manager), db(manager.Database()), expansion(options.expansion), seed(options.seed) {
    for (uint32_t t = 0; t < kTableCount; ++t) inUse[t].assign(mgr.RecordCount(t), false);
}

// Writes 16 bytes, four more than DateBytes returns, and so also resets the word behind the day.
void PutDate(uint8_t* record, uint16_t offset, const GameDate& date) {
    Put(record, offset, date.year);
    Put(record, offset + 4, date.month);
    Put(record, offset + 8, date.day);
    Put(record, offset + 12, 0);
}

// The 12-byte form for the manager's date fields, without the fourth word that PutDate writes.
Bytes12 DateBytes(const GameDate& date) {
    Bytes12 bytes{};
    StoreU32(bytes.data(), date.year);
    StoreU32(bytes.data() + 4, date.month);
    StoreU32(bytes.data() + 8, date.day);
    return bytes;
}

IndexList& ListAt(SampleWorld& w, uint8_t* record, uint16_t offset) { return ContainerAt<IndexList>(w, record, offset); }
IndexVector& VectorAt(SampleWorld& w, uint8_t* record, uint16_t offset) {
    return ContainerAt<IndexVector>(w, record, offset);
}
IndexMap& MapAt(SampleWorld& w, uint8_t* record, uint16_t offset) { return ContainerAt<IndexMap>(w, record, offset); }
FlagVector& FlagsAt(SampleWorld& w, uint8_t* record, uint16_t offset) {
    return ContainerAt<FlagVector>(w, record, offset);
}

void SetText(SampleWorld& w, uint32_t table, uint32_t index, uint32_t field, std::u16string_view text) {
    w.mgr.SetFieldValue(table, index, field, FieldValue(text));
}

void FillFlags(FlagVector& flags, SampleRandom& rng, uint32_t count, uint32_t percent) {
    // Emptied first, so the result has exactly `count` entries whatever the container held before.
    flags.Values().clear();
    for (uint32_t i = 0; i < count; ++i) flags.Values().push_back(rng.Percent(percent) ? 1 : 0);
}

std::vector<uint32_t> PickSome(SampleRandom& rng, const std::vector<uint32_t>& from, uint32_t most) {
    std::vector<uint32_t> picked;
    // Drawn even when `from` is empty, so the generator moves on by this one draw either way.
    const uint32_t count = rng.Below(most + 1);
    for (uint32_t i = 0; i < count && !from.empty(); ++i) {
        const uint32_t v = from[rng.Below(static_cast<uint32_t>(from.size()))];
        // A repeated value is dropped, not drawn again, so the result can be shorter than the
        // count: draws of 5, 2, 5 give {2, 5}.
        if (std::find(picked.begin(), picked.end(), v) == picked.end()) picked.push_back(v);
    }
    std::sort(picked.begin(), picked.end());
    return picked;
}

std::vector<uint32_t> PickIndices(SampleRandom& rng, uint32_t limit, uint32_t count) {
    std::vector<uint32_t> all(limit);
    for (uint32_t i = 0; i < limit; ++i) all[i] = i;
    // Without the limit, the loop below would ask for a choice among zero items and the resize
    // would append zeros. Callers can therefore get fewer than they asked for.
    count = std::min(count, limit);
    // A shuffle that stops after `count` places: each place swaps with itself or a later one, so
    // no value comes twice. With limit 5 and count 2, draws of 3 and 2 turn 0 1 2 3 4 into 3 0 2 1
    // 4, and the result is {0, 3}.
    for (uint32_t i = 0; i < count; ++i) std::swap(all[i], all[i + rng.Below(limit - i)]);
    all.resize(count);
    std::sort(all.begin(), all.end());
    return all;
}

void PutKindedValue(SampleRandom& rng, uint8_t* record, uint16_t valueOffset, uint16_t kindOffset) {
    constexpr uint32_t kWideKind = 6;
    // Kinds run from 0 to 7. Just the wide kind gets all 32 bits; a larger value under another
    // kind would not fit the 2 bytes the file carries.
    const uint32_t kind = rng.Below(8);
    Put(record, kindOffset, kind);
    Put(record, valueOffset, kind == kWideKind ? static_cast<uint32_t>(rng.Next()) : rng.Below(0x10000));
}

// Overwrites whatever lies in the span, so callers must keep it clear of container slots, whose
// handles would be lost.
void FillBytes(SampleRandom& rng, uint8_t* bytes, uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) bytes[i] = rng.Byte();
}

void ClearDatabase(SampleWorld& w) {
    ZeroImageKeepingHandles(w.db);
    w.db.ClearContainers();
    w.mgr.Pool().Clear();
    // Comes after the zeroing, which would wipe these values. It covers every record of each
    // table, so records that no stage touches keep the "not in use" values.
    for (const UnusedField& f : kUnusedFields) {
        for (uint32_t i = 0; i < w.Count(f.table); ++i) {
            uint8_t* record = w.Record(f.table, i);
            // A byte field is stored alone, because Put writes four bytes and would clear the
            // three behind it.
            if (f.width == 4) Put(record, f.offset, f.value);
            else record[f.offset] = static_cast<uint8_t>(f.value);
        }
    }
}

}  // namespace tavrin::samplegen
