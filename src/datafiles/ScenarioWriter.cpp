/*
 * Turns the database into a scenario file in three stages: a walk over the tables appends them to
 * a byte stream, the library compresses that stream into a container, and the container goes to
 * disk behind the kind word and the header. The file is replaced last, so a failure in an earlier
 * stage leaves it untouched. Overloads without a binding use the one made at start-up.
 */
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

// The writing direction of the walker: the database into the table stream. Saving a base
// edition resets the fields marked so as it passes them.
class TableWriter {
public:
    static constexpr Direction kDirection = Direction::Write;

    TableWriter(StreamBuilder out, GameDatabase& db, bool expansion) : out_(out), db_(db), expansion_(expansion) {}

    GameDatabase& Database() { return db_; }
    bool Expansion() const { return expansion_; }

    // Appending cannot run short as a read can, so this answers true; of 0x12345 written in 2
    // bytes, 0x2345 is kept.
    bool Word(uint32_t v, size_t bytes) {
        out_.Word(v, bytes);
        return true;
    }
    bool Bytes(const uint8_t* at, size_t n) {
        out_.Bytes(at, n);
        return true;
    }
    // The element size goes unused: it serves a check of what is left to read, and nothing is left
    // to read here.
    bool Count(uint32_t count, size_t) {
        out_.U32(count);
        return true;
    }

    // False once the stream passes the largest payload.
    bool Records(const BlockDesc& b, uint32_t records) {
        uint8_t* first = FirstRecord(db_, b);
        // Record i starts i * stride bytes after the first: at stride 100, record 3 is at byte
        // 300. Testing the size after each record stops an oversized stream within one record of
        // the limit.
        for (uint32_t i = 0; i < records; ++i) {
            if (!WalkRecord(*this, b, i, first + i * b.stride)) return false;
            if (out_.Size() > kMaxPayloadSize) return false;
        }
        return true;
    }

private:
    StreamBuilder out_;
    GameDatabase& db_;
    bool expansion_;
};

struct ContainerRelease {
    const ZorvLwBinding* binding;
    void operator()(void* container) const { binding->Free(container); }
};

}  // namespace

bool WriteTableStream(CGameDataMgr& mgr, std::vector<uint8_t>& out) {
    GameDatabase& db = mgr.Database();
    const uint32_t kind = LoadU32(db.Member(DbMember::ScenarioFileKind));
    // Drops whatever out held beyond 4 bytes; those are then overwritten, and the builder appends
    // behind them.
    out.resize(4);  // the edition word, then the blocks
    StoreU32(out.data(), kind);
    out.reserve(kInitialStreamCapacity);
    TableWriter writer(StreamBuilder(out), db, IsExpansionKindWord(kind));
    // The writer's builder refers to out, so its size covers everything appended, including counts
    // and words written outside Records.
    return WalkBlocks(writer) && out.size() <= kMaxPayloadSize;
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

// fileKind only decides whether the save may go ahead; the edition written comes from the
// database's own kind word.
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
    // Owned before the result is looked at, so a container handed over along with an error is
    // released too.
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
