#include "datafiles/ZorvLwBinding.h"

namespace tavrin {

namespace {

// The editor asks for no progress messages; 1024 is the message number it passes.
constexpr uint32_t kProgressMessage = 1024;

// Binds the library while the program's static objects are initialised.
[[maybe_unused]] const ZorvLwBinding& startupBinding = ZorvLwBinding::Instance();

}  // namespace

const ZorvLwBinding& ZorvLwBinding::Instance() {
    static const ZorvLwBinding binding(LoadZorvLwModule());
    return binding;
}

LwResult ZorvLwBinding::Encode(const void* data, uint32_t size, void*& container, uint32_t& containerSize) const {
    container = nullptr;
    containerSize = 0;
    if (!IsBound()) return LwResult::NotLoaded;
    return static_cast<LwResult>(module_.memoryEncode(data, size, &container, &containerSize, nullptr, kProgressMessage));
}

LwResult ZorvLwBinding::Free(void* container) const {
    if (!IsBound()) return LwResult::NotLoaded;
    return static_cast<LwResult>(module_.free(container));
}

}  // namespace tavrin
