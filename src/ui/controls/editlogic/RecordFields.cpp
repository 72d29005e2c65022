/*
 * Reads and writes container and date fields of a record. Both readers go through FieldBytes,
 * which checks the field's read kind, so they answer empty rather than misread bytes of another
 * type; the writer hands its bytes to the manager's field setter.
 */
#include "ui/controls/editlogic/RecordFields.h"

#include "database/ByteAccess.h"
#include "database/FieldTable.h"
#include "database/GameDataMgr.h"

namespace tavrin {

namespace {

// The field's bytes in the record when it is read the given way, or null.
uint8_t* FieldBytes(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field, ReadKind kind) {
    uint8_t* record = mgr.GetRecord(table, index);
    const FieldDesc* desc = record != nullptr ? FindField(table, field) : nullptr;
    // desc is also null without a record, so this test covers a missing record, an unknown field
    // and a wrong kind.
    if (desc == nullptr || desc->read.kind != kind) return nullptr;
    return record + desc->read.offset;
}

}  // namespace

Container* RecordContainer(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field) {
    const uint8_t* slot = FieldBytes(mgr, table, index, field, ReadKind::Container);
    // The slot holds a 32-bit key that the container store resolves, not a pointer.
    return slot != nullptr ? mgr.Database().Containers().Get(LoadU32(slot)) : nullptr;
}

std::optional<GameDate> RecordDate(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field) {
    const uint8_t* bytes = FieldBytes(mgr, table, index, field, ReadKind::Value12);
    if (bytes == nullptr) return std::nullopt;
    return GameDate{LoadU32(bytes), LoadU32(bytes + 4), LoadU32(bytes + 8)};
}

int StoreRecordDate(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field, const GameDate& date) {
    // Year 190, month 3, day 1 becomes the words 190, 3 and 1 at offsets 0, 4 and 8, the layout
    // RecordDate reads.
    Bytes12 bytes{};
    StoreU32(bytes.data(), date.year);
    StoreU32(bytes.data() + 4, date.month);
    StoreU32(bytes.data() + 8, date.day);
    return mgr.SetFieldValue(table, index, field, bytes);
}

}  // namespace tavrin
