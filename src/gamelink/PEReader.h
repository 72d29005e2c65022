#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tavrin {

// One byte range of a transfer: where in the game, the editor's bytes, and whether it went through.
struct MemoryRange {
    uint32_t address = 0;
    uint8_t* buffer = nullptr;
    uint32_t size = 0;
    bool done = false;
};

// Access to the game's address space. Every read and write of the game passes through here.
class CPEReader {
public:
    virtual ~CPEReader() = default;

    virtual bool IsOpen() const = 0;
    // Rewrites an address of the game before it is used.
    virtual void MapAddress(uint32_t& address) = 0;
    // Returns the reader to its closed state.
    virtual void Reset() {}
    // Makes the range readable and writable, keeping its former protection for Reprotect.
    virtual bool Unprotect(uint32_t address, size_t size) = 0;
    virtual bool Reprotect(uint32_t address, size_t size) = 0;
    // Both leave the editor's buffer as it was when they fail.
    virtual bool ReadAt(uint32_t address, void* buffer, size_t size) = 0;
    virtual bool WriteAt(uint32_t address, const void* buffer, size_t size) = 0;

    // Many ranges at once, each marked done when it went through; a range that fails leaves its
    // buffer (on reading) as it was. The default moves them one guarded access at a time.
    virtual void ReadRanges(std::span<MemoryRange> ranges);
    virtual void WriteRanges(std::span<MemoryRange> ranges);
};

// Map, unprotect, access, reprotect. Nothing happens when the reader is closed or the buffer is
// null; the answer is whether the access itself went through.
bool GuardedRead(CPEReader& reader, uint32_t address, void* buffer, size_t size);
bool GuardedWrite(CPEReader& reader, uint32_t address, const void* buffer, size_t size);

// A 32-bit value of the game; `value` keeps what it held when the read fails.
bool GuardedReadU32(CPEReader& reader, uint32_t address, uint32_t& value);

// How a transfer of many ranges reaches the game: in batches the reader may merge into few
// system calls, or one guarded access per range. Both leave the same bytes behind.
enum class TransferBatching : uint8_t { Batched, Single };

void GuardedReadRanges(CPEReader& reader, std::span<MemoryRange> ranges,
                       TransferBatching batching = TransferBatching::Batched);
void GuardedWriteRanges(CPEReader& reader, std::span<MemoryRange> ranges,
                        TransferBatching batching = TransferBatching::Batched);

}  // namespace tavrin
