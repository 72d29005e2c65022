// tavrin-cli map of the game: the game's tables over the tiles of the scenario it was started from
// draw the picture of that scenario.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "MemoryTestSupport.h"

using namespace tavrin::test;

namespace {

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MapFromGame, TheGamesForcesOverTheScenariosTilesDrawTheScenariosMap) {
    const ScenarioSamples samples;
    ASSERT_TRUE(samples.Made());
    auto game = StartSimulator(samples.Japanese(), "7");
    ASSERT_TRUE(game->Ready()) << game->FirstLine();
    const std::string pid = std::to_string(game->Pid());
    for (const char* layer : {"force", "district"}) {
        const ProgramRun fromGame = Cli({"map", "game", samples.Path("game.png"), "--pid", pid, "--tiles",
                                         samples.Japanese(), "--lang", "ja", "--layer", layer});
        ASSERT_EQ(fromGame.exitCode, 0) << fromGame.err;
        const ProgramRun fromFile = Cli({"map", samples.Japanese(), samples.Path("file.png"), "--lang", "ja", "--layer", layer});
        ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
        EXPECT_EQ(fromGame.out, fromFile.out) << layer;
        EXPECT_EQ(Bytes(samples.Path("game.png")), Bytes(samples.Path("file.png"))) << layer;
    }
}

}  // namespace
