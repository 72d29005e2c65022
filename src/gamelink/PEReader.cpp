/*
 * Puts each guarded access through one fixed sequence of reader calls, for a single range or for
 * many. The range functions either use the reader's own override or force the base class loop,
 * which comes back to GuardedRead and GuardedWrite.
 */
#include "gamelink/PEReader.h"

namespace tavrin {

bool GuardedRead(CPEReader& reader, uint32_t address, void* buffer, size_t size) {
    if (!reader.IsOpen() || buffer == nullptr) return false;
    // Changes the local copy, so the three calls below use the mapped address and the caller's
    // stays as it was.
    reader.MapAddress(address);
    reader.Unprotect(address, size);
    const bool read = reader.ReadAt(address, buffer, size);
    reader.Reprotect(address, size);
    return read;
}

bool GuardedWrite(CPEReader& reader, uint32_t address, const void* buffer, size_t size) {
    if (!reader.IsOpen() || buffer == nullptr) return false;
    reader.MapAddress(address);
    reader.Unprotect(address, size);
    const bool written = reader.WriteAt(address, buffer, size);
    reader.Reprotect(address, size);
    return written;
}

bool GuardedReadU32(CPEReader& reader, uint32_t address, uint32_t& value) {
    return GuardedRead(reader, address, &value, sizeof value);
}

void CPEReader::ReadRanges(std::span<MemoryRange> ranges) {
    for (MemoryRange& r : ranges) r.done = GuardedRead(*this, r.address, r.buffer, r.size);
}

void CPEReader::WriteRanges(std::span<MemoryRange> ranges) {
    for (MemoryRange& r : ranges) r.done = GuardedWrite(*this, r.address, r.buffer, r.size);
}

void GuardedReadRanges(CPEReader& reader, std::span<MemoryRange> ranges, TransferBatching batching) {
    // Cleared first, so that marks from an earlier transfer do not pass for success when the
    // reader is closed.
    for (MemoryRange& r : ranges) r.done = false;
    if (!reader.IsOpen()) return;
    if (batching == TransferBatching::Batched) {
        reader.ReadRanges(ranges);
    } else {
        // The qualified name bypasses virtual dispatch, so the ranges move one by one even if the
        // reader overrides ReadRanges.
        reader.CPEReader::ReadRanges(ranges);
    }
}

void GuardedWriteRanges(CPEReader& reader, std::span<MemoryRange> ranges, TransferBatching batching) {
    for (MemoryRange& r : ranges) r.done = false;
    if (!reader.IsOpen()) return;
    if (batching == TransferBatching::Batched) {
        reader.WriteRanges(ranges);
    } else {
        reader.CPEReader::WriteRanges(ranges);
    }
}

}  // namespace tavrin
