#include "datafiles/ScenarioWriter.h"

#include <array>
#include <memory>

#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioEngine.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioStream.h"
#include "datafiles/ZorvLwBinding.h"

namespace tavrin {

using namespace scenario;

namespace {

// The stream of a full expansion scenario takes a few megabytes.
constexpr size_t kInitialStreamCapacity = 16u << 20;

void WriteNumber(StreamBuilder& out, Enc enc, const uint8_t* at) {
    switch (enc) {
        case Enc::I32: out.U32(LoadU32(at)); break;
        case Enc::U16: out.U16(static_cast<uint16_t>(LoadU32(at))); break;
        case Enc::I16: out.U16(LoadU16(at)); break;
        case Enc::U8:
        case Enc::U8Widened: out.U8(static_cast<uint8_t>(LoadU32(at))); break;
        default: out.U8(*at); break;
    }
}

template <class T>
const T* ContainerAt(const GameDatabase& db, const uint8_t* at) {
    return db.SlotAs<T>(at);
}

bool WriteList(StreamBuilder& out, const IndexList* list, bool wide) {
    if (list == nullptr) return false;
    out.U32(static_cast<uint32_t>(list->Size()));
    for (uint32_t v : list->Values()) {
        if (wide) out.U32(v);
        else out.U16(static_cast<uint16_t>(v));
    }
    return true;
}

bool WriteVector(StreamBuilder& out, const IndexVector* vector, bool wide) {
    if (vector == nullptr) return false;
    out.U32(static_cast<uint32_t>(vector->Values().size()));
    for (uint32_t v : vector->Values()) {
        if (wide) out.U32(v);
        else out.U16(static_cast<uint16_t>(v));
    }
    return true;
}

bool WritePairs(StreamBuilder& out, const PairVector* pairs) {
    if (pairs == nullptr) return false;
    out.U32(static_cast<uint32_t>(pairs->Values().size()));
    for (const IndexValuePair& p : pairs->Values()) {
        out.U16(p.index);
        out.U32(p.value);
    }
    return true;
}

bool WriteFlags(StreamBuilder& out, const FlagVector* flags) {
    if (flags == nullptr) return false;
    out.U32(static_cast<uint32_t>(flags->Values().size()));
    for (uint8_t f : flags->Values()) out.U8(f != 0 ? 1 : 0);
    return true;
}

bool WriteMap(StreamBuilder& out, const IndexMap* map) {
    if (map == nullptr) return false;
    out.U32(static_cast<uint32_t>(map->Entries().size()));
    for (const auto& [key, value] : map->Entries()) {
        out.U16(key);
        out.U32(value);
    }
    return true;
}

// Tile `index`'s run of the tile list pool, as the tile list index delimits it.
bool WriteTileList(StreamBuilder& out, GameDatabase& db, uint32_t index) {
    const IndexVector* pool = db.TileListPool();
    if (pool == nullptr) return false;
    const uint8_t* entries = db.Member(DbMember::TileListIndex);
    const uint32_t begin = LoadU32(entries + 4 * index);
    const uint32_t end = LoadU32(entries + 4 * (index + 1));
    if (end < begin || end > pool->Values().size()) return false;
    out.U32(end - begin);
    for (uint32_t i = begin; i < end; ++i) out.U16(static_cast<uint16_t>(pool->Values()[i]));
    return true;
}

uint8_t PackFlags7(const uint8_t* at) {
    uint8_t flags = 0;
    for (uint32_t bit = 0; bit < 7; ++bit) flags |= static_cast<uint8_t>((at[bit] != 0 ? 1u : 0u) << bit);
    return flags;
}

bool WriteItem(StreamBuilder& out, GameDatabase& db, const FieldItem& f, uint32_t index, uint8_t* record) {
    const uint8_t* at = FieldAt(db, f, record, index);
    switch (f.enc) {
        case Enc::I32:
        case Enc::U16:
            for (uint32_t r = 0; r < f.arg; ++r) WriteNumber(out, f.enc, at + 4 * r);
            return true;
        case Enc::I16:
        case Enc::U8:
        case Enc::Byte:
        case Enc::U8Widened: WriteNumber(out, f.enc, at); return true;
        case Enc::Raw:
        case Enc::Text: out.Bytes(at, f.arg); return true;
        case Enc::L16: return WriteList(out, ContainerAt<IndexList>(db, at), false);
        case Enc::L32: return WriteList(out, ContainerAt<IndexList>(db, at), true);
        case Enc::V16: return WriteVector(out, ContainerAt<IndexVector>(db, at), false);
        case Enc::V32: return WriteVector(out, ContainerAt<IndexVector>(db, at), true);
        case Enc::VP: return WritePairs(out, ContainerAt<PairVector>(db, at));
        case Enc::B: return WriteFlags(out, ContainerAt<FlagVector>(db, at));
        case Enc::M: return WriteMap(out, ContainerAt<IndexMap>(db, at));
        case Enc::K: {
            const uint32_t kind = LoadU32(record + f.arg);
            out.U32(kind);
            out.Bytes(at, kind == kWideKind ? 4 : 2);
            return true;
        }
        case Enc::Flags7: out.U8(PackFlags7(at)); return true;
        case Enc::TileList: return WriteTileList(out, db, index);
        case Enc::Constant: out.U32(f.value); return true;
    }
    return false;
}

bool WriteBlock(StreamBuilder& out, GameDatabase& db, const BlockDesc& b, bool expansion) {
    if (b.tag != 0) out.U32(b.tag);
    const uint32_t records = BlockRecords(b, expansion);
    if (b.counted) out.U32(records);
    uint8_t* first = FirstRecord(db, b);
    for (uint32_t i = 0; i < records; ++i) {
        uint8_t* record = first + i * b.stride;
        for (const FieldItem& f : b.fields) {
            if (FieldInEdition(f, expansion)) {
                if (!WriteItem(out, db, f, i, record)) return false;
            } else if (f.presence == Presence::ExpansionOnlyResetOnSave) {
                StoreBaseValue(db, f, FieldAt(db, f, record, i));
            }
        }
        if (out.Size() > kMaxPayloadSize) return false;
    }
    return true;
}

struct ContainerRelease {
    const ZorvLwBinding* binding;
    void operator()(void* container) const { binding->Free(container); }
};

}  // namespace

bool WriteTableStream(CGameDataMgr& mgr, std::vector<uint8_t>& out) {
    GameDatabase& db = mgr.Database();
    out.clear();
    out.reserve(kInitialStreamCapacity);
    StreamBuilder builder(out);
    const uint32_t kind = LoadU32(db.Member(DbMember::ScenarioFileKind));
    const bool expansion = IsExpansionKindWord(kind);
    builder.U32(kind);
    for (const BlockDesc& b : kBlocks) {
        if (BlockInEdition(b, expansion) && !WriteBlock(builder, db, b, expansion)) return false;
    }
    return out.size() <= kMaxPayloadSize;
}

int SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind, uint32_t gameLanguage) {
    return SaveScenario(mgr, file, fileKind, gameLanguage, ZorvLwBinding::Instance());
}

int SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind, uint32_t,
                 const ZorvLwBinding& binding, TempWriter write) {
    return WriteScenarioFile(mgr, file, fileKind, binding, write).IsNone() ? 1 : 0;
}

FileProblem WriteScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind) {
    return WriteScenarioFile(mgr, file, fileKind, ZorvLwBinding::Instance());
}

FileProblem WriteScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                              const ZorvLwBinding& binding, TempWriter write) {
    using enum FileProblemKind;
    if (fileKind != kBaseScenario && fileKind != kExpansionScenario) return {kNotAScenario, {}};
    if (!binding.IsBound()) return {kNoLibrary, {}};
    GameDatabase& db = mgr.Database();
    const uint8_t* kindWord = db.Member(DbMember::ScenarioFileKind);
    const uint32_t kind = LoadU32(kindWord);
    if (kind != kBaseKindWord && kind != kExpansionKindWord) return {kNotAScenario, {}};

    std::vector<uint8_t> stream;
    if (!WriteTableStream(mgr, stream)) return {kCannotEncode, {}};
    void* raw = nullptr;
    uint32_t containerSize = 0;
    const LwResult encoded = binding.Encode(stream.data(), static_cast<uint32_t>(stream.size()), raw, containerSize);
    std::unique_ptr<void, ContainerRelease> container(raw, ContainerRelease{&binding});
    if (encoded != LwResult::Ok || container == nullptr) return {kCannotEncode, {}};

    const std::array<std::span<const uint8_t>, 3> pieces = {
        std::span<const uint8_t>(kindWord, 4),
        std::span<const uint8_t>(db.Member(DbMember::ScenarioHeader), kHeaderSize),
        std::span<const uint8_t>(static_cast<const uint8_t*>(container.get()), containerSize),
    };
    std::error_code error;
    if (!ReplaceFileContents(file, pieces, write, &error)) return {kCannotWrite, error};
    return {};
}

}  // namespace tavrin
