#include "LiteralRanking.h"

#include <utility>

namespace zorvlw {

LiteralRanking RankLiterals(const uint8_t* data, uint32_t size) {
    std::array<uint32_t, 256> counts{};
    for (uint32_t i = 0; i < size; ++i) ++counts[data[i]];

    LiteralRanking ranking;
    std::array<uint32_t, 256> rankedCounts;
    for (unsigned i = 0; i < 256; ++i) {
        ranking.byRank[i] = static_cast<uint8_t>(i);
        rankedCounts[i] = counts[i];
    }
    for (unsigned i = 0; i < 255; ++i) {
        for (unsigned j = i + 1; j < 256; ++j) {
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
