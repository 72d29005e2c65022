#pragma once

#include "lwcodec/zorvlw.h"

namespace tavrin {

// The loaded library and the two functions the editor binds; all null when the
// library or either function could not be found.
struct ZorvLwModule {
    void* handle = nullptr;
    LW_MemoryEncodeFn memoryEncode = nullptr;
    LW_FreeFn free = nullptr;
};

// Loads the library by its file name (beside the executable first, then the
// platform's search) and looks up LW_MemoryEncode and LW_Free.
ZorvLwModule LoadZorvLwModule();
void UnloadZorvLwModule(const ZorvLwModule& module);

}  // namespace tavrin
