/*
 * Reads and writes another process through two descriptors held from OpenByProcessId to Close: a
 * pidfd that shows whether the process has ended, and its mem file. Single accesses try the
 * process_vm calls first and retry through the mem file only while the protection field holds
 * kForcedAccess, which Unprotect sets and Reprotect takes back. ReadRanges and WriteRanges merge
 * many ranges into one vectored call, and a range that stops such a call goes through the guarded
 * single access, where the retry is available.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gamelink/BatchedTransfer.h"
#include "gamelink/PEReaderMem.h"

namespace tavrin {

namespace {

// The access Unprotect grants: past the pages' protection, through /proc/PID/mem.
constexpr uint32_t kPageAccess = 0;
constexpr uint32_t kForcedAccess = 1;

// The kernel takes at most this many iovecs per call (UIO_MAXIOV).
constexpr size_t kMaxIovecs = 1024;

// An empty entry gives the process's own directory, which OwnedByOtherUser asks for its owner.
std::string ProcPath(uint32_t processId, const char* entry) {
    return "/proc/" + std::to_string(processId) + "/" + entry;
}

void* RemoteAddress(uint32_t address) { return reinterpret_cast<void*>(static_cast<uintptr_t>(address)); }

PtraceScope ReadPtraceScope() {
    std::ifstream file("/proc/sys/kernel/yama/ptrace_scope");
    int scope = -1;
    // The number is cast straight to the enum, so PtraceScope must keep the values 0 to 3 for the
    // kernel's settings. A missing file gives Unknown.
    if (!(file >> scope) || scope < 0 || scope > 3) return PtraceScope::Unknown;
    return static_cast<PtraceScope>(scope);
}

bool OwnedByOtherUser(uint32_t processId) {
    // Root is not held back by ownership, so another owner would not explain a refusal.
    if (::geteuid() == 0) return false;
    struct stat st {};
    return ::stat(ProcPath(processId, "").c_str(), &st) == 0 && st.st_uid != ::geteuid();
}

AttachResult Refusal(uint32_t processId, int error) {
    AttachResult result;
    result.processId = processId;
    result.systemError = error;
    switch (error) {
        // Opening a file under /proc/PID reports ENOENT once the process is gone, pidfd_open
        // reports ESRCH; both mean the same here.
        case ENOENT:
        case ESRCH: result.status = AttachStatus::NoSuchProcess; break;
        case EACCES:
        case EPERM:
            result.status = AttachStatus::AccessDenied;
            result.ptraceScope = ReadPtraceScope();
            result.remedy = RemedyForDeniedAccess(OwnedByOtherUser(processId), result.ptraceScope);
            break;
        default: result.status = AttachStatus::Failed; break;
    }
    return result;
}

// A pidfd turns readable once its process has ended.
bool Ended(int pidfd) {
    pollfd poll{pidfd, POLLIN, 0};
    // A timeout of 0 asks without waiting. A failed poll counts as still running.
    return ::poll(&poll, 1, 0) > 0 && (poll.revents & (POLLIN | POLLHUP)) != 0;
}

// The sign is tested before the cast, which would turn -1 into a huge size.
bool Complete(ssize_t moved, size_t size) { return moved >= 0 && static_cast<size_t>(moved) == size; }

// How many of the ranges lie wholly within the first `moved` bytes.
size_t RangesWithin(std::span<const MemoryRange> ranges, ssize_t moved) {
    if (moved <= 0) return 0;
    size_t offset = 0;
    size_t count = 0;
    for (const MemoryRange& r : ranges) {
        // With sizes 8, 4 and 16 and 20 bytes moved, the count is 2: the third range would end at
        // 28, so it is incomplete.
        if (offset + r.size > static_cast<size_t>(moved)) break;
        offset += r.size;
        ++count;
    }
    return count;
}

}  // namespace

AttachResult CPEReader_Mem::OpenByProcessId(uint32_t processId) {
    Close();
    Reset();
    // pid_t is signed, so a larger number would turn negative; it is answered as a process that
    // does not exist.
    if (processId == 0 || processId > static_cast<uint32_t>(INT_MAX)) return Refusal(processId, ESRCH);
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0));
    if (pidfd < 0) return Refusal(processId, errno);
    const int memory = ::open(ProcPath(processId, "mem").c_str(), O_RDWR | O_CLOEXEC);
    // Saved at once, because the poll and close calls below may overwrite errno.
    const int error = errno;
    // Asked after the mem file is open: while the pidfd's process still runs, its id cannot have
    // passed to another process, so both descriptors belong to the same one.
    const bool ended = Ended(pidfd);
    if (memory < 0 || ended) {
        if (memory >= 0) ::close(memory);
        ::close(pidfd);
        return ended ? AttachResult{AttachStatus::ProcessExited, processId} : Refusal(processId, error);
    }
    process_ = ProcessHandle{pidfd, memory, processId, kPageAccess};
    return AttachResult{AttachStatus::Attached, processId};
}

int CPEReader_Mem::Close() {
    if (!process_) return 0;
    // Both descriptors are closed before the results are combined, so a failure of the first does
    // not leak the second.
    const bool memoryClosed = ::close(static_cast<int>(process_->memory)) == 0;
    const bool processClosed = ::close(static_cast<int>(process_->process)) == 0;
    process_.reset();
    return memoryClosed && processClosed ? 1 : -1;
}

bool CPEReader_Mem::HasExited() const { return !process_ || Ended(static_cast<int>(process_->process)); }

bool CPEReader_Mem::Unprotect(uint32_t, size_t) {
    if (!process_) return false;
    // One saved value is kept, so each Unprotect needs its Reprotect before the next; a second in
    // a row would save kForcedAccess and lose the page access.
    savedProtection_ = process_->protection;
    process_->protection = kForcedAccess;
    return true;
}

bool CPEReader_Mem::Reprotect(uint32_t, size_t) {
    if (!process_) return false;
    const uint32_t replaced = process_->protection;
    process_->protection = savedProtection_;
    savedProtection_ = replaced;
    return true;
}

bool CPEReader_Mem::ReadAt(uint32_t address, void* buffer, size_t size) {
    if (!process_ || buffer == nullptr) return false;
    // Staged, so that a failed read leaves the buffer as it was; not filled before the read.
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
    iovec local{bytes.get(), size};
    iovec remote{RemoteAddress(address), size};
    bool read = Complete(::process_vm_readv(static_cast<pid_t>(process_->processId), &local, 1, &remote, 1, 0), size);
    if (!read && process_->protection == kForcedAccess) {
        // The file offset in mem is the address in the process. A short read counts as a failure,
        // as above.
        read = Complete(::pread(static_cast<int>(process_->memory), bytes.get(), size, address), size);
    }
    if (read) std::memcpy(buffer, bytes.get(), size);
    return read;
}

bool CPEReader_Mem::WriteAt(uint32_t address, const void* buffer, size_t size) {
    if (!process_ || buffer == nullptr) return false;
    iovec local{const_cast<void*>(buffer), size};
    iovec remote{RemoteAddress(address), size};
    if (Complete(::process_vm_writev(static_cast<pid_t>(process_->processId), &local, 1, &remote, 1, 0), size)) {
        return true;
    }
    // The retry writes the range again from its start, whatever part the first call had already
    // moved.
    return process_->protection == kForcedAccess &&
           Complete(::pwrite(static_cast<int>(process_->memory), buffer, size, address), size);
}

void CPEReader_Mem::ReadRanges(std::span<MemoryRange> ranges) {
    const auto vectored = [this](std::span<MemoryRange> call) -> size_t {
        if (!process_) return 0;
        size_t total = 0;
        std::vector<iovec> remote(call.size());
        for (size_t i = 0; i < call.size(); ++i) {
            uint32_t address = call[i].address;
            // Maps a copy, since the range may still go to GuardedRead, which maps the address
            // itself.
            MapAddress(address);
            remote[i] = iovec{RemoteAddress(address), call[i].size};
            total += call[i].size;
        }
        // One buffer takes the ranges back to back, so range i starts at the sum of the sizes
        // before it. Bytes of a range that arrived in part stay here and never reach the caller's
        // buffer.
        const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(total);
        iovec local{bytes.get(), total};
        const ssize_t moved = ::process_vm_readv(static_cast<pid_t>(process_->processId), &local, 1, remote.data(),
                                                 remote.size(), 0);
        const size_t complete = RangesWithin(call, moved);
        size_t offset = 0;
        for (size_t i = 0; i < complete; ++i) {
            std::memcpy(call[i].buffer, bytes.get() + offset, call[i].size);
            offset += call[i].size;
        }
        return complete;
    };
    // The vectored call runs without Unprotect and so meets the pages' protection; GuardedRead
    // adds the forced access for the range that stopped it.
    TransferInBatches(ranges, kMaxIovecs, vectored,
                      [this](MemoryRange& r) { return GuardedRead(*this, r.address, r.buffer, r.size); });
}

void CPEReader_Mem::WriteRanges(std::span<MemoryRange> ranges) {
    const auto vectored = [this](std::span<MemoryRange> call) -> size_t {
        if (!process_) return 0;
        std::vector<iovec> local(call.size());
        std::vector<iovec> remote(call.size());
        for (size_t i = 0; i < call.size(); ++i) {
            uint32_t address = call[i].address;
            MapAddress(address);
            // The editor's buffers are only read from, so no staging is needed as in ReadRanges.
            local[i] = iovec{call[i].buffer, call[i].size};
            remote[i] = iovec{RemoteAddress(address), call[i].size};
        }
        const ssize_t moved = ::process_vm_writev(static_cast<pid_t>(process_->processId), local.data(),
                                                  local.size(), remote.data(), remote.size(), 0);
        // A range written in part is not counted, so the single transfer writes it again in full.
        return RangesWithin(call, moved);
    };
    TransferInBatches(ranges, kMaxIovecs, vectored,
                      [this](MemoryRange& r) { return GuardedWrite(*this, r.address, r.buffer, r.size); });
}

}  // namespace tavrin
