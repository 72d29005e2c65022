/*
 * Counts how often each byte value occurs, sorts the 256 values by count and inverts the order, so
 * frequent bytes get low ranks.
 */
#include "LiteralRanking.h"

#include <utility>

namespace zorvlw {

LiteralRanking RankLiterals(const uint8_t* data, uint32_t size) {
    // Four tables, so that runs of one byte do not wait on one counter.
    std::array<std::array<uint32_t, 256>, 4> partial{};
    uint32_t i = 0;
    for (; i + 4 <= size; i += 4) {
        ++partial[0][data[i]];
        ++partial[1][data[i + 1]];
        ++partial[2][data[i + 2]];
        ++partial[3][data[i + 3]];
    }
    for (; i < size; ++i) ++partial[0][data[i]];
    std::array<uint32_t, 256> counts;
    for (unsigned b = 0; b < 256; ++b) counts[b] = partial[0][b] + partial[1][b] + partial[2][b] + partial[3][b];

    LiteralRanking ranking;
    std::array<uint32_t, 256> rankedCounts;
    for (unsigned i = 0; i < 256; ++i) {
        ranking.byRank[i] = static_cast<uint8_t>(i);
        rankedCounts[i] = counts[i];
    }
    for (unsigned i = 0; i < 255; ++i) {
        for (unsigned j = i + 1; j < 256; ++j) {
            // Equal counts are not swapped, yet a swap can carry one past another: bytes 0, 1, 2
            // with counts 1, 1, 2 rank as 2, 1, 0, where a stable sort would give 2, 0, 1.
            if (rankedCounts[i] < rankedCounts[j]) {
                std::swap(rankedCounts[i], rankedCounts[j]);
                std::swap(ranking.byRank[i], ranking.byRank[j]);
            }
        }
    }
    for (unsigned i = 0; i < 256; ++i) ranking.rankOf[ranking.byRank[i]] = static_cast<uint8_t>(i);
    return ranking;
}

}  // namespace zorvlw
