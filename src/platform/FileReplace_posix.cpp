/*
 * Replaces a file by writing a temporary file in the same folder and renaming it over the target,
 * so that readers find either the old contents or the new. Callers go through CreateTempBeside,
 * WriteToTemp, FinishTemp and MoveTempOver in that order, and DiscardTemp gives up before the
 * move. TempFile carries the path and descriptor between the steps; a handle of -1 means closed.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/FileReplace.h"

namespace tavrin {

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

mode_t NewFileMode() {
    // umask can be read only by setting it, so it goes to 0 and straight back; a mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Best effort: the rename is durable once the folder's entry is on the disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool MakeWritable(const std::filesystem::path& file) {
    struct stat st {};
    // A missing file counts as writable; other stat failures do not.
    if (::stat(file.c_str(), &st) != 0) return errno == ENOENT;
    if ((st.st_mode & S_IWUSR) != 0) return true;
    return ::chmod(file.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool CreateTempBeside(const std::filesystem::path& target, TempFile& temp) {
    std::string name = (FolderOf(target) / (target.filename().string() + ".tmpXXXXXX")).string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    temp.path = name;
    temp.handle = fd;
    return true;
}

bool WriteToTemp(TempFile& temp, std::span<const uint8_t> bytes) {
    if (temp.handle < 0) return false;
    const int fd = static_cast<int>(temp.handle);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return true;
}

bool FinishTemp(TempFile& temp, const std::filesystem::path& target) {
    if (temp.handle < 0) return false;
    const int fd = static_cast<int>(temp.handle);
    struct stat st {};
    bool ok;
    if (::stat(target.c_str(), &st) == 0) {
        // mkostemp creates the file with mode 0600, so the target's permission bits are copied
        // over.
        ok = ::fchmod(fd, st.st_mode & 07777) == 0;
        if (ok && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
            // Keeps the owner where allowed; a file of another owner is still saved.
            [[maybe_unused]] const int ignored = ::fchown(fd, st.st_uid, st.st_gid);
        }
    } else {
        ok = errno == ENOENT && ::fchmod(fd, NewFileMode()) == 0;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // Cleared whatever close returns, so that DiscardTemp cannot close the descriptor again.
    temp.handle = -1;
    return ::close(fd) == 0 && ok;
}

bool MoveTempOver(const TempFile& temp, const std::filesystem::path& target) {
    if (::rename(temp.path.c_str(), target.c_str()) != 0) return false;
    SyncFolder(FolderOf(target));
    return true;
}

void DiscardTemp(TempFile& temp) {
    if (temp.handle >= 0) ::close(static_cast<int>(temp.handle));
    temp.handle = -1;
    if (!temp.path.empty()) ::unlink(temp.path.c_str());
    temp.path.clear();
}

std::error_code LastFileError() { return {errno, std::generic_category()}; }

}  // namespace tavrin
