// How a change set tells a field's state: by its text where the text is what is set, else by its value.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::changeset {

// A field read once: its value and its shown text (valid until the manager's arena is reset).
struct FieldState {
    int32_t value = 0;
    std::u16string_view text;
};

FieldState ReadField(CGameDataMgr& mgr, uint32_t table, uint32_t index, uint32_t field);
// Whether the field is set with its text form (the value is then not what it holds).
bool SetByText(uint32_t table, uint32_t field);
// Whether a text field holds text in the data's game language within its width.
bool TextFits(const CGameDataMgr& mgr, uint32_t table, uint32_t field, std::u16string_view text);
// Whether a set of the field changes it: read-only and accepting fields follow other fields.
bool Settable(uint32_t table, uint32_t field);
// Whether the field shows both the value and the text.
bool ShowsBoth(const FieldState& state, int32_t value, std::u16string_view text);
bool SameState(uint32_t table, uint32_t field, const FieldState& state, int32_t value, std::u16string_view text);

}  // namespace tavrin::changeset
