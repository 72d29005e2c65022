// Memory at fixed addresses with VirtualAlloc. Reservations come in whole allocation granules
// (64 KiB) while mappings are only page-aligned, so each granule a mapping touches is reserved on
// its own (once) and the mapping's pages are committed granule by granule.
//
// Windows and Wine give a new process's first stacks and heaps low addresses, over the game's
// image. So the simulator is linked low (CMakeLists.txt), and its own zeroed data covers the
// game's image range: the image header and the root pointers live there.
#include <windows.h>

#include <algorithm>

#include "GameAddressSpace.h"

namespace tavrin::gamesim {

namespace {

alignas(GameAddressSpace::kPageSize) uint8_t g_imageRange[0x1000000];

bool InImageRange(uint32_t start, uint64_t end) {
    const auto base = reinterpret_cast<uintptr_t>(g_imageRange);
    return start >= base && end <= base + sizeof g_imageRange;
}

uint32_t Granularity() {
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    return system.dwAllocationGranularity;
}

bool IsFree(uint32_t address) {
    MEMORY_BASIC_INFORMATION info{};
    return ::VirtualQuery(At(address), &info, sizeof info) != 0 && info.State == MEM_FREE;
}

}  // namespace

GameAddressSpace::~GameAddressSpace() {
    const uint32_t granule = Granularity();
    for (const Mapping& m : mappings_) {
        if (InImageRange(m.start, uint64_t{m.start} + m.size)) continue;
        for (uint64_t g = m.start / granule * granule; g < uint64_t{m.start} + m.size; g += granule) {
            ::VirtualFree(At(static_cast<uint32_t>(g)), 0, MEM_RELEASE);
        }
    }
}

bool GameAddressSpace::Map(uint32_t address, uint32_t size) {
    const uint32_t start = PageBase(address);
    const uint64_t end = uint64_t{address} + size;
    if (size == 0 || end > (uint64_t{1} << 32)) return false;
    const uint32_t bytes = static_cast<uint32_t>((end - start + kPageSize - 1) / kPageSize * kPageSize);
    const uint64_t pagesEnd = uint64_t{start} + bytes;
    if (InImageRange(start, pagesEnd)) {
        mappings_.push_back({start, bytes});
        return true;
    }
    const uint32_t granule = Granularity();
    for (uint64_t g = start / granule * granule; g < pagesEnd; g += granule) {
        const auto base = static_cast<uint32_t>(g);
        const bool ours = std::any_of(mappings_.begin(), mappings_.end(), [&](const Mapping& m) {
            return m.start < g + granule && g < uint64_t{m.start} + m.size;
        });
        if (!ours && (!IsFree(base) || ::VirtualAlloc(At(base), granule, MEM_RESERVE, PAGE_READWRITE) == nullptr)) {
            return false;
        }
        // Committed pages are zeroed and take memory only once touched.
        const uint64_t from = std::max<uint64_t>(g, start);
        const uint64_t to = std::min<uint64_t>(g + granule, pagesEnd);
        if (::VirtualAlloc(At(static_cast<uint32_t>(from)), static_cast<SIZE_T>(to - from), MEM_COMMIT,
                           PAGE_READWRITE) == nullptr) {
            return false;
        }
    }
    mappings_.push_back({start, bytes});
    return true;
}

bool GameAddressSpace::ProtectReadOnly(uint32_t address, uint32_t size) {
    if (!Contains(address, size)) return false;
    const uint32_t start = PageBase(address);
    DWORD previous = 0;
    return ::VirtualProtect(At(start), PageRound(address + size - start), PAGE_READONLY, &previous) != FALSE;
}

}  // namespace tavrin::gamesim
