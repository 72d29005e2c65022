#pragma once

#include <cstdint>
#include <optional>

#include "database/Containers.h"

namespace tavrin {

class CGameDataMgr;

// The record's own container behind a container field, or null.
Container* RecordContainer(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field);

// A date: three 32-bit words, year, month and day.
struct GameDate {
    uint32_t year = 0;
    uint32_t month = 1;
    uint32_t day = 1;
    bool operator==(const GameDate&) const = default;
};

// The empty date (year 0, month 1, day 1).
inline constexpr GameDate kBlankDate{};

// The date a 12-byte field of a record holds, or nothing when the field is no date.
std::optional<GameDate> RecordDate(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field);

// Sets a date field through the field setter (which copies the 12 bytes).
int StoreRecordDate(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field, const GameDate& date);

}  // namespace tavrin
