#pragma once

#include <cstdint>
#include <string_view>

namespace tavrin {

// Game text fields in the encoding of a GameLanguage (1 Chinese, 2 Japanese).

// Converts text and writes it with its terminator at the field's start; answers false and leaves
// the field as it was when the text cannot be converted or does not fit in width bytes.
bool EncodeFieldText(uint32_t language, std::u16string_view text, uint8_t* field, uint32_t width);

// Converts the field's bytes (up to its first zero, at most width - 1 bytes) into out, which holds
// outUnits units with the terminator.
void DecodeFieldText(uint32_t language, const uint8_t* field, uint32_t width, char16_t* out, uint32_t outUnits);

}  // namespace tavrin
