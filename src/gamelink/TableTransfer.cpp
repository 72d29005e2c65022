/*
 * Moves whole tables between the game's memory and the editor's image of them, by the layouts in
 * kTableTransfers. A read gathers the ranges of the records and their container headers into one
 * list, fetches it, then turns pointers into indexes, decodes texts and has ReadContainerBodies
 * follow the headers. A write turns the image's indexes into pointers in place, sends the ranges
 * and turns them back, so converted fields hold pointers only while it runs. The change stamp
 * decides whether a read takes place at all.
 */
#include "gamelink/TableTransfer.h"

#include <cstring>
#include <vector>

#include "database/ByteAccess.h"
#include "database/FieldAccess.h"
#include "database/GameText.h"
#include "gamelink/ContainerTransfer.h"
#include "gamelink/TableAddresses.h"
#include "gamelink/TransferLayout.h"

namespace tavrin {

namespace {

// The names lie packed at 13 bytes each in the image, so the member's size and the transferred
// length must both agree with this width.
constexpr uint32_t kBaseNameBytes = 13;
static_assert(DbMemberSize(DbMember::BaseNames) == kTables[kBaseName].expansionCount * kBaseNameBytes);
static_assert(kTableTransfers[kBaseName].ranges[0].length == kBaseNameBytes);

// One record of a transferred table: where it lies in the game and in the image.
struct RecordSite {
    uint32_t table;
    uint32_t index;
    uint32_t address;
    uint8_t* image;
};

const TableTransfer& TransferOf(const RecordSite& r) { return kTableTransfers[r.table]; }

// For BaseName the bias is 4, so game offset 4 lands on image byte 0; for the other tables it is
// 0.
uint8_t* ImageAt(const RecordSite& r, uint16_t gameOffset) { return r.image + gameOffset - TransferOf(r).imageBias; }

// Every record of every table with a known address, in transfer order.
std::vector<RecordSite> TransferRecords(const TransferContext& context) {
    std::vector<RecordSite> records;
    for (uint32_t table : kTransferOrder) {
        const uint32_t address = context.tableAddresses[table];
        // An unknown address leaves the table out of the transfer in both directions.
        if (address == 0) continue;
        const uint32_t count = context.data.RecordCount(table);
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t* image = TransferImageRecord(context.data, table, i);
            if (image != nullptr) records.push_back({table, i, address + i * kTables[table].gameRecordSize, image});
        }
    }
    return records;
}

// The kind word is not converted, so this test gives the same answer before and after the value
// beside it changes form.
bool IsTaggedBase(const uint8_t* ref) { return LoadU32(ref + game_layout::kTaggedKind) == game_layout::kTaggedBaseKind; }

// The pointer fields and Base references of a record, from game pointers into indexes or back.
enum class Direction : uint8_t { ToIndexes, ToPointers };

// Takes the fields to be in the form the direction expects, so a second call the same way would
// spoil them; WriteAllTablesToGame pairs the two directions.
void ConvertPointers(const TransferContext& context, const RecordSite& r, Direction direction) {
    const auto convert = [&](uint8_t* field, uint32_t target) {
        if (direction == Direction::ToIndexes) {
            PointerToIndex(context, field, target);
        } else {
            IndexToPointer(context, field, target);
        }
    };
    for (const PointerField& p : TransferOf(r).pointers) convert(ImageAt(r, p.offset), p.target);
    for (const ContainerField& c : TransferOf(r).containers) {
        if (c.kind == GameContainer::TaggedRef && IsTaggedBase(ImageAt(r, c.offset))) {
            convert(ImageAt(r, c.offset) + game_layout::kTaggedValue, game_layout::kTaggedTarget);
        }
    }
}

// After reading: converts what was read, decodes its texts. `read` holds the record's ranges,
// its raw ranges first, then one per container.
void FinishRecord(const TransferContext& context, const RecordSite& r, std::span<const MemoryRange> read) {
    const TableTransfer& t = TransferOf(r);
    // Only fields whose range arrived are converted: after a failed read the image still holds an
    // index, and treating that as a pointer would spoil it.
    const auto wasRead = [&](uint16_t offset, uint16_t size) {
        const int range = RangeHolding(t, offset, size);
        return range >= 0 && read[static_cast<size_t>(range)].done;
    };
    for (const PointerField& p : t.pointers) {
        if (wasRead(p.offset, 4)) PointerToIndex(context, ImageAt(r, p.offset), p.target);
    }
    for (size_t i = 0; i < t.containers.size(); ++i) {
        const ContainerField& c = t.containers[i];
        uint8_t* ref = ImageAt(r, c.offset);
        // Each container has one range after the raw ones, so with 4 raw ranges container 2 is
        // read[6].
        if (c.kind == GameContainer::TaggedRef && read[t.ranges.size() + i].done && IsTaggedBase(ref)) {
            PointerToIndex(context, ref + game_layout::kTaggedValue, game_layout::kTaggedTarget);
        }
    }
    bool decoded = false;
    for (const StringField& s : t.strings) {
        char16_t* slot = context.data.Pool().Slot(s.segment, r.index);
        if (slot == nullptr || !wasRead(s.offset, s.width)) continue;
        DecodeFieldText(context.gameLanguage, ImageAt(r, s.offset), s.width, slot, SegmentInfo(s.segment).stride);
        decoded = true;
    }
    // Comes after the loop because the full name is composed from the family and given names,
    // which are separate strings.
    if (decoded) RebuildFullName(context.data, t.displayName, r.index);
}

void MarkMapTilesUnset(CGameDataMgr& data) {
    const uint32_t count = data.RecordCount(kMapTile);
    for (uint32_t i = 0; i < count; ++i) StoreI32(data.Database().Record(kMapTile, i), -1);
}

uint8_t* ChangeStamp(CGameDataMgr& data) { return data.Database().Member(DbMember::ChangeStamp); }

}  // namespace

uint8_t* TransferImageRecord(CGameDataMgr& data, uint32_t table, uint32_t index) {
    if (table != kBaseName) return data.Database().Record(table, index);
    if (index >= kTables[kBaseName].expansionCount) return nullptr;
    // Name 2 starts at byte 2 * 13 = 26.
    return data.Database().Member(DbMember::BaseNames) + index * kBaseNameBytes;
}

bool GameChangedOutside(const CGameDataMgr& data, CPEReader& reader) {
    std::array<uint8_t, kChangeStampBytes> live{};
    const uint32_t global = ResolveTableAddress(data, reader, kGlobalInfo);
    // Without a global table address live stays zero, which matches a cleared stamp, so
    // ReadAllTablesFromGame then reads nothing.
    if (global != 0) GuardedRead(reader, global + kChangeStampOffset, live.data(), live.size());
    return std::memcmp(live.data(), data.Database().Member(DbMember::ChangeStamp), live.size()) != 0;
}

void KeepChangeStamp(CGameDataMgr& data) {
    // Copied from the image and not read afresh, so a game that moves on after its date was
    // fetched still shows as changed.
    std::memcpy(ChangeStamp(data), data.Database().Record(kGlobalInfo, 0) + kChangeStampOffset, kChangeStampBytes);
}

void ClearChangeStamp(CGameDataMgr& data) { std::memset(ChangeStamp(data), 0, kChangeStampBytes); }

bool ReadAllTablesFromGame(CGameDataMgr& data, CPEReader& reader, TransferBatching batching) {
    if (!reader.IsOpen() || !GameChangedOutside(data, reader)) return false;
    const TransferContext context = BuildTransferContext(data, reader);
    const std::vector<RecordSite> records = TransferRecords(context);

    std::vector<MemoryRange> ranges;
    std::vector<size_t> firstRange;
    std::vector<ContainerSite> containers;
    std::vector<size_t> headerRange;
    firstRange.reserve(records.size() + 1);
    for (const RecordSite& r : records) {
        // Records differ in their number of ranges, so their starts are noted: 3 and 2 ranges give
        // 0, 3 and, from the closing entry, 5.
        firstRange.push_back(ranges.size());
        for (const RawRange& raw : TransferOf(r).ranges) {
            ranges.push_back({r.address + raw.offset, ImageAt(r, raw.offset), raw.length});
        }
        for (const ContainerField& c : TransferOf(r).containers) {
            const uint32_t address = r.address + c.offset;
            const uint32_t bytes = ContainerHeaderBytes(c.kind);
            // A tagged reference is complete in its 12 bytes and goes straight into the image; the
            // other kinds bring only a header here and their elements later.
            if (c.kind == GameContainer::TaggedRef) {
                ranges.push_back({address, ImageAt(r, c.offset), bytes});
                continue;
            }
            headerRange.push_back(ranges.size());
            containers.push_back({c, address, ImageAt(r, c.offset)});
            ranges.push_back({address, nullptr, bytes});
        }
    }
    firstRange.push_back(ranges.size());
    // The buffers are set only when containers has stopped growing, since growth may move the
    // sites and the headers in them.
    for (size_t i = 0; i < containers.size(); ++i) ranges[headerRange[i]].buffer = containers[i].header.data();

    GuardedReadRanges(reader, ranges, batching);

    const std::span<const MemoryRange> all(ranges);
    for (size_t i = 0; i < records.size(); ++i) {
        FinishRecord(context, records[i], all.subspan(firstRange[i], firstRange[i + 1] - firstRange[i]));
    }
    for (size_t i = 0; i < containers.size(); ++i) containers[i].headerRead = ranges[headerRange[i]].done;
    ReadContainerBodies(context, containers, batching);

    MarkMapTilesUnset(data);
    KeepChangeStamp(data);
    return true;
}

bool WriteAllTablesToGame(CGameDataMgr& data, CPEReader& reader, TransferBatching batching) {
    if (!reader.IsOpen()) return false;
    const TransferContext context = BuildTransferContext(data, reader);
    const std::vector<RecordSite> records = TransferRecords(context);

    // The game's bit counts decide which bit vectors may be written.
    std::vector<ContainerSite> bitVectors;
    for (const RecordSite& r : records) {
        for (const ContainerField& c : TransferOf(r).containers) {
            if (c.kind == GameContainer::BitVector) bitVectors.push_back({c, r.address + c.offset, ImageAt(r, c.offset)});
        }
    }
    std::vector<MemoryRange> headers;
    headers.reserve(bitVectors.size());
    for (ContainerSite& b : bitVectors) headers.push_back({b.address, b.header.data(), game_layout::kBitVectorBytes});
    GuardedReadRanges(reader, headers, batching);
    for (size_t i = 0; i < bitVectors.size(); ++i) bitVectors[i].headerRead = headers[i].done;

    // The write ranges point at the image itself, so the conversion has to be done before
    // GuardedWriteRanges sends those bytes.
    for (const RecordSite& r : records) ConvertPointers(context, r, Direction::ToPointers);

    std::vector<MemoryRange> writes;
    std::vector<BitStorage> storages;
    // Room for the most that can be added: writes holds pointers into the storages, which a
    // reallocation could move.
    storages.reserve(bitVectors.size());
    size_t nextBitVector = 0;
    for (const RecordSite& r : records) {
        for (const RawRange& raw : TransferOf(r).ranges) {
            writes.push_back({r.address + raw.offset, ImageAt(r, raw.offset), raw.length});
        }
        for (const ContainerField& c : TransferOf(r).containers) {
            if (c.kind == GameContainer::TaggedRef) {
                writes.push_back({r.address + c.offset, ImageAt(r, c.offset), game_layout::kTaggedBytes});
            } else if (c.kind == GameContainer::BitVector) {
                // The counter moves on even when nothing is packed, because this loop meets the
                // bit vectors in the order they were collected; otherwise the next one would be
                // paired with the wrong header.
                std::optional<BitStorage> storage = PackBitVector(data.Database(), bitVectors[nextBitVector++]);
                if (!storage) continue;
                storages.push_back(std::move(*storage));
                BitStorage& s = storages.back();
                writes.push_back({s.address, s.bytes.data(), static_cast<uint32_t>(s.bytes.size())});
            }
        }
    }
    GuardedWriteRanges(reader, writes, batching);

    // An index survives the round trip, as i * size + address turns back into i; 0xFFFFFFFF goes
    // out as 0 and comes back as 0xFFFF.
    for (const RecordSite& r : records) ConvertPointers(context, r, Direction::ToIndexes);
    return true;
}

}  // namespace tavrin
