// The bytes of one block of memory that an edit changed, before and after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrin::journal {

struct ByteRun {
    uint32_t offset;
    uint32_t length;
};

class ByteChanges {
public:
    // The runs where current differs from shadow, with both sides' bytes; shadow then equals current.
    static ByteChanges TakeAndSync(std::span<uint8_t> shadow, std::span<const uint8_t> current);

    bool Empty() const { return runs_.empty(); }
    const std::vector<ByteRun>& Runs() const { return runs_; }

    // Writes the bytes from before (or after) the edit into both blocks.
    void WriteBefore(std::span<uint8_t> block, std::span<uint8_t> shadow) const { Write(before_, block, shadow); }
    void WriteAfter(std::span<uint8_t> block, std::span<uint8_t> shadow) const { Write(after_, block, shadow); }

    size_t MemoryBytes() const;

private:
    void Write(const std::vector<uint8_t>& side, std::span<uint8_t> block, std::span<uint8_t> shadow) const;

    std::vector<ByteRun> runs_;
    std::vector<uint8_t> before_;  // the runs' bytes one after another
    std::vector<uint8_t> after_;
};

}  // namespace tavrin::journal
