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
// Internal nodes are 1..8191 (0 is none), the leaves their buffer position
// 8192..16383 and the roots 16384 + first byte. A leaf number at or after the
// current position stands for the position one window earlier.
//
// A search finds the longest earlier match within the window and, among equally long
// ones, the most recent: the last visit of the node where it ends. A search that
// starts below the root leaves the visits of the nodes above its start deferred;
// they are written, newest first, only when a reported match needs them.
class SlidingDictionary {
public:
    static constexpr int kWindow = static_cast<int>(kWindowSize);
    static constexpr int kMaxLength = static_cast<int>(kMaxMatch);
    static constexpr int kTextSize = 2 * kWindow + kMaxLength;  // 16896
    static constexpr int kStartPosition = kWindow + kMaxLength;  // where the first bytes load
    static constexpr int kSlidePosition = 2 * kWindow;

    struct Slide {
        bool happened;
        uint32_t loaded;  // input bytes loaded by it
    };

    // Empties the tree, loads the first part of the input and adds its first position;
    // answers the bytes loaded.
    uint32_t Start(InputCursor& input);
    // Moves count positions on (at most a match length), adding each in place of the
    // one a window earlier and finding its longest earlier match. The window slides
    // when the position reaches its end. matchPosition then is the most recent of the
    // longest matches of the last position, unless reportsMatch is false: then only
    // matchLength is its answer.
    Slide Advance(int count, InputCursor& input, bool reportsMatch = true);

    int position = 0;
    int matchLength = 0;
    int matchPosition = 0;

private:
    static constexpr int kRootBase = 2 * kWindow;
    static constexpr int kChainsPerNode = 8;

    // shape packs the depth (level) of an internal node, its child count and the XOR
    // of its children's numbers, which names the last child left.
    static constexpr uint32_t kLevelMask = 0x1FF;
    static constexpr int kXorShift = 9;
    static constexpr uint32_t kXorMask = 0x3FFF;
    static constexpr int kCountShift = 23;
    static constexpr uint32_t kOneChild = uint32_t{1} << kCountShift;

    // Where a node or leaf hangs: its parent, the first byte of the edge from the
    // parent, and its neighbours among the parent's children of the same chain.
    struct Links {
        uint16_t parent;  // none for a free node or a replaced leaf
        uint8_t edgeByte;
        bool deferred;      // an internal node with a deferred visit
        uint16_t next;      // also the replacement of a replaced leaf, or the next free node
        uint16_t previous;  // none for the first of its chain
    };
    // Leaves use only the links, roots only the level in shape.
    struct Node {
        Links links;
        uint32_t shape;
        uint32_t lastVisit;  // absolute time (position plus the bytes slid out) of the last search through it
        std::array<uint16_t, kChainsPerNode> firstChild;  // the children, chained by edge byte
    };
    static_assert(sizeof(Links) == 8 && sizeof(Node) == 32);

    // A search that started below the root visited the node and its ancestors at that
    // time; their lastVisit is written when a recency must be exact.
    struct DeferredVisit {
        int node;
        uint32_t time;
    };
    static constexpr int kMaxDeferred = 1024;

    static int Level(const Node& node) { return static_cast<int>(node.shape & kLevelMask); }
    static int LastChild(const Node& node) { return static_cast<int>(node.shape >> kXorShift & kXorMask); }
    static uint32_t ChildCount(const Node& node) { return node.shape >> kCountShift; }
    static int ChainOf(uint8_t c) { return (c * 0x9D) >> 5 & (kChainsPerNode - 1); }

    static int LeafPosition(int leaf, int current) { return leaf >= current ? leaf - kWindow : leaf; }
    Links& LinksOf(int id) { return nodes_[id].links; }
    // The slot holding the first child of node for edge byte c.
    uint16_t& FirstChild(int node, uint8_t c) {
        return node >= kRootBase ? rootChildren_[(node - kRootBase) << 8 | c] : nodes_[node].firstChild[ChainOf(c)];
    }

    uint32_t SlideWindow(InputCursor& input);
    void DeletePosition();
    void InsertPosition(bool reportsMatch);
    int Child(int node, uint8_t c);
    void MakeChild(int node, uint8_t c, int child);
    void AttachFirst(int node, uint8_t c, int child);
    void Unlink(int child);
    void Replace(int old, int replacement);
    void Split(int old, int level, int earlier, int current, uint32_t now);
    int CommonLength(int current, int earlier, int known, int limit) const;
    int VisitPosition(int node, int current, uint32_t now);
    int MostRecentPosition(int node, int current, uint32_t now);
    void DeferVisit(int node, uint32_t time);
    void SettleVisits();

    std::array<uint8_t, kTextSize + 8> text_;  // the tail lets comparisons read whole words
    std::array<Node, kRootBase + 256> nodes_;  // internal nodes, leaves (links only) and roots (level only)
    std::array<uint16_t, 256 * 256> rootChildren_;  // a root has one child per second byte
    std::array<DeferredVisit, kMaxDeferred> deferred_;
    int deferredCount_ = 0;
    int freeNode_ = 0;
    uint32_t slidOut_ = 0;  // absolute time of text_[0]
};

static_assert(SlidingDictionary::kTextSize == 16896);

}  // namespace zorvlw
