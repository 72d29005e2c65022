#include "GameAddressSpace.h"

#include <sys/mman.h>

#include <cstring>

namespace tavrin::gamesim {

namespace {

void* At(uint32_t address) { return reinterpret_cast<void*>(static_cast<uintptr_t>(address)); }

uint32_t PageBase(uint32_t address) { return address & ~(GameAddressSpace::kPageSize - 1); }

}  // namespace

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

bool GameAddressSpace::Contains(uint32_t address, uint32_t size) const {
    for (const Mapping& m : mappings_) {
        if (address >= m.start && uint64_t{address} + size <= uint64_t{m.start} + m.size) return true;
    }
    return false;
}

void GameAddressSpace::Store(uint32_t address, std::span<const uint8_t> bytes) {
    if (!bytes.empty()) std::memcpy(At(address), bytes.data(), bytes.size());
}

void GameAddressSpace::StoreU16(uint32_t address, uint16_t value) { std::memcpy(At(address), &value, 2); }

void GameAddressSpace::StoreU32(uint32_t address, uint32_t value) { std::memcpy(At(address), &value, 4); }

uint32_t GameAddressSpace::LoadU32(uint32_t address) const {
    uint32_t value = 0;
    std::memcpy(&value, At(address), 4);
    return value;
}

std::optional<std::vector<uint8_t>> GameAddressSpace::Load(uint32_t address, uint32_t size) const {
    if (!Contains(address, size)) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    if (size > 0) std::memcpy(bytes.data(), At(address), size);
    return bytes;
}

}  // namespace tavrin::gamesim
