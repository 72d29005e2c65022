// Game text of one game language rewritten in the encoding of the other, through the code tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "textenc/CodeTableSet.h"

namespace tavrin::textenc {

// The table mode that carries text from one game language into the other (Shift-JIS to Big5 or
// Big5 to Shift-JIS); kModeNone when the languages are the same or not both Chinese or Japanese.
int CarryMode(std::uint32_t fromLanguage, std::uint32_t toLanguage);

// Rewrites the text in field (up to its first zero byte) from one game language's encoding into
// the other's. Every character the target cannot hold (no code in the tables, a half-width
// katakana for Big5, a malformed byte) becomes '?', and the text closes up behind it; the bytes
// it frees become zero. Answers the number of such characters. Text of the same language stays
// as it is.
std::size_t CarryGameText(std::span<std::uint8_t> field, std::uint32_t fromLanguage, std::uint32_t toLanguage,
                          CodeTableSet& tables = CodeTableSet::Shared());

}  // namespace tavrin::textenc
