#include "datafiles/FileReplace.h"

namespace tavrin {

namespace {

std::filesystem::path ResolveTarget(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) return target;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& target, std::span<const std::span<const uint8_t>> pieces,
                         TempWriter write) {
    const std::filesystem::path file = ResolveTarget(target);
    if (!MakeWritable(file)) return false;
    TempFile temp;
    if (!CreateTempBeside(file, temp)) return false;
    for (std::span<const uint8_t> piece : pieces) {
        if (!write(temp, piece)) {
            DiscardTemp(temp);
            return false;
        }
    }
    if (!FinishTemp(temp, file) || !MoveTempOver(temp, file)) {
        DiscardTemp(temp);
        return false;
    }
    return true;
}

}  // namespace tavrin
