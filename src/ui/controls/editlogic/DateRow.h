#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/editlogic/RecordFields.h"

namespace tavrin {

class CGameDataMgr;
class CEditCtrlDataMgr;

// The texts of the year, month and day boxes of a date row.
struct DateTexts {
    std::u16string year;
    std::u16string month;
    std::u16string day;
    bool operator==(const DateTexts&) const = default;
};

inline constexpr uint32_t kLargestYear = 9999;
inline constexpr uint32_t kLargestMonthOrDay = 99;
inline constexpr uint32_t kLastMonth = 12;
inline constexpr uint32_t kLastDay = 30;

// The blank date shows as three empty boxes, any other as its numbers.
DateTexts DateRowTexts(const GameDate& date);

// The date three boxes ask for, or nothing: all empty gives the blank date when blanks are
// allowed; partly empty, unreadable, a month above 12 or a day above 30 give nothing.
std::optional<GameDate> DateFromTexts(const DateTexts& texts, bool blankAllowed);

// Stores the date into the bound records: one record only when its date differs, several records
// each. Results merge as in the binding's store.
int ApplyDateRow(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, const GameDate& date);

}  // namespace tavrin
