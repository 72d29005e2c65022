#pragma once

#include <array>
#include <cstdint>

#include "LwFormat.h"

namespace zorvlw {

// The bytes still to be loaded into the window.
struct InputCursor {
    const uint8_t* next;
    uint32_t remaining;

    uint32_t Take(uint8_t* destination, uint32_t limit);
};

// Text buffer of two windows plus lookahead, indexed by a suffix tree.
//
// Internal nodes are 1..8191 (0 is none), the roots 8192 + first byte, and the
// leaves their buffer position 8192..16383. A leaf number at or after the
// current position stands for the position one window earlier.
class SlidingDictionary {
public:
    static constexpr int kWindow = static_cast<int>(kWindowSize);
    static constexpr int kMaxLength = static_cast<int>(kMaxMatch);
    static constexpr int kTextSize = 2 * kWindow + kMaxLength;  // 16896
    static constexpr int kStartPosition = kWindow + kMaxLength;  // where the first bytes load
    static constexpr int kSlidePosition = 2 * kWindow;
    static constexpr int kNodeCount = kWindow + 256;             // internal nodes and roots
    static constexpr int kLinkCount = 2 * kWindow;               // internal nodes and leaves
    static constexpr int kHashBase = 2 * kWindow;
    static constexpr int kNextCount = kHashBase + kNodeCount - 1 + 16 * 255 + 1;  // 28912

    // Empties the tree and loads the first part of the input; answers the bytes loaded.
    uint32_t Start(InputCursor& input);
    // Moves the window down by one window and loads more input; answers the bytes loaded.
    uint32_t Slide(InputCursor& input);

    // Removes the leaf one window before the current position.
    void DeletePosition();
    // Adds the current position and finds its longest earlier match.
    void InsertPosition();

    int position = 0;
    int matchLength = 0;
    int matchPosition = 0;

    uint8_t TextAt(int index) const { return text_[index]; }

private:
    static int HashHead(int node, uint8_t c) { return node + (c << 4) + kHashBase; }
    int Child(int node, uint8_t c);
    void MakeChild(int node, uint8_t c, int child);
    void Split(int old);
    int MatchingLength(int limit) const;

    std::array<uint8_t, kTextSize> text_;
    std::array<int32_t, kNodeCount> level_;
    std::array<uint32_t, kNodeCount> childCount_;
    std::array<int32_t, kNodeCount> lastPosition_;
    std::array<int32_t, kLinkCount> parent_;
    std::array<int32_t, kLinkCount> previous_;
    std::array<int32_t, kNextCount> next_;
    int freeNode_ = 0;
};

static_assert(SlidingDictionary::kTextSize == 16896);
static_assert(SlidingDictionary::kNextCount == 28912);
static_assert(SlidingDictionary::kNextCount - SlidingDictionary::kHashBase == 12528);

}  // namespace zorvlw
