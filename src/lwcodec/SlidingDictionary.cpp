#include "SlidingDictionary.h"

#include <bit>
#include <cstring>

namespace zorvlw {

namespace {
constexpr int kNone = 0;
}

uint32_t InputCursor::Take(uint8_t* destination, uint32_t limit) {
    const uint32_t count = remaining < limit ? remaining : limit;
    std::memcpy(destination, next, count);
    next += count;
    remaining -= count;
    return count;
}

uint32_t SlidingDictionary::Start(InputCursor& input) {
    text_.fill(0);
    nodes_.fill(Node{});
    for (int root = kRootBase; root < kRootBase + 256; ++root) nodes_[root].shape = 1;
    rootChildren_.fill(kNone);
    freeNode_ = 1;
    for (int node = 1; node < kWindow - 1; ++node) nodes_[node].links.next = static_cast<uint16_t>(node + 1);
    deferredCount_ = 0;
    slidOut_ = 0;

    position = kStartPosition;
    matchLength = 0;
    matchPosition = 0;
    const uint32_t loaded = input.Take(&text_[kStartPosition], kWindowSize);
    InsertPosition(true);
    return loaded;
}

// Moves the window down by one window and loads more input; answers the bytes loaded.
uint32_t SlidingDictionary::SlideWindow(InputCursor& input) {
    std::memmove(&text_[0], &text_[kWindow], kWindow + kMaxLength);
    position = kWindow;
    slidOut_ += kWindow;
    return input.Take(&text_[kStartPosition], kWindowSize);
}

int SlidingDictionary::Child(int node, uint8_t c) {
    int r = FirstChild(node, c);
    while (r != kNone && LinksOf(r).edgeByte != c) r = LinksOf(r).next;
    return r;
}

void SlidingDictionary::MakeChild(int node, uint8_t c, int child) {
    uint16_t& first = FirstChild(node, c);
    Links& n = LinksOf(child);
    n.parent = static_cast<uint16_t>(node);
    n.edgeByte = c;
    n.next = first;
    n.previous = kNone;
    if (first != kNone) LinksOf(first).previous = static_cast<uint16_t>(child);
    first = static_cast<uint16_t>(child);
    if (node < kRootBase) {
        nodes_[node].shape = (nodes_[node].shape + kOneChild) ^ static_cast<uint32_t>(child) << kXorShift;
    }
}

// Takes the child out of its chain; its parent's shape is the caller's.
void SlidingDictionary::Unlink(int child) {
    const Links& n = LinksOf(child);
    if (n.previous != kNone) {
        LinksOf(n.previous).next = n.next;
    } else {
        FirstChild(n.parent, n.edgeByte) = n.next;
    }
    if (n.next != kNone) LinksOf(n.next).previous = n.previous;
}

// Puts the replacement in the old child's place, under the same parent and edge byte.
void SlidingDictionary::Replace(int old, int replacement) {
    const Links& o = LinksOf(old);
    Links& n = LinksOf(replacement);
    n.parent = o.parent;
    n.edgeByte = o.edgeByte;
    n.next = o.next;
    n.previous = o.previous;
    const uint16_t id = static_cast<uint16_t>(replacement);
    if (o.previous != kNone) {
        LinksOf(o.previous).next = id;
    } else {
        FirstChild(o.parent, o.edgeByte) = id;
    }
    if (o.next != kNone) LinksOf(o.next).previous = id;
    if (o.parent < kRootBase) nodes_[o.parent].shape ^= static_cast<uint32_t>(old ^ replacement) << kXorShift;
}

// Hangs the child from a node that has no other child yet in the child's chain.
void SlidingDictionary::AttachFirst(int node, uint8_t c, int child) {
    Links& n = nodes_[child].links;
    n.parent = static_cast<uint16_t>(node);
    n.edgeByte = c;
    n.next = kNone;
    n.previous = kNone;
    nodes_[node].firstChild[ChainOf(c)] = static_cast<uint16_t>(child);
}

// Inserts a node of the given depth above old, with old (of which earlier is a
// position) and the current position below it.
void SlidingDictionary::Split(int old, int level, int earlier, int current, uint32_t now) {
    const int node = freeNode_;
    Node& n = nodes_[node];
    freeNode_ = n.links.next;
    Replace(old, node);
    n.shape = static_cast<uint32_t>(level) | 2 * kOneChild | static_cast<uint32_t>(old ^ current) << kXorShift;
    n.lastVisit = now;
    const uint8_t oldByte = text_[earlier + level];
    const uint8_t newByte = text_[current + level];
    AttachFirst(node, oldByte, old);
    if (ChainOf(oldByte) != ChainOf(newByte)) {
        AttachFirst(node, newByte, current);
        return;
    }
    Links& c = nodes_[current].links;
    c.parent = static_cast<uint16_t>(node);
    c.edgeByte = newByte;
    c.next = static_cast<uint16_t>(old);
    c.previous = kNone;
    nodes_[old].links.previous = static_cast<uint16_t>(current);
    n.firstChild[ChainOf(newByte)] = static_cast<uint16_t>(current);
}

// The number of leading bytes, at least known and at most limit, that the text at
// current and at earlier share.
int SlidingDictionary::CommonLength(int current, int earlier, int known, int limit) const {
    const uint8_t* a = &text_[current];
    const uint8_t* b = &text_[earlier];
    for (int length = known; length < limit; length += 8) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + length, 8);
        std::memcpy(&y, b + length, 8);
        if (x != y) {
            const int common = length + std::countr_zero(x ^ y) / 8;
            return common < limit ? common : limit;
        }
    }
    return limit;
}

// The text position of the node's last visit. A deferred visit may leave it too old
// to be in the window; settling makes it the most recent position below the node.
int SlidingDictionary::VisitPosition(int node, int current, uint32_t now) {
    if (now - nodes_[node].lastVisit >= static_cast<uint32_t>(kWindow)) SettleVisits();
    return current - static_cast<int>(now - nodes_[node].lastVisit);
}

int SlidingDictionary::MostRecentPosition(int node, int current, uint32_t now) {
    SettleVisits();
    return current - static_cast<int>(now - nodes_[node].lastVisit);
}

void SlidingDictionary::DeferVisit(int node, uint32_t time) {
    if (node >= kRootBase) return;  // roots keep no visits
    if (deferredCount_ > 0 && deferred_[deferredCount_ - 1].node == node) {
        deferred_[deferredCount_ - 1].time = time;
        return;
    }
    if (deferredCount_ == kMaxDeferred) SettleVisits();
    deferred_[deferredCount_++] = {node, time};
    nodes_[node].links.deferred = true;
}

// Writes the deferred visits, newest first: an ancestor already visited at a later time
// has all its own ancestors visited at that time or later, so each walk stops there.
void SlidingDictionary::SettleVisits() {
    while (deferredCount_ > 0) {
        const DeferredVisit visit = deferred_[--deferredCount_];
        nodes_[visit.node].links.deferred = false;
        int t = visit.node;
        do {
            Node& n = nodes_[t];
            if (static_cast<int32_t>(n.lastVisit - visit.time) >= 0) break;
            n.lastVisit = visit.time;
            t = n.links.parent;
        } while (t < kWindow);
    }
}

inline void SlidingDictionary::InsertPosition(bool reportsMatch) {
    const int current = position;
    const uint32_t now = slidOut_ + static_cast<uint32_t>(current);
    int length = matchLength;
    int q;
    int r;
    int earlier;  // a position below r
    if (length >= 4) {
        // Start below the root: the successor of the last match shares length - 1 bytes.
        --length;
        r = (matchPosition + 1) | kWindow;
        while ((q = nodes_[r].links.parent) == kNone) r = nodes_[r].links.next;
        earlier = LeafPosition(r, current);
        while (Level(nodes_[q]) >= length) {
            r = q;
            q = nodes_[q].links.parent;
        }
        DeferVisit(q, now);
    } else {
        q = kRootBase + text_[current];
        const uint8_t c = text_[current + 1];
        if ((r = Child(q, c)) == kNone) {
            MakeChild(q, c, current);
            matchLength = 1;
            return;
        }
        length = 2;
        earlier = r >= kWindow ? LeafPosition(r, current) : VisitPosition(r, current, now);
    }
    // Any position below a node serves to compare with its edge; only a reported
    // match that ends at an internal node needs that node's most recent one.
    for (;;) {
        const int limit = r >= kWindow ? kMaxLength : Level(nodes_[r]);
        const int common = CommonLength(current, earlier, length, limit);
        if (common < limit) {
            if (reportsMatch && r < kWindow) earlier = MostRecentPosition(r, current, now);
            Split(r, common, earlier, current, now);
            matchLength = common;
            matchPosition = earlier;
            return;
        }
        length = common;
        if (length >= kMaxLength) break;
        q = r;
        const uint8_t c = text_[current + length];
        r = Child(q, c);
        if (r == kNone) {
            if (reportsMatch) earlier = MostRecentPosition(q, current, now);
            nodes_[q].lastVisit = now;
            MakeChild(q, c, current);
            matchLength = length;
            matchPosition = earlier;
            return;
        }
        nodes_[q].lastVisit = now;
        ++length;
        earlier = r >= kWindow ? LeafPosition(r, current) : VisitPosition(r, current, now);
    }
    // A full-length match: the new position takes the old leaf's place, which
    // keeps a link to its replacement.
    Replace(r, current);
    nodes_[r].links.parent = kNone;
    nodes_[r].links.next = static_cast<uint16_t>(current);
    matchLength = length;
    matchPosition = earlier;
}

inline void SlidingDictionary::DeletePosition() {
    const int leaf = position;
    const int r = nodes_[leaf].links.parent;
    if (r == kNone) return;
    Unlink(leaf);
    nodes_[leaf].links.parent = kNone;
    if (r >= kRootBase) return;
    Node& parent = nodes_[r];
    parent.shape = (parent.shape - kOneChild) ^ static_cast<uint32_t>(leaf) << kXorShift;
    if (ChildCount(parent) > 1) return;

    // r keeps one child: splice that child into r's place and free r.
    if (parent.links.deferred) SettleVisits();
    const int s = LastChild(parent);
    parent.firstChild = {};
    Replace(r, s);
    parent.links.parent = kNone;
    parent.links.next = static_cast<uint16_t>(freeNode_);
    freeNode_ = r;
}

SlidingDictionary::Slide SlidingDictionary::Advance(int count, InputCursor& input, bool reportsMatch) {
    Slide slide{false, 0};
    for (int left = count; left > 0; --left) {
        if (++position == kSlidePosition) slide = {true, SlideWindow(input)};
        DeletePosition();
        InsertPosition(left == 1 && reportsMatch);
    }
    return slide;
}

}  // namespace zorvlw
