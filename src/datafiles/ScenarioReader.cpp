/*
 * Reads a scenario into the database and text pool in two stages. The container stage checks the
 * kind word, save mark, header and sizes, then brings the payload into memory, decoding it if it
 * is stored compressed. The table stage walks that payload block by block, and only its success
 * confirms the result the first stage left pending. The container stage stores the kind word,
 * header and literal table in the database as it goes, so a refused load can still have changed
 * them.
 */
#include "datafiles/ScenarioReader.h"

#include <cstring>
#include <memory>
#include <span>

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

// Holds references, so a copied TableReader shares the same manager, database and codec and has
// only its cursor to itself.
struct ReadContext {
    CGameDataMgr& mgr;
    GameDatabase& db;
    textenc::GameTextCodec codec;
    bool expansion;
};

// The reading direction of the walker: the payload into the database. A copy walks a block
// ahead with null records to check it before anything is stored.
class TableReader {
public:
    static constexpr Direction kDirection = Direction::Read;

    TableReader(StreamCursor in, ReadContext& ctx) : in_(in), ctx_(ctx) {}

    GameDatabase& Database() { return ctx_.db; }
    bool Expansion() const { return ctx_.expansion; }

    bool Word(uint32_t& v, size_t bytes) { return in_.Word(v, bytes); }
    // With a null destination the cursor still advances and the length is still checked, which is
    // what lets a probe walk a record without storing it.
    bool Bytes(uint8_t* at, size_t n) {
        const uint8_t* p = in_.Take(n);
        if (p != nullptr && at != nullptr) std::memcpy(at, p, n);
        return p != nullptr;
    }
    bool Count(uint32_t& count, size_t elementSize) { return in_.Count(count, elementSize); }
    const uint8_t* Take(size_t n) { return in_.Take(n); }

    // The game text just read into the record, converted into its text pool slot.
    void DecodeText(const FieldItem& f, uint32_t index, const uint8_t* at) {
        char16_t* slot = ctx_.mgr.Pool().Slot(f.segment, index);
        // A field without a pool slot is left as bytes in the record. Otherwise the slot's stride
        // is passed as the room for the decoded text.
        if (slot != nullptr) ctx_.codec.DecodeGameString(at, f.arg, slot, SegmentInfo(f.segment).stride);
    }

    bool Records(const BlockDesc& b, uint32_t records);

private:
    StreamCursor in_;
    ReadContext& ctx_;
};

// Runs once a record's fields are all in, because these steps derive values from them: the full
// name from the index alone, and the shown aptitudes as a copy of kAptitudeCount four-byte values.
void AfterRecord(ReadContext& ctx, BlockStep step, uint32_t index, uint8_t* record) {
    if (step == BlockStep::RenameFullName) RebuildFullName(ctx.mgr, FullName::Rename, index);
    if (step == BlockStep::GeneralFullName) {
        RebuildFullName(ctx.mgr, FullName::General, index);
        std::memmove(record + GeneralLayout::kShownAptitudes, record + GeneralLayout::kAptitudes,
                     GeneralLayout::kAptitudeCount * 4);
    }
}

void StartTileList(GameDatabase& db) {
    // The pool and the running index are reset together so that they agree; with no pool, the
    // index alone goes back to 0.
    if (IndexVector* pool = db.TileListPool()) pool->Clear();
    StoreU32(db.Member(DbMember::TileListIndex), 0);
}

// The whole block is checked against the payload before any record is stored.
bool TableReader::Records(const BlockDesc& b, uint32_t records) {
    // The probe has its own cursor, so the real one stays at the start of the block. If the
    // payload ends inside record 7 of 10, the probe fails there and records 0 to 6 have not been
    // written either.
    TableReader probe = *this;
    for (uint32_t i = 0; i < records; ++i) {
        if (!WalkRecord(probe, b, i, nullptr)) return false;
    }
    // Must come after the probe, or a bad block would empty the tile lists already held.
    if (b.step == BlockStep::TileListStart) StartTileList(ctx_.db);
    uint8_t* first = FirstRecord(ctx_.db, b);
    for (uint32_t i = 0; i < records; ++i) {
        uint8_t* record = first + i * b.stride;
        // The result needs no check, because the probe has just walked the same bytes with
        // success.
        WalkRecord(*this, b, i, record);
        AfterRecord(ctx_, b.step, i, record);
    }
    return true;
}

// The payload bytes, left unwritten until they are read or decoded into.
struct Payload {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size = 0;

    void Allocate(uint32_t n) {
        bytes = std::make_unique_for_overwrite<uint8_t[]>(n);
        size = n;
    }
    std::span<uint8_t> View() const { return {bytes.get(), size}; }
};

bool ReadPayload(ScenarioSource& source, const uint8_t* literalTable, uint32_t size, uint32_t storedSize,
                 Payload& payload) {
    // The size is compared with the offset first because the subtraction is unsigned and would
    // wrap for a shorter file.
    if (source.Size() < kPayloadOffset || storedSize > source.Size() - kPayloadOffset) return false;
    payload.Allocate(size);
    // Equal sizes mean the payload is stored as it is: 5000 and 5000 is read straight in, while
    // 3000 stored for 5000 goes through the decoder.
    if (storedSize == size) return source.ReadAt(kPayloadOffset, payload.View()) == size;
    Payload stream;
    stream.Allocate(storedSize);
    if (source.ReadAt(kPayloadOffset, stream.View()) != storedSize) return false;
    return DecodeLwStream(stream.bytes.get(), storedSize, literalTable, payload.bytes.get(), size);
}

// The file's header and LW container, up to the payload; answers the pending 2 or 3, or the
// final result with its problem.
int ReadContainer(GameDatabase& db, ScenarioSource& source, Payload& payload, uint32_t& kind,
                  FileProblemKind& problem) {
    // Sets the reason and the result in one step, so a refusal from here on has its problem filled
    // in.
    const auto refuse = [&problem](FileProblemKind why) {
        problem = why;
        return static_cast<int>(kNotAScenario);
    };
    uint8_t word[4];
    if (source.ReadAt(0, word) != sizeof word) {
        // A file of 0 bytes is reported as empty, one of 3 bytes as truncated.
        return refuse(source.Size() == 0 ? FileProblemKind::kEmpty : FileProblemKind::kTruncated);
    }
    kind = LoadU32(word);
    if (kind != kBaseKindWord && kind != kExpansionKindWord) return refuse(FileProblemKind::kNotAScenario);
    StoreU32(db.Member(DbMember::ScenarioFileKind), kind);
    const bool expansion = kind == kExpansionKindWord;

    uint8_t mark = 0;
    if (source.ReadAt(kSaveMarkOffset, {&mark, 1}) != 1) return refuse(FileProblemKind::kTruncated);
    // Decided before the header is read, so a save file gets its own result and leaves problem as
    // the caller set it.
    if (mark != kScenarioMark) return expansion ? kExpansionSaveFile : kBaseSaveFile;

    uint8_t* header = db.Member(DbMember::ScenarioHeader);
    if (source.ReadAt(kHeaderOffset, {header, kHeaderSize}) != kHeaderSize) return refuse(FileProblemKind::kTruncated);
    if (std::memcmp(header, kScenarioMagic.data(), kScenarioMagic.size()) != 0) {
        return refuse(FileProblemKind::kNotAScenario);
    }

    // Holds the magic in bytes 0 to 3, the decoded size in 4 to 7 and the stored size in 8 to 11.
    // The magic is read and checked on its own, so a file that ends right after a wrong one counts
    // as damaged, not truncated.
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
    // Bounds the size before ReadPayload allocates that many bytes; kMaxPayloadSize itself is
    // still accepted.
    if (size == 0 || size > kMaxPayloadSize) return refuse(FileProblemKind::kDamaged);
    // ReadPayload makes the same test, but its failures are all reported as damaged. Testing here
    // lets a file that is too short be reported as truncated.
    if (source.Size() < kPayloadOffset || storedSize > source.Size() - kPayloadOffset) {
        return refuse(FileProblemKind::kTruncated);
    }
    if (!ReadPayload(source, literalTable, size, storedSize, payload)) return refuse(FileProblemKind::kDamaged);
    return expansion ? kExpansionScenario : kBaseScenario;
}

ScenarioLoad ReadTables(CGameDataMgr& mgr, int pending, FileProblemKind problem, const Payload& payload,
                        uint32_t kind, uint32_t gameLanguage) {
    // Save files and refusals pass through with their problem, and the payload is not looked at.
    if (pending != kBaseScenario && pending != kExpansionScenario) return {pending, {problem, {}}};
    if (!ReadTableStream(mgr, payload.View(), kind, gameLanguage)) return {kNotAScenario, {FileProblemKind::kDamaged, {}}};
    return {pending, {}};
}

}  // namespace

bool ReadTableStream(CGameDataMgr& mgr, std::span<const uint8_t> payload, uint32_t kindWord,
                     uint32_t gameLanguage) {
    StreamCursor in(payload);
    uint32_t edition;
    // The payload opens with its own edition word. A mismatch is refused before the pool is
    // cleared, so the texts held so far survive.
    if (!in.U32(edition) || edition != kindWord) return false;
    mgr.Pool().Clear();
    ReadContext ctx{mgr, mgr.Database(), textenc::GameTextCodec(), IsExpansionKindWord(edition)};
    ctx.codec.Select(gameLanguage);
    // The reader copies the cursor, so it must be made after the edition word has been taken, and
    // the codec must be selected before the walk decodes any text.
    TableReader reader(in, ctx);
    return WalkBlocks(reader);
}

ScenarioLoad ReadScenarioFile(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) {
    Payload payload;
    uint32_t kind = 0;
    int pending;
    FileProblemKind problem = FileProblemKind::kNone;
    {
        // The inner scope closes the file before the tables are read, since the payload is in
        // memory by then.
        FileScenarioSource source(file);
        if (!source.IsOpen()) return {kNotAScenario, source.OpenProblem()};
        pending = ReadContainer(mgr.Database(), source, payload, kind, problem);
    }
    return ReadTables(mgr, pending, problem, payload, kind, gameLanguage);
}

int LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) {
    return ReadScenarioFile(mgr, file, gameLanguage).result;
}

// Takes a source that the caller has already set up, so there is no open check and the problem is
// dropped from the answer.
int LoadScenario(CGameDataMgr& mgr, ScenarioSource& source, uint32_t gameLanguage) {
    Payload payload;
    uint32_t kind = 0;
    FileProblemKind problem = FileProblemKind::kNone;
    const int pending = ReadContainer(mgr.Database(), source, payload, kind, problem);
    return ReadTables(mgr, pending, problem, payload, kind, gameLanguage).result;
}

}  // namespace tavrin
