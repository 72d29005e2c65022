/*
 * Converts between the text of a numeric box and stored field values, and writes the result to the
 * bound records. WriteNumberBox reads each record's present value, has ParseNumberBox work out the
 * new one for the edit mode, stores it, and asks NumberBoxKeepsValue why a record did not move.
 * Both go through the same AddTo and SubtractFrom, so the reported reason matches what the parse
 * did.
 */
#include "ui/controls/editlogic/NumberBox.h"

#include <limits>

#include "database/GameDataMgr.h"
#include "ui/controls/editlogic/AlignLayout.h"
#include "ui/controls/editlogic/FieldBinding.h"

namespace tavrin {

namespace {

// Covers space and tab through carriage return only; a full-width space counts as a stray
// character and gets the text refused.
bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string DecimalText(int64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

bool MovesFromPresentValue(const NumberBoxSettings& box) {
    return box.editMode == kEditAdd || box.editMode == kEditSubtract;
}

// The value the add and subtract modes give, or why the record keeps its own.
struct Move {
    // Exactly one of the two is set by AddTo and SubtractFrom.
    std::optional<uint32_t> value;
    std::optional<UnchangedReason> refusal;
};

Move AddTo(const NumberBoxSettings& box, uint32_t old, uint32_t n) {
    if (box.rangeCheck && !box.InRange(old)) return {std::nullopt, UnchangedReason::OutsideRange};
    // Tested by subtraction because old + n itself could wrap. A sum that fits but passes the
    // maximum is held to it: 90 + 20 with maximum 100 gives 100.
    if (n > 0xFFFFFFFFu - old) return {std::nullopt, UnchangedReason::AboveMaximum};
    const uint32_t sum = old + n;
    return {box.rangeCheck && sum > box.maximum ? box.maximum : sum, std::nullopt};
}

Move SubtractFrom(const NumberBoxSettings& box, uint32_t old, uint32_t n) {
    if (box.rangeCheck && !box.InRange(old)) return {std::nullopt, UnchangedReason::OutsideRange};
    // Falling below zero is refused, while falling only below the minimum is held to it: with
    // minimum 10 and old 15, taking 8 gives 10, but taking 20 is refused.
    if (old < n) return {std::nullopt, UnchangedReason::BelowMinimum};
    const uint32_t difference = old - n;
    return {box.rangeCheck && difference < box.minimum ? box.minimum : difference, std::nullopt};
}

// The typed number in stored units; nothing for a text that is no number.
std::optional<uint32_t> TypedNumber(const NumberBoxSettings& box, std::u16string_view text) {
    const std::optional<uint32_t> typed = ParseUnsignedDecimal(text);
    // A scale of 0 would divide by zero below. The division drops the remainder, so at scale 100 a
    // typed 250 becomes 2 and 99 becomes 0.
    if (!typed || box.scale == 0) return std::nullopt;
    return *typed / box.scale;
}

}  // namespace

UiText UnchangedReasonText(UnchangedReason reason) {
    switch (reason) {
        case UnchangedReason::BelowMinimum: return TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "减少后会低于下限");
        case UnchangedReason::AboveMaximum: return TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "增加后会超过上限");
        case UnchangedReason::OutsideRange: return TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "现有的值不在范围内");
        case UnchangedReason::RefusedByField: return TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "该项目不接受新的值");
    }
    return {};
}

std::optional<uint32_t> ParseUnsignedDecimal(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return std::nullopt;
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - u'0');
        // Checked after every digit, which keeps value small enough that the next multiplication
        // by 10 cannot overflow 64 bits.
        if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    const auto u = static_cast<uint32_t>(value);
    // Unsigned wrap-around: "-1" gives 4294967295, the stored form of -1.
    return negative ? 0u - u : u;
}

std::optional<uint32_t> ParseNumberBox(const NumberBoxSettings& box, std::u16string_view text, uint32_t old) {
    // An allowed empty text gives -1 in every mode, ahead of the range check and without regard to
    // old.
    if (text.empty()) {
        if (box.allowEmpty) return 0xFFFFFFFFu;
        return std::nullopt;
    }
    const std::optional<uint32_t> n = TypedNumber(box, text);
    if (!n) return std::nullopt;
    switch (box.editMode) {
        case kEditSet:
            if (box.rangeCheck && !box.InRange(*n)) return std::nullopt;
            return n;
        case kEditAdd: return AddTo(box, old, *n).value;
        case kEditSubtract: return SubtractFrom(box, old, *n).value;
        default: return std::nullopt;
    }
}

std::optional<UnchangedReason> NumberBoxKeepsValue(const NumberBoxSettings& box, std::u16string_view text,
                                                   uint32_t old) {
    if (!MovesFromPresentValue(box) || text.empty()) return std::nullopt;
    const std::optional<uint32_t> n = TypedNumber(box, text);
    // An amount that scales down to 0 counts as no change asked for, so nothing is reported.
    if (!n || *n == 0) return std::nullopt;
    const bool adding = box.editMode == kEditAdd;
    const Move move = adding ? AddTo(box, old, *n) : SubtractFrom(box, old, *n);
    if (move.refusal) return move.refusal;
    // As n is not 0, an equal result means the value was held to a bound it already sat on, such
    // as 100 + 5 with maximum 100.
    if (move.value == old) return adding ? UnchangedReason::AboveMaximum : UnchangedReason::BelowMinimum;
    return std::nullopt;
}

std::u16string NumberBoxInitialText(const NumberBoxSettings& box) {
    // Compares the stored value, before scaling, and comes first, so an out-of-range value leaves
    // the box empty in the add and subtract modes too.
    if (box.rangeCheck && !box.InRange(box.value)) return {};
    if (box.editMode == kEditAdd || box.editMode == kEditSubtract) return u"0";
    // The signed cast shows a stored 0xFFFFFFFF at scale 1 as "-1", which the parser turns back
    // into the same value.
    return DecimalText(static_cast<int32_t>(box.value * box.scale));
}

uint32_t NumberBoxCharLimit(const NumberBoxSettings& box) {
    // Counted in shown units: a maximum of 50 at scale 100 is measured as 5000.
    return box.rangeCheck ? static_cast<uint32_t>(AlignLayout::DigitCount(box.maximum * box.scale)) : 0;
}

int WriteNumberBox(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, const NumberBoxSettings& box,
                   std::u16string_view text, std::vector<UnchangedRecord>* unchanged) {
    if (!binding.IsBound()) return 0;
    const bool reporting = unchanged != nullptr && MovesFromPresentValue(box);
    return binding.ForEachRecord([&](uint32_t index) {
        // Read before the store, since both the parse and the later comparison need the value the
        // record had.
        const auto old = static_cast<uint32_t>(mgr.GetFieldValue(binding.page, index, binding.field));
        const std::optional<uint32_t> value = ParseNumberBox(box, text, old);
        const int result =
            value ? mgr.SetFieldValue(binding.page, index, binding.field, static_cast<int32_t>(*value)) : 0;
        if (!reporting) return result;
        // The field turned down a value that really differed. This cannot coincide with a kept
        // reason, which requires a failed parse or a result equal to old.
        const bool refused = value && *value != old && (result == 0 || result == -1);
        if (const std::optional<UnchangedReason> kept = NumberBoxKeepsValue(box, text, old)) {
            unchanged->push_back({index, *kept});
        } else if (refused) {
            unchanged->push_back({index, UnchangedReason::RefusedByField});
        }
        return result;
    });
}

}  // namespace tavrin
