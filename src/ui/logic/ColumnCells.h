// One column's cells of the table list: the distinct pairs of sort key and text the column holds
// and, per row number, which pair is the row's: 16 bits a row while the column has at most 65,536
// pairs, 32 bits beyond. The texts are the database's; nothing is copied.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tavrin::ui {

class ColumnCells {
public:
    void Clear();
    // Room for this many rows while filling.
    void Reserve(uint32_t rows);
    // Adds the next row's cell while filling; a pair added before is shared.
    void Append(int32_t key, const char16_t* text);
    // Filling is over: the lookups of the pairs go and the rows take no more room than they need.
    void EndFill();
    // Replaces a row's cell (after its record changed).
    void Set(uint32_t row, int32_t key, const char16_t* text);

    uint32_t RowCount() const { return static_cast<uint32_t>(wide_.empty() ? narrow_.size() : wide_.size()); }
    uint32_t PairCount() const { return static_cast<uint32_t>(keys_.size()); }
    int32_t KeyOf(uint32_t row) const { return keys_[PairOf(row)]; }
    const char16_t* TextOf(uint32_t row) const { return texts_[PairOf(row)]; }
    size_t HeldBytes() const;

private:
    struct Pair {
        int32_t key;
        const char16_t* text;
        bool operator==(const Pair& other) const { return key == other.key && text == other.text; }
    };
    struct PairHash {
        size_t operator()(const Pair& pair) const {
            return std::hash<const void*>()(pair.text) ^ (static_cast<size_t>(static_cast<uint32_t>(pair.key)) * 0x9E3779B97F4A7C15u);
        }
    };

    uint32_t PairOf(uint32_t row) const { return wide_.empty() ? narrow_[row] : wide_[row]; }
    uint32_t FindOrAdd(int32_t key, const char16_t* text);
    // Row indices go from 16 to 32 bits once a pair number needs it.
    void WidenFor(uint32_t pair);
    void Store(uint32_t row, uint32_t pair);

    std::vector<int32_t> keys_;
    std::vector<const char16_t*> texts_;
    std::vector<uint16_t> narrow_;
    std::vector<uint32_t> wide_;
    // While filling: the pair of each key and text seen, the pair found last and, by the key's low
    // bits, a pair found before (most columns repeat few keys, coordinates run through a range).
    static constexpr uint32_t kRecentSlots = 4096;
    std::unordered_map<Pair, uint32_t, PairHash> lookup_;
    std::unique_ptr<std::array<uint32_t, kRecentSlots>> recent_;
    uint32_t last_ = 0;
};

}  // namespace tavrin::ui
