/*
 * Lays out a small imitation of the game's address space inside FakeGameMemory, so that transfer
 * code can follow the same pointers it would follow in the game. The constructor maps a root
 * object and the tables and links them; afterwards the setters write fields by table, index and
 * offset. The Put functions build the game's containers in memory taken from Allocate and then
 * store their addresses in the record. Table starts are kept in tables_, which the address
 * calculations and InTable depend on, and heap_ marks where the next allocation begins.
 */
#include "FakeGame.h"

#include "gamelink/TransferLayout.h"

namespace tavrin::test {

namespace {

constexpr uint32_t kRootBytes = 1024;

// Uses the expansion count, so the mapped range covers the whole capacity of the table.
uint32_t TableBytes(uint32_t table) { return kTables[table].expansionCount * kTables[table].gameRecordSize; }

}  // namespace

FakeGame::FakeGame(FakeGameMemory& memory, uint32_t version) : memory_(memory) {
    memory_.Map(kRootObject, kRootBytes);
    memory_.StoreU32(RootPointerAddress(version), kRootObject);
    uint32_t next = kTablesStart;
    for (uint32_t table = 0; table < kTableCount; ++table) {
        const TableTransfer& t = kTableTransfers[table];
        // A table without a lookup gets no memory and no link from the root.
        if (t.lookup == TableLookup::None) continue;
        tables_[table] = next;
        memory_.Map(next, TableBytes(table));
        // Rounds the size up to whole pages, so each table starts on a page of its own: one byte
        // more than a page moves next on by two pages. Access set on one table's pages then leaves
        // its neighbours alone.
        next += (TableBytes(table) + FakeGameMemory::kPageSize - 1) / FakeGameMemory::kPageSize * FakeGameMemory::kPageSize;
        if (t.lookup == TableLookup::Direct) {
            memory_.StoreU32(kRootObject + t.lookupOffset, tables_[table]);
        } else {
            // The other kind of lookup goes through one more step: the root's word at lookupOffset
            // + 4 points to a four-byte holder, and the holder contains the table's address.
            const uint32_t holder = Allocate(4);
            memory_.StoreU32(kRootObject + t.lookupOffset + 4, holder);
            memory_.StoreU32(holder, tables_[table]);
        }
    }
}

uint32_t FakeGame::RecordAddress(uint32_t table, uint32_t index) const {
    return tables_[table] + index * kTables[table].gameRecordSize;
}

void FakeGame::SetU32(uint32_t table, uint32_t index, uint32_t offset, uint32_t value) {
    memory_.StoreU32(FieldAddress(table, index, offset), value);
}

uint32_t FakeGame::U32(uint32_t table, uint32_t index, uint32_t offset) const {
    return memory_.LoadU32(FieldAddress(table, index, offset));
}

void FakeGame::SetPointer(uint32_t table, uint32_t index, uint32_t offset, uint32_t to, uint32_t target) {
    // A pointer in the game is the address of the target record's first byte, so the target table
    // must have been given memory by the constructor.
    SetU32(table, index, offset, RecordAddress(to, target));
}

void FakeGame::SetText(uint32_t table, uint32_t index, uint32_t offset, std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // Text in the game ends with a zero byte, so "Later" takes six bytes. SetBytes adds nothing
    // and suits data that must stay unterminated.
    bytes.push_back(0);
    SetBytes(table, index, offset, std::move(bytes));
}

void FakeGame::SetBytes(uint32_t table, uint32_t index, uint32_t offset, std::vector<uint8_t> bytes) {
    memory_.Store(FieldAddress(table, index, offset), bytes);
}

uint32_t FakeGame::Allocate(uint32_t bytes) {
    const uint32_t address = heap_;
    // Moves on in steps of 16 bytes: a request for 4 advances heap_ by 16, one for 20 by 32.
    // Nothing is ever given back.
    heap_ += (bytes + 15) / 16 * 16;
    memory_.Map(address, bytes == 0 ? 1 : bytes);
    return address;
}

void FakeGame::PutList(uint32_t table, uint32_t index, uint32_t offset, const std::vector<uint32_t>& elements) {
    namespace g = game_layout;
    // The list is a ring with a head node that carries no element. For two elements A and B the
    // next links run head, A, B, head, and the previous links run the other way.
    const uint32_t head = Allocate(g::kNodeBytes);
    uint32_t previous = head;
    for (uint32_t e : elements) {
        const uint32_t node = Allocate(g::kNodeBytes);
        memory_.StoreU32(previous + g::kNodeNext, node);
        memory_.StoreU32(node + g::kNodePrevious, previous);
        memory_.StoreU32(node + g::kNodeElement, e);
        previous = node;
    }
    // Closes the ring after the loop. With no elements previous is still the head, so both of its
    // links point to itself, which is the empty list.
    memory_.StoreU32(previous + g::kNodeNext, head);
    memory_.StoreU32(head + g::kNodePrevious, previous);
    SetU32(table, index, offset + g::kListHead, head);
    // The count leaves out the head node.
    SetU32(table, index, offset + g::kListCount, static_cast<uint32_t>(elements.size()));
}

void FakeGame::PutVector(uint32_t table, uint32_t index, uint32_t offset, const std::vector<uint32_t>& elements) {
    namespace g = game_layout;
    const uint32_t bytes = static_cast<uint32_t>(elements.size() * 4);
    const uint32_t first = Allocate(bytes);
    for (size_t i = 0; i < elements.size(); ++i) memory_.StoreU32(first + static_cast<uint32_t>(i * 4), elements[i]);
    SetU32(table, index, offset + g::kVectorFirst, first);
    // The end is one past the last element: three elements give first + 12, and an empty vector
    // has both pointers equal.
    SetU32(table, index, offset + g::kVectorEnd, first + bytes);
}

void FakeGame::PutBitVector(uint32_t table, uint32_t index, uint32_t offset, uint32_t bits,
                            const std::vector<uint32_t>& words) {
    namespace g = game_layout;
    const uint32_t bytes = static_cast<uint32_t>(words.size() * 4);
    const uint32_t start = Allocate(bytes);
    for (size_t i = 0; i < words.size(); ++i) memory_.StoreU32(start + static_cast<uint32_t>(i * 4), words[i]);
    // The number of bits is stored as given, since the last word may be only partly used. The
    // storage end covers whole words: 40 bits in two words end at start + 8.
    SetU32(table, index, offset + g::kBitCount, bits);
    SetU32(table, index, offset + g::kBitStorageStart, start);
    SetU32(table, index, offset + g::kBitStorageEnd, start + bytes);
}

void FakeGame::PutTaggedRef(uint32_t table, uint32_t index, uint32_t offset, uint32_t value, uint32_t second,
                            uint32_t kind) {
    namespace g = game_layout;
    SetU32(table, index, offset + g::kTaggedValue, value);
    SetU32(table, index, offset + 4, second);
    SetU32(table, index, offset + g::kTaggedKind, kind);
}

// Sets the first word of the stamp to the given value; it does not add to it. Passing the value
// already there leaves the game looking unchanged.
void FakeGame::Advance(uint32_t date) { SetU32(kGlobalInfo, 0, kChangeStampOffset, date); }

bool FakeGame::InTable(uint32_t table, uint32_t address) const {
    // The lower bound is tested before the subtraction, which is unsigned and would wrap for an
    // address below the table. A start of zero means the table has no memory.
    return tables_[table] != 0 && address >= tables_[table] && address - tables_[table] < TableBytes(table);
}

}  // namespace tavrin::test
