/*
 * Copies bytes to and from game addresses. Contains searches the mappings recorded by Map; Load
 * asks it first, while the stores and LoadU32 go straight to memory, so their range must be mapped
 * beforehand.
 */
#include "GameAddressSpace.h"

#include <cstring>

namespace tavrin::gamesim {

bool GameAddressSpace::Contains(uint32_t address, uint32_t size) const {
    for (const Mapping& m : mappings_) {
        // The sums are 64-bit so that a range ending at 4 GiB does not wrap: 0xFFFFF000 + 0x1000
        // would be 0 in 32 bits.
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
