// Where the program's data files (code tables and others) are found.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tavrin::platform {

// The folder of the running executable; empty if it cannot be found.
std::filesystem::path ExecutableDirectory();

// The folders searched for data files, in order: beside the executable, then the install's
// share/tavrin-editor (relative to the executable, where it is not the executable's folder as on
// Windows, then at the configured install prefix).
std::vector<std::filesystem::path> DataDirectories();

// The first of DataDirectories() holding a regular file of that name; empty if none does.
std::filesystem::path FindDataFile(std::string_view name);

}  // namespace tavrin::platform
