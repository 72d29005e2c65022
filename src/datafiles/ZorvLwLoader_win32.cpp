/*
 * Loads the library on Windows and looks up its two functions under the names that fit the
 * program's word size. A module is handed out only when both are found; otherwise the library is
 * freed again and the module is empty.
 */
#include <windows.h>

#include "datafiles/ZorvLwLoader.h"

namespace tavrin {

namespace {

// The 32-bit library publishes the stdcall names decorated; 64-bit names are plain.
#ifdef _WIN64
constexpr const char* kMemoryEncodeName = "LW_MemoryEncode";
constexpr const char* kFreeName = "LW_Free";
#else
// The number after @ is the bytes of arguments: six of 4 bytes make 24, and the single pointer of
// LW_Free makes 4.
constexpr const char* kMemoryEncodeName = "_LW_MemoryEncode@24";
constexpr const char* kFreeName = "_LW_Free@4";
#endif

template <typename Function>
Function FindFunction(HMODULE library, const char* name) {
    // Through void (*)(): GetProcAddress answers a generic function pointer.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

}  // namespace

ZorvLwModule LoadZorvLwModule() {
    const HMODULE library = ::LoadLibraryW(L"ZORVLW.DLL");
    if (library == nullptr) return {};
    ZorvLwModule module;
    module.handle = library;
    module.memoryEncode = FindFunction<LW_MemoryEncodeFn>(library, kMemoryEncodeName);
    module.free = FindFunction<LW_FreeFn>(library, kFreeName);
    if (module.memoryEncode == nullptr || module.free == nullptr) {
        ::FreeLibrary(library);
        return {};
    }
    return module;
}

void UnloadZorvLwModule(const ZorvLwModule& module) {
    // An empty module from a failed load arrives here too, with nothing to free.
    if (module.handle != nullptr) ::FreeLibrary(static_cast<HMODULE>(module.handle));
}

}  // namespace tavrin
