/*
 * Asks Windows for the running program's path and returns its folder, or an empty path on failure.
 */
#include "platform/DataPaths.h"

#include <windows.h>

#include <string>

namespace tavrin::platform {

std::filesystem::path ExecutableDirectory() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return {};
        }
        if (n < buffer.size()) {
            buffer.resize(n);
            return std::filesystem::path(buffer).parent_path();
        }
        // A result that fills the buffer was cut short, so try 520 characters, then 1040.
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace tavrin::platform
