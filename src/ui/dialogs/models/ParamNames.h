// The game's names for the values of its parameter file, one table per edition.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tavrin {

inline constexpr size_t kExpansionParamCount = 363;
inline constexpr size_t kBaseParamCount = 267;

// The expansion table for a file of exactly 363 values, the base table for any other count.
std::span<const std::u16string_view> ParamNamesFor(size_t valueCount);

// The name of a row; empty beyond the table's end.
std::u16string_view ParamName(std::span<const std::u16string_view> names, size_t row);

}  // namespace tavrin
