#include <windows.h>

#include "datafiles/ZorvLwLoader.h"

namespace tavrin {

namespace {

template <typename Function>
Function FindFunction(HMODULE library, const char* decoratedName) {
    // Through void (*)(): GetProcAddress answers a generic function pointer.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, decoratedName)));
}

}  // namespace

ZorvLwModule LoadZorvLwModule() {
    const HMODULE library = ::LoadLibraryW(L"ZORVLW.DLL");
    if (library == nullptr) return {};
    ZorvLwModule module;
    module.handle = library;
    module.memoryEncode = FindFunction<LW_MemoryEncodeFn>(library, "_LW_MemoryEncode@24");
    module.free = FindFunction<LW_FreeFn>(library, "_LW_Free@4");
    if (module.memoryEncode == nullptr || module.free == nullptr) {
        ::FreeLibrary(library);
        return {};
    }
    return module;
}

void UnloadZorvLwModule(const ZorvLwModule& module) {
    if (module.handle != nullptr) ::FreeLibrary(static_cast<HMODULE>(module.handle));
}

}  // namespace tavrin
