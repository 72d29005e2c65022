#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "database/ByteAccess.h"
#include "database/Containers.h"
#include "database/TableId.h"
#include "database/ZeroedArray.h"

namespace tavrin {

// The members of the database image, in order (numbered 1 to 44).
enum class DbMember : uint8_t {
    ScenarioHeader = 1,  // 603 bytes of the scenario file header, one spare byte
    Forces,
    Corps,
    Bases,
    Districts,
    Generals,
    Renames,
    Items,
    Regions,
    CastleTypes,
    Offices,
    Provinces,
    CourtRanks,
    Facilities,
    TroopTypes,
    Tactics,
    Technologies,
    OtherForces,
    Buildings,
    ScenarioBlock20,  // 700 x 224 bytes (base files), then 700 x 225 bytes (expansion files)
    ScenarioBlock21,  // 54 x 10
    ScenarioBlock22,  // 122 x 9
    ScenarioBlock23,  // 4,304 bytes and two spare
    ScenarioBlock24,  // 1,500 x 40, a 32-bit value list at 24
    ScenarioBlock25,  // 120 x 84
    MapTiles,
    Reserved27,
    ScenarioBlock28,  // 6 x 64
    ScenarioBlock29,  // 4 spare bytes, then 4 records at a stride of 20 (76 bytes)
    ScenarioBlock30,  // 364 x 160
    Cultures,
    TileListIndex,    // 304,129 32-bit offsets into the tile list pool
    TileListPool,     // 12-byte vector slot of 16-bit values
    ScenarioBlock34,  // 112 (base files), 76 and 58,246 (expansion files), two spare
    GlobalInfo,
    Slot36,           // 12 bytes; its second word holds a list handle
    ScenarioBlock37,  // 8 reserved bytes, three words and one byte
    ScenarioBlock38,  // spare word, 6 list slots of 12 bytes, spare word
    ScenarioBlock39,  // three words
    CompressedHeader, // 256 bytes of the file's compressed-data header
    BaseNames,        // 264 x 13
    BaseNameTexts,    // 264 x 29
    ScenarioFileKind, // 32 or 50
    ChangeStamp,      // 16 bytes
};

inline constexpr size_t kDbMemberCount = 44;

inline constexpr std::array<uint32_t, kDbMemberCount> kDbMemberSizes = {
    604,          66 * 400,    100 * 152,       264 * 352,   568 * 132,   2600 * 504, 142 * 104,
    453 * 232,    12 * 44,     11 * 104,        60 * 64,     66 * 124,    250 * 60,   59 * 152,
    31 * 132,     72 * 144,    85 * 228,        20 * 180,    8192 * 36,   700 * 224 + 700 * 225,
    54 * 10,      122 * 9,     4304 + 2,        1500 * 40,   120 * 84,    304128 * 36, 512,
    6 * 64,       4 + 76,      364 * 160,       32 * 108,    304129 * 4,  12,         112 + 76 + 58246 + 2,
    920,          12,          8 + 12 + 1,      4 + 6 * 12 + 4, 12,       256,        264 * 13,
    264 * 29,     4,           16,
};

// Offset of member i + 1; the last entry is the size of all members.
inline constexpr std::array<uint32_t, kDbMemberCount + 1> kDbMemberOffsets = [] {
    std::array<uint32_t, kDbMemberCount + 1> offsets{};
    for (size_t i = 0; i < kDbMemberCount; ++i) offsets[i + 1] = offsets[i] + kDbMemberSizes[i];
    return offsets;
}();

constexpr uint32_t DbMemberOffset(DbMember m) { return kDbMemberOffsets[static_cast<size_t>(m) - 1]; }
constexpr uint32_t DbMemberSize(DbMember m) { return kDbMemberSizes[static_cast<size_t>(m) - 1]; }

inline constexpr uint32_t kDatabaseBytes = DbMemberOffset(DbMember::ChangeStamp) + 16;

// The member holding a table's record array (GlobalInfo included); BaseName has none.
constexpr bool TableHasRecords(uint32_t table) { return table < kTableCount && table != kBaseName; }
DbMember TableMember(uint32_t table);

// One fixed block holding every table in the game's record layout, plus the containers
// its records' slots refer to.
class GameDatabase {
public:
    GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    uint8_t* Bytes() { return bytes_.get(); }
    const uint8_t* Bytes() const { return bytes_.get(); }
    uint8_t* Member(DbMember m) { return bytes_.get() + DbMemberOffset(m); }
    const uint8_t* Member(DbMember m) const { return bytes_.get() + DbMemberOffset(m); }

    // Record i of a table within the expansion capacity, or null.
    uint8_t* Record(uint32_t table, uint32_t index);
    const uint8_t* Record(uint32_t table, uint32_t index) const;

    ContainerStore& Containers() { return containers_; }
    const ContainerStore& Containers() const { return containers_; }

    // The container whose handle is in the slot's first word (null for a mismatched kind).
    template <class T>
    T* SlotAs(const uint8_t* slot) { return containers_.As<T>(LoadU32(slot)); }
    template <class T>
    const T* SlotAs(const uint8_t* slot) const { return containers_.As<T>(LoadU32(slot)); }

    IndexList* ListAt(const uint8_t* slot) { return SlotAs<IndexList>(slot); }
    const IndexList* ListAt(const uint8_t* slot) const { return SlotAs<IndexList>(slot); }

    // The slot of member 36 keeps its list handle in its second word.
    IndexList* Slot36List();
    IndexVector* TileListPool();

    // Empties every container without reallocating any.
    void ClearContainers();

private:
    void ConstructContainers();

    ZeroedArray<uint8_t> bytes_;
    ContainerStore containers_;
};

}  // namespace tavrin
