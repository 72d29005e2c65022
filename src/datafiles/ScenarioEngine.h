#pragma once

// Pieces that the scenario reader and writer share.

#include <cstdint>

#include "database/GameDatabase.h"
#include "datafiles/ScenarioFormat.h"

namespace tavrin::scenario {

// Where a field of record `index` lies: in the record, or in its side member.
inline uint8_t* FieldAt(GameDatabase& db, const FieldItem& f, uint8_t* record, uint32_t index) {
    if (f.side != kInRecord) return db.Member(f.side) + f.offset + index * f.sideStride;
    return record + f.offset;
}

inline uint8_t* FirstRecord(GameDatabase& db, const BlockDesc& b) { return db.Member(b.member) + b.offset; }

// Stores the base-edition value of an expansion-only field: numbers take the item's value,
// bytes are cleared and containers emptied.
void StoreBaseValue(GameDatabase& db, const FieldItem& f, uint8_t* at);

}  // namespace tavrin::scenario
