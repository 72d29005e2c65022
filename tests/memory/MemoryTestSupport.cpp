/*
 * Finds or makes the scenario files a memory test runs on, starts the simulator on one of them,
 * and turns its text answers into bytes and numbers. The constructor picks a file for each of two
 * languages, and ForVersion() later chooses between them. Peek() and TableAddress() send a command
 * to the simulator, and a missing or refused answer comes back as an empty vector or 0.
 */
#include "MemoryTestSupport.h"

#include <charconv>

#include "support/SharedSamples.h"
#include "platform/DataPaths.h"

namespace fs = std::filesystem;

namespace tavrin::test {

ScenarioSamples::ScenarioSamples() {
    japanese_ = SampleFile("ja", 5);
    chinese_ = SampleFile("zh", 6);
    made_ = !japanese_.empty() && !chinese_.empty();
}

std::string ScenarioSamples::SampleFile(const std::string& lang, uint64_t seed) const {
    const fs::path shared = SharedSample("expansion", lang, seed);
    if (fs::exists(shared)) return shared.string();
    const std::string own = Path(lang + ".tvd");
    // The sample goes to the file `own` names, so the exit code tells whether that path may be
    // returned.
    const ProgramRun made = Cli({"sample", own, "--edition", "expansion", "--lang", lang, "--seed", std::to_string(seed)});
    return made.exitCode == 0 ? own : std::string();
}

std::string ScenarioSamples::ForVersion(const std::string& version) const {
    return version == "8" || version == "9" ? Chinese() : Japanese();
}

ProgramRun Cli(const std::vector<std::string>& args) { return RunBesideTest("tavrin-cli", args); }

std::unique_ptr<gamesim::SimulatorProcess> StartSimulator(const std::string& file, const std::string& version) {
    return std::make_unique<gamesim::SimulatorProcess>(platform::ExecutableDirectory() / "tavrin-gamesim", file,
                                                       version);
}

std::vector<uint8_t> HexBytes(const std::string& answer) {
    std::vector<uint8_t> bytes;
    if (answer.rfind("error", 0) == 0) return bytes;
    // Two digits and a blank make a step of 3: "0a 1b" has 5 characters, so i is 0, then 3, and
    // two bytes result.
    for (size_t i = 0; i + 2 <= answer.size(); i += 3) {
        uint8_t b = 0;
        std::from_chars(answer.data() + i, answer.data() + i + 2, b, 16);
        bytes.push_back(b);
    }
    return bytes;
}

std::vector<uint8_t> LittleEndian(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

std::vector<uint8_t> Peek(gamesim::SimulatorProcess& game, uint32_t address, uint32_t bytes) {
    return HexBytes(game.Command("peek " + std::to_string(address) + " " + std::to_string(bytes)).value_or("error"));
}

uint32_t TableAddress(gamesim::SimulatorProcess& game, const std::string& table) {
    const std::string answer = game.Command("table " + table).value_or("");
    uint32_t address = 0;
    // from_chars takes no "0x" prefix, so parsing starts after it.
    if (answer.rfind("0x", 0) == 0) std::from_chars(answer.data() + 2, answer.data() + answer.size(), address, 16);
    return address;
}

}  // namespace tavrin::test
