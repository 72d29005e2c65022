/*
 * Stores a column as row indices into a list of distinct key and text pairs, so a repeated cell
 * costs only an index. Append numbers the pairs as they first appear, EndFill drops the search
 * structures, and Set then replaces cells without them. An empty wide_ means that narrow_ holds
 * the rows; once wide_ has content, it alone does.
 */
#include "ui/logic/ColumnCells.h"

#include <limits>

namespace tavrin::ui {

namespace {

constexpr uint32_t kNarrowPairs = std::numeric_limits<uint16_t>::max() + 1u;

}  // namespace

void ColumnCells::Clear() {
    keys_.clear();
    texts_.clear();
    narrow_.clear();
    wide_.clear();
    lookup_.clear();
    recent_.reset();
    last_ = 0;
}

void ColumnCells::Reserve(uint32_t rows) { narrow_.reserve(rows); }

uint32_t ColumnCells::FindOrAdd(int32_t key, const char16_t* text) {
    // Texts compare by pointer, so equal strings at different addresses make different pairs. The
    // bound check rejects the UINT32_MAX of an unused slot, and last_ while there are no pairs.
    auto holds = [&](uint32_t pair) { return pair < keys_.size() && keys_[pair] == key && texts_[pair] == text; };
    if (holds(last_)) return last_;
    if (!recent_) {
        recent_ = std::make_unique<std::array<uint32_t, kRecentSlots>>();
        recent_->fill(UINT32_MAX);
    }
    // The cast keeps the index non-negative: key -1 lands in slot 4095. Keys sharing a slot just
    // overwrite each other, as holds() checks the pair first.
    uint32_t& slot = (*recent_)[static_cast<uint32_t>(key) % kRecentSlots];
    if (holds(slot)) return last_ = slot;
    const auto [it, added] = lookup_.try_emplace(Pair{key, text}, PairCount());
    if (added) {
        keys_.push_back(key);
        texts_.push_back(text);
    }
    slot = it->second;
    last_ = it->second;
    return last_;
}

void ColumnCells::Append(int32_t key, const char16_t* text) {
    const uint32_t pair = FindOrAdd(key, text);
    WidenFor(pair);
    if (wide_.empty()) {
        narrow_.push_back(static_cast<uint16_t>(pair));
    } else {
        wide_.push_back(pair);
    }
}

void ColumnCells::EndFill() {
    lookup_ = {};
    recent_.reset();
    narrow_.shrink_to_fit();
    wide_.shrink_to_fit();
    keys_.shrink_to_fit();
    texts_.shrink_to_fit();
}

void ColumnCells::Set(uint32_t row, int32_t key, const char16_t* text) {
    const uint32_t now = PairOf(row);
    if (keys_[now] == key && texts_[now] == text) return;
    // Other rows may share the old pair, so it is left as it is and a new one is appended.
    keys_.push_back(key);
    texts_.push_back(text);
    Store(row, PairCount() - 1);
}

void ColumnCells::WidenFor(uint32_t pair) {
    if (!wide_.empty() || pair < kNarrowPairs) return;
    // Pair number 65,536 is the first to need this. The rows are copied before narrow_ is emptied,
    // as PairOf reads wide_ from then on.
    wide_.assign(narrow_.begin(), narrow_.end());
    narrow_ = {};
}

void ColumnCells::Store(uint32_t row, uint32_t pair) {
    WidenFor(pair);
    if (wide_.empty()) {
        narrow_[row] = static_cast<uint16_t>(pair);
    } else {
        wide_[row] = pair;
    }
}

size_t ColumnCells::HeldBytes() const {
    return keys_.capacity() * sizeof(int32_t) + texts_.capacity() * sizeof(const char16_t*) +
           narrow_.capacity() * sizeof(uint16_t) + wide_.capacity() * sizeof(uint32_t);
}

}  // namespace tavrin::ui
