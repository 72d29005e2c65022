#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FakeGameMemory.h"
#include "database/TableId.h"

namespace tavrin::test {

// A game laid out in fake memory as the transfer tables describe it: the root pointer of a
// version, the root object with its lookup words, and every transferred table with zeroed
// records (so every container is empty). Containers are built on a heap above the tables.
class FakeGame {
public:
    static constexpr uint32_t kRootObject = 0x00800000;
    static constexpr uint32_t kTablesStart = 0x02000000;
    static constexpr uint32_t kHeapStart = 0x08000000;

    FakeGame(FakeGameMemory& memory, uint32_t version);

    FakeGameMemory& Memory() { return memory_; }
    uint32_t TableAddress(uint32_t table) const { return tables_[table]; }
    uint32_t RecordAddress(uint32_t table, uint32_t index) const;
    uint32_t FieldAddress(uint32_t table, uint32_t index, uint32_t offset) const {
        return RecordAddress(table, index) + offset;
    }

    void SetU32(uint32_t table, uint32_t index, uint32_t offset, uint32_t value);
    uint32_t U32(uint32_t table, uint32_t index, uint32_t offset) const;
    // Points the field at record `target` of table `to`.
    void SetPointer(uint32_t table, uint32_t index, uint32_t offset, uint32_t to, uint32_t target);
    // The text's bytes and a terminator.
    void SetText(uint32_t table, uint32_t index, uint32_t offset, std::string_view text);
    void SetBytes(uint32_t table, uint32_t index, uint32_t offset, std::vector<uint8_t> bytes);

    uint32_t Allocate(uint32_t bytes);
    // Containers in the game's layouts at a record's offset.
    void PutList(uint32_t table, uint32_t index, uint32_t offset, const std::vector<uint32_t>& elements);
    void PutVector(uint32_t table, uint32_t index, uint32_t offset, const std::vector<uint32_t>& elements);
    void PutBitVector(uint32_t table, uint32_t index, uint32_t offset, uint32_t bits,
                      const std::vector<uint32_t>& words);
    void PutTaggedRef(uint32_t table, uint32_t index, uint32_t offset, uint32_t value, uint32_t second,
                      uint32_t kind);

    // The first word of the global record's stamp bytes: the game moves on.
    void Advance(uint32_t date);

    // The address range each table occupies (0 size for tables not laid out).
    bool InTable(uint32_t table, uint32_t address) const;

private:
    FakeGameMemory& memory_;
    std::array<uint32_t, kTableCount> tables_{};
    uint32_t heap_ = kHeapStart;
};

}  // namespace tavrin::test
