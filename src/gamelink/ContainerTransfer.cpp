/*
 * Turns container headers already read from the game into filled image containers, and packs image
 * bits for the way back. ReadContainerBodies sorts the sites by header: empty containers are
 * stored at once, vectors and bit storage are queued as whole reads, and lists as walks.
 * ReadBodies fetches the queued ranges together, then WalkLists advances the lists in step. The
 * Store functions replace a container's content, so they run only once its bytes have arrived in
 * full. PackBitVector depends on the same header and the same bit order as StoreBits.
 */
#include "gamelink/ContainerTransfer.h"

#include <algorithm>

#include "database/ByteAccess.h"

namespace tavrin {

namespace {

namespace g = game_layout;

// Beyond these a header is taken as garbage, not as a container to read.
constexpr uint32_t kMaxElements = 0x10000;
// A bit vector at this limit takes a read of 2 MiB (2^24 / 8 bytes).
constexpr uint32_t kMaxBits = 1u << 24;

// Reads the editor's copy of the header, which means something only once headerRead is set.
uint32_t HeaderWord(const ContainerSite& site, uint32_t offset) { return LoadU32(site.header.data() + offset); }

// Rounds up to whole 32-bit words: 33 bits give (33 + 31) / 32 * 4 = 8 bytes. The 64-bit sum keeps
// a count near 2^32 from wrapping to a small size.
uint32_t BitStorageBytes(uint32_t bits) { return static_cast<uint32_t>((uint64_t{bits} + 31) / 32 * 4); }

// The storage bytes that hold the bits: what the game's storage spans, at most what the count needs.
uint32_t UsedStorageBytes(uint32_t bits, uint32_t start, uint32_t end) {
    // For 40 bits in a storage of 16 bytes this gives min(16, 8) = 8. An end at or before start
    // gives 0, so the unsigned difference cannot wrap.
    return end > start ? std::min(end - start, BitStorageBytes(bits)) : 0;
}

void StoreList(const TransferContext& context, const ContainerSite& site, const std::vector<uint32_t>& elements) {
    IndexList* list = context.data.Database().ListAt(site.slot);
    if (list == nullptr) return;
    list->Clear();
    const bool records = site.field.kind == GameContainer::RecordList;
    // Elements of a record list are game pointers and go through PointerIndex; a value list keeps
    // the dwords as they are.
    for (uint32_t e : elements) list->PushBack(records ? PointerIndex(context, e, site.field.target) : e);
}

void StoreVector(const TransferContext& context, const ContainerSite& site, std::span<const uint8_t> words) {
    IndexVector* vector = context.data.Database().SlotAs<IndexVector>(site.slot);
    if (vector == nullptr) return;
    vector->Clear();
    // Takes whole dwords only; an empty span leaves the vector cleared.
    for (size_t i = 0; i + 4 <= words.size(); i += 4) {
        vector->PushBack(PointerIndex(context, LoadU32(words.data() + i), site.field.target));
    }
}

void StoreBits(const TransferContext& context, const ContainerSite& site, uint32_t bits,
               std::span<const uint8_t> storage) {
    FlagVector* flags = context.data.Database().SlotAs<FlagVector>(site.slot);
    if (flags == nullptr) return;
    std::vector<uint8_t>& values = flags->Values();
    values.assign(bits, 0);
    // The game's storage may be shorter than the bit count; flags past it keep the 0 from assign.
    const size_t stored = std::min<size_t>(bits, storage.size() * 8);
    // Lowest bit first: flag 10 is bit 2 of byte 1, mask 0x04.
    for (size_t i = 0; i < stored; ++i) values[i] = (storage[i / 8] >> (i % 8)) & 1u;
}

// A vector's or bit vector's element bytes, read in one range.
struct BodyRead {
    ContainerSite* site;
    uint32_t address;
    // Used for bit vectors only; a record vector leaves it 0.
    uint32_t bits;
    // Sized before the read, since its length is the length requested.
    std::vector<uint8_t> bytes;
};

// A list followed node by node; all lists advance one node per round of reads.
struct ListWalk {
    ContainerSite* site;
    // Nodes still to read, at least 1 at the start because empty lists never become walks.
    uint32_t remaining;
    // Address of the next read: the list head at first, then each node in turn.
    uint32_t node;
    std::vector<uint32_t> elements;
    std::array<uint8_t, g::kNodeBytes> buffer{};
};

void ReadBodies(const TransferContext& context, std::vector<BodyRead>& bodies, TransferBatching batching) {
    std::vector<MemoryRange> ranges;
    ranges.reserve(bodies.size());
    for (BodyRead& b : bodies) {
        // The range points into the body's own buffer, and ranges[i] belongs to bodies[i] below.
        ranges.push_back({b.address, b.bytes.data(), static_cast<uint32_t>(b.bytes.size())});
    }
    GuardedReadRanges(context.reader, ranges, batching);
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (!ranges[i].done) continue;
        const BodyRead& b = bodies[i];
        if (b.site->field.kind == GameContainer::BitVector) {
            StoreBits(context, *b.site, b.bits, b.bytes);
        } else {
            StoreVector(context, *b.site, b.bytes);
        }
    }
}

void WalkLists(const TransferContext& context, std::vector<ListWalk>& walks, TransferBatching batching) {
    // First the head's link to the first node, then one whole node per round.
    static_assert(g::kNodeNext == 0, "a node's read starts with its link");
    // These pointers go into walks, which must not grow while the rounds run.
    std::vector<ListWalk*> active;
    for (ListWalk& w : walks) active.push_back(&w);
    bool atHead = true;
    std::vector<MemoryRange> ranges;
    while (!active.empty()) {
        ranges.clear();
        for (ListWalk* w : active) {
            ranges.push_back({w->node, w->buffer.data(), atHead ? 4u : g::kNodeBytes});
        }
        GuardedReadRanges(context.reader, ranges, batching);
        std::vector<ListWalk*> next;
        for (size_t i = 0; i < active.size(); ++i) {
            // A list whose read failed drops out here with its elements unsaved, while the others
            // go on.
            if (!ranges[i].done) continue;
            ListWalk& w = *active[i];
            if (!atHead) {
                w.elements.push_back(LoadU32(w.buffer.data() + g::kNodeElement));
                // The header's count ends the walk, not a link, so a damaged chain cannot run
                // forever. With a count of 2, round one reads the head's link, round two the first
                // element, and round three the second, then stores.
                if (--w.remaining == 0) {
                    StoreList(context, *w.site, w.elements);
                    continue;
                }
            }
            // Valid after both kinds of read, because the link fills the first four bytes of the
            // buffer.
            w.node = LoadU32(w.buffer.data() + g::kNodeNext);
            next.push_back(&w);
        }
        active.swap(next);
        atHead = false;
    }
}

}  // namespace

uint32_t ContainerHeaderBytes(GameContainer kind) {
    switch (kind) {
        case GameContainer::RecordList:
        case GameContainer::ValueList: return g::kListBytes;
        case GameContainer::RecordVector: return g::kVectorBytes;
        case GameContainer::BitVector: return g::kBitVectorBytes;
        case GameContainer::TaggedRef: return g::kTaggedBytes;
    }
    return 0;
}

void ReadContainerBodies(const TransferContext& context, std::span<ContainerSite> sites, TransferBatching batching) {
    std::vector<BodyRead> bodies;
    std::vector<ListWalk> walks;
    for (ContainerSite& site : sites) {
        if (!site.headerRead) continue;
        switch (site.field.kind) {
            case GameContainer::RecordList:
            case GameContainer::ValueList: {
                const uint32_t count = HeaderWord(site, g::kListCount);
                if (count == 0) {
                    StoreList(context, site, {});
                } else if (count <= kMaxElements) {
                    walks.push_back({&site, count, HeaderWord(site, g::kListHead), {}});
                }
                break;
            }
            case GameContainer::RecordVector: {
                const uint32_t first = HeaderWord(site, g::kVectorFirst);
                const uint32_t end = HeaderWord(site, g::kVectorEnd);
                // The order test comes first, as end - first would otherwise wrap to a huge size.
                if (end < first || (end - first) / 4 > kMaxElements) break;
                // Drops a partial last element: a span of 10 bytes gives 2 elements and a read of
                // 8 bytes.
                const uint32_t bytes = (end - first) / 4 * 4;
                if (bytes == 0) {
                    StoreVector(context, site, {});
                } else {
                    bodies.push_back({&site, first, 0, std::vector<uint8_t>(bytes)});
                }
                break;
            }
            case GameContainer::BitVector: {
                const uint32_t bits = HeaderWord(site, g::kBitCount);
                if (bits > kMaxBits) break;
                const uint32_t start = HeaderWord(site, g::kBitStorageStart);
                const uint32_t bytes = UsedStorageBytes(bits, start, HeaderWord(site, g::kBitStorageEnd));
                // A nonzero bit count without storage still sets the flag vector's length, with
                // each flag 0.
                if (bytes == 0) {
                    StoreBits(context, site, bits, {});
                } else {
                    bodies.push_back({&site, start, bits, std::vector<uint8_t>(bytes)});
                }
                break;
            }
            case GameContainer::TaggedRef: break;
        }
    }
    ReadBodies(context, bodies, batching);
    WalkLists(context, walks, batching);
}

std::optional<BitStorage> PackBitVector(const GameDatabase& database, const ContainerSite& site) {
    if (!site.headerRead || site.field.kind != GameContainer::BitVector) return std::nullopt;
    const FlagVector* flags = database.SlotAs<FlagVector>(site.slot);
    const uint32_t bits = HeaderWord(site, g::kBitCount);
    // The header is not rewritten here, so an image vector of another length could not be matched
    // to the game's count.
    if (flags == nullptr || flags->Values().size() != bits) return std::nullopt;
    const uint32_t start = HeaderWord(site, g::kBitStorageStart);
    const uint32_t bytes = UsedStorageBytes(bits, start, HeaderWord(site, g::kBitStorageEnd));
    if (bytes == 0) return std::nullopt;
    BitStorage storage{start, std::vector<uint8_t>(bytes, 0)};
    // When the game's storage is the shorter one, the flags beyond it are left out: 40 bits over 4
    // bytes pack 32.
    const size_t packed = std::min<size_t>(bits, size_t{bytes} * 8);
    for (size_t i = 0; i < packed; ++i) {
        if (flags->Values()[i] != 0) storage.bytes[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    }
    return storage;
}

}  // namespace tavrin
