#pragma once

#include <cstdint>

#include "database/GameDataMgr.h"
#include "gamelink/PEReader.h"

namespace tavrin {

// Fills the image from the game's tables, unless the reader is closed or the game has not moved
// on since the last read (GameChangedOutside); answers whether it read. A range that cannot be
// read leaves its image bytes, containers and texts as they were. Afterwards every map tile is
// marked unset and the change stamp is kept.
bool ReadAllTablesFromGame(CGameDataMgr& data, CPEReader& reader,
                           TransferBatching batching = TransferBatching::Batched);

// Writes the image into the game's tables; answers false when the reader is closed. Lists and
// vectors stay as the game has them; bit vectors are written where the bit counts agree. The
// caller keeps the change stamp afterwards.
bool WriteAllTablesToGame(CGameDataMgr& data, CPEReader& reader,
                          TransferBatching batching = TransferBatching::Batched);

// True when the game's 16 stamp bytes differ from the image's change stamp (zero bytes stand for
// what cannot be read).
bool GameChangedOutside(const CGameDataMgr& data, CPEReader& reader);

// Copies the global record's stamp bytes into the change stamp, or clears it (on attaching, so
// that the next page display reads the game).
void KeepChangeStamp(CGameDataMgr& data);
void ClearChangeStamp(CGameDataMgr& data);

// The image bytes record `index` of a table is read into and written from: the record itself, or
// for BaseName its 13-byte name. Null beyond the table.
uint8_t* TransferImageRecord(CGameDataMgr& data, uint32_t table, uint32_t index);

}  // namespace tavrin
