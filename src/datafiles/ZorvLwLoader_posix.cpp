/*
 * Finds the library and its two functions on POSIX systems. The executable's folder is tried
 * first, then the system's search, and the caller gets either a complete module or an empty one.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "datafiles/ZorvLwLoader.h"

namespace tavrin {

namespace {

constexpr const char* kLibraryName = "libzorvlw.so";

std::string ExecutableFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without saying so; a completely filled buffer therefore counts as
    // a failure.
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return {};
    path.resize(static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    // Keeps the slash, so the library name can be appended directly: "/opt/ed/editor" gives
    // "/opt/ed/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void* OpenLibrary() {
    const std::string folder = ExecutableFolder();
    if (!folder.empty()) {
        if (void* handle = ::dlopen((folder + kLibraryName).c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    return ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

ZorvLwModule LoadZorvLwModule() {
    ZorvLwModule module;
    module.handle = OpenLibrary();
    if (module.handle == nullptr) return {};
    module.memoryEncode = reinterpret_cast<LW_MemoryEncodeFn>(::dlsym(module.handle, "LW_MemoryEncode"));
    module.free = reinterpret_cast<LW_FreeFn>(::dlsym(module.handle, "LW_Free"));
    // The empty module carries no handle, so the library must be closed here.
    if (module.memoryEncode == nullptr || module.free == nullptr) {
        ::dlclose(module.handle);
        return {};
    }
    return module;
}

void UnloadZorvLwModule(const ZorvLwModule& module) {
    if (module.handle != nullptr) ::dlclose(module.handle);
}

}  // namespace tavrin
