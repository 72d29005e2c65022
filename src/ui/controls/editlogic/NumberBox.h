#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

class CGameDataMgr;
class CEditCtrlDataMgr;

// How a typed number changes a field (the main view's text box edit mode).
enum TextBoxEditMode : uint32_t { kEditSet = 0, kEditAdd = 1, kEditSubtract = 2 };

// What a numeric box knows besides its text; all numbers are unsigned 32-bit.
struct NumberBoxSettings {
    uint32_t value = 0;     // shown at creation
    uint32_t minimum = 0;
    uint32_t maximum = 0;
    uint32_t scale = 1;     // shown = stored * scale
    bool allowEmpty = false;
    uint32_t editMode = kEditSet;
    bool rangeCheck = true;

    bool InRange(uint32_t v) const { return v >= minimum && v <= maximum; }
};

// The C library's unsigned conversion: leading white space, an optional sign, decimal digits and
// nothing after them; a minus negates modulo 2^32. Nothing for no digits, left-overs or overflow.
std::optional<uint32_t> ParseUnsignedDecimal(std::u16string_view text);

// The value a box's text gives for a record holding `old`, or nothing when the text is refused.
std::optional<uint32_t> ParseNumberBox(const NumberBoxSettings& box, std::u16string_view text, uint32_t old);

// The text a box starts with: empty when its value is out of range, "0" in the add and subtract
// modes, else the value times the scale.
std::u16string NumberBoxInitialText(const NumberBoxSettings& box);

// The most characters the box accepts (0: no limit).
uint32_t NumberBoxCharLimit(const NumberBoxSettings& box);

// Writes the parsed text into every bound record, each from its own present value; a record whose
// parse fails is skipped. Results merge as in the binding's store.
int WriteNumberBox(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, const NumberBoxSettings& box,
                   std::u16string_view text);

}  // namespace tavrin
