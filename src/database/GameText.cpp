/*
 * Converts game text fields through a codec made anew for each call, so no language choice carries
 * over between calls.
 */
#include "database/GameText.h"

#include "textenc/GameTextCodec.h"

namespace tavrin {

bool EncodeFieldText(uint32_t language, std::u16string_view text, uint8_t* field, uint32_t width) {
    textenc::GameTextCodec codec;
    codec.Select(language);
    return codec.EncodeGameString(text, field, width);
}

void DecodeFieldText(uint32_t language, const uint8_t* field, uint32_t width, char16_t* out, uint32_t outUnits) {
    textenc::GameTextCodec codec;
    codec.Select(language);
    // A failed decode leaves an empty string, provided out has room for one unit.
    if (!codec.DecodeGameString(field, width, out, outUnits) && outUnits > 0) out[0] = 0;
}

}  // namespace tavrin
