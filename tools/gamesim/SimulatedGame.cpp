/*
 * Builds a game's memory at fixed addresses from the editor's data and then moves its date on.
 * LayOut maps the regions first, then writes the lookup words and after them the records.
 * MapTables has to run before either, since the lookup words and GamePointer take table addresses
 * from tables_. PutRecord copies one record and has the list, vector and bit vector methods build
 * its containers in blocks from the Heap. Advance edits the global record in place, so it needs a
 * LayOut that succeeded.
 */
#include "SimulatedGame.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "GameImage.h"
#include "database/ByteAccess.h"
#include "gamelink/GameVersion.h"
#include "gamelink/TableTransfer.h"
#include "gamelink/TransferLayout.h"

namespace tavrin::gamesim {

namespace {

namespace g = game_layout;

// Either value means "no record" to GamePointer, whatever the width of the field it came from, so
// index 65535 cannot name a record.
constexpr uint32_t kNoRecord16 = 0xFFFF;
constexpr uint32_t kNoRecord32 = 0xFFFFFFFF;

// The current date (year, month, day) begins the global record's stamp bytes.
constexpr uint32_t kYearOffset = kChangeStampOffset;
constexpr uint32_t kMonthOffset = kChangeStampOffset + 4;
constexpr uint32_t kDayOffset = kChangeStampOffset + 8;
constexpr uint32_t kDaysInMonth = 30;
constexpr uint32_t kMonthsInYear = 12;

// The root object reaches as far as its last lookup word.
constexpr uint32_t kRootObjectBytes = [] {
    uint32_t bytes = 0;
    // The 8 bytes cover two words: a direct table uses the one at lookupOffset, an indirect table
    // the one 4 bytes later. A lookupOffset of 16 therefore needs a root object of at least 24
    // bytes.
    for (const TableTransfer& t : kTableTransfers) bytes = std::max<uint32_t>(bytes, t.lookupOffset + 8u);
    return bytes;
}();

uint32_t TableBytes(uint32_t table) { return kTables[table].expansionCount * kTables[table].gameRecordSize; }

// A table without a lookup is not mapped by the loop in MapTables and its tables_ entry stays 0,
// which TableAddress passes on as "not searched for".
bool Transferred(uint32_t table) { return kTableTransfers[table].lookup != TableLookup::None; }

}  // namespace

// Bump allocation of 16-byte aligned blocks from the heap mapping.
class SimulatedGame::Heap {
public:
    std::optional<uint32_t> Allocate(uint32_t bytes) {
        // Rounds up to a multiple of 16, with 16 as the least: 0 and 1 give 16, 20 gives 32. Even
        // an empty request thus gets an address of its own.
        const uint32_t size = (std::max(bytes, 1u) + 15) / 16 * 16;
        // Comparing with the room that is left avoids the sum next_ + size, which could wrap
        // around. A refused request leaves next_ as it was.
        if (size > kHeapStart + kHeapBytes - next_) return std::nullopt;
        const uint32_t address = next_;
        next_ += size;
        return address;
    }
    uint32_t Next() const { return next_; }

private:
    uint32_t next_ = kHeapStart;
};

LayoutResult SimulatedGame::LayOut(CGameDataMgr& data) {
    if (!LayOutImageHeader(memory_, version_)) return {LayoutStatus::AddressTaken, kGameImageBase};
    if (!memory_.Map(kHeapStart, kHeapBytes)) return {LayoutStatus::AddressTaken, kHeapStart};
    const uint32_t rootPointer = RootPointerAddressOf(version_);
    if (!memory_.Map(rootPointer, 4)) return {LayoutStatus::AddressTaken, rootPointer};
    if (LayoutResult mapped = MapTables(); !mapped) return mapped;

    // The allocator lives only as long as this call: blocks are not given back, and nothing is
    // allocated once the layout is done.
    Heap heap;
    const std::optional<uint32_t> root = heap.Allocate(kRootObjectBytes);
    if (!root) return {LayoutStatus::HeapFull, heap.Next()};
    memory_.StoreU32(rootPointer, *root);
    for (uint32_t table = 0; table < kTableCount; ++table) {
        const TableTransfer& t = kTableTransfers[table];
        if (t.lookup == TableLookup::Direct) {
            memory_.StoreU32(*root + t.lookupOffset, tables_[table]);
        } else if (t.lookup == TableLookup::Indirect) {
            // An indirect table has one more step: the root word leads to a 4-byte holder, and the
            // holder leads to the table. For a direct table the root word is the table's address
            // itself.
            const std::optional<uint32_t> holder = heap.Allocate(4);
            if (!holder) return {LayoutStatus::HeapFull, heap.Next()};
            memory_.StoreU32(*root + t.lookupOffset + 4, *holder);
            memory_.StoreU32(*holder, tables_[table]);
        }
    }
    // The table order does not matter for pointers between records, because each transferred table
    // already has its address, even if its records are still to be written.
    for (uint32_t table = 0; table < kTableCount; ++table) {
        if (!Transferred(table)) continue;
        for (uint32_t i = 0; i < kTables[table].expansionCount; ++i) {
            if (!PutRecord(heap, data, table, i)) return {LayoutStatus::HeapFull, heap.Next()};
        }
    }
    return {};
}

LayoutResult SimulatedGame::MapTables() {
    uint32_t next = kTablesStart;
    for (uint32_t table = 0; table < kTableCount; ++table) {
        if (!Transferred(table)) continue;
        if (!memory_.Map(next, TableBytes(table))) return {LayoutStatus::AddressTaken, next};
        tables_[table] = next;
        // The next table starts after the rounded size and one page more: a table of one and a
        // half pages takes two, so the next begins three pages on.
        next += PageRound(TableBytes(table)) + GameAddressSpace::kPageSize;
    }
    // The map tiles get no tables_ entry here; GamePointer takes their start from kMapTilesStart.
    if (!memory_.Map(kMapTilesStart, TableBytes(kMapTile))) return {LayoutStatus::AddressTaken, kMapTilesStart};
    return {};
}

bool SimulatedGame::PutRecord(Heap& heap, CGameDataMgr& data, uint32_t table, uint32_t index) {
    const TableTransfer& t = kTableTransfers[table];
    const uint8_t* image = TransferImageRecord(data, table, index);
    // A record without an image is no failure: it is left as mapped and the layout goes on.
    if (image == nullptr) return true;
    const GameDatabase& db = data.Database();
    const uint32_t record = tables_[table] + index * kTables[table].gameRecordSize;
    // Field offsets are those of the game's record, and the image begins imageBias bytes into it:
    // with a bias of 4, offset 20 is read from image byte 16.
    const auto imageAt = [&](uint16_t offset) { return image + offset - t.imageBias; };

    for (const RawRange& r : t.ranges) memory_.Store(record + r.offset, {imageAt(r.offset), r.length});
    for (const PointerField& p : t.pointers) {
        // The image holds a record index where the game holds an address, so these fields are
        // converted and not copied as raw bytes.
        memory_.StoreU32(record + p.offset, GamePointer(LoadU32(imageAt(p.offset)), p.target));
    }
    for (const ContainerField& c : t.containers) {
        const uint8_t* slot = imageAt(c.offset);
        const uint32_t at = record + c.offset;
        bool placed = true;
        switch (c.kind) {
            case GameContainer::RecordList:
            case GameContainer::ValueList: placed = PutList(heap, at, db.ListAt(slot), c.target); break;
            case GameContainer::RecordVector: placed = PutVector(heap, at, db.SlotAs<IndexVector>(slot), c.target); break;
            case GameContainer::BitVector: placed = PutBitVector(heap, at, db.SlotAs<FlagVector>(slot)); break;
            case GameContainer::TaggedRef: {
                // The whole reference is copied first, then its value is replaced by a pointer for
                // the base kind alone. Other kinds keep the value from the image.
                memory_.Store(at, {slot, g::kTaggedBytes});
                if (LoadU32(slot + g::kTaggedKind) == g::kTaggedBaseKind) {
                    memory_.StoreU32(at + g::kTaggedValue,
                                     GamePointer(LoadU32(slot + g::kTaggedValue), g::kTaggedTarget));
                }
                break;
            }
        }
        // The container methods fail only when the heap has no room, which is why LayOut reports
        // HeapFull for a false result.
        if (!placed) return false;
    }
    return true;
}

// A sentinel head node whose next is the first element's node; the last node leads back to it.
bool SimulatedGame::PutList(Heap& heap, uint32_t at, const IndexList* list, uint8_t target) {
    const std::optional<uint32_t> head = heap.Allocate(g::kNodeBytes);
    if (!head) return false;
    const std::vector<uint32_t> none;
    // A missing list is laid out like an empty one: the head leads to itself in both directions
    // and the count is 0. The values 7 and 9 give head, 7, 9 and head again along the next links,
    // and the reverse along the previous links.
    const std::vector<uint32_t>& values = list != nullptr ? list->Values() : none;
    uint32_t previous = *head;
    for (uint32_t value : values) {
        const std::optional<uint32_t> node = heap.Allocate(g::kNodeBytes);
        if (!node) return false;
        memory_.StoreU32(previous + g::kNodeNext, *node);
        memory_.StoreU32(*node + g::kNodePrevious, previous);
        // With kNoTarget the elements are plain values and are stored unchanged; otherwise they
        // are record indices and become addresses.
        memory_.StoreU32(*node + g::kNodeElement, target == kNoTarget ? value : GamePointer(value, target));
        previous = *node;
    }
    memory_.StoreU32(previous + g::kNodeNext, *head);
    memory_.StoreU32(*head + g::kNodePrevious, previous);
    memory_.StoreU32(at + g::kListHead, *head);
    memory_.StoreU32(at + g::kListCount, static_cast<uint32_t>(values.size()));
    return true;
}

bool SimulatedGame::PutVector(Heap& heap, uint32_t at, const IndexVector* vector, uint8_t target) {
    // Unlike a list, an empty vector needs no block, and its words in the record are left
    // untouched.
    if (vector == nullptr || vector->Values().empty()) return true;
    const uint32_t bytes = static_cast<uint32_t>(vector->Values().size() * 4);
    const std::optional<uint32_t> first = heap.Allocate(bytes);
    if (!first) return false;
    uint32_t element = *first;
    for (uint32_t value : vector->Values()) {
        memory_.StoreU32(element, GamePointer(value, target));
        element += 4;
    }
    memory_.StoreU32(at + g::kVectorFirst, *first);
    // The end is one past the last element, without the allocator's padding: three elements end at
    // first + 12, though their block has 16 bytes.
    memory_.StoreU32(at + g::kVectorEnd, *first + bytes);
    return true;
}

// Bit i in bit i % 32 of storage word i / 32.
bool SimulatedGame::PutBitVector(Heap& heap, uint32_t at, const FlagVector* flags) {
    if (flags == nullptr || flags->Values().empty()) return true;
    const uint32_t bits = static_cast<uint32_t>(flags->Values().size());
    // Rounds up to whole words: 40 flags need (40 + 31) / 32 = 2 words, and flag 37 becomes bit 5
    // of word 1.
    std::vector<uint32_t> words((bits + 31) / 32, 0);
    for (uint32_t i = 0; i < bits; ++i) {
        if (flags->Values()[i] != 0) words[i / 32] |= 1u << (i % 32);
    }
    const uint32_t bytes = static_cast<uint32_t>(words.size() * 4);
    const std::optional<uint32_t> start = heap.Allocate(bytes);
    if (!start) return false;
    for (size_t w = 0; w < words.size(); ++w) memory_.StoreU32(*start + static_cast<uint32_t>(w * 4), words[w]);
    // The count is in bits, while the storage end is in whole words: 40 flags give a count of 40
    // and an end 8 bytes after the start.
    memory_.StoreU32(at + g::kBitCount, bits);
    memory_.StoreU32(at + g::kBitStorageStart, *start);
    memory_.StoreU32(at + g::kBitStorageEnd, *start + bytes);
    return true;
}

uint32_t SimulatedGame::GamePointer(uint32_t index, uint32_t table) const {
    if (index == kNoRecord16 || index == kNoRecord32 || table >= kTableCount) return 0;
    const uint32_t start = table == kMapTile ? kMapTilesStart : tables_[table];
    // Record 3 of a table at 0x10000000 with 32-byte records is at 0x10000060.
    return start + index * kTables[table].gameRecordSize;
}

GameDate SimulatedGame::Advance() {
    const uint32_t global = tables_[kGlobalInfo];
    GameDate date{memory_.LoadU32(global + kYearOffset), memory_.LoadU32(global + kMonthOffset),
                  memory_.LoadU32(global + kDayOffset) + 1};
    // The day is carried before the month, since the first carry can cause the second: day 30 of
    // month 12 in year 10 becomes day 31, then day 1 of month 13, then day 1 of month 1 in year
    // 11.
    if (date.day > kDaysInMonth) {
        date.day = 1;
        ++date.month;
    }
    if (date.month > kMonthsInYear) {
        date.month = 1;
        ++date.year;
    }
    memory_.StoreU32(global + kYearOffset, date.year);
    memory_.StoreU32(global + kMonthOffset, date.month);
    memory_.StoreU32(global + kDayOffset, date.day);
    return date;
}

}  // namespace tavrin::gamesim
