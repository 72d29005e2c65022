#pragma once

#include <cstdint>

#include "datafiles/ZorvLwLoader.h"

namespace tavrin {

// Results of the library's calls; NotLoaded is the binding's own, for a program
// that runs without the library.
enum class LwResult : int32_t {
    Ok = LW_OK,
    NotShorter = LW_NOT_SHORTER,
    NoMemory = LW_NO_MEMORY,
    BadMagic = LW_BAD_MAGIC,
    InputFile = LW_INPUT_FILE,
    OutputFile = LW_OUTPUT_FILE,
    BadArgument = LW_BAD_ARGUMENT,
    NotLoaded = -1,
};

// The editor's binding to ZorvLW: the library is loaded when the program starts
// and unloaded when it ends. Not reentrant, as the library is not.
class ZorvLwBinding {
public:
    // The binding made at start-up.
    static const ZorvLwBinding& Instance();

    explicit ZorvLwBinding(const ZorvLwModule& module) : module_(module) {}
    ~ZorvLwBinding() { UnloadZorvLwModule(module_); }
    ZorvLwBinding(const ZorvLwBinding&) = delete;
    ZorvLwBinding& operator=(const ZorvLwBinding&) = delete;

    bool IsBound() const { return module_.memoryEncode != nullptr && module_.free != nullptr; }

    // Compresses data into a new LW container owned by the library; release it with Free.
    LwResult Encode(const void* data, uint32_t size, void*& container, uint32_t& containerSize) const;
    // Releases a container from Encode; null is allowed.
    LwResult Free(void* container) const;

private:
    ZorvLwModule module_;
};

}  // namespace tavrin
