#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace tavrin {

// A new file written beside the one it is to replace.
struct TempFile {
    std::filesystem::path path;
    intptr_t handle = -1;  // the platform's file descriptor or handle; -1 when closed
};

// Platform back end (FileReplace_posix.cpp, FileReplace_win32.cpp).

// Clears the read-only state of an existing file; true when it is writable or does not exist.
bool MakeWritable(const std::filesystem::path& file);
// Creates a new, empty file in the target's folder, open for writing and shared with nobody.
bool CreateTempBeside(const std::filesystem::path& target, TempFile& temp);
bool WriteToTemp(TempFile& temp, std::span<const uint8_t> bytes);
// Gives the temp file the target's permissions (or the defaults of a new file), flushes it to
// the disk and closes it.
bool FinishTemp(TempFile& temp, const std::filesystem::path& target);
// Moves the finished temp file over the target in one step.
bool MoveTempOver(const TempFile& temp, const std::filesystem::path& target);
// Closes the temp file if it is open and removes it.
void DiscardTemp(TempFile& temp);
// The system's reason for the last of these calls that failed on this thread.
std::error_code LastFileError();

using TempWriter = bool (*)(TempFile& temp, std::span<const uint8_t> bytes);

// Replaces the target's contents with the pieces, in order. They go to a temp file beside the
// target, which replaces it only once complete; on any failure the temp file is removed and the
// target keeps its old bytes. A read-only target is made writable first; a symbolic link is
// followed, so the file it names is replaced. On failure, error (when given) takes the system's
// reason.
bool ReplaceFileContents(const std::filesystem::path& target, std::span<const std::span<const uint8_t>> pieces,
                         TempWriter write = WriteToTemp, std::error_code* error = nullptr);

}  // namespace tavrin
