#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavrin::gamesim {

// The simulator's own memory at the game's absolute addresses: fixed mappings below 4 GiB.
// Addresses are the game's 32-bit addresses; they are also this process's own.
class GameAddressSpace {
public:
    static constexpr uint32_t kPageSize = 4096;

    GameAddressSpace() = default;
    ~GameAddressSpace();
    GameAddressSpace(const GameAddressSpace&) = delete;
    GameAddressSpace& operator=(const GameAddressSpace&) = delete;

    // Maps zeroed read-write pages over the range, rounded out to whole pages. False when any of
    // it is taken already or the system refuses; nothing is mapped then.
    bool Map(uint32_t address, uint32_t size);
    bool ProtectReadOnly(uint32_t address, uint32_t size);

    // Whether the whole range lies within one mapping.
    bool Contains(uint32_t address, uint32_t size) const;

    // Direct access; the range must be mapped.
    void Store(uint32_t address, std::span<const uint8_t> bytes);
    void StoreU16(uint32_t address, uint16_t value);
    void StoreU32(uint32_t address, uint32_t value);
    uint32_t LoadU32(uint32_t address) const;
    // The bytes of a range, or nullopt when it is not wholly mapped.
    std::optional<std::vector<uint8_t>> Load(uint32_t address, uint32_t size) const;

private:
    struct Mapping {
        uint32_t start;
        uint32_t size;
    };

    std::vector<Mapping> mappings_;
};

// This process's pointer to a game address.
inline void* At(uint32_t address) { return reinterpret_cast<void*>(static_cast<uintptr_t>(address)); }

// The start of the page holding the address.
constexpr uint32_t PageBase(uint32_t address) { return address & ~(GameAddressSpace::kPageSize - 1); }

// Round up to whole pages.
constexpr uint32_t PageRound(uint32_t size) {
    return (size + GameAddressSpace::kPageSize - 1) / GameAddressSpace::kPageSize * GameAddressSpace::kPageSize;
}

}  // namespace tavrin::gamesim
