/*
 * Guards and routes access to the database records, and turns numbers into display text. Field
 * calls first resolve the record through GetRecord, which applies the current edition's counts,
 * and then pass to the table-driven accessors. Text results are borrowed pointers into the number
 * cache, the arena, the text pool, the labels or a static buffer, so callers do not free them.
 */
#include "database/GameDataMgr.h"

#include <algorithm>
#include <utility>

#include "database/FieldAccess.h"
#include "database/NumberTextCache.h"
#include "database/RecordValidity.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin {

CGameDataMgr::CGameDataMgr() : database_(std::make_unique<GameDatabase>()), pool_(std::make_unique<TextPool>()) {}

CGameDataMgr::~CGameDataMgr() = default;

void CGameDataMgr::SetVersion(uint32_t version) {
    versionIndex_ = version;
    gameLanguage_ = VersionLanguage(version);
}

void CGameDataMgr::SwapData(CGameDataMgr& other) {
    // Only the pointers change hands, so a record pointer taken earlier now belongs to the other
    // manager's database.
    std::swap(database_, other.database_);
    std::swap_ranges(pool_->Data(), pool_->Data() + kTextPoolUnits, other.pool_->Data());
    std::swap(versionIndex_, other.versionIndex_);
    std::swap(gameLanguage_, other.gameLanguage_);
}

uint32_t CGameDataMgr::RecordCount(uint32_t table) const {
    if (table >= kTableCount) return 0;
    return EditionIsExpansion() ? kTables[table].expansionCount : kTables[table].baseCount;
}

uint8_t* CGameDataMgr::GetRecord(uint32_t table, uint32_t index) {
    if (table >= kTableCount || table == kBaseName || index >= RecordCount(table)) return nullptr;
    // Global info has a single record, so each index that passes the range check leads to record
    // 0.
    return database_->Record(table, table == kGlobalInfo ? 0 : index);
}

const uint8_t* CGameDataMgr::GetRecord(uint32_t table, uint32_t index) const {
    return const_cast<CGameDataMgr*>(this)->GetRecord(table, index);
}

bool CGameDataMgr::IsRecordValid(uint32_t table, uint32_t index, const uint8_t* record) const {
    if (table >= kTableCount || index >= RecordCount(table)) return false;
    if (record == nullptr) record = GetRecord(table, index);
    if (record == nullptr) return false;
    return RecordInUse(table, record);
}

int32_t CGameDataMgr::GetFieldValue(uint32_t table, uint32_t index, uint32_t field) {
    const uint8_t* record = GetRecord(table, index);
    if (record == nullptr) return 0;
    return ReadField(*this, table, record, index, field);
}

int32_t CGameDataMgr::GetFieldText(uint32_t table, uint32_t index, uint32_t field, const uint8_t* record,
                                   const char16_t*& text) {
    // The index must exist even when the caller supplies a record, as fields may be read from the
    // index itself. On failure text stays untouched.
    if (GetRecord(table, index) == nullptr) return 0;
    if (record == nullptr) record = GetRecord(table, index);
    return ReadFieldText(*this, table, record, index, field, text);
}

int CGameDataMgr::SetFieldValue(uint32_t table, uint32_t index, uint32_t field, const FieldValue& value) {
    if (GetRecord(table, index) == nullptr) return 0;
    if (observer_ != nullptr) observer_->BeforeFieldSet(table, index, field);
    const int result = WriteField(*this, table, index, field, value);
    // Refused sets are reported too, with result 0; only a missing record returns before the
    // observer hears of it.
    if (observer_ != nullptr) observer_->AfterFieldSet(table, index, field, value, result);
    return result;
}

StrArrayInfoBase* CGameDataMgr::GetLabelProvider(uint32_t slot) {
    // Providers are built on the first request, so code here goes through this method instead of
    // reading providers_ directly.
    if (!providersBuilt_) BuildLabelProviders();
    return slot < kLabelSlotCount ? providers_[slot].get() : nullptr;
}

void CGameDataMgr::LabelText(const char16_t*& text, uint32_t value, uint32_t slot) {
    const StrArrayInfoBase* provider = GetLabelProvider(slot);
    const char16_t* label = provider != nullptr ? provider->Label(value, nullptr) : nullptr;
    text = label != nullptr ? label : kEmptyText;
}

void CGameDataMgr::NumberText(uint32_t value, const char16_t*& text) {
    if (text != nullptr) return;
    if (value <= NumberTextCache::kLargestCached) {
        text = NumberTextCache::Text(value);
        return;
    }
    // Ten digits are enough for the largest 32-bit value, 4294967295; the closing zero is added in
    // the arena copy.
    char16_t digits[10];
    const uint32_t n = DecimalDigits(value, digits);
    char16_t* out = arena_.Allocate(n + 1);
    if (out == nullptr) {
        text = kEmptyText;
        return;
    }
    for (uint32_t i = 0; i < n; ++i) out[i] = digits[i];
    out[n] = 0;
    text = out;
}

void CGameDataMgr::NumberTextOrBlank(uint32_t value, const char16_t*& text) {
    // Both the 16-bit and the 32-bit form of -1 show as blank, so a genuine 65535 does too. Unlike
    // NumberText, this branch replaces a text already set.
    if (value == 0xFFFFu || value == 0xFFFFFFFFu) {
        text = kEmptyText;
        return;
    }
    NumberText(value, text);
}

void CGameDataMgr::CorpsLabel(uint32_t corps, const char16_t*& text) {
    text = kEmptyText;
    // Checks against the larger expansion count only; GetRecord then applies the count of the
    // current edition.
    if (corps >= kTables[kCorps].expansionCount) return;
    const uint8_t* record = GetRecord(kCorps, corps);
    if (record == nullptr) return;
    const StrArrayInfoBase* names = GetLabelProvider(LabelSlot::GeneralName);
    const uint32_t commander = LoadU32(record + CorpsLayout::kCommander);
    const char16_t* name = names != nullptr ? names->Label(commander, nullptr) : nullptr;
    if (name != nullptr) text = name;
}

const char16_t* CGameDataMgr::IndexLabel(uint32_t general) {
    static char16_t buffer[48];
    const bool negative = static_cast<int32_t>(general) < 0;
    char16_t digits[10];
    // Unsigned negation gives the magnitude without overflow: 0xFFFFFFFF yields 1 and the label
    // starts with "-1:".
    const uint32_t n = DecimalDigits(negative ? 0u - general : general, digits);
    uint32_t pos = 0;
    if (negative) buffer[pos++] = u'-';
    for (uint32_t i = 0; i < n; ++i) buffer[pos++] = digits[i];
    buffer[pos++] = u':';
    const StrArrayInfoBase* names = GetLabelProvider(LabelSlot::GeneralName);
    const char16_t* name = names != nullptr ? names->Label(general, nullptr) : nullptr;
    // Stops while one unit is left for the closing zero. The longest prefix, "-2147483648:", takes
    // 12 of the 48 units and leaves 35 for the name.
    for (uint32_t i = 0; name != nullptr && name[i] != 0 && pos + 1 < std::size(buffer); ++i) buffer[pos++] = name[i];
    buffer[pos] = 0;
    return buffer;
}

}  // namespace tavrin
