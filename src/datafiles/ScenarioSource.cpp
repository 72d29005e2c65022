#include "datafiles/ScenarioSource.h"

#include <algorithm>
#include <cstring>

namespace tavrin {

size_t MemoryScenarioSource::ReadAt(uint64_t offset, std::span<uint8_t> out) {
    if (offset >= bytes_.size()) return 0;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(out.size(), bytes_.size() - offset));
    std::memcpy(out.data(), bytes_.data() + offset, n);
    return n;
}

FileScenarioSource::FileScenarioSource(const std::filesystem::path& file) : file_(file, std::ios::binary) {
    std::error_code error;
    if (!file_.is_open() || !std::filesystem::is_regular_file(file, error)) {
        file_.close();
        return;
    }
    file_.seekg(0, std::ios::end);
    const std::streamoff end = file_.tellg();
    if (end < 0) {
        file_.close();
        return;
    }
    size_ = static_cast<uint64_t>(end);
}

size_t FileScenarioSource::ReadAt(uint64_t offset, std::span<uint8_t> out) {
    if (!file_.is_open() || offset >= size_ || out.empty()) return 0;
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(offset));
    const size_t want = static_cast<size_t>(std::min<uint64_t>(out.size(), size_ - offset));
    file_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(want));
    return static_cast<size_t>(file_.gcount());
}

}  // namespace tavrin
