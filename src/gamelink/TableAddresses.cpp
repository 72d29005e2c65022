/*
 * Finds where the game keeps its tables and converts between its record pointers and the image's
 * record indexes. The version gives the address of the root pointer, the root leads to the table
 * addresses, and the TransferContext built from them serves the conversions. The two directions
 * undo each other only with the same table address and record size.
 */
#include "gamelink/TableAddresses.h"

#include "database/ByteAccess.h"
#include "gamelink/TransferLayout.h"

namespace tavrin {

namespace {

constexpr uint32_t kNoRecord16 = 0xFFFF;
constexpr uint32_t kNoRecord32 = 0xFFFFFFFF;

uint32_t TableAddressFromRoot(CPEReader& reader, uint32_t root, uint32_t table) {
    if (root == 0 || table >= kTableCount) return 0;
    const TableTransfer& t = kTableTransfers[table];
    uint32_t address = 0;
    switch (t.lookup) {
        case TableLookup::None: return 0;
        case TableLookup::Direct: GuardedReadU32(reader, root + t.lookupOffset, address); return address;
        case TableLookup::Indirect: {
            uint32_t holder = 0;
            // Two reads deep: for a lookupOffset of 344 the holder is the word at root + 348, and
            // the word it points to is the address of record 0.
            if (!GuardedReadU32(reader, root + t.lookupOffset + 4, holder) || holder == 0) return 0;
            GuardedReadU32(reader, holder, address);
            return address;
        }
    }
    return 0;
}

// A field pointing into a table without an address (the map tiles are never looked up) keeps the
// game's pointer both ways, so a save writes back exactly what was read; no record is converted
// as for every pointer.
bool KeepsGamePointer(const TransferContext& context, uint32_t table) {
    return table < kTableCount && context.tableAddresses[table] == 0;
}

}  // namespace

uint32_t ResolveRootAddress(const CGameDataMgr& data, CPEReader& reader) {
    const uint32_t holder = RootPointerAddress(data.VersionIndex());
    uint32_t root = 0;
    if (holder != 0) GuardedReadU32(reader, holder, root);
    return root;
}

uint32_t ResolveTableAddress(const CGameDataMgr& data, CPEReader& reader, uint32_t table) {
    return TableAddressFromRoot(reader, ResolveRootAddress(data, reader), table);
}

TransferContext BuildTransferContext(CGameDataMgr& data, CPEReader& reader) {
    TransferContext context{reader, data, data.VersionIndex(), data.GameLanguage()};
    const uint32_t root = ResolveRootAddress(data, reader);
    for (uint32_t table = 0; table < kTableCount; ++table) {
        context.tableAddresses[table] = TableAddressFromRoot(reader, root, table);
    }
    return context;
}

uint32_t PointerIndex(const TransferContext& context, uint32_t pointer, uint32_t table) {
    if (pointer == 0 || table >= kTableCount) return kNoRecord16;
    // A pointer inside a record rounds down to that record: with the table at 0x1000 and 0x40-byte
    // records, both 0x10C0 and 0x10C8 give 3.
    return (pointer - context.tableAddresses[table]) / kTables[table].gameRecordSize;
}

uint32_t IndexPointer(const TransferContext& context, uint32_t index, uint32_t table) {
    if (index == kNoRecord16 || index == kNoRecord32 || table >= kTableCount) return 0;
    return index * kTables[table].gameRecordSize + context.tableAddresses[table];
}

void PointerToIndex(const TransferContext& context, uint8_t* field, uint32_t table) {
    const uint32_t pointer = LoadU32(field);
    // A null pointer must get past this test, or it would stay 0 and later be taken for record 0.
    if (pointer != 0 && KeepsGamePointer(context, table)) return;
    StoreU32(field, PointerIndex(context, pointer, table));
}

void IndexToPointer(const TransferContext& context, uint8_t* field, uint32_t table) {
    const uint32_t index = LoadU32(field);
    // Both no-record marks go on to become null, even for a table without an address.
    if (index != kNoRecord16 && index != kNoRecord32 && KeepsGamePointer(context, table)) return;
    StoreU32(field, IndexPointer(context, index, table));
}

}  // namespace tavrin
