#pragma once

#include <array>
#include <cstdint>

namespace zorvlw {

// The literal table (byte value by rank) and its inverse (rank by byte value).
struct LiteralRanking {
    std::array<uint8_t, 256> byRank;
    std::array<uint8_t, 256> rankOf;
};

// Ranks byte values by descending count with an exchange sort; its tie order is
// part of the format, since the table is stored in the container.
LiteralRanking RankLiterals(const uint8_t* data, uint32_t size);

}  // namespace zorvlw
