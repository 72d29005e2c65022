/*
 * Encodes an input with a sliding dictionary, as the yardstick for the containers of the encoder
 * under test. Literals are first ranked by frequency; then the dictionary moves over the input,
 * and each step writes either a literal's rank or a match to the bit stream. Header, rank table
 * and stream are joined at the end. The output must stay the same byte for byte, so the order of
 * ties and the choice between matches matter as much as correctness.
 */
#include "LwReferenceEncoder.h"

#include <array>
#include <memory>
#include <utility>

#include "SlidingDictionary.h"

namespace lwreference {

namespace {

constexpr uint32_t kMagic = 0x1A43574C;
// Three words of 4 bytes and the 256-byte literal table.
constexpr uint32_t kHeaderSize = 268;
constexpr uint32_t kLiteralCount = 256;
constexpr int kMinMatch = 3;

// Literal ranks by an exchange sort on descending counts.
std::array<uint8_t, 256> RankLiterals(const uint8_t* data, uint32_t size, std::array<uint8_t, 256>& byRank) {
    std::array<uint32_t, 256> counts{};
    for (uint32_t i = 0; i < size; ++i) ++counts[data[i]];
    for (unsigned i = 0; i < 256; ++i) byRank[i] = static_cast<uint8_t>(i);
    for (unsigned i = 0; i < 255; ++i) {
        for (unsigned j = i + 1; j < 256; ++j) {
            // Equal counts are not swapped with each other, but the sort is not stable: counts 1,
            // 1, 2 for a, b, c end as c, b, a. The table is part of the container, so another sort
            // would change its bytes.
            if (counts[i] < counts[j]) {
                std::swap(counts[i], counts[j]);
                std::swap(byRank[i], byRank[j]);
            }
        }
    }
    std::array<uint8_t, 256> rankOf;
    // The inverse table: byRank goes into the container, rankOf turns input bytes into ranks.
    for (unsigned i = 0; i < 256; ++i) rankOf[byRank[i]] = static_cast<uint8_t>(i);
    return rankOf;
}

// Bits, most significant first, dropped once the stream reaches the capacity.
class BitStream {
public:
    explicit BitStream(uint32_t capacity) : capacity_(capacity) {}

    void Bit(bool one) {
        if (bits_ % 8 == 0) {
            // From here on the bit count stays a multiple of 8, so later bits are dropped too. The
            // size stays at the capacity, which EncodeContainer takes as not shorter.
            if (bytes_.size() >= capacity_) return;
            bytes_.push_back(0);
        }
        if (one) bytes_.back() |= static_cast<uint8_t>(0x80u >> (bits_ % 8));
        ++bits_;
    }

    // b - 1 one-bits, a zero-bit, then value - (2^b - 2) in b bits, b the largest width that fits.
    void Number(uint32_t value) {
        // For value 5, width 3 would start at 6, so width 2 with start 2 is chosen: the bits are 1
        // 0, then 3 as 1 1.
        unsigned width = 31;
        while (width > 1 && (uint32_t{1} << width) - 2 > value) --width;
        for (unsigned i = 1; i < width; ++i) Bit(true);
        Bit(false);
        const uint32_t rest = value - ((uint32_t{1} << width) - 2);
        for (unsigned i = width; i-- > 0;) Bit(((rest >> i) & 1) != 0);
    }

    void Finish() {
        for (int i = 0; i < 7 && bits_ % 8 != 0; ++i) Bit(false);
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    uint32_t capacity_;
    std::vector<uint8_t> bytes_;
    uint64_t bits_ = 0;
};

// Shared by all calls, so EncodeContainer must not run on two threads at once.
SlidingDictionary dictionary;

}  // namespace

std::vector<uint8_t> EncodeContainer(const uint8_t* data, uint32_t size) {
    std::array<uint8_t, 256> byRank;
    const std::array<uint8_t, 256> rankOf = RankLiterals(data, size, byRank);
    BitStream stream(size);
    InputCursor input{data, size};
    int remaining = static_cast<int>(dictionary.Start(input));
    // Moves on by count bytes and tells whether the window slid. The match length is cut to the
    // bytes left, so that no match runs past the input's end.
    auto advance = [&](int count) {
        remaining -= count;
        const SlidingDictionary::Slide slide = dictionary.Advance(count, input);
        if (slide.happened) remaining += static_cast<int>(slide.loaded);
        if (dictionary.matchLength > remaining) dictionary.matchLength = remaining;
        return slide.happened;
    };
    if (dictionary.matchLength > remaining) dictionary.matchLength = remaining;
    while (remaining > 0) {
        const int pendingLength = dictionary.matchLength;
        int pendingPosition = dictionary.matchPosition;
        // A slide shifts the text down by one window, so a position noted before it has to move
        // along.
        if (advance(1)) pendingPosition -= SlidingDictionary::kWindow;
        // The match is held back for one byte. If the next position has a longer one, the byte
        // just passed goes out as a literal; at equal length the earlier match wins.
        if (dictionary.matchLength > pendingLength || pendingLength < kMinMatch) {
            stream.Number(rankOf[dictionary.TextAt(dictionary.position - 1)]);
            continue;
        }
        // The position is already one past the match's start. For a start at 100 and a copy at 90
        // it is 101, so the distance is 10 and 266 is written.
        stream.Number(static_cast<uint32_t>(dictionary.position - pendingPosition - 1) + kLiteralCount);
        stream.Number(static_cast<uint32_t>(pendingLength - kMinMatch));
        // One byte of the match was passed by the step above.
        advance(pendingLength - 1);
    }
    stream.Finish();
    // Only the stream is compared, without the header: 1000 bytes with a stream of 900 still give
    // a container of 1168.
    if (stream.Bytes().size() >= size) return {};

    const std::vector<uint8_t>& bits = stream.Bytes();
    std::vector<uint8_t> container(kHeaderSize);
    const uint32_t header[3] = {kMagic, size, static_cast<uint32_t>(bits.size())};
    for (int word = 0; word < 3; ++word) {
        for (int b = 0; b < 4; ++b) container[word * 4 + b] = static_cast<uint8_t>(header[word] >> (8 * b));
    }
    for (unsigned i = 0; i < 256; ++i) container[12 + i] = byRank[i];
    container.insert(container.end(), bits.begin(), bits.end());
    return container;
}

}  // namespace lwreference
