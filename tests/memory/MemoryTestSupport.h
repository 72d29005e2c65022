#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "gamesim/SimulatorProcess.h"

namespace tavrin::test {

// Two expansion scenarios, one with Japanese texts (versions 5 to 7) and one with Chinese texts
// (versions 8 and 9): the shared samples, or made by tavrin-cli when there are none. Path() names
// a file in a folder of the object's own, removed with it.
class ScenarioSamples {
public:
    ScenarioSamples();

    bool Made() const { return made_; }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    std::string Japanese() const { return japanese_; }
    std::string Chinese() const { return chinese_; }
    // The sample in the language of a game version ("5" to "9").
    std::string ForVersion(const std::string& version) const;

private:
    // The shared sample, or one made in the object's folder; empty when it could not be made.
    std::string SampleFile(const std::string& lang, uint64_t seed) const;

    TempFolder folder_;
    std::string japanese_;
    std::string chinese_;
    bool made_ = false;
};

ProgramRun Cli(const std::vector<std::string>& args);

// tavrin-gamesim beside the test on a scenario file.
std::unique_ptr<gamesim::SimulatorProcess> StartSimulator(const std::string& file, const std::string& version);

// The bytes of a peek answer ("0a 1b ..."); empty for an error answer.
std::vector<uint8_t> HexBytes(const std::string& answer);
std::vector<uint8_t> LittleEndian(uint32_t value);
// A peek of the simulator's memory: the bytes, or empty when it answered an error.
std::vector<uint8_t> Peek(gamesim::SimulatorProcess& game, uint32_t address, uint32_t bytes);
// The address a `table` command answers, or 0.
uint32_t TableAddress(gamesim::SimulatorProcess& game, const std::string& table);

}  // namespace tavrin::test
