#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "samplegen/SampleNames.h"
#include "samplegen/SampleRandom.h"
#include "samplegen/SampleScenario.h"

namespace tavrin::samplegen {

// "No record" as the tables store it: 0xFFFF in 16-bit-wide words, -1 in the others.
inline constexpr uint32_t kNone16 = 0xFFFF;
inline constexpr uint32_t kNone32 = 0xFFFFFFFF;

struct GameDate {
    uint32_t year;
    uint32_t month;
    uint32_t day;
};

// The provinces lie in a grid of 11 columns; each holds four bases (base b lies in province b / 4).
inline constexpr uint32_t kProvinceColumns = 11;
inline constexpr uint32_t kBasesPerProvince = 4;

// Tiles x0 <= x < x1, y0 <= y < y1.
struct TileRect {
    uint32_t x0, y0, x1, y1;
};

// What the stages decide and later stages build on. Per-record vectors are indexed by record.
struct SampleWorld {
    SampleWorld(CGameDataMgr& manager, const SampleOptions& options);

    CGameDataMgr& mgr;
    GameDatabase& db;
    bool expansion;
    uint64_t seed;
    GameDate start{};
    std::array<std::vector<bool>, kTableCount> inUse;

    // Catalogue.
    std::vector<uint32_t> tactics;            // tactics in use
    std::vector<uint32_t> castleFacilities;   // size 3 strongholds
    std::vector<uint32_t> townFacilities;
    std::vector<uint32_t> hideoutFacilities;  // the other forces' places

    // Map.
    std::vector<std::u16string> provinceNames;
    std::vector<std::vector<uint32_t>> provinceDistricts;
    std::vector<uint32_t> districtProvince;   // kNone16 for a district not in use
    std::vector<TileRect> districtRects;
    std::vector<uint32_t> baseBuildings;      // each base's castle
    std::vector<uint32_t> townBuildings;

    // Politics.
    std::vector<uint32_t> forces;             // in use, ascending
    std::vector<std::u16string> clanNames;    // per force, empty when not in use
    std::vector<std::vector<uint32_t>> forceCorps;
    std::vector<std::vector<uint32_t>> corpsBases;
    std::vector<uint32_t> corpsForce;         // kNone16 for a corps not in use
    std::vector<uint32_t> provinceForce;

    // People.
    std::vector<uint32_t> daimyos;            // per force, kNone16 when not in use
    std::vector<uint32_t> generalCorps;       // kNone16 for generals in no corps
    std::vector<std::vector<uint32_t>> corpsGenerals;

    uint32_t Count(uint32_t table) const { return mgr.RecordCount(table); }
    uint8_t* Record(uint32_t table, uint32_t index) { return mgr.GetRecord(table, index); }
    SampleRandom Random(uint64_t part) const { return SampleRandom(seed).Fork(part); }
    void MarkInUse(uint32_t table, uint32_t index) { inUse[table][index] = true; }
};

inline void Put(uint8_t* record, uint16_t offset, uint32_t value) { StoreU32(record + offset, value); }
inline uint32_t Get(const uint8_t* record, uint16_t offset) { return LoadU32(record + offset); }

// A date as the records keep it: year, month and day words, then 0 in the word of its own.
void PutDate(uint8_t* record, uint16_t offset, const GameDate& date);
Bytes12 DateBytes(const GameDate& date);

// The container in a record's slot (every slot of a constructed database has one).
IndexList& ListAt(SampleWorld& w, uint8_t* record, uint16_t offset);
IndexVector& VectorAt(SampleWorld& w, uint8_t* record, uint16_t offset);
IndexMap& MapAt(SampleWorld& w, uint8_t* record, uint16_t offset);
FlagVector& FlagsAt(SampleWorld& w, uint8_t* record, uint16_t offset);

// Places a building with the database's own placement (footprint, tiles, district list); answers
// its index, or nothing when the footprint does not fit.
std::optional<uint32_t> PlaceBuilding(SampleWorld& w, uint32_t facility, uint32_t x, uint32_t y);

// Stores a game text through the field's setter, which keeps the text pool in step.
void SetText(SampleWorld& w, uint32_t table, uint32_t index, uint32_t field, std::u16string_view text);

// `count` flags, each set with the given chance.
void FillFlags(FlagVector& flags, SampleRandom& rng, uint32_t count, uint32_t percent);
// Up to `most` distinct values picked from `from`, ascending.
std::vector<uint32_t> PickSome(SampleRandom& rng, const std::vector<uint32_t>& from, uint32_t most);
// `count` distinct values below `limit`, ascending.
std::vector<uint32_t> PickIndices(SampleRandom& rng, uint32_t limit, uint32_t count);
// A value with its kind word, as the file carries it: 4 value bytes for kind 6, 2 for the others
// (the rest of the 8 value bytes stays 0).
void PutKindedValue(SampleRandom& rng, uint8_t* record, uint16_t valueOffset, uint16_t kindOffset);
// Random bytes into a span of a member or record.
void FillBytes(SampleRandom& rng, uint8_t* bytes, uint32_t size);

// The stages, in the order they run.
void ClearDatabase(SampleWorld& w);
void BuildCatalogue(SampleWorld& w);
void BuildMap(SampleWorld& w);
void BuildOtherForces(SampleWorld& w);
void CountDistrictBuildings(SampleWorld& w);
void BuildPolitics(SampleWorld& w);
void BuildPeople(SampleWorld& w);
void BuildTitles(SampleWorld& w);
void BuildItems(SampleWorld& w);
void BuildRenames(SampleWorld& w);
void BuildScenarioBlocks(SampleWorld& w);

}  // namespace tavrin::samplegen
