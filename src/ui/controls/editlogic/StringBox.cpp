/*
 * Measures texts in bytes of the game's encodings, refuses to store those over a field's limit,
 * and derives a text box's size from that limit.
 */
#include "ui/controls/editlogic/StringBox.h"

#include "database/GameDataMgr.h"
#include "ui/controls/editlogic/FieldBinding.h"

namespace tavrin {

uint32_t GameByteLength(std::u16string_view text) {
    uint32_t bytes = 0;
    for (char16_t c : text) {
        const bool single = c < 128 || (c >= 0xFF61 && c <= 0xFF9F);
        bytes += single ? 1 : 2;
    }
    return bytes;
}

int WriteStringBox(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, uint32_t byteLimit, std::u16string_view text) {
    if (!binding.IsBound() || GameByteLength(text) > byteLimit) return 0;
    return binding.Store(mgr, text);
}

TextBoxShape StringBoxShape(uint32_t byteLimit) {
    if (byteLimit <= kStringBoxLineBytes) return {byteLimit, 1};
    // Rounds up without overflowing near the top of the range: 53 and 104 bytes give 2 lines, 105
    // gives 3.
    return {kStringBoxLineBytes, (byteLimit - 1) / kStringBoxLineBytes + 1};
}

}  // namespace tavrin
