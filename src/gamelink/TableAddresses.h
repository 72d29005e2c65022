#pragma once

#include <array>
#include <cstdint>

#include "database/GameDataMgr.h"
#include "gamelink/PEReader.h"

namespace tavrin {

// What one read or write of all tables works with.
struct TransferContext {
    CPEReader& reader;
    CGameDataMgr& data;
    uint32_t versionIndex;
    uint32_t gameLanguage;
    std::array<uint32_t, kTableCount> tableAddresses{};  // 0: not found or not transferred
};

// Version and language from the manager, and the game address of every transferred table.
TransferContext BuildTransferContext(CGameDataMgr& data, CPEReader& reader);

// The game's root object: the word at the version's root pointer address (0 when the version has
// none or the read fails).
uint32_t ResolveRootAddress(const CGameDataMgr& data, CPEReader& reader);
// The address of a table's record 0 in the game, or 0.
uint32_t ResolveTableAddress(const CGameDataMgr& data, CPEReader& reader, uint32_t table);

// A game pointer into `table` as a record index: 0 becomes 0xFFFF, any other pointer the unsigned
// quotient of its distance from the table's address by the game record size.
uint32_t PointerIndex(const TransferContext& context, uint32_t pointer, uint32_t table);
// The reverse: 0xFFFF and 0xFFFFFFFF become 0.
uint32_t IndexPointer(const TransferContext& context, uint32_t index, uint32_t table);

// The same on a 32-bit field of a record, in place. A field into a table without an address keeps
// the game's pointer; only no record (a null pointer, 0xFFFF or 0xFFFFFFFF) is converted.
void PointerToIndex(const TransferContext& context, uint8_t* field, uint32_t table);
void IndexToPointer(const TransferContext& context, uint8_t* field, uint32_t table);

}  // namespace tavrin
