#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tavrin::test {

struct ProgramRun {
    int exitCode = -1;  // -1: killed or did not exit normally
    std::string out;
    std::string err;
};

// Runs a program beside this test with the arguments, collecting stdout and stderr. A program
// still running after the time limit is killed.
ProgramRun RunBesideTest(const std::string& program, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace tavrin::test
