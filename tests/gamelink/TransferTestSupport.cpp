/*
 * Shared setup and comparisons for the table transfer tests. Constructing a GameAndImage gives
 * both sides the same version and moves the game on by one step, so a test can read or write
 * straight away. The two comparison functions reduce a whole game or a whole image to one answer:
 * table bytes are joined in table order, and containers are matched handle by handle.
 */
#include "TransferTestSupport.h"

#include <variant>

#include "database/TableId.h"
#include "gamelink/TableTransfer.h"

namespace tavrin::test {

namespace {

std::unique_ptr<FakeGameMemory> OrNew(std::unique_ptr<FakeGameMemory> memory) {
    return memory ? std::move(memory) : std::make_unique<FakeGameMemory>();
}

// The index check comes first because std::get throws when b holds another alternative. Four
// alternatives are tried in turn and PairVector is what remains, so a new alternative in Container
// needs its own line before that fallback.
bool SameContainer(const Container& a, const Container& b) {
    if (a.index() != b.index()) return false;
    if (const auto* l = std::get_if<IndexList>(&a)) return l->Values() == std::get<IndexList>(b).Values();
    if (const auto* v = std::get_if<IndexVector>(&a)) return v->Values() == std::get<IndexVector>(b).Values();
    if (const auto* f = std::get_if<FlagVector>(&a)) return f->Values() == std::get<FlagVector>(b).Values();
    if (const auto* m = std::get_if<IndexMap>(&a)) return m->Entries() == std::get<IndexMap>(b).Entries();
    const auto& p = std::get<PairVector>(a).Values();
    const auto& q = std::get<PairVector>(b).Values();
    if (p.size() != q.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i].index != q[i].index || p[i].value != q[i].value) return false;
    }
    return true;
}

}  // namespace

// The struct declares memory before game, and members are built in that order, so *memory already
// exists when game takes it.
GameAndImage::GameAndImage(uint32_t version, std::unique_ptr<FakeGameMemory> given)
    : memory(OrNew(std::move(given))), game(*memory, version), data(std::make_unique<CGameDataMgr>()) {
    data->SetVersion(version);
    game.Advance(1);  // the game's stamp differs from the image's empty one
}

uint8_t* GameAndImage::Image(uint32_t table, uint32_t index) { return TransferImageRecord(*data, table, index); }

std::u16string GameAndImage::PoolText(uint32_t position) const { return data->Pool().Data() + position; }

std::vector<uint8_t> TableBytes(const FakeGame& game, const FakeGameMemory& memory) {
    std::vector<uint8_t> bytes;
    for (uint32_t table = 0; table < kTableCount; ++table) {
        // An address of 0 marks a table without a place in this game, and it adds no bytes.
        if (game.TableAddress(table) == 0) continue;
        const std::vector<uint8_t> t =
            memory.Load(game.TableAddress(table), kTables[table].expansionCount * kTables[table].gameRecordSize);
        bytes.insert(bytes.end(), t.begin(), t.end());
    }
    return bytes;
}

bool SameContainers(const GameDatabase& a, const GameDatabase& b) {
    const ContainerStore& x = a.Containers();
    const ContainerStore& y = b.Containers();
    if (x.Count() != y.Count()) return false;
    // Handles start at 1 and run up to and including Count(). The counts are already known to be
    // equal, so each handle exists in both stores.
    for (uint32_t h = 1; h <= x.Count(); ++h) {
        if (!SameContainer(*x.Get(h), *y.Get(h))) return false;
    }
    return true;
}

}  // namespace tavrin::test
