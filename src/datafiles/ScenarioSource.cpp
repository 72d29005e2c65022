/*
 * Serves bytes at any offset from memory or from a file. Both kinds of source cut a read at the
 * end of the data and answer the number of bytes delivered, so callers detect a short file by
 * comparing counts.
 */
#include "datafiles/ScenarioSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tavrin {

size_t MemoryScenarioSource::ReadAt(uint64_t offset, std::span<uint8_t> out) {
    if (offset >= bytes_.size() || out.empty()) return 0;
    // With 10 bytes held, asking for 8 at offset 6 gives 4.
    const size_t n = static_cast<size_t>(std::min<uint64_t>(out.size(), bytes_.size() - offset));
    std::memcpy(out.data(), bytes_.data() + offset, n);
    return n;
}

FileScenarioSource::FileScenarioSource(const std::filesystem::path& file) : file_(file, std::ios::binary) {
    if (!file_.is_open()) {
        // Taken first, because the status calls below may overwrite errno.
        const std::error_code opening(errno, std::generic_category());
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (!std::filesystem::exists(status)) openProblem_ = {FileProblemKind::kMissing, {}};
        else if (!std::filesystem::is_regular_file(status)) openProblem_ = {FileProblemKind::kNotAFile, {}};
        else openProblem_ = {FileProblemKind::kCannotOpen, opening};
        return;
    }
    std::error_code error;
    // On some platforms a directory opens as a stream, so success alone does not prove a regular
    // file.
    if (!std::filesystem::is_regular_file(file, error)) {
        file_.close();
        openProblem_ = {FileProblemKind::kNotAFile, {}};
        return;
    }
    file_.seekg(0, std::ios::end);
    const std::streamoff end = file_.tellg();
    if (end < 0) {
        file_.close();
        openProblem_ = {FileProblemKind::kCannotOpen, std::make_error_code(std::errc::io_error)};
        return;
    }
    size_ = static_cast<uint64_t>(end);
}

size_t FileScenarioSource::ReadAt(uint64_t offset, std::span<uint8_t> out) {
    if (!file_.is_open() || offset >= size_ || out.empty()) return 0;
    // An earlier short read leaves the stream's fail state set, and seekg would then do nothing.
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(offset));
    const size_t want = static_cast<size_t>(std::min<uint64_t>(out.size(), size_ - offset));
    file_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(want));
    return static_cast<size_t>(file_.gcount());
}

}  // namespace tavrin
