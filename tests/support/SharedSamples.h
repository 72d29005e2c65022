// Sample scenarios made once per test run by the test_samples fixture (tests/CMakeLists.txt) into
// test-samples beside the test programs. A test program run on its own finds none there and
// generates its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/DataPaths.h"

namespace tavrin::test {

// Where the fixture puts the sample of an edition ("base", "expansion"), a language ("zh", "ja")
// and a seed; the file is there only while a test run that made it goes on.
inline std::filesystem::path SharedSample(const std::string& edition, const std::string& lang, uint64_t seed) {
    return platform::ExecutableDirectory() / "test-samples" / (edition + "-" + lang + "-" + std::to_string(seed) + ".tvd");
}

}  // namespace tavrin::test
