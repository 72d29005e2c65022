// Fixed anonymous mappings with mmap.
#include <sys/mman.h>

#include "GameAddressSpace.h"

namespace tavrin::gamesim {

GameAddressSpace::~GameAddressSpace() {
    for (const Mapping& m : mappings_) ::munmap(At(m.start), m.size);
}

bool GameAddressSpace::Map(uint32_t address, uint32_t size) {
    const uint32_t start = PageBase(address);
    const uint64_t end = uint64_t{address} + size;
    if (size == 0 || end > (uint64_t{1} << 32)) return false;
    const uint32_t bytes = static_cast<uint32_t>((end - start + kPageSize - 1) / kPageSize * kPageSize);
    // Pages are only touched where something is laid out, so a large heap costs little.
    void* mapped = ::mmap(At(start), bytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) return false;
    // Kernels before 4.17 take the flag as a hint and may map elsewhere.
    if (mapped != At(start)) {
        ::munmap(mapped, bytes);
        return false;
    }
    mappings_.push_back({start, bytes});
    return true;
}

bool GameAddressSpace::ProtectReadOnly(uint32_t address, uint32_t size) {
    if (!Contains(address, size)) return false;
    const uint32_t start = PageBase(address);
    return ::mprotect(At(start), PageRound(address + size - start), PROT_READ) == 0;
}

}  // namespace tavrin::gamesim
