/*
 * Replaces a file by writing its new contents to a temp file and moving that over the target. Each
 * step runs only if the one before succeeded, and a failure goes through Fail, which reports the
 * reason and cleans up.
 */
#include "platform/FileReplace.h"

namespace tavrin {

namespace {

// Moving a file over a symbolic link would replace the link itself, so the link is resolved first.
// If that fails, the given path is used.
std::filesystem::path ResolveTarget(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) return target;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

// Keeps the system's reason of the step that failed (an I/O error when it gave none), then
// removes the temp file.
bool Fail(TempFile* temp, std::error_code* error) {
    // Read before DiscardTemp, whose own system calls could overwrite the reason.
    std::error_code reason = LastFileError();
    if (!reason) reason = std::make_error_code(std::errc::io_error);
    if (temp != nullptr) DiscardTemp(*temp);
    if (error != nullptr) *error = reason;
    return false;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& target, std::span<const std::span<const uint8_t>> pieces,
                         TempWriter write, std::error_code* error) {
    const std::filesystem::path file = ResolveTarget(target);
    // No temp file exists yet, so there is none to discard.
    if (!MakeWritable(file)) return Fail(nullptr, error);
    TempFile temp;
    if (!CreateTempBeside(file, temp)) return Fail(nullptr, error);
    for (std::span<const uint8_t> piece : pieces) {
        if (!write(temp, piece)) return Fail(&temp, error);
    }
    // The order matters: the file is flushed and closed before it takes the target's place.
    if (!FinishTemp(temp, file) || !MoveTempOver(temp, file)) return Fail(&temp, error);
    return true;
}

}  // namespace tavrin
