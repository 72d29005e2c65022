/*
 * Finds the program's folder through the Linux link /proc/self/exe; a failed read gives an empty
 * path.
 */
#include "platform/DataPaths.h"

#include <system_error>

namespace tavrin::platform {

std::filesystem::path ExecutableDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    return exe.parent_path();
}

}  // namespace tavrin::platform
