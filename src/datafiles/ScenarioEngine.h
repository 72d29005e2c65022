#pragma once

// The one walker of the table stream. Reading and writing go through the same code for every
// block, field and container element, so a field cannot be read one way and written another; a
// direction supplies only the stream side and the steps that belong to it alone.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "database/ByteAccess.h"
#include "database/Containers.h"
#include "database/GameDatabase.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioStream.h"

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

enum class Direction : uint8_t { Read, Write };

// What a direction gives the walker. Reading takes each value from the payload and fails when
// too few bytes are left; writing appends it to the stream. Word moves the low `bytes` bytes of
// a 32-bit value, Bytes a run of record bytes (reading with a null record only checks them),
// Count a container's element count (reading checks that the elements are all in the payload),
// and Records walks a block's records once its tag and count are through. Reading also gives
// Take (the next bytes at once, or null) and DecodeText (a text field just read, into its slot).
template <class Io>
concept WalkDirection = requires(Io& io, uint32_t& word, uint8_t* at, const BlockDesc& block) {
    { Io::kDirection } -> std::convertible_to<Direction>;
    { io.Database() } -> std::same_as<GameDatabase&>;
    { io.Expansion() } -> std::same_as<bool>;
    { io.Word(word, size_t{4}) } -> std::same_as<bool>;
    { io.Bytes(at, size_t{1}) } -> std::same_as<bool>;
    { io.Count(word, size_t{2}) } -> std::same_as<bool>;
    { io.Records(block, uint32_t{1}) } -> std::same_as<bool>;
};

template <class Io>
inline constexpr bool kReads = Io::kDirection == Direction::Read;

// One value: writing loads it from the record, the stream carries `bytes` of it, reading stores it.
template <class Io, class Load, class Store>
bool WalkValue(Io& io, size_t bytes, Load load, Store store) {
    uint32_t value = 0;
    if constexpr (!kReads<Io>) value = load();
    if (!io.Word(value, bytes)) return false;
    if constexpr (kReads<Io>) store(value);
    return true;
}

// ---- Numbers -------------------------------------------------------------------------------

struct NumberCoding {
    uint8_t streamBytes;
    uint8_t fieldBytes;  // the stream value is zero-extended into the field, and truncated back
    bool widened;        // reading sets the upper 24 bits when the byte has a bit of 0x50
};

constexpr NumberCoding NumberCodingOf(Enc enc) {
    switch (enc) {
        case Enc::I32: return {4, 4, false};
        case Enc::U16: return {2, 4, false};
        case Enc::I16: return {2, 2, false};
        case Enc::U8: return {1, 4, false};
        case Enc::U8Widened: return {1, 4, true};
        default: return {1, 1, false};
    }
}

// The Building byte: the upper 24 bits are set when it has bit 0x40 or bit 0x10.
constexpr uint32_t WidenMarkedByte(uint32_t b) { return (b & 0x50u) != 0 ? 0xFFFFFF00u | b : b; }

inline uint32_t LoadField(const uint8_t* at, size_t bytes) {
    if (bytes == 4) return LoadU32(at);
    if (bytes == 2) return LoadU16(at);
    return *at;
}

inline void StoreField(uint8_t* at, size_t bytes, uint32_t value) {
    if (bytes == 4) StoreU32(at, value);
    else if (bytes == 2) StoreU16(at, static_cast<uint16_t>(value));
    else *at = static_cast<uint8_t>(value);
}

// `at` is null while a block is only checked.
template <Enc E, class Io>
bool WalkNumber(Io& io, uint8_t* at) {
    constexpr NumberCoding coding = NumberCodingOf(E);
    return WalkValue(
        io, coding.streamBytes, [&] { return LoadField(at, coding.fieldBytes); },
        [&](uint32_t v) {
            if (at != nullptr) StoreField(at, coding.fieldBytes, coding.widened ? WidenMarkedByte(v) : v);
        });
}

// `repeat` numbers at a stride of 4.
template <Enc E, class Io>
bool WalkNumbers(Io& io, uint8_t* at, uint32_t repeat) {
    for (uint32_t r = 0; r < repeat; ++r) {
        if (!WalkNumber<E>(io, at != nullptr ? at + 4 * r : nullptr)) return false;
    }
    return true;
}

// ---- Containers: a count, then the elements -----------------------------------------------------

struct ElementCoding {
    uint8_t firstBytes;
    uint8_t secondBytes;  // 0: one value per element
    constexpr size_t Size() const { return size_t{firstBytes} + secondBytes; }
};

constexpr ElementCoding ElementCodingOf(Enc enc) {
    switch (enc) {
        case Enc::L32:
        case Enc::V32: return {4, 0};
        case Enc::VP:
        case Enc::M: return {2, 4};
        case Enc::B: return {1, 0};
        default: return {2, 0};
    }
}

// How a container's elements line up with the stream: writing visits them in stream order,
// reading restarts the container and appends them in the same order. This one serves IndexList
// and IndexVector, one value per element.
template <class C>
struct StreamElements {
    static size_t Count(const C& c) { return c.Values().size(); }
    template <class Visit>
    static void Each(const C& c, Visit visit) {
        for (uint32_t v : c.Values()) visit(v, 0);
    }
    static void Restart(C& c) { c.Clear(); }
    static void Append(C& c, uint32_t v, uint32_t) { c.PushBack(v); }
};

template <>
struct StreamElements<PairVector> {
    static size_t Count(const PairVector& c) { return c.Values().size(); }
    template <class Visit>
    static void Each(const PairVector& c, Visit visit) {
        for (const IndexValuePair& p : c.Values()) visit(p.index, p.value);
    }
    static void Restart(PairVector& c) { c.Clear(); }
    static void Append(PairVector& c, uint32_t index, uint32_t value) {
        c.Values().push_back({static_cast<uint16_t>(index), 0, value});
    }
};

// Any byte but 1 reads as clear; any flag but 0 is written as 1.
template <>
struct StreamElements<FlagVector> {
    static size_t Count(const FlagVector& c) { return c.Values().size(); }
    template <class Visit>
    static void Each(const FlagVector& c, Visit visit) {
        for (uint8_t flag : c.Values()) visit(flag != 0 ? 1u : 0u, 0);
    }
    static void Restart(FlagVector& c) { c.Clear(); }
    static void Append(FlagVector& c, uint32_t flag, uint32_t) { c.Values().push_back(flag == 1 ? 1 : 0); }
};

template <>
struct StreamElements<IndexMap> {
    static size_t Count(const IndexMap& c) { return c.Entries().size(); }
    template <class Visit>
    static void Each(const IndexMap& c, Visit visit) {
        for (const auto& [key, value] : c.Entries()) visit(key, value);
    }
    static void Restart(IndexMap& c) { c.Clear(); }
    static void Append(IndexMap& c, uint32_t key, uint32_t value) { c.Store(static_cast<uint16_t>(key), value); }
};

// Tile `index`'s run of the tile list pool: from index entry `index` to entry `index` + 1.
struct TileRun {
    IndexVector& pool;
    uint8_t* entries;
    uint32_t index;

    uint32_t Begin() const { return LoadU32(entries + 4 * index); }
    uint32_t End() const { return LoadU32(entries + 4 * (index + 1)); }
    bool InPool() const { return Begin() <= End() && End() <= pool.Values().size(); }
    void SetEnd() const { StoreU32(entries + 4 * (index + 1), static_cast<uint32_t>(pool.Values().size())); }
};

// Reading appends the run to the pool, which is emptied before the first tile, and then sets
// the run's end entry.
template <>
struct StreamElements<TileRun> {
    static size_t Count(const TileRun& run) { return run.End() - run.Begin(); }
    template <class Visit>
    static void Each(const TileRun& run, Visit visit) {
        const std::vector<uint32_t>& values = run.pool.Values();
        for (uint32_t i = run.Begin(), end = run.End(); i < end; ++i) visit(values[i], 0);
    }
    static void Restart(TileRun&) {}
    static void Append(TileRun& run, uint32_t v, uint32_t) { run.pool.PushBack(v); }
};

template <Enc E, class Io>
bool WalkElement(Io& io, uint32_t& first, uint32_t& second) {
    constexpr ElementCoding coding = ElementCodingOf(E);
    if constexpr (coding.secondBytes == 0) return io.Word(first, coding.firstBytes);
    else return io.Word(first, coding.firstBytes) && io.Word(second, coding.secondBytes);
}

// Without a container, reading passes over the elements and writing fails. Reading takes the
// elements' bytes at once and walks them with a cursor of their own.
template <Enc E, class Io, class C>
bool WalkElements(Io& io, C* container) {
    using Elements = StreamElements<C>;
    constexpr ElementCoding coding = ElementCodingOf(E);
    uint32_t count = 0;
    if constexpr (!kReads<Io>) {
        if (container == nullptr) return false;
        count = static_cast<uint32_t>(Elements::Count(*container));
    }
    if (!io.Count(count, coding.Size())) return false;
    if constexpr (kReads<Io>) {
        const uint8_t* bytes = io.Take(count * coding.Size());
        if (bytes == nullptr) return false;
        if (container == nullptr) return true;
        StreamCursor elements({bytes, count * coding.Size()});
        Elements::Restart(*container);
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t first = 0;
            uint32_t second = 0;
            WalkElement<E>(elements, first, second);
            Elements::Append(*container, first, second);
        }
        return true;
    } else {
        Elements::Each(*container, [&](uint32_t first, uint32_t second) { WalkElement<E>(io, first, second); });
        return true;
    }
}

template <class T>
T* ContainerAt(GameDatabase& db, uint8_t* at) {
    return at != nullptr ? db.SlotAs<T>(at) : nullptr;
}

// ---- The other encodings ---------------------------------------------------------------------

// A kind word at kindAt, then its value: 4 bytes for the wide kind and 2 otherwise, read into
// 8 cleared bytes.
template <class Io>
bool WalkKindValue(Io& io, uint8_t* at, uint8_t* kindAt) {
    uint32_t kind = 0;
    if constexpr (!kReads<Io>) kind = LoadU32(kindAt);
    if (!io.Word(kind, 4)) return false;
    const size_t bytes = kind == kWideKind ? 4 : 2;
    uint8_t value[4] = {};
    if constexpr (!kReads<Io>) std::memcpy(value, at, bytes);
    if (!io.Bytes(value, bytes)) return false;
    if constexpr (kReads<Io>) {
        if (at != nullptr) {
            std::memset(at, 0, 8);
            std::memcpy(at, value, bytes);
            StoreU32(kindAt, kind);
        }
    }
    return true;
}

// Bits 0 to 6 of one byte are the bytes at..at + 6 (any byte but 0 is a set bit).
template <class Io>
bool WalkFlags7(Io& io, uint8_t* at) {
    return WalkValue(
        io, 1,
        [&] {
            uint32_t flags = 0;
            for (uint32_t bit = 0; bit < 7; ++bit) flags |= (at[bit] != 0 ? 1u : 0u) << bit;
            return flags;
        },
        [&](uint32_t flags) {
            for (uint32_t bit = 0; at != nullptr && bit < 7; ++bit) at[bit] = (flags >> bit) & 1u;
        });
}

// A tile's run cannot be written when it lies outside the pool; reading with a null record only
// checks it.
template <class Io>
bool WalkTileList(Io& io, uint32_t index, bool hasRecord) {
    GameDatabase& db = io.Database();
    IndexVector* pool = hasRecord ? db.TileListPool() : nullptr;
    if (pool == nullptr) return WalkElements<Enc::TileList>(io, static_cast<TileRun*>(nullptr));
    TileRun run{*pool, db.Member(DbMember::TileListIndex), index};
    if constexpr (kReads<Io>) {
        if (!WalkElements<Enc::TileList>(io, &run)) return false;
        run.SetEnd();
        return true;
    } else {
        return run.InPool() && WalkElements<Enc::TileList>(io, &run);
    }
}

// One field of record `index`; reading with a null record only checks it.
template <WalkDirection Io>
bool WalkItem(Io& io, const FieldItem& f, uint32_t index, uint8_t* record) {
    GameDatabase& db = io.Database();
    uint8_t* at = record != nullptr ? FieldAt(db, f, record, index) : nullptr;
    switch (f.enc) {
        case Enc::I32: return WalkNumbers<Enc::I32>(io, at, f.arg);
        case Enc::U16: return WalkNumbers<Enc::U16>(io, at, f.arg);
        case Enc::I16: return WalkNumber<Enc::I16>(io, at);
        case Enc::U8: return WalkNumber<Enc::U8>(io, at);
        case Enc::Byte: return WalkNumber<Enc::Byte>(io, at);
        case Enc::U8Widened: return WalkNumber<Enc::U8Widened>(io, at);
        case Enc::Raw: return io.Bytes(at, f.arg);
        case Enc::Text:
            if (!io.Bytes(at, f.arg)) return false;
            if constexpr (kReads<Io>) {
                if (at != nullptr) io.DecodeText(f, index, at);
            }
            return true;
        case Enc::L16: return WalkElements<Enc::L16>(io, ContainerAt<IndexList>(db, at));
        case Enc::L32: return WalkElements<Enc::L32>(io, ContainerAt<IndexList>(db, at));
        case Enc::V16: return WalkElements<Enc::V16>(io, ContainerAt<IndexVector>(db, at));
        case Enc::V32: return WalkElements<Enc::V32>(io, ContainerAt<IndexVector>(db, at));
        case Enc::VP: return WalkElements<Enc::VP>(io, ContainerAt<PairVector>(db, at));
        case Enc::B: return WalkElements<Enc::B>(io, ContainerAt<FlagVector>(db, at));
        case Enc::M: return WalkElements<Enc::M>(io, ContainerAt<IndexMap>(db, at));
        case Enc::K: return WalkKindValue(io, at, record != nullptr ? record + f.arg : nullptr);
        case Enc::Flags7: return WalkFlags7(io, at);
        case Enc::TileList: return WalkTileList(io, index, record != nullptr);
        case Enc::Constant:  // reading passes over the word
            return WalkValue(io, 4, [&] { return f.value; }, [](uint32_t) {});
    }
    return false;
}

// The fields of one record. A field the edition lacks takes its base value: on reading always
// (unless only checking), on writing only where saving resets it.
template <WalkDirection Io>
bool WalkRecord(Io& io, const BlockDesc& b, uint32_t index, uint8_t* record) {
    for (const FieldItem& f : b.fields) {
        if (FieldInEdition(f, io.Expansion())) {
            if (!WalkItem(io, f, index, record)) return false;
        } else if (record != nullptr && (kReads<Io> || f.presence == Presence::ExpansionOnlyResetOnSave)) {
            StoreBaseValue(io.Database(), f, FieldAt(io.Database(), f, record, index));
        }
    }
    return true;
}

// A block's tag (its value passed over on reading), its count (checked on reading), its records.
template <WalkDirection Io>
bool WalkBlock(Io& io, const BlockDesc& b) {
    const uint32_t records = BlockRecords(b, io.Expansion());
    uint32_t tag = b.tag;
    if (b.tag != 0 && !io.Word(tag, 4)) return false;
    uint32_t count = records;
    if (b.counted && (!io.Word(count, 4) || count != records)) return false;
    return io.Records(b, records);
}

// Every block of the edition, in stream order; false at the first that fails.
template <WalkDirection Io>
bool WalkBlocks(Io& io) {
    for (const BlockDesc& b : kBlocks) {
        if (BlockInEdition(b, io.Expansion()) && !WalkBlock(io, b)) return false;
    }
    return true;
}

}  // namespace tavrin::scenario
