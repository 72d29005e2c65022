#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace tavrin {

// The containers that stand in the records' container slots. A slot's first word holds a
// handle into the ContainerStore of the database that owns the record (0 = none).

enum class ContainerKind : uint8_t {
    IndexList,    // list of 16-bit record indices
    ValueList32,  // the same list kind with 32-bit elements
    IndexVector,  // growable array of 16-bit record indices
    ValueVector32,
    IndexMap,     // ordered map from a 16-bit index to a 32-bit value
    PairVector,   // 8-byte elements: 16-bit index, 16 spare bits, 32-bit value
    FlagVector,
};

// Ordered sequence; 16-bit lists keep their elements masked to 16 bits.
class IndexList {
public:
    explicit IndexList(bool wide = false) : wide_(wide) {}

    bool Wide() const { return wide_; }
    const std::vector<uint32_t>& Values() const { return values_; }
    size_t Size() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }

    void Clear() { values_.clear(); }
    void PushBack(uint32_t value) { values_.push_back(Narrow(value)); }
    // Keeps the list ascending (as unsigned 16-bit values) and skips a value already there.
    void SortedInsert(uint32_t value);
    // Takes out the first element whose low 16 bits equal the value's.
    void RemoveFirst(uint32_t value);
    bool Contains(uint32_t value) const;
    bool operator==(const IndexList&) const = default;

private:
    uint32_t Narrow(uint32_t v) const { return wide_ ? v : (v & 0xFFFFu); }

    bool wide_;
    std::vector<uint32_t> values_;
};

class IndexVector {
public:
    explicit IndexVector(bool wide = false) : wide_(wide) {}

    bool Wide() const { return wide_; }
    std::vector<uint32_t>& Values() { return values_; }
    const std::vector<uint32_t>& Values() const { return values_; }
    void Clear() { values_.clear(); }
    void PushBack(uint32_t value) { values_.push_back(wide_ ? value : (value & 0xFFFFu)); }
    bool operator==(const IndexVector&) const = default;

private:
    bool wide_;
    std::vector<uint32_t> values_;
};

class IndexMap {
public:
    std::optional<uint32_t> Find(uint16_t key) const;
    void Store(uint16_t key, uint32_t value) { entries_[key] = value; }
    void Erase(uint16_t key) { entries_.erase(key); }
    void Clear() { entries_.clear(); }
    const std::map<uint16_t, uint32_t>& Entries() const { return entries_; }
    bool operator==(const IndexMap&) const = default;

private:
    std::map<uint16_t, uint32_t> entries_;
};

struct IndexValuePair {
    uint16_t index = 0;
    uint16_t spare = 0;
    uint32_t value = 0;
    bool operator==(const IndexValuePair&) const = default;
};

class PairVector {
public:
    std::vector<IndexValuePair>& Values() { return values_; }
    const std::vector<IndexValuePair>& Values() const { return values_; }
    void Clear() { values_.clear(); }
    bool operator==(const PairVector&) const = default;

private:
    std::vector<IndexValuePair> values_;
};

class FlagVector {
public:
    std::vector<uint8_t>& Values() { return values_; }
    const std::vector<uint8_t>& Values() const { return values_; }
    void Clear() { values_.clear(); }
    bool operator==(const FlagVector&) const = default;

private:
    std::vector<uint8_t> values_;
};

using Container = std::variant<IndexList, IndexVector, IndexMap, PairVector, FlagVector>;

// Owns every container of one database; handles are positions + 1.
class ContainerStore {
public:
    uint32_t Create(ContainerKind kind);
    void Clear();  // frees every container
    size_t Count() const { return containers_.size(); }

    Container* Get(uint32_t handle);
    const Container* Get(uint32_t handle) const;

    template <class T>
    T* As(uint32_t handle) {
        Container* c = Get(handle);
        return c != nullptr ? std::get_if<T>(c) : nullptr;
    }
    template <class T>
    const T* As(uint32_t handle) const {
        const Container* c = Get(handle);
        return c != nullptr ? std::get_if<T>(c) : nullptr;
    }

private:
    std::vector<Container> containers_;
};

}  // namespace tavrin
