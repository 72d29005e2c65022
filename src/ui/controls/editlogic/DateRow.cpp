/*
 * Converts a date between its record form and three text boxes, and stores it into the bound
 * records. DateFromTexts must succeed before ApplyDateRow has a date to store, so unreadable input
 * never reaches a record through this path.
 */
#include "ui/controls/editlogic/DateRow.h"

#include <string>

#include "ui/controls/editlogic/FieldBinding.h"
#include "ui/controls/editlogic/NumberBox.h"

namespace tavrin {

namespace {

std::u16string Digits(uint32_t value) {
    const std::string text = std::to_string(value);
    return {text.begin(), text.end()};
}

}  // namespace

DateTexts DateRowTexts(const GameDate& date) {
    if (date == kBlankDate) return {};
    return {Digits(date.year), Digits(date.month), Digits(date.day)};
}

std::optional<GameDate> DateFromTexts(const DateTexts& texts, bool blankAllowed) {
    const int empty = static_cast<int>(texts.year.empty()) + static_cast<int>(texts.month.empty()) +
                      static_cast<int>(texts.day.empty());
    // Only a fully empty row can mean the blank date; one or two empty boxes are rejected below
    // even when blanks are allowed.
    if (empty == 3) return blankAllowed ? std::optional<GameDate>(kBlankDate) : std::nullopt;
    if (empty != 0) return std::nullopt;
    const std::optional<uint32_t> year = ParseUnsignedDecimal(texts.year);
    const std::optional<uint32_t> month = ParseUnsignedDecimal(texts.month);
    const std::optional<uint32_t> day = ParseUnsignedDecimal(texts.day);
    if (!year || !month || !day || *month > kLastMonth || *day > kLastDay) return std::nullopt;
    return GameDate{*year, *month, *day};
}

int ApplyDateRow(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, const GameDate& date) {
    if (!binding.IsBound()) return 0;
    if (binding.SingleRecord()) {
        const std::optional<GameDate> present = RecordDate(mgr, binding.page, binding.record, binding.field);
        // An equal date is not stored again and reports 0. When the present date cannot be read,
        // the store is still tried and its result is returned.
        if (present && *present == date) return 0;
        return StoreRecordDate(mgr, binding.page, binding.record, binding.field, date);
    }
    return binding.ForEachRecord(
        [&](uint32_t index) { return StoreRecordDate(mgr, binding.page, index, binding.field, date); });
}

}  // namespace tavrin
