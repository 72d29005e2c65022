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
    level_.fill(0);
    childCount_.fill(0);
    lastPosition_.fill(0);
    parent_.fill(kNone);
    previous_.fill(kNone);
    next_.fill(kNone);
    for (int root = kWindow; root < kNodeCount; ++root) level_[root] = 1;
    freeNode_ = 1;
    for (int node = 1; node < kWindow - 1; ++node) next_[node] = node + 1;

    position = kStartPosition;
    matchLength = 0;
    matchPosition = 0;
    return input.Take(&text_[kStartPosition], kWindowSize);
}

uint32_t SlidingDictionary::Slide(InputCursor& input) {
    std::memmove(&text_[0], &text_[kWindow], kWindow + kMaxLength);
    position = kWindow;
    return input.Take(&text_[kStartPosition], kWindowSize);
}

int SlidingDictionary::Child(int node, uint8_t c) {
    int r = next_[HashHead(node, c)];
    parent_[kNone] = node;  // sentinel ends the chain
    while (parent_[r] != node) r = next_[r];
    return r;
}

void SlidingDictionary::MakeChild(int node, uint8_t c, int child) {
    const int head = HashHead(node, c);
    const int first = next_[head];
    next_[head] = child;
    next_[child] = first;
    previous_[first] = child;
    previous_[child] = head;
    parent_[child] = node;
    ++childCount_[node];
}

void SlidingDictionary::Split(int old) {
    const int node = freeNode_;
    freeNode_ = next_[node];
    childCount_[node] = 0;
    int t = previous_[old];
    previous_[node] = t;
    next_[t] = node;
    t = next_[old];
    next_[node] = t;
    previous_[t] = node;
    parent_[node] = parent_[old];
    level_[node] = matchLength;
    lastPosition_[node] = position;
    MakeChild(node, text_[matchPosition + matchLength], old);
    MakeChild(node, text_[position + matchLength], position);
}

// Extends matchLength while the current position and matchPosition agree, up to limit.
int SlidingDictionary::MatchingLength(int limit) const {
    int length = matchLength;
    const uint8_t* current = &text_[position];
    const uint8_t* earlier = &text_[matchPosition];
    while (length + 8 <= limit && position + length + 8 <= kTextSize) {
        uint64_t a;
        uint64_t b;
        std::memcpy(&a, current + length, 8);
        std::memcpy(&b, earlier + length, 8);
        if (a != b) return length + std::countr_zero(a ^ b) / 8;
        length += 8;
    }
    while (length < limit && current[length] == earlier[length]) ++length;
    return length;
}

void SlidingDictionary::InsertPosition() {
    int q;
    int r;
    if (matchLength >= 4) {
        // Start below the root: the successor of the last match shares matchLength - 1 bytes.
        --matchLength;
        r = (matchPosition + 1) | kWindow;
        while ((q = parent_[r]) == kNone) r = next_[r];
        while (level_[q] >= matchLength) {
            r = q;
            q = parent_[q];
        }
        for (int t = q; t < kWindow; t = parent_[t]) lastPosition_[t] = position;
    } else {
        q = text_[position] + kWindow;
        const uint8_t c = text_[position + 1];
        if ((r = Child(q, c)) == kNone) {
            MakeChild(q, c, position);
            matchLength = 1;
            return;
        }
        matchLength = 2;
    }
    for (;;) {
        int limit;
        if (r >= kWindow) {
            limit = kMaxLength;
            matchPosition = r;
        } else {
            limit = level_[r];
            matchPosition = lastPosition_[r];
        }
        if (matchPosition >= position) matchPosition -= kWindow;
        const int length = MatchingLength(limit);
        if (length < limit) {
            matchLength = length;
            Split(r);
            return;
        }
        matchLength = length;
        if (matchLength >= kMaxLength) break;
        lastPosition_[r] = position;
        q = r;
        const uint8_t c = text_[position + matchLength];
        if ((r = Child(q, c)) == kNone) {
            MakeChild(q, c, position);
            return;
        }
        ++matchLength;
    }
    // A full-length match: the new position takes the old leaf's place, which
    // keeps a link to its replacement.
    int t = previous_[r];
    previous_[position] = t;
    next_[t] = position;
    t = next_[r];
    next_[position] = t;
    previous_[t] = position;
    parent_[position] = q;
    parent_[r] = kNone;
    next_[r] = position;
}

void SlidingDictionary::DeletePosition() {
    if (parent_[position] == kNone) return;
    int r = previous_[position];
    int s = next_[position];
    next_[r] = s;
    previous_[s] = r;
    r = parent_[position];
    parent_[position] = kNone;
    if (r >= kWindow || --childCount_[r] > 1) return;

    // r keeps one child: splice that child into r's place and free r.
    int t = lastPosition_[r];
    if (t >= position) t -= kWindow;
    s = Child(r, text_[t + level_[r]]);
    t = previous_[s];
    int u = next_[s];
    next_[t] = u;
    previous_[u] = t;
    t = previous_[r];
    next_[t] = s;
    previous_[s] = t;
    t = next_[r];
    previous_[t] = s;
    next_[s] = t;
    parent_[s] = parent_[r];
    parent_[r] = kNone;
    next_[r] = freeNode_;
    freeNode_ = r;
}

}  // namespace zorvlw
