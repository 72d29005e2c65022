/*
 * Builds the databases and bytes that the scenario tests work on. NewScenario gives an almost
 * empty database, FillRandomly loads it with repeatable pseudo-random content, and TableStream and
 * StoredFile turn it into a stream and a file image. One Random object is passed by reference
 * through the fill steps, so adding, removing or reordering a draw changes the data that follows
 * it for a given seed. The remaining helpers read and write texts, words and whole files.
 */
#include "ScenarioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <variant>

#include "database/ByteAccess.h"
#include "database/ContainerLayouts.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioWriter.h"

namespace scenariotest {

using namespace tavrin;

namespace {

// A SplitMix64 generator: a counter stepped by an odd constant, whose value is then mixed. It has
// no state but the counter, so a seed gives the same sequence on every run and a failure can be
// repeated.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must not be 0.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    void Fill(uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; i += 8) {
            const uint64_t v = Next();
            // The last draw is cut to the room left: 13 bytes take eight from the first value and
            // five from the second.
            std::memcpy(p + i, &v, std::min<size_t>(8, n - i));
        }
    }

private:
    uint64_t state_;
};

// Members filled with random bytes: every table and side block the stream carries.
constexpr DbMember kRandomMembers[] = {
    DbMember::Forces, DbMember::Corps, DbMember::Bases, DbMember::Districts, DbMember::Generals,
    DbMember::Renames, DbMember::Items, DbMember::Regions, DbMember::CastleTypes, DbMember::Offices,
    DbMember::Provinces, DbMember::CourtRanks, DbMember::Facilities, DbMember::TroopTypes,
    DbMember::Tactics, DbMember::Technologies, DbMember::OtherForces, DbMember::Buildings,
    DbMember::ScenarioBlock20, DbMember::ScenarioBlock21, DbMember::ScenarioBlock22,
    DbMember::ScenarioBlock23, DbMember::ScenarioBlock24, DbMember::ScenarioBlock25, DbMember::MapTiles,
    DbMember::ScenarioBlock28, DbMember::ScenarioBlock29, DbMember::ScenarioBlock30, DbMember::Cultures,
    DbMember::ScenarioBlock34, DbMember::GlobalInfo, DbMember::Slot36, DbMember::ScenarioBlock37,
    DbMember::ScenarioBlock38, DbMember::ScenarioBlock39, DbMember::BaseNames, DbMember::BaseNameTexts,
};

// Replaces the contents with zero to three elements, so empty containers are tested too. The
// branch is chosen at compile time from the type the variant holds.
void FillContainer(Container& c, Random& rng) {
    const uint32_t n = rng.Below(4);
    std::visit(
        [&](auto& x) {
            using T = std::decay_t<decltype(x)>;
            x.Clear();
            for (uint32_t i = 0; i < n; ++i) {
                const uint32_t v = static_cast<uint32_t>(rng.Next());
                if constexpr (std::is_same_v<T, IndexList> || std::is_same_v<T, IndexVector>) {
                    // All 32 random bits are stored, which gives the 16-bit encodings a high half
                    // to drop.
                    x.PushBack(v);
                } else if constexpr (std::is_same_v<T, IndexMap>) {
                    x.Store(static_cast<uint16_t>(v), static_cast<uint32_t>(rng.Next()));
                } else if constexpr (std::is_same_v<T, PairVector>) {
                    x.Values().push_back({static_cast<uint16_t>(v), 0, static_cast<uint32_t>(rng.Next())});
                } else {
                    x.Values().push_back(static_cast<uint8_t>(v & 1));
                }
            }
        },
        c);
}

// Builds the index and the pool together: an entry is the pool size before its tile, so runs are
// contiguous and never decrease. If tile 0 gets two values and tile 1 none, the first three
// entries are 0, 2 and 2. The index needs kTileCount + 1 entries, as the last one closes the final
// run.
void FillTileLists(GameDatabase& db, Random& rng) {
    IndexVector* pool = db.TileListPool();
    pool->Clear();
    uint8_t* entries = db.Member(DbMember::TileListIndex);
    StoreU32(entries, 0);
    for (uint32_t tile = 0; tile < scenario::kTileCount; ++tile) {
        // About one tile in eight gets a run, of one to three values; the others stay empty.
        const uint32_t n = rng.Below(8) == 0 ? 1 + rng.Below(3) : 0;
        for (uint32_t i = 0; i < n; ++i) pool->PushBack(rng.Below(0x10000));
        StoreU32(entries + 4 * (tile + 1), static_cast<uint32_t>(pool->Values().size()));
    }
}

// Gives K fields both kinds of value width.
void MixKinds(GameDatabase& db, Random& rng) {
    for (const scenario::BlockDesc& b : scenario::kBlocks) {
        for (const scenario::FieldItem& f : b.fields) {
            if (f.enc != scenario::Enc::K) continue;
            // The larger count covers the records of both editions, whichever one is written
            // later.
            const uint32_t records = std::max(b.baseRecords, b.expansionRecords);
            for (uint32_t i = 0; i < records; ++i) {
                uint8_t* record = db.Member(b.member) + b.offset + i * b.stride;
                // About half the records get the wide kind and the rest 0 to 5. A fully random
                // word would hardly ever hit the wide kind.
                StoreU32(record + f.arg, rng.Below(2) == 0 ? scenario::kWideKind : rng.Below(6));
            }
        }
    }
}

}  // namespace

std::unique_ptr<CGameDataMgr> NewScenario(uint32_t kindWord) {
    auto mgr = std::make_unique<CGameDataMgr>();
    GameDatabase& db = mgr->Database();
    StoreU32(db.Member(DbMember::ScenarioFileKind), kindWord);
    std::memcpy(db.Member(DbMember::ScenarioHeader), scenario::kScenarioMagic.data(), scenario::kScenarioMagic.size());
    return mgr;
}

// The order matters: handles are saved before the random bytes overwrite them and put back before
// the slots are used again. The tile lists and kinds come last, as they must replace random
// contents with consistent ones.
void FillRandomly(CGameDataMgr& mgr, uint32_t seed) {
    Random rng(seed);
    GameDatabase& db = mgr.Database();
    std::vector<std::pair<uint8_t*, uint32_t>> handles;
    for (const ContainerBlockDesc& block : kContainerBlocks) {
        for (uint32_t r = 0; r < block.records; ++r) {
            for (const ContainerSlotDesc& slot : block.layout) {
                uint8_t* at = db.Member(block.member) + r * block.recordSize + slot.offset;
                handles.emplace_back(at, LoadU32(at));
            }
        }
    }
    // The kind word and the header are not in this list, so what NewScenario put there survives.
    for (DbMember m : kRandomMembers) rng.Fill(db.Member(m), DbMemberSize(m));
    for (const auto& [at, handle] : handles) StoreU32(at, handle);
    // Handles count from 1, so the loop includes Count() itself.
    for (uint32_t h = 1; h <= db.Containers().Count(); ++h) FillContainer(*db.Containers().Get(h), rng);
    FillTileLists(db, rng);
    MixKinds(db, rng);
}

// The width must be at least 1. A longer text is cut to width - 1 bytes, so the field always ends
// in a zero; in 11 bytes, "Family96" leaves three.
void PutText(uint8_t* field, uint32_t width, std::string_view text) {
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min<size_t>(text.size(), width - 1));
}

// A failed write is only recorded, so the caller goes on with whatever the stream holds. Writing
// can also change the database, which is why mgr is not const.
Bytes TableStream(CGameDataMgr& mgr) {
    Bytes stream;
    EXPECT_TRUE(WriteTableStream(mgr, stream));
    return stream;
}

Bytes StoredFile(const CGameDataMgr& mgr, const Bytes& payload) {
    const GameDatabase& db = mgr.Database();
    Bytes file(scenario::kPayloadOffset + payload.size(), 0);
    std::memcpy(file.data(), db.Member(DbMember::ScenarioFileKind), 4);
    std::memcpy(file.data() + scenario::kHeaderOffset, db.Member(DbMember::ScenarioHeader), scenario::kHeaderSize);
    // After the magic come the unpacked size and the stored size. Header bytes not set here stay
    // zero.
    SetWord(file.data() + scenario::kContainerOffset, scenario::kLwMagic);
    SetWord(file.data() + scenario::kContainerOffset + 4, static_cast<uint32_t>(payload.size()));
    SetWord(file.data() + scenario::kContainerOffset + 8, static_cast<uint32_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), file.begin() + scenario::kPayloadOffset);
    return file;
}

size_t FindWord(const Bytes& bytes, uint32_t value, size_t from) {
    // Steps by single bytes, because words in a stream need not be aligned. Writing the bound as i
    // + 4 also keeps inputs shorter than four bytes out of the loop.
    for (size_t i = from; i + 4 <= bytes.size(); ++i) {
        if (Word(bytes.data() + i) == value) return i;
    }
    return std::string::npos;
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
}

// A file that cannot be opened gives an empty result, not a failure.
Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Word(const uint8_t* p) { return LoadU32(p); }
void SetWord(uint8_t* p, uint32_t value) { StoreU32(p, value); }

}  // namespace scenariotest
