#pragma once

#include <cstdint>
#include <optional>

#include "gamelink/PEReader.h"
#include "gamelink/ProcessAccess.h"

namespace tavrin {

// The game's process memory. Windows opens the process by the Win32 API; Linux (the game under
// Wine or Proton, or the simulator) reads and writes with process_vm_readv/process_vm_writev and
// goes through /proc/PID/mem where a page's protection stands in the way.
class CPEReader_Mem : public CPEReader {
public:
    CPEReader_Mem() = default;
    ~CPEReader_Mem() override;
    CPEReader_Mem(const CPEReader_Mem&) = delete;
    CPEReader_Mem& operator=(const CPEReader_Mem&) = delete;

    bool IsOpen() const override { return process_.has_value(); }
    void MapAddress(uint32_t&) override {}
    // Forgets the process without closing it: callers close it first.
    void Reset() override { process_.reset(); }
    bool Unprotect(uint32_t address, size_t size) override;
    bool Reprotect(uint32_t address, size_t size) override;
    bool ReadAt(uint32_t address, void* buffer, size_t size) override;
    bool WriteAt(uint32_t address, const void* buffer, size_t size) override;
    // Linux: merged into vectored system calls. Windows: ranges that follow one another closely
    // are read in one call, ranges that touch are written in one. A range these cannot move goes
    // through a guarded access.
    void ReadRanges(std::span<MemoryRange> ranges) override;
    void WriteRanges(std::span<MemoryRange> ranges) override;

    // Closes any open process, finds the running game and opens it.
    AttachResult AttachToGame();
    // Closes any open process and opens the one named.
    AttachResult OpenByProcessId(uint32_t processId);
    // 0 when nothing was open; otherwise the process is forgotten and the answer is 1 when it was
    // closed cleanly, -1 when closing failed.
    int Close();
    // True when no process is open or the open one has ended; false while it runs or when its
    // state cannot be asked.
    bool HasExited() const;
    uint32_t ProcessId() const { return process_ ? process_->processId : 0; }

private:
    // Windows: the process handle. Linux: a pidfd for the exit test and /proc/PID/mem.
    struct ProcessHandle {
        intptr_t process = 0;
        intptr_t memory = -1;
        uint32_t processId = 0;
        uint32_t protection = 0;  // Linux: the access that Unprotect and Reprotect exchange
    };

    std::optional<ProcessHandle> process_;
    uint32_t savedProtection_ = 0;
};

}  // namespace tavrin
