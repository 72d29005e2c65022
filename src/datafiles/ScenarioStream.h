#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace tavrin::scenario {

// A forward cursor over the payload; every read checks what is left and a failed read
// leaves the position where it was.
class StreamCursor {
public:
    explicit StreamCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }

    // The next n bytes, or null when fewer are left.
    const uint8_t* Take(size_t n) {
        if (n > Remaining()) return nullptr;
        const uint8_t* p = bytes_.data() + position_;
        position_ += n;
        return p;
    }

    bool U32(uint32_t& v) { return Read(v); }

    // The next 1, 2 or 4 bytes, zero-extended.
    bool Word(uint32_t& v, size_t bytes) {
        const uint8_t* p = Take(bytes);
        if (p == nullptr) return false;
        if (bytes == 1) {
            v = *p;
        } else if (bytes == 2) {
            uint16_t low;
            std::memcpy(&low, p, sizeof low);
            v = low;
        } else {
            std::memcpy(&v, p, sizeof v);
        }
        return true;
    }

    // A count of elements of elementSize bytes each that are all still in the payload.
    bool Count(uint32_t& count, size_t elementSize) {
        const size_t start = position_;
        if (!U32(count)) return false;
        if (count > Remaining() / elementSize) {
            position_ = start;
            return false;
        }
        return true;
    }

private:
    template <class T>
    bool Read(T& v) {
        const uint8_t* p = Take(sizeof(T));
        if (p == nullptr) return false;
        std::memcpy(&v, p, sizeof(T));
        return true;
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

// Appends little-endian values to the table stream being built.
class StreamBuilder {
public:
    explicit StreamBuilder(std::vector<uint8_t>& out) : out_(out) {}

    void U32(uint32_t v) { Append(&v, sizeof v); }
    // The low 1, 2 or 4 bytes of v.
    void Word(uint32_t v, size_t bytes) {
        if (bytes == 1) {
            out_.push_back(static_cast<uint8_t>(v));
        } else if (bytes == 2) {
            const auto low = static_cast<uint16_t>(v);
            Append(&low, sizeof low);
        } else {
            U32(v);
        }
    }
    void Bytes(const uint8_t* p, size_t n) { Append(p, n); }
    size_t Size() const { return out_.size(); }

private:
    void Append(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }

    std::vector<uint8_t>& out_;
};

}  // namespace tavrin::scenario
