#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FakeGame.h"
#include "database/GameDataMgr.h"

namespace tavrin::test {

// A game in fake memory and an image of the same version.
struct GameAndImage {
    explicit GameAndImage(uint32_t version = 7, std::unique_ptr<FakeGameMemory> memory = nullptr);

    uint8_t* Image(uint32_t table, uint32_t index);
    std::u16string PoolText(uint32_t position) const;

    std::unique_ptr<FakeGameMemory> memory;
    FakeGame game;
    std::unique_ptr<CGameDataMgr> data;
};

// Every byte of every transferred table in the game.
std::vector<uint8_t> TableBytes(const FakeGame& game, const FakeGameMemory& memory);

// Whether two images hold the same containers, element for element.
bool SameContainers(const GameDatabase& a, const GameDatabase& b);

}  // namespace tavrin::test
