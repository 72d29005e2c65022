/*
 * Reads, shows and sets fields of raw records by following descriptor rows instead of code per
 * field. FindField picks the row for an identifier, then ReadValue or WriteValue switches on its
 * kind, with hooks for fields that need their own logic. Showing a field reads its number first
 * and then turns that into a label, a pool text or digits. The built-in setters check the value's
 * type and limits before they touch the record, and answer 1 for accepted and 0 for refused.
 */
#include "database/FieldAccess.h"

#include <algorithm>
#include <cstring>

#include "database/GameDataMgr.h"
#include "database/GameText.h"

namespace tavrin {

namespace {

int32_t ReadBits(const uint8_t* record, const FieldRead& r) {
    // With shift 2 and bits 3, the byte 0xB4 becomes 0x2D after the shift and 5 after the mask.
    return (record[r.offset] >> r.shift) & ((1u << r.bits) - 1u);
}

int32_t ReadValue(CGameDataMgr& mgr, const FieldDesc& f, const uint8_t* record, uint32_t index, uint32_t id) {
    const FieldRead& r = f.read;
    switch (r.kind) {
        case ReadKind::None: return -1;
        case ReadKind::Index: return static_cast<int32_t>(index);
        case ReadKind::I32: return LoadI32(record + r.offset);
        case ReadKind::U8: return record[r.offset];
        case ReadKind::Bits: return ReadBits(record, r);
        case ReadKind::Container: return LoadI32(record + r.offset);
        case ReadKind::Value12:
            // The result is a distance from the start of the image, so record has to point into
            // this manager's database; a copy held elsewhere would give a meaningless position.
            return static_cast<int32_t>(record - mgr.Database().Bytes()) + r.offset;
        case ReadKind::Hook: return r.hook(mgr, record, index, id);
    }
    return -1;
}

void StoreNumber(uint8_t* record, const FieldRead& r, int32_t value) {
    switch (r.kind) {
        case ReadKind::U8: record[r.offset] = static_cast<uint8_t>(value); break;
        case ReadKind::Bits: {
            // The mask keeps neighbouring bits intact and cuts off excess value bits. With shift 2
            // and bits 3 it is 0x1C, so storing 5 into 0xFF gives 0xE3 | 0x14 = 0xF7.
            const uint8_t mask = static_cast<uint8_t>(((1u << r.bits) - 1u) << r.shift);
            record[r.offset] = static_cast<uint8_t>((record[r.offset] & ~mask) |
                                                    ((static_cast<uint32_t>(value) << r.shift) & mask));
            break;
        }
        default: StoreI32(record + r.offset, value); break;
    }
}

int WriteValue(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t id, const FieldDesc& f,
               const FieldValue& value) {
    const FieldWrite& w = f.write;
    uint8_t* record = mgr.GetRecord(table, index);
    switch (w.kind) {
        case WriteKind::ReadOnly: return 0;
        case WriteKind::Accept: return 1;
        case WriteKind::Hook: return w.hook(mgr, index, id, f, value);
        case WriteKind::Text: {
            const auto* text = std::get_if<std::u16string_view>(&value);
            if (text == nullptr) return 0;
            StoreGameText(mgr, record + w.offset, w.width, w.segment, index, *text);
            // Has to follow StoreGameText, because the full name is joined from the pool slots
            // which that call has just rewritten. A hook runs last, sees both updated, and its
            // answer becomes the result.
            RebuildFullName(mgr, w.fullName, index);
            return w.hook != nullptr ? w.hook(mgr, index, id, f, value) : 1;
        }
        case WriteKind::Copy12: {
            const auto* bytes = std::get_if<Bytes12>(&value);
            if (bytes == nullptr) return 0;
            // The target is the read rule's offset; Copy12 rows leave the write rule's own offset
            // at 0.
            std::memcpy(record + f.read.offset, bytes->data(), bytes->size());
            return 1;
        }
        default: break;
    }
    // Store, Range, Reference and Bits share this path and accept integers only. Store has no
    // limit check, so a byte field keeps just the low 8 bits: 300 is stored as 44.
    const auto* number = std::get_if<int32_t>(&value);
    if (number == nullptr) return 0;
    const int32_t v = *number;
    if ((w.kind == WriteKind::Range || w.kind == WriteKind::Bits) && (v < w.lo || v > w.hi)) return 0;
    if (w.kind == WriteKind::Reference && !IsReferenceTo(mgr, w.table, v)) return 0;
    StoreNumber(record, f.read, v);
    return 1;
}

}  // namespace

const FieldDesc* FindField(uint32_t table, uint32_t id) {
    // Relies on rows that ascend without overlap. With rows 10..12 and 20..20, identifier 11 lands
    // on the second row, steps back to the first and matches; 15 steps back to the same row but
    // lies past its last, so the answer is null.
    const std::span<const FieldDesc> rows = FieldsOf(table).fields;
    auto it = std::upper_bound(rows.begin(), rows.end(), id,
                               [](uint32_t key, const FieldDesc& f) { return key < f.first; });
    if (it == rows.begin()) return nullptr;
    --it;
    return id <= it->last ? &*it : nullptr;
}

int32_t ReadField(CGameDataMgr& mgr, uint32_t table, const uint8_t* record, uint32_t index, uint32_t id) {
    return ReadField(mgr, table, FindField(table, id), record, index, id);
}

int32_t ReadField(CGameDataMgr& mgr, uint32_t table, const FieldDesc* f, const uint8_t* record, uint32_t index,
                  uint32_t id) {
    if (f == nullptr) return FieldsOf(table).unlisted == Unlisted::RecordIndex ? static_cast<int32_t>(index) : -1;
    return ReadValue(mgr, *f, record, index, id);
}

int32_t ReadFieldText(CGameDataMgr& mgr, uint32_t table, const uint8_t* record, uint32_t index, uint32_t id,
                      const char16_t*& text) {
    return ReadFieldText(mgr, table, FindField(table, id), record, index, id, text);
}

int32_t ReadFieldText(CGameDataMgr& mgr, uint32_t table, const FieldDesc* f, const uint8_t* record, uint32_t index,
                      uint32_t id, const char16_t*& text) {
    if (f == nullptr) {
        if (FieldsOf(table).unlisted == Unlisted::MinusOne) {
            text = kEmptyText;
            return -1;
        }
        // NumberText leaves a non-null text alone, so the caller's old pointer must be cleared
        // first.
        text = nullptr;
        mgr.NumberTextOrBlank(index, text);
        return static_cast<int32_t>(index);
    }
    const int32_t value = ReadValue(mgr, *f, record, index, id);
    const uint32_t u = static_cast<uint32_t>(value);
    text = nullptr;
    switch (f->show.kind) {
        case ShowKind::Blank: text = kEmptyText; break;
        case ShowKind::Number: mgr.NumberTextOrBlank(u, text); break;
        case ShowKind::Label: mgr.LabelText(text, u, f->show.slot); break;
        case ShowKind::Pool: {
            const char16_t* slot = mgr.Pool().Slot(f->show.segment, u);
            text = slot != nullptr ? slot : kEmptyText;
            break;
        }
        case ShowKind::Corps: mgr.CorpsLabel(u, text); break;
        case ShowKind::Hook: f->show.hook(mgr, record, value, text); break;
    }
    // Catches a show hook that set no text, so callers get an empty string and never null.
    if (text == nullptr) text = kEmptyText;
    return value;
}

int WriteField(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t id, const FieldValue& value) {
    const FieldDesc* f = FindField(table, id);
    return f != nullptr ? WriteValue(mgr, table, index, id, *f, value) : 0;
}

bool IsReferenceTo(const CGameDataMgr& mgr, uint32_t table, int32_t value) {
    // The cast turns other negatives into huge numbers that fail the comparison: -2 becomes
    // 4294967294. Only -1, meaning no reference, gets through.
    return value == -1 || static_cast<uint32_t>(value) < mgr.RecordCount(table);
}

void MoveBetweenOwners(CGameDataMgr& mgr, uint32_t ownerTable, uint16_t listOffset, uint32_t member,
                       int32_t oldOwner, int32_t newOwner) {
    GameDatabase& db = mgr.Database();
    // An old owner of -1 becomes 4294967295 here and skips the removal. Removal has to precede
    // insertion for the case of equal owners: the insert would be skipped as a duplicate, and the
    // removal would then drop the member.
    if (static_cast<uint32_t>(oldOwner) < mgr.RecordCount(ownerTable)) {
        if (IndexList* list = db.ListAt(mgr.GetRecord(ownerTable, oldOwner) + listOffset)) list->RemoveFirst(member);
    }
    if (newOwner != -1) {
        uint8_t* owner = mgr.GetRecord(ownerTable, static_cast<uint32_t>(newOwner));
        if (IndexList* list = owner != nullptr ? db.ListAt(owner + listOffset) : nullptr) list->SortedInsert(member);
    }
}

void StoreGameText(CGameDataMgr& mgr, uint8_t* field, uint32_t width, TextSegment segment, uint32_t slot,
                   std::u16string_view text) {
    EncodeFieldText(mgr.GameLanguage(), text, field, width);
    char16_t* poolSlot = mgr.Pool().Slot(segment, slot);
    // Decoding the stored bytes, not the given text, keeps the pool in step with the record even
    // where the text was not stored.
    if (poolSlot != nullptr) DecodeFieldText(mgr.GameLanguage(), field, width, poolSlot, SegmentInfo(segment).stride);
}

void RebuildFullName(CGameDataMgr& mgr, FullName kind, uint32_t index) {
    if (kind == FullName::None) return;
    const bool general = kind == FullName::General;
    TextPool& pool = mgr.Pool();
    const char16_t* family = pool.Slot(general ? TextSegment::GeneralFamilyName : TextSegment::RenameFamilyName, index);
    const char16_t* given = pool.Slot(general ? TextSegment::GeneralGivenName : TextSegment::RenameGivenName, index);
    char16_t* full = pool.Slot(general ? TextSegment::GeneralFullName : TextSegment::RenameFullName, index);
    if (family == nullptr || given == nullptr || full == nullptr) return;
    constexpr uint32_t kLimit = 20;
    uint32_t n = 0;
    // The count runs on across both parts, so a family name of 12 characters leaves 8 for the
    // given name. The closing zero lands at index 20 at the latest, which takes a slot of 21
    // units.
    for (const char16_t* part : {family, given}) {
        for (; *part != 0 && n < kLimit; ++part) full[n++] = *part;
    }
    full[n] = 0;
}

}  // namespace tavrin
