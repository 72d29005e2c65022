#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/logic/UiText.h"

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

// Why a numeric box in the add or subtract mode left a record's value as it was.
enum class UnchangedReason : uint8_t {
    BelowMinimum,    // the subtraction would go below the minimum or below zero
    AboveMaximum,    // the addition would go above the maximum or past 0xFFFFFFFF
    OutsideRange,    // the record's value lies outside the box's range
    RefusedByField,  // the field's own rule refused the new value
};

struct UnchangedRecord {
    uint32_t record;
    UnchangedReason reason;

    bool operator==(const UnchangedRecord&) const = default;
};

// The translatable text of a reason.
UiText UnchangedReasonText(UnchangedReason reason);

// The C library's unsigned conversion: leading white space, an optional sign, decimal digits and
// nothing after them; a minus negates modulo 2^32. Nothing for no digits, left-overs or overflow.
std::optional<uint32_t> ParseUnsignedDecimal(std::u16string_view text);

// The value a box's text gives for a record holding `old`, or nothing when the text is refused.
std::optional<uint32_t> ParseNumberBox(const NumberBoxSettings& box, std::u16string_view text, uint32_t old);

// In the add and subtract modes, why a record holding `old` keeps its value although a number
// other than 0 was typed: the parse refuses it for this record, or the bound it is held to is
// its value already. Nothing in the set mode, for a text that is no number, or when it moves.
std::optional<UnchangedReason> NumberBoxKeepsValue(const NumberBoxSettings& box, std::u16string_view text,
                                                   uint32_t old);

// The text a box starts with: empty when its value is out of range, "0" in the add and subtract
// modes, else the value times the scale.
std::u16string NumberBoxInitialText(const NumberBoxSettings& box);

// The most characters the box accepts (0: no limit).
uint32_t NumberBoxCharLimit(const NumberBoxSettings& box);

// Writes the parsed text into every bound record, each from its own present value; a record whose
// parse fails is skipped. Results merge as in the binding's store. In the add and subtract modes
// the records left as they were are appended to `unchanged` (when given), with the reason.
int WriteNumberBox(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, const NumberBoxSettings& box,
                   std::u16string_view text, std::vector<UnchangedRecord>* unchanged = nullptr);

}  // namespace tavrin
