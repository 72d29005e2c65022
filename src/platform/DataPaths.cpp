/*
 * Builds the ordered list of data folders and looks a file up in it, the first match winning. The
 * list is built anew on each lookup.
 */
#include "platform/DataPaths.h"

#include <string_view>
#include <system_error>

namespace tavrin::platform {

std::vector<std::filesystem::path> DataDirectories() {
    std::vector<std::filesystem::path> dirs;
    const std::filesystem::path exeDir = ExecutableDirectory();
    if (!exeDir.empty()) {
        dirs.push_back(exeDir);
        // A Windows install keeps its data beside the programs.
        if (constexpr std::string_view kDataFromBin = TAVRIN_DATADIR_FROM_BINDIR; !kDataFromBin.empty()) {
            // Resolves any ".." in the text of the path only, without touching the disk.
            dirs.push_back((exeDir / kDataFromBin).lexically_normal());
        }
    }
    const std::filesystem::path installed(TAVRIN_INSTALL_FULL_DATADIR);
    // Skips the configured folder when it equals the last entry, so it is not searched twice in a
    // row.
    if (dirs.empty() || dirs.back() != installed) {
        dirs.push_back(installed);
    }
    return dirs;
}

std::filesystem::path FindDataFile(std::string_view name) {
    for (const std::filesystem::path& dir : DataDirectories()) {
        std::error_code ec;
        std::filesystem::path candidate = dir / name;
        // The error_code form returns false instead of throwing, so a missing or unreadable folder
        // just moves the search on.
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace tavrin::platform
