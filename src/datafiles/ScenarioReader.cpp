#include "datafiles/ScenarioReader.h"

#include <cstring>
#include <vector>

#include "database/ByteAccess.h"
#include "database/FieldAccess.h"
#include "database/GameDataMgr.h"
#include "datafiles/LwStreamDecoder.h"
#include "datafiles/ScenarioEngine.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioStream.h"
#include "textenc/GameTextCodec.h"

namespace tavrin {

using namespace scenario;

namespace {

struct ReadContext {
    CGameDataMgr& mgr;
    GameDatabase& db;
    textenc::GameTextCodec codec;
    bool expansion;
};

// The Building byte: the upper 24 bits are set when it has bit 0x40 or bit 0x10.
constexpr uint32_t WidenMarkedByte(uint8_t b) { return (b & 0x50u) != 0 ? 0xFFFFFF00u | b : b; }

// One number of a numeric item; `at` is null while a block is only being checked.
bool ReadNumber(StreamCursor& in, Enc enc, uint8_t* at) {
    switch (enc) {
        case Enc::I32: {
            uint32_t v;
            if (!in.U32(v)) return false;
            if (at != nullptr) StoreU32(at, v);
            return true;
        }
        case Enc::U16:
        case Enc::I16: {
            uint16_t v;
            if (!in.U16(v)) return false;
            if (at == nullptr) return true;
            if (enc == Enc::U16) StoreU32(at, v);
            else StoreU16(at, v);
            return true;
        }
        default: {
            uint8_t v;
            if (!in.U8(v)) return false;
            if (at == nullptr) return true;
            if (enc == Enc::U8) StoreU32(at, v);
            else if (enc == Enc::U8Widened) StoreU32(at, WidenMarkedByte(v));
            else *at = v;
            return true;
        }
    }
}

template <class T>
T* ContainerAt(GameDatabase& db, uint8_t* at) {
    return at != nullptr ? db.SlotAs<T>(at) : nullptr;
}

// Reads `count` elements of `elementSize` bytes; `put` stores element i from its bytes.
template <class Put>
bool ReadElements(StreamCursor& in, size_t elementSize, bool store, Put put) {
    uint32_t count;
    if (!in.Count(count, elementSize)) return false;
    const uint8_t* p = in.Take(count * elementSize);
    if (store) put(count, p);
    return true;
}

bool ReadList(StreamCursor& in, IndexList* list, bool wide, bool store) {
    return ReadElements(in, wide ? 4 : 2, store, [&](uint32_t count, const uint8_t* p) {
        if (list == nullptr) return;
        list->Clear();
        for (uint32_t i = 0; i < count; ++i) list->PushBack(wide ? LoadU32(p + 4 * i) : LoadU16(p + 2 * i));
    });
}

bool ReadVector(StreamCursor& in, IndexVector* vector, bool wide, bool store) {
    return ReadElements(in, wide ? 4 : 2, store, [&](uint32_t count, const uint8_t* p) {
        if (vector == nullptr) return;
        vector->Clear();
        for (uint32_t i = 0; i < count; ++i) vector->PushBack(wide ? LoadU32(p + 4 * i) : LoadU16(p + 2 * i));
    });
}

bool ReadPairs(StreamCursor& in, PairVector* pairs, bool store) {
    return ReadElements(in, 6, store, [&](uint32_t count, const uint8_t* p) {
        if (pairs == nullptr) return;
        pairs->Values().assign(count, IndexValuePair{});
        for (uint32_t i = 0; i < count; ++i) {
            pairs->Values()[i].index = LoadU16(p + 6 * i);
            pairs->Values()[i].value = LoadU32(p + 6 * i + 2);
        }
    });
}

bool ReadFlags(StreamCursor& in, FlagVector* flags, bool store) {
    return ReadElements(in, 1, store, [&](uint32_t count, const uint8_t* p) {
        if (flags == nullptr) return;
        flags->Values().resize(count);
        for (uint32_t i = 0; i < count; ++i) flags->Values()[i] = p[i] == 1 ? 1 : 0;
    });
}

bool ReadMap(StreamCursor& in, IndexMap* map, bool store) {
    return ReadElements(in, 6, store, [&](uint32_t count, const uint8_t* p) {
        if (map == nullptr) return;
        map->Clear();
        for (uint32_t i = 0; i < count; ++i) map->Store(LoadU16(p + 6 * i), LoadU32(p + 6 * i + 2));
    });
}

bool ReadKindValue(StreamCursor& in, uint8_t* at, uint8_t* kindAt) {
    uint32_t kind;
    if (!in.U32(kind)) return false;
    const size_t n = kind == kWideKind ? 4 : 2;
    const uint8_t* p = in.Take(n);
    if (p == nullptr) return false;
    if (at != nullptr) {
        std::memset(at, 0, 8);
        std::memcpy(at, p, n);
        StoreU32(kindAt, kind);
    }
    return true;
}

// Tile `index`'s run of 16-bit values, appended to the tile list pool.
bool ReadTileList(StreamCursor& in, GameDatabase& db, uint32_t index, bool store) {
    return ReadElements(in, 2, store, [&](uint32_t count, const uint8_t* p) {
        IndexVector* pool = db.TileListPool();
        if (pool == nullptr) return;
        for (uint32_t i = 0; i < count; ++i) pool->PushBack(LoadU16(p + 2 * i));
        StoreU32(db.Member(DbMember::TileListIndex) + 4 * (index + 1), static_cast<uint32_t>(pool->Values().size()));
    });
}

bool ReadText(StreamCursor& in, ReadContext& ctx, const FieldItem& f, uint32_t index, uint8_t* at) {
    const uint8_t* p = in.Take(f.arg);
    if (p == nullptr) return false;
    if (at == nullptr) return true;
    std::memcpy(at, p, f.arg);
    char16_t* slot = ctx.mgr.Pool().Slot(f.segment, index);
    if (slot != nullptr) ctx.codec.DecodeGameString(at, f.arg, slot, SegmentInfo(f.segment).stride);
    return true;
}

// One field of record `index`; with a null record the field is only checked.
bool ReadItem(StreamCursor& in, ReadContext& ctx, const FieldItem& f, uint32_t index, uint8_t* record) {
    uint8_t* at = record != nullptr ? FieldAt(ctx.db, f, record, index) : nullptr;
    const bool store = at != nullptr;
    GameDatabase& db = ctx.db;
    switch (f.enc) {
        case Enc::I32:
        case Enc::U16:
            for (uint32_t r = 0; r < f.arg; ++r) {
                if (!ReadNumber(in, f.enc, store ? at + 4 * r : nullptr)) return false;
            }
            return true;
        case Enc::I16:
        case Enc::U8:
        case Enc::Byte:
        case Enc::U8Widened: return ReadNumber(in, f.enc, at);
        case Enc::Raw: {
            const uint8_t* p = in.Take(f.arg);
            if (p != nullptr && store) std::memcpy(at, p, f.arg);
            return p != nullptr;
        }
        case Enc::Text: return ReadText(in, ctx, f, index, at);
        case Enc::L16: return ReadList(in, ContainerAt<IndexList>(db, at), false, store);
        case Enc::L32: return ReadList(in, ContainerAt<IndexList>(db, at), true, store);
        case Enc::V16: return ReadVector(in, ContainerAt<IndexVector>(db, at), false, store);
        case Enc::V32: return ReadVector(in, ContainerAt<IndexVector>(db, at), true, store);
        case Enc::VP: return ReadPairs(in, ContainerAt<PairVector>(db, at), store);
        case Enc::B: return ReadFlags(in, ContainerAt<FlagVector>(db, at), store);
        case Enc::M: return ReadMap(in, ContainerAt<IndexMap>(db, at), store);
        case Enc::K: return ReadKindValue(in, at, store ? record + f.arg : nullptr);
        case Enc::Flags7: {
            uint8_t flags;
            if (!in.U8(flags)) return false;
            for (uint32_t bit = 0; store && bit < 7; ++bit) at[bit] = (flags >> bit) & 1u;
            return true;
        }
        case Enc::TileList: return ReadTileList(in, db, index, store);
        case Enc::Constant: return in.Skip(4);
    }
    return false;
}

void AfterRecord(ReadContext& ctx, BlockStep step, uint32_t index, uint8_t* record) {
    if (step == BlockStep::RenameFullName) RebuildFullName(ctx.mgr, FullName::Rename, index);
    if (step == BlockStep::GeneralFullName) {
        RebuildFullName(ctx.mgr, FullName::General, index);
        std::memmove(record + GeneralLayout::kShownAptitudes, record + GeneralLayout::kAptitudes,
                     GeneralLayout::kAptitudeCount * 4);
    }
}

bool ReadRecord(StreamCursor& in, ReadContext& ctx, const BlockDesc& b, uint32_t index, uint8_t* record) {
    for (const FieldItem& f : b.fields) {
        if (!FieldInEdition(f, ctx.expansion)) {
            if (record != nullptr) StoreBaseValue(ctx.db, f, FieldAt(ctx.db, f, record, index));
            continue;
        }
        if (!ReadItem(in, ctx, f, index, record)) return false;
    }
    if (record != nullptr) AfterRecord(ctx, b.step, index, record);
    return true;
}

void StartTileList(GameDatabase& db) {
    if (IndexVector* pool = db.TileListPool()) pool->Clear();
    StoreU32(db.Member(DbMember::TileListIndex), 0);
}

// The whole block is checked against the payload before any record is stored.
bool ReadBlock(StreamCursor& in, ReadContext& ctx, const BlockDesc& b) {
    if (b.tag != 0 && !in.Skip(4)) return false;
    const uint32_t records = BlockRecords(b, ctx.expansion);
    if (b.counted) {
        uint32_t count;
        if (!in.U32(count) || count != records) return false;
    }
    StreamCursor probe = in;
    for (uint32_t i = 0; i < records; ++i) {
        if (!ReadRecord(probe, ctx, b, i, nullptr)) return false;
    }
    if (b.step == BlockStep::TileListStart) StartTileList(ctx.db);
    uint8_t* first = FirstRecord(ctx.db, b);
    for (uint32_t i = 0; i < records; ++i) ReadRecord(in, ctx, b, i, first + i * b.stride);
    return true;
}

bool ReadPayload(ScenarioSource& source, const uint8_t* literalTable, uint32_t size, uint32_t storedSize,
                 std::vector<uint8_t>& payload) {
    if (source.Size() < kPayloadOffset || storedSize > source.Size() - kPayloadOffset) return false;
    payload.resize(size);
    if (storedSize == size) return source.ReadAt(kPayloadOffset, payload) == size;
    std::vector<uint8_t> stream(storedSize);
    if (source.ReadAt(kPayloadOffset, stream) != storedSize) return false;
    return DecodeLwStream(stream.data(), storedSize, literalTable, payload.data(), size);
}

// The file's header and LW container, up to the payload; answers the pending 2 or 3, or the
// final result with its problem.
int ReadContainer(GameDatabase& db, ScenarioSource& source, std::vector<uint8_t>& payload, uint32_t& kind,
                  FileProblemKind& problem) {
    const auto refuse = [&problem](FileProblemKind why) {
        problem = why;
        return static_cast<int>(kNotAScenario);
    };
    uint8_t word[4];
    if (source.ReadAt(0, word) != sizeof word) {
        return refuse(source.Size() == 0 ? FileProblemKind::kEmpty : FileProblemKind::kTruncated);
    }
    kind = LoadU32(word);
    if (kind != kBaseKindWord && kind != kExpansionKindWord) return refuse(FileProblemKind::kNotAScenario);
    StoreU32(db.Member(DbMember::ScenarioFileKind), kind);
    const bool expansion = kind == kExpansionKindWord;

    uint8_t mark = 0;
    if (source.ReadAt(kSaveMarkOffset, {&mark, 1}) != 1) return refuse(FileProblemKind::kTruncated);
    if (mark != kScenarioMark) return expansion ? kExpansionSaveFile : kBaseSaveFile;

    uint8_t* header = db.Member(DbMember::ScenarioHeader);
    if (source.ReadAt(kHeaderOffset, {header, kHeaderSize}) != kHeaderSize) return refuse(FileProblemKind::kTruncated);
    if (std::memcmp(header, kScenarioMagic.data(), kScenarioMagic.size()) != 0) {
        return refuse(FileProblemKind::kNotAScenario);
    }

    uint8_t lw[12];
    if (source.ReadAt(kContainerOffset, {lw, 4}) != 4) return refuse(FileProblemKind::kTruncated);
    if (LoadU32(lw) != kLwMagic) return refuse(FileProblemKind::kDamaged);
    if (source.ReadAt(kContainerOffset + 4, {lw + 4, 8}) != 8) return refuse(FileProblemKind::kTruncated);
    const uint32_t size = LoadU32(lw + 4);
    const uint32_t storedSize = LoadU32(lw + 8);
    uint8_t* literalTable = db.Member(DbMember::CompressedHeader);
    if (source.ReadAt(kLiteralTableOffset, {literalTable, kLiteralTableSize}) != kLiteralTableSize) {
        return refuse(FileProblemKind::kTruncated);
    }
    if (size == 0 || size > kMaxPayloadSize) return refuse(FileProblemKind::kDamaged);
    if (source.Size() < kPayloadOffset || storedSize > source.Size() - kPayloadOffset) {
        return refuse(FileProblemKind::kTruncated);
    }
    if (!ReadPayload(source, literalTable, size, storedSize, payload)) return refuse(FileProblemKind::kDamaged);
    return expansion ? kExpansionScenario : kBaseScenario;
}

ScenarioLoad ReadTables(CGameDataMgr& mgr, int pending, FileProblemKind problem, const std::vector<uint8_t>& payload,
                        uint32_t kind, uint32_t gameLanguage) {
    if (pending != kBaseScenario && pending != kExpansionScenario) return {pending, {problem, {}}};
    if (!ReadTableStream(mgr, payload, kind, gameLanguage)) return {kNotAScenario, {FileProblemKind::kDamaged, {}}};
    return {pending, {}};
}

}  // namespace

bool ReadTableStream(CGameDataMgr& mgr, std::span<const uint8_t> payload, uint32_t kindWord,
                     uint32_t gameLanguage) {
    StreamCursor in(payload);
    uint32_t edition;
    if (!in.U32(edition) || edition != kindWord) return false;
    mgr.Pool().Clear();
    ReadContext ctx{mgr, mgr.Database(), textenc::GameTextCodec(), IsExpansionKindWord(edition)};
    ctx.codec.Select(gameLanguage);
    for (const BlockDesc& b : kBlocks) {
        if (BlockInEdition(b, ctx.expansion) && !ReadBlock(in, ctx, b)) return false;
    }
    return true;
}

ScenarioLoad ReadScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) {
    std::vector<uint8_t> payload;
    uint32_t kind = 0;
    int pending;
    FileProblemKind problem = FileProblemKind::kNone;
    {
        FileScenarioSource source(file);
        if (!source.IsOpen()) return {kNotAScenario, source.OpenProblem()};
        pending = ReadContainer(mgr.Database(), source, payload, kind, problem);
    }
    return ReadTables(mgr, pending, problem, payload, kind, gameLanguage);
}

int LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) {
    return ReadScenarioFile(mgr, file, gameLanguage).result;
}

int LoadScenario(CGameDataMgr& mgr, ScenarioSource& source, uint32_t gameLanguage) {
    std::vector<uint8_t> payload;
    uint32_t kind = 0;
    FileProblemKind problem = FileProblemKind::kNone;
    const int pending = ReadContainer(mgr.Database(), source, payload, kind, problem);
    return ReadTables(mgr, pending, problem, payload, kind, gameLanguage).result;
}

}  // namespace tavrin
