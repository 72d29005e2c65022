/*
 * Gives each test a folder of its own under the system's temp directory and deletes it with the
 * object, next to small helpers that read, write and inspect files.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace tavrin::test {

// Unique across the test programs that run at once and the folders one program makes.
TempFolder::TempFolder() {
    // Drawn once per process, while the counter rises with each folder: a run value of 123 gives
    // tavrin-test-123-0, then tavrin-test-123-1.
    static const unsigned run = std::random_device{}();
    static std::atomic<unsigned> counter{0};
    path_ = fs::temp_directory_path() / ("tavrin-test-" + std::to_string(run) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Tests may have taken permissions away, so the owner gets them back before the removal. The
    // folder itself comes first because it must be readable to be listed, and each subfolder is
    // reopened before the iterator steps into it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_, error)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets a test compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool IsReadOnly(const fs::path& file) {
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // One write bit is enough to fail this: 0444 counts as read-only, 0464 does not.
    return (fs::status(file).permissions() & write) == fs::perms::none;
}

}  // namespace tavrin::test
