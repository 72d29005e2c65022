/*
 * Reads and writes the memory of another Windows process through one handle that OpenByProcessId
 * opens and Close gives back. Without a handle the memory methods fail and the process counts as
 * exited. Lists of ranges are first grouped into runs of neighbours, so that many small ranges
 * cost few system calls. A run that cannot be moved ends the merged pass, and the number of ranges
 * moved before it goes back to TransferInBatches, which also gets a callback for a single range.
 */
#include <windows.h>

#include <cstring>
#include <vector>

#include "gamelink/BatchedTransfer.h"
#include "gamelink/PEReaderMem.h"

namespace tavrin {

namespace {

// Ranges at most this far apart are read in one call (the bytes between are read and dropped);
// only ranges that touch are written in one. One call moves at most kMaxSpan bytes.
constexpr uint32_t kMaxReadGap = 4096;
// Zero because a write across a gap would have to put some value into bytes that no range
// supplies.
constexpr uint32_t kMaxWriteGap = 0;
constexpr uint64_t kMaxSpan = 1 << 20;
constexpr size_t kRangesPerBatch = 4096;

// How many of the ranges, from the first, lie one after another at most maxGap bytes apart.
size_t CloseRun(std::span<const MemoryRange> ranges, uint32_t maxGap) {
    // The caller must pass at least one range: the first is taken unchecked, even above kMaxSpan,
    // so a run is never empty and MoveInRuns cannot stall.
    size_t n = 1;
    uint64_t end = uint64_t{ranges[0].address} + ranges[0].size;
    // With a gap of 4096, ranges at 0x1000 (16 bytes) and 0x1020 (4 bytes) join, since 0x1020 -
    // 0x1010 = 16; a range that overlaps, steps backwards or is empty starts a new run.
    while (n < ranges.size() && ranges[n].size != 0 && ranges[n].address >= end &&
           ranges[n].address - end <= maxGap) {
        const uint64_t next = uint64_t{ranges[n].address} + ranges[n].size;
        if (next - ranges[0].address > kMaxSpan) break;
        end = next;
        ++n;
    }
    return n;
}

// PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION
constexpr DWORD kProcessAccess = 0x438;

HANDLE AsHandle(intptr_t process) { return reinterpret_cast<HANDLE>(process); }
LPVOID RemoteAddress(uint32_t address) { return reinterpret_cast<LPVOID>(static_cast<uintptr_t>(address)); }

AttachResult Refusal(uint32_t processId, DWORD error) {
    AttachResult result;
    result.processId = processId;
    result.systemError = static_cast<int>(error);
    switch (error) {
        case ERROR_INVALID_PARAMETER: result.status = AttachStatus::NoSuchProcess; break;
        case ERROR_ACCESS_DENIED:
            result.status = AttachStatus::AccessDenied;
            result.remedy = AccessRemedy::RunAsAdministrator;
            break;
        default: result.status = AttachStatus::Failed; break;
    }
    return result;
}

bool StillActive(HANDLE process) {
    DWORD code = 0;
    // A failed query counts as still running, so only a known exit code other than STILL_ACTIVE
    // marks the process as ended.
    return !::GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
}

}  // namespace

AttachResult CPEReader_Mem::OpenByProcessId(uint32_t processId) {
    Close();
    Reset();
    const HANDLE process = ::OpenProcess(kProcessAccess, FALSE, processId);
    if (process == nullptr) return Refusal(processId, ::GetLastError());
    // A process object outlives its process while some handle to it is open, so OpenProcess can
    // succeed on one that has ended.
    if (!StillActive(process)) {
        ::CloseHandle(process);
        return AttachResult{AttachStatus::ProcessExited, processId};
    }
    process_ = ProcessHandle{reinterpret_cast<intptr_t>(process), -1, processId, 0};
    return AttachResult{AttachStatus::Attached, processId};
}

int CPEReader_Mem::Close() {
    if (!process_) return 0;
    const bool closed = ::CloseHandle(AsHandle(process_->process)) != FALSE;
    // The handle is forgotten even when CloseHandle fails, so a second Close answers 0 and does
    // not close it again.
    process_.reset();
    return closed ? 1 : -1;
}

bool CPEReader_Mem::HasExited() const { return !process_ || !StillActive(AsHandle(process_->process)); }

bool CPEReader_Mem::Unprotect(uint32_t address, size_t size) {
    if (!process_) return false;
    DWORD previous = 0;
    if (!::VirtualProtectEx(AsHandle(process_->process), RemoteAddress(address), size, PAGE_READWRITE, &previous)) {
        return false;
    }
    // One slot holds the old protection, so each Unprotect needs its Reprotect before the next
    // range is unprotected.
    savedProtection_ = previous;
    return true;
}

bool CPEReader_Mem::Reprotect(uint32_t address, size_t size) {
    if (!process_) return false;
    DWORD replaced = 0;
    if (!::VirtualProtectEx(AsHandle(process_->process), RemoteAddress(address), size, savedProtection_, &replaced)) {
        return false;
    }
    savedProtection_ = replaced;
    return true;
}

bool CPEReader_Mem::ReadAt(uint32_t address, void* buffer, size_t size) {
    if (!process_ || buffer == nullptr) return false;
    // Goes through a scratch copy, so a read that fails part way leaves the caller's buffer
    // untouched.
    std::vector<uint8_t> bytes(size);
    if (!::ReadProcessMemory(AsHandle(process_->process), RemoteAddress(address), bytes.data(), size, nullptr)) {
        return false;
    }
    std::memcpy(buffer, bytes.data(), size);
    return true;
}

bool CPEReader_Mem::WriteAt(uint32_t address, const void* buffer, size_t size) {
    if (!process_ || buffer == nullptr) return false;
    return ::WriteProcessMemory(AsHandle(process_->process), RemoteAddress(address), buffer, size, nullptr) != FALSE;
}

namespace {

// Moves the call's ranges run by run (runs of ranges at most maxGap apart), up to the first run
// that moveRun cannot move; answers how many ranges were moved.
template <class MoveRun>
size_t MoveInRuns(std::span<MemoryRange> call, uint32_t maxGap, MoveRun moveRun) {
    size_t moved = 0;
    while (moved < call.size()) {
        const std::span<MemoryRange> run = call.subspan(moved, CloseRun(call.subspan(moved), maxGap));
        if (!moveRun(run)) break;
        moved += run.size();
    }
    return moved;
}

}  // namespace

void CPEReader_Mem::ReadRanges(std::span<MemoryRange> ranges) {
    const auto merged = [this](std::span<MemoryRange> call) -> size_t {
        if (!process_) return 0;
        std::vector<uint8_t> bytes;
        return MoveInRuns(call, kMaxReadGap, [&](std::span<MemoryRange> run) {
            const uint32_t start = run.front().address;
            // The run is fetched with its gaps: 0x1000 (16 bytes) and 0x1020 (4 bytes) take 0x1024
            // - 0x1000 = 36 bytes, and the second range is copied from offset 32.
            bytes.resize(run.back().address + run.back().size - start);
            if (!::ReadProcessMemory(AsHandle(process_->process), RemoteAddress(start), bytes.data(), bytes.size(),
                                     nullptr)) {
                return false;
            }
            for (MemoryRange& r : run) std::memcpy(r.buffer, bytes.data() + (r.address - start), r.size);
            return true;
        });
    };
    TransferInBatches(ranges, kRangesPerBatch, merged,
                      [this](MemoryRange& r) { return GuardedRead(*this, r.address, r.buffer, r.size); });
}

void CPEReader_Mem::WriteRanges(std::span<MemoryRange> ranges) {
    const auto merged = [this](std::span<MemoryRange> call) -> size_t {
        if (!process_) return 0;
        std::vector<uint8_t> bytes;
        return MoveInRuns(call, kMaxWriteGap, [&](std::span<MemoryRange> run) {
            bytes.clear();
            // The ranges touch, so joined end to end they are exactly the bytes from the first
            // address on: 20 bytes at 100 and 8 at 120 make one write of 28.
            for (const MemoryRange& r : run) bytes.insert(bytes.end(), r.buffer, r.buffer + r.size);
            return ::WriteProcessMemory(AsHandle(process_->process), RemoteAddress(run.front().address), bytes.data(),
                                        bytes.size(), nullptr) != FALSE;
        });
    };
    TransferInBatches(ranges, kRangesPerBatch, merged,
                      [this](MemoryRange& r) { return GuardedWrite(*this, r.address, r.buffer, r.size); });
}

}  // namespace tavrin
