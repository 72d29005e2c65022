#pragma once

#include <cstdint>
#include <memory>

namespace tavrin {

// Transient wide strings that live until the next Reset (the view resets it per page).
class StringArena {
public:
    static constexpr uint32_t kCapacityUnits = 16384;

    StringArena() : buffer_(new char16_t[kCapacityUnits]) {}

    // Room for units characters (terminator included), or null when the arena is full.
    char16_t* Allocate(uint32_t units) {
        if (units > capacity_ - used_) return nullptr;
        char16_t* p = buffer_.get() + used_;
        used_ += units;
        return p;
    }
    void Reset() { used_ = 0; }
    // Frees what was allocated since Used() answered used; those strings must no longer be read.
    void ReleaseSince(uint32_t used) {
        if (used < used_) used_ = used;
    }
    uint32_t Used() const { return used_; }
    uint32_t Capacity() const { return capacity_; }

private:
    std::unique_ptr<char16_t[]> buffer_;
    uint32_t capacity_ = kCapacityUnits;
    uint32_t used_ = 0;
};

}  // namespace tavrin
