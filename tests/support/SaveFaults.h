// Faults injected into saves that replace a file: a disk that fills part-way, a folder that is or
// turns read-only, a process killed before the replace. Linux only; the superuser runs the tests.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileReplace.h"

namespace savefaults {

// A child's exit code when the system gives it no way to inject the fault.
inline constexpr int kChildCannotSetUp = 77;

// Runs body in a child process and answers its wait status.
inline int RunInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Runs body in a child that may write no file past limit bytes (its writes fail as on a full disk).
inline int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
    return RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return kChildCannotSetUp;
        return body();
    });
}

// Runs body in a child that sees the folder through a read-only bind mount of its own namespace.
inline int RunWithReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body) {
    const std::string path = folder.string();
    return RunInChild([&] {
        if (::unshare(CLONE_NEWNS) != 0) return kChildCannotSetUp;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kChildCannotSetUp;
        if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) return kChildCannotSetUp;
        if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            return kChildCannotSetUp;
        }
        return body();
    });
}

// Sets or clears the folder's immutable flag, which even the superuser's renames obey.
inline bool SetImmutable(const std::filesystem::path& folder, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// What the planned writer does in one save: how many bytes reach the temp file before the disk
// is full, and what happens once the given number of pieces is written.
struct WritePlan {
    size_t bytesLeft = SIZE_MAX;
    size_t piecesLeft = SIZE_MAX;
    std::function<void()> afterPieces;
};
inline WritePlan g_plan;

inline bool PlannedWriter(tavrin::TempFile& temp, std::span<const uint8_t> bytes) {
    const size_t n = std::min(bytes.size(), g_plan.bytesLeft);
    g_plan.bytesLeft -= n;
    if (!tavrin::WriteToTemp(temp, bytes.first(n))) return false;
    if (n < bytes.size()) {
        errno = ENOSPC;
        return false;
    }
    if (--g_plan.piecesLeft == 0 && g_plan.afterPieces) g_plan.afterPieces();
    return true;
}

// The folder's entries beside the target: only the target's temp files may be left there.
inline std::vector<std::string> Leftovers(const std::filesystem::path& target) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name != target.filename().string()) names.push_back(name);
    }
    return names;
}

inline bool IsTempOf(const std::filesystem::path& target, const std::string& name) {
    return name.rfind(target.filename().string() + ".tmp", 0) == 0;
}

}  // namespace savefaults
