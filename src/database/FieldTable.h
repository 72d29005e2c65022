#pragma once

#include <cstdint>
#include <span>

#include "database/FieldValue.h"
#include "database/TextPool.h"
#include "database/layouts/LabelSlot.h"

namespace tavrin {

class CGameDataMgr;
struct FieldDesc;

// Named rules for the fields whose reading, showing or setting is real logic.
using ReadHook = int32_t (*)(CGameDataMgr& mgr, const uint8_t* record, uint32_t index, uint32_t id);
using ShowHook = void (*)(CGameDataMgr& mgr, const uint8_t* record, int32_t value, const char16_t*& text);
using WriteHook = int (*)(CGameDataMgr& mgr, uint32_t index, uint32_t id, const FieldDesc& field,
                          const FieldValue& value);

enum class ReadKind : uint8_t {
    None,       // reads -1
    Index,      // the record's own index
    I32,        // 32-bit word at offset
    U8,         // byte at offset
    Bits,       // `bits` bits of the byte at offset, from bit `shift`
    Container,  // the handle in the container slot at offset
    Value12,    // a reference to the 12 bytes at offset (their position in the image)
    Hook,
};

enum class ShowKind : uint8_t { Blank, Number, Label, Pool, Corps, Hook };

enum class WriteKind : uint8_t {
    ReadOnly,   // refused
    Accept,     // answers 1, changes nothing
    Store,      // the value into the read's word, or its low byte for a byte field
    Range,      // lo..hi, then stored
    Reference,  // -1 or an index below the referenced table's count, then stored
    Bits,       // lo..hi, then its low bits into the read's bit field
    Text,       // game text of `width` bytes at `offset`, kept in step with pool `segment`
    Copy12,     // the 12 bytes given, into the read's offset
    Hook,
};

enum class FullName : uint8_t { None, General, Rename };

struct FieldRead {
    ReadKind kind = ReadKind::None;
    uint16_t offset = 0;
    uint8_t shift = 0;
    uint8_t bits = 0;
    ReadHook hook = nullptr;
};

struct FieldShow {
    ShowKind kind = ShowKind::Blank;
    uint8_t slot = 0;
    TextSegment segment = TextSegment::Count;
    ShowHook hook = nullptr;
};

struct FieldWrite {
    WriteKind kind = WriteKind::ReadOnly;
    int32_t lo = 0;
    int32_t hi = 0;
    uint32_t table = 0;
    uint16_t offset = 0;
    uint16_t width = 0;
    TextSegment segment = TextSegment::Count;
    FullName fullName = FullName::None;
    WriteHook hook = nullptr;
};

// One field identifier (or a run of identifiers sharing one rule, first..last).
struct FieldDesc {
    uint32_t first;
    uint32_t last;
    const char16_t* caption;  // null: no column
    FieldRead read;
    FieldShow show;
    FieldWrite write;
};

// What an identifier that a table does not list answers.
enum class Unlisted : uint8_t { MinusOne, RecordIndex };

struct TableFields {
    std::span<const FieldDesc> fields;  // ascending by identifier
    Unlisted unlisted;
};

// Builders that keep the field tables one row per identifier.
namespace fields {

constexpr FieldRead None() { return {}; }
constexpr FieldRead Index() { return {ReadKind::Index}; }
constexpr FieldRead I32(uint16_t offset) { return {ReadKind::I32, offset}; }
constexpr FieldRead U8(uint16_t offset) { return {ReadKind::U8, offset}; }
constexpr FieldRead Bits(uint16_t offset, uint8_t shift, uint8_t bits) { return {ReadKind::Bits, offset, shift, bits}; }
constexpr FieldRead Slot(uint16_t offset) { return {ReadKind::Container, offset}; }
constexpr FieldRead Value12(uint16_t offset) { return {ReadKind::Value12, offset}; }
constexpr FieldRead ReadBy(ReadHook hook) { return {ReadKind::Hook, 0, 0, 0, hook}; }

constexpr FieldShow Blank() { return {}; }
constexpr FieldShow Number() { return {ShowKind::Number}; }
constexpr FieldShow Label(LabelSlot slot) { return {ShowKind::Label, SlotIndex(slot)}; }
constexpr FieldShow Pool(TextSegment segment) { return {ShowKind::Pool, 0, segment}; }
constexpr FieldShow Corps() { return {ShowKind::Corps}; }
constexpr FieldShow ShowBy(ShowHook hook) { return {ShowKind::Hook, 0, TextSegment::Count, hook}; }

constexpr FieldWrite ReadOnly() { return {}; }
constexpr FieldWrite Accept() { return {WriteKind::Accept}; }
constexpr FieldWrite Stores() { return {WriteKind::Store}; }
constexpr FieldWrite InRange(int32_t lo, int32_t hi) { return {WriteKind::Range, lo, hi}; }
constexpr FieldWrite RefTo(uint32_t table) { return {WriteKind::Reference, 0, 0, table}; }
constexpr FieldWrite BitsIn(int32_t lo, int32_t hi) { return {WriteKind::Bits, lo, hi}; }
constexpr FieldWrite Text(uint16_t offset, uint16_t width, TextSegment segment, FullName name = FullName::None) {
    return {WriteKind::Text, 0, 0, 0, offset, width, segment, name};
}
constexpr FieldWrite Copy12() { return {WriteKind::Copy12}; }
constexpr FieldWrite WriteBy(WriteHook hook) { return {WriteKind::Hook, 0, 0, 0, 0, 0, TextSegment::Count, FullName::None, hook}; }
// A text rule with a hook that runs after the text is stored.
constexpr FieldWrite TextThen(uint16_t offset, uint16_t width, TextSegment segment, WriteHook after) {
    return {WriteKind::Text, 0, 0, 0, offset, width, segment, FullName::None, after};
}

constexpr FieldDesc Field(uint32_t id, const char16_t* caption, FieldRead read, FieldShow show, FieldWrite write) {
    return {id, id, caption, read, show, write};
}
constexpr FieldDesc Fields(uint32_t first, uint32_t last, const char16_t* caption, FieldRead read, FieldShow show,
                           FieldWrite write) {
    return {first, last, caption, read, show, write};
}

constexpr bool Ascending(std::span<const FieldDesc> table) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].last < table[i].first) return false;
        if (i > 0 && table[i].first <= table[i - 1].last) return false;
    }
    return true;
}

}  // namespace fields

// The field table of each record type, and the row of one identifier (null when unlisted).
const TableFields& FieldsOf(uint32_t table);
const FieldDesc* FindField(uint32_t table, uint32_t id);

}  // namespace tavrin
