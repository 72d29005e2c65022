#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "datafiles/FileProblem.h"

namespace tavrin {

// The bytes of a scenario file, read at given offsets.
class ScenarioSource {
public:
    virtual ~ScenarioSource() = default;
    virtual uint64_t Size() const = 0;
    // Reads up to out.size() bytes at offset into out; answers how many were read.
    virtual size_t ReadAt(uint64_t offset, std::span<uint8_t> out) = 0;
};

class MemoryScenarioSource final : public ScenarioSource {
public:
    explicit MemoryScenarioSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    uint64_t Size() const override { return bytes_.size(); }
    size_t ReadAt(uint64_t offset, std::span<uint8_t> out) override;

private:
    std::span<const uint8_t> bytes_;
};

class FileScenarioSource final : public ScenarioSource {
public:
    explicit FileScenarioSource(const std::filesystem::path& file);
    bool IsOpen() const { return file_.is_open(); }
    // Why the file is not open: missing, not a file, or refused by the system.
    const FileProblem& OpenProblem() const { return openProblem_; }
    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, std::span<uint8_t> out) override;

private:
    std::ifstream file_;
    uint64_t size_ = 0;
    FileProblem openProblem_;
};

}  // namespace tavrin
