#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace tavrin {

// What a field is set to: an integer, a text, or a 12-byte value (a date and its word).
using Bytes12 = std::array<uint8_t, 12>;
using FieldValue = std::variant<int32_t, std::u16string_view, Bytes12>;

}  // namespace tavrin
