#pragma once

#include <cstdint>
#include <string_view>

namespace tavrin {

class CGameDataMgr;
class CEditCtrlDataMgr;

// Length of a text in the game's encodings: 1 byte for a unit below 128 and for a half-width
// katakana (U+FF61 to U+FF9F), 2 for every other unit.
uint32_t GameByteLength(std::u16string_view text);

// Writes the text through the binding when it fits the byte limit; a longer text answers 0.
int WriteStringBox(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, uint32_t byteLimit, std::u16string_view text);

// A string box of more than one line's worth of bytes wraps into lines of this many.
inline constexpr uint32_t kStringBoxLineBytes = 52;

struct TextBoxShape {
    uint32_t characters;
    uint32_t lines;
};

TextBoxShape StringBoxShape(uint32_t byteLimit);

}  // namespace tavrin
