#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "gamelink/PEReader.h"

namespace tavrin::test {

enum class PageAccess : uint8_t {
    ReadWrite,
    ReadOnly,  // writable once unprotected
    NoAccess,  // readable and writable once unprotected
    Fault,     // never readable nor writable, as if unmapped
};

// A sparse 32-bit address space of 4 KiB pages behind the reader interface. Unprotect opens
// ReadOnly and NoAccess pages of its range until Reprotect; unmapped and Fault pages always fail.
class FakeGameMemory : public CPEReader {
public:
    static constexpr uint32_t kPageSize = 4096;

    bool IsOpen() const override { return open_; }
    void MapAddress(uint32_t&) override {}
    bool Unprotect(uint32_t address, size_t size) override;
    bool Reprotect(uint32_t address, size_t size) override;
    bool ReadAt(uint32_t address, void* buffer, size_t size) override;
    bool WriteAt(uint32_t address, const void* buffer, size_t size) override;

    void SetOpen(bool open) { open_ = open; }

    // Maps zeroed pages over the range (keeping pages already there) with the given access.
    void Map(uint32_t address, uint32_t size, PageAccess access = PageAccess::ReadWrite);
    void SetAccess(uint32_t address, uint32_t size, PageAccess access);

    // Direct access for the tests, past every protection; storing maps missing pages.
    void Store(uint32_t address, std::span<const uint8_t> bytes);
    void StoreU32(uint32_t address, uint32_t value);
    std::vector<uint8_t> Load(uint32_t address, uint32_t size) const;
    uint32_t LoadU32(uint32_t address) const;

    // What the game saw.
    size_t readCalls = 0;
    size_t writeCalls = 0;
    std::vector<uint32_t> readAddresses;

protected:
    // Whether every page of the range is there and allows the access (with the unprotected window).
    bool Accessible(uint32_t address, size_t size, bool write, bool unprotectedToo) const;
    void CopyOut(uint32_t address, uint8_t* buffer, size_t size) const;
    void CopyIn(uint32_t address, const uint8_t* buffer, size_t size);

private:
    struct Page {
        std::array<uint8_t, kPageSize> bytes{};
        PageAccess access = PageAccess::ReadWrite;
    };
    struct Window {
        uint64_t begin = 0;
        uint64_t end = 0;
    };

    Page* PageAt(uint32_t address);
    const Page* PageAt(uint32_t address) const;

    std::unordered_map<uint32_t, std::unique_ptr<Page>> pages_;
    bool open_ = true;
    Window unprotected_;
    Window saved_;
};

// The same memory with vectored transfers that move ranges as far as the pages' own protection
// lets them and stop at the first range they cannot move, as process_vm_readv does.
class FakeBatchedMemory : public FakeGameMemory {
public:
    explicit FakeBatchedMemory(size_t maxPerCall = 64) : maxPerCall_(maxPerCall) {}

    void ReadRanges(std::span<MemoryRange> ranges) override;
    void WriteRanges(std::span<MemoryRange> ranges) override;

    size_t vectoredCalls = 0;

private:
    size_t maxPerCall_;
};

}  // namespace tavrin::test
