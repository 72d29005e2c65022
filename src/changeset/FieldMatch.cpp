#include "changeset/FieldMatch.h"

#include "database/FieldTable.h"
#include "database/GameDataMgr.h"

namespace tavrin::changeset {

FieldState ReadField(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field) {
    const int32_t value = mgr.GetFieldValue(table, index, field);
    const char16_t* text = nullptr;
    mgr.GetFieldText(table, index, field, nullptr, text);
    return {value, text != nullptr ? std::u16string_view(text) : std::u16string_view()};
}

bool SetByText(uint32_t table, uint32_t field) {
    const FieldDesc* desc = FindField(table, field);
    return desc != nullptr && desc->write.kind == WriteKind::Text;
}

bool Settable(uint32_t table, uint32_t field) {
    const FieldDesc* desc = FindField(table, field);
    return desc != nullptr && desc->write.kind != WriteKind::ReadOnly && desc->write.kind != WriteKind::Accept;
}

bool SameState(uint32_t table, uint32_t field, const FieldState& state, int32_t value, std::u16string_view text) {
    return SetByText(table, field) ? state.text == text : state.value == value;
}

}  // namespace tavrin::changeset
