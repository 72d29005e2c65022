#pragma once

#include <cstdint>

#include "database/FieldTable.h"
#include "database/FieldValue.h"

namespace tavrin {

class CGameDataMgr;

// The table-driven accessors behind GetFieldValue, GetFieldText and SetFieldValue; the manager
// checks table and index first.
int32_t ReadField(CGameDataMgr& mgr, uint32_t table, const uint8_t* record, uint32_t index, uint32_t id);
int32_t ReadFieldText(CGameDataMgr& mgr, uint32_t table, const uint8_t* record, uint32_t index, uint32_t id,
                      const char16_t*& text);
// The same two with the field's row already found (null: the table does not list the identifier).
int32_t ReadField(CGameDataMgr& mgr, uint32_t table, const FieldDesc* f, const uint8_t* record, uint32_t index,
                  uint32_t id);
int32_t ReadFieldText(CGameDataMgr& mgr, uint32_t table, const FieldDesc* f, const uint8_t* record, uint32_t index,
                      uint32_t id, const char16_t*& text);
int WriteField(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t id, const FieldValue& value);

// Shared pieces of the setters.
bool IsReferenceTo(const CGameDataMgr& mgr, uint32_t table, int32_t value);
// Moves record `member` from old owner to new owner: out of the old owner's list at listOffset when the
// old owner is below the owner table's count, into the new owner's list (ascending) unless it is -1.
void MoveBetweenOwners(CGameDataMgr& mgr, uint32_t ownerTable, uint16_t listOffset, uint32_t member,
                       int32_t oldOwner, int32_t newOwner);
// Converts and stores a game text of `width` bytes, then rewrites pool slot `index` of the segment
// from the stored bytes; a text that does not fit leaves the field as it was.
void StoreGameText(CGameDataMgr& mgr, uint8_t* field, uint32_t width, TextSegment segment, uint32_t slot,
                   std::u16string_view text);
// The full-name slot: family-name slot followed by given-name slot, cut to 20 characters.
void RebuildFullName(CGameDataMgr& mgr, FullName kind, uint32_t index);

}  // namespace tavrin
