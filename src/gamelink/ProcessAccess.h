#pragma once

#include <cstdint>

namespace tavrin {

// The outcome of attaching to the game or opening a process by its id.
enum class AttachStatus : uint8_t {
    Attached,
    GameNotFound,    // no game window, or no process shows a known game version
    NoSuchProcess,   // the process id names no process
    ProcessExited,   // the process has already ended
    AccessDenied,    // the process may not be opened for lack of rights
    Failed,          // refused for another reason; systemError tells which
};

// The kernel's ptrace restriction (Linux Yama, /proc/sys/kernel/yama/ptrace_scope).
enum class PtraceScope : int8_t {
    Unknown = -1,      // no Yama, or not Linux
    Classic = 0,       // any process of the same user
    Restricted = 1,    // only descendants, unless the game allows the editor
    AdminOnly = 2,     // only with CAP_SYS_PTRACE
    NoAttach = 3,      // nobody, until the next boot
};

// What would let the editor open a process it was denied.
enum class AccessRemedy : uint8_t {
    None,                   // nothing known helps
    RunAsProcessOwner,      // the game runs as another user: run the editor as that user or as root
    RelaxPtraceScope,       // set kernel.yama.ptrace_scope to 0, or give the editor CAP_SYS_PTRACE
    GrantPtraceCapability,  // only CAP_SYS_PTRACE (or root) may read the game
    Reboot,                 // attaching is off until the next boot
    RunAsAdministrator,     // the game runs with higher rights (Windows)
};

struct AttachResult {
    AttachStatus status = AttachStatus::Failed;
    uint32_t processId = 0;  // the process opened or refused (0 when none was found)
    int systemError = 0;     // errno or GetLastError() of a refusal
    PtraceScope ptraceScope = PtraceScope::Unknown;
    AccessRemedy remedy = AccessRemedy::None;

    explicit operator bool() const { return status == AttachStatus::Attached; }
};

// The remedy for a denied process: whether it runs as another user (and the editor is not
// root), and the ptrace restriction in force.
AccessRemedy RemedyForDeniedAccess(bool otherUser, PtraceScope scope);

}  // namespace tavrin
