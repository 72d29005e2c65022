#pragma once

#include <array>
#include <cstdint>

#include "GameAddressSpace.h"
#include "database/GameDataMgr.h"
#include "database/TableId.h"

namespace tavrin::gamesim {

// Where the tables go: each in a mapping of its own, with an unmapped page after it, so that a
// transfer running past a table's end fails as it would in the game.
inline constexpr uint32_t kTablesStart = 0x10000000;
// The game's map tiles, which the game is not searched for but buildings point into.
inline constexpr uint32_t kMapTilesStart = 0x20000000;
// The game's heap: the root object, the lookup words and every container's nodes and storage.
inline constexpr uint32_t kHeapStart = 0x30000000;
inline constexpr uint32_t kHeapBytes = 0x04000000;

enum class LayoutStatus : uint8_t {
    LaidOut,
    AddressTaken,  // something is mapped where the game's memory must go
    HeapFull,
};

struct LayoutResult {
    LayoutStatus status = LayoutStatus::LaidOut;
    uint32_t address = 0;  // where it failed

    explicit operator bool() const { return status == LayoutStatus::LaidOut; }
};

struct GameDate {
    uint32_t year;
    uint32_t month;
    uint32_t day;
};

// A game of one version laid out in this process's memory as the editor finds it: the image
// header, the root pointer, the root object with the lookup words, and every transferred table
// with game pointers between records and the game's containers.
class SimulatedGame {
public:
    // kNoVersion for an image that no version shows.
    explicit SimulatedGame(uint32_t version) : version_(version) {}

    // Lays out the image's tables. A failure leaves what was mapped so far.
    LayoutResult LayOut(CGameDataMgr& data);

    uint32_t Version() const { return version_; }
    // Record 0 of a table, or 0 for the tables the game is not searched for.
    uint32_t TableAddress(uint32_t table) const { return table < kTableCount ? tables_[table] : 0; }
    const GameAddressSpace& Memory() const { return memory_; }

    // The game moves on: its current date a day later (30-day months, 12 months a year).
    GameDate Advance();

private:
    class Heap;

    LayoutResult MapTables();
    bool PutRecord(Heap& heap, CGameDataMgr& data, uint32_t table, uint32_t index);
    bool PutList(Heap& heap, uint32_t at, const IndexList* list, uint8_t target);
    bool PutVector(Heap& heap, uint32_t at, const IndexVector* vector, uint8_t target);
    bool PutBitVector(Heap& heap, uint32_t at, const FlagVector* flags);
    // An image index as a game pointer into `table` (no record: a null pointer).
    uint32_t GamePointer(uint32_t index, uint32_t table) const;

    uint32_t version_;
    GameAddressSpace memory_;
    std::array<uint32_t, kTableCount> tables_{};
};

}  // namespace tavrin::gamesim
