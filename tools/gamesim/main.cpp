// tavrin-gamesim: a stand-in for the running game. Lays a scenario's tables out in its own memory
// at the game's addresses, then answers commands on stdin until told to quit, and runs on after
// they end until the system ends it.
#include <CLI/CLI.hpp>
#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <iostream>
#include <memory>
#include <string>

#include "GameCommands.h"
#include "GamePresence.h"
#include "SimulatedGame.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"

using namespace tavrin;
using namespace tavrin::gamesim;

namespace {

constexpr int kUsage = 1;
constexpr int kCannotStart = 2;

void PrintError(const std::string& message) { std::cerr << "tavrin-gamesim: " << message << '\n'; }

std::string Hex(uint32_t value) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

std::string LayoutFailure(const LayoutResult& result) {
    if (result.status == LayoutStatus::HeapFull) return "the game's heap is full at " + Hex(result.address);
    return "cannot map the game's memory at " + Hex(result.address) + " (is something else mapped there?)";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"A stand-in for the running game: lays a scenario out at the game's addresses"};
    app.allow_windows_style_options(false);
    std::string file;
    std::string versionName = "7";
    app.add_option("FILE", file, "expansion scenario file")->required();
    app.add_option("--version", versionName, "game version to show: 5 to 9, or unknown")
        ->check(CLI::IsMember({"5", "6", "7", "8", "9", "unknown"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return e.get_exit_code() == 0 ? 0 : kUsage;
    }
    const uint32_t version = versionName == "unknown" ? kNoVersion : static_cast<uint32_t>(std::stoul(versionName));
    // The texts go into the game as the file's bytes; the language only names them in the image.
    const uint32_t language = version < kNoVersion ? VersionLanguage(version) : kLanguageJapanese;

    SimulatedGame game(version);
    {
        auto data = std::make_unique<CGameDataMgr>();
        const int result = LoadScenario(*data, file, language);
        if (result != scenario::kExpansionScenario) {
            PrintError(file + ": not an expansion scenario file (the game is an expansion edition)");
            return kCannotStart;
        }
        if (const LayoutResult laid = game.LayOut(*data); !laid) {
            PrintError(LayoutFailure(laid));
            return kCannotStart;
        }
    }
    if (!AnnounceGame()) {
        PrintError("cannot open the game's window (is there a display?)");
        return kCannotStart;
    }
#ifdef _WIN32
    // Answers end in "\n" alone, as on every system.
    ::_setmode(::_fileno(stdout), _O_BINARY);
#endif

    std::cout << "ready " << OwnProcessId() << ' ' << versionName << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (RunCommand(game, line, std::cout) == CommandOutcome::Quit) return 0;
        std::cout.flush();
    }
    // The end of the commands is no request to quit (a game started in the background has none).
    AwaitEndRequest();
    return 0;
}
