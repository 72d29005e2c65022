/*
 * Answers what a change needs to know about a field: its present value and text, whether it can be
 * set, and whether two states count as the same. The answers come from the field's write kind, so
 * comparing, parsing and applying can share one rule.
 */
#include "changeset/FieldMatch.h"

#include <vector>

#include "database/FieldTable.h"
#include "database/GameDataMgr.h"
#include "database/GameText.h"

namespace tavrin::changeset {

FieldState ReadField(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field) {
    const char16_t* text = nullptr;
    // The text read gives the value too.
    const int32_t value = mgr.GetFieldText(table, index, field, nullptr, text);
    // A null text becomes an empty view, so callers can compare and copy it without a test.
    return {value, text != nullptr ? std::u16string_view(text) : std::u16string_view()};
}

bool SetByText(uint32_t table, uint32_t field) {
    const FieldDesc* desc = FindField(table, field);
    return desc != nullptr && desc->write.kind == WriteKind::Text;
}

bool TextFits(const CGameDataMgr& mgr, uint32_t table, uint32_t field, std::u16string_view text) {
    const FieldDesc* desc = FindField(table, field);
    if (desc == nullptr || desc->write.kind != WriteKind::Text) return false;
    // The codec puts a stand-in for a character it cannot write: the text must read back as given.
    const uint32_t width = desc->write.width;
    std::vector<uint8_t> bytes(width);
    if (!EncodeFieldText(mgr.GameLanguage(), text, bytes.data(), width)) return false;
    // One unit more than the width leaves room for the terminating zero that the comparison below
    // relies on.
    std::vector<char16_t> back(width + 1);
    DecodeFieldText(mgr.GameLanguage(), bytes.data(), width, back.data(), width + 1);
    return text == std::u16string_view(back.data());
}

bool Settable(uint32_t table, uint32_t field) {
    const FieldDesc* desc = FindField(table, field);
    return desc != nullptr && desc->write.kind != WriteKind::ReadOnly && desc->write.kind != WriteKind::Accept;
}

bool ShowsBoth(const FieldState& state, int32_t value, std::u16string_view text) {
    return state.value == value && state.text == text;
}

// For a text field the value is ignored, and for other fields the text is, so a changed caption
// alone is no difference.
bool SameState(uint32_t table, uint32_t field, const FieldState& state, int32_t value, std::u16string_view text) {
    return SetByText(table, field) ? state.text == text : state.value == value;
}

}  // namespace tavrin::changeset
