#pragma once

#include <cstdint>
#include <span>

#include "database/layouts/LabelSlot.h"
#include "ui/controls/editlogic/CheckList.h"
#include "ui/logic/UiText.h"

namespace tavrin {

// The modes of the multi-item edit dialog.
enum EditDialogMode : uint32_t {
    kEditFields = 0,
    kEditForceRelations = 1,  // on the other pages, with no records, the picker form
    kEditPersonRelations = 2,
    kEditForceTechnologies = 4,
    kEditForceCultures = 5,
};
inline constexpr uint32_t kEditPicker = kEditForceRelations;

// The controls of the multi-item edit dialog's forms.
enum class FormControlKind : uint8_t {
    Number,          // numeric box, maximum `limit`
    String,          // string box, `limit` bytes or the label width of `slot`
    Combo,           // choice list over the labels of `slot`
    Check,           // check box
    Date,            // year, month and day boxes
    List,            // checked item list of `listKind` over the labels of `slot`
    Label,           // a caption of its own
    Note,            // a caption in the note colour
    ClearAll,        // empties the numeric boxes that follow it
    EachForce,       // a numeric box for field `field` + i per force i in use, `perRow` to a row
    EachLabelCheck,  // a check box per label of `slot`, one per row
    RowBreak,
};

// When a control is part of the form.
enum class FormCondition : uint8_t { Always, FileMode, Expansion, OneRecord, OneRecordFileMode, OneRecordExpansion };

enum FormOption : uint8_t {
    kAddNone = 1 << 0,           // a choice list also offers "no value"
    kBlankIsMinusOne = 1 << 1,   // an empty numeric box stands for -1
    kBlankAllowed = 1 << 2,      // three empty date boxes clear the date
    kReadOnly = 1 << 3,
    kReadOnlyInMemory = 1 << 4,
    kBlueCaption = 1 << 5,
    kStartChecked = 1 << 6,
    kStartUnchosen = 1 << 7,     // a picker's choice list starts with no choice made
};

inline constexpr uint32_t kNoField = 0xFFFFFFFFu;  // a picker control, bound to no field
inline constexpr uint8_t kNoSlot = 0xFF;

struct FormControl {
    FormControlKind kind = FormControlKind::RowBreak;
    uint32_t field = kNoField;
    uint32_t limit = 0;
    uint8_t slot = kNoSlot;
    uint8_t listKind = kShowLabels;
    uint8_t perRow = 0;
    uint8_t options = 0;
    FormCondition condition = FormCondition::Always;
    UiText caption = {};  // empty: the page's column header of the field
};

// One page's form in one dialog mode.
struct FormTable {
    uint32_t page;
    uint32_t mode;
    UiText title;  // empty: "修改" or "多项修改", with the record's name when one is edited
    std::span<const FormControl> controls;
};

std::span<const FormTable> FormTables();
// The form of a page in a mode, or null when there is none.
const FormTable* FindFormTable(uint32_t page, uint32_t mode);

// Builders that keep the form tables close to the way forms are described.
namespace form {

constexpr FormControl N(uint32_t field, uint32_t maximum, uint8_t options = 0) {
    return {FormControlKind::Number, field, maximum, kNoSlot, kShowLabels, 0, options};
}
constexpr FormControl S(uint32_t field, uint32_t bytes) { return {FormControlKind::String, field, bytes}; }
constexpr FormControl SSlot(uint32_t field, LabelSlot slot) {
    return {FormControlKind::String, field, 0, SlotIndex(slot)};
}
constexpr FormControl C(uint32_t field, LabelSlot slot, uint8_t options = 0) {
    return {FormControlKind::Combo, field, 0, SlotIndex(slot), kShowLabels, 0, options};
}
constexpr FormControl B(uint32_t field) { return {FormControlKind::Check, field}; }
constexpr FormControl D(uint32_t field, uint8_t options = 0) {
    return {FormControlKind::Date, field, 0, kNoSlot, kShowLabels, 0, options};
}
constexpr FormControl L(uint32_t field, LabelSlot slot, uint8_t kind, uint8_t options = 0) {
    return {FormControlKind::List, field, 0, SlotIndex(slot), kind, 0, options, FormCondition::OneRecord};
}
constexpr FormControl Row() { return {FormControlKind::RowBreak}; }
constexpr FormControl Label(UiText text) {
    return {FormControlKind::Label, kNoField, 0, kNoSlot, kShowLabels, 0, 0, FormCondition::Always, text};
}
constexpr FormControl Note(UiText text) {
    return {FormControlKind::Note, kNoField, 0, kNoSlot, kShowLabels, 0, 0, FormCondition::Always, text};
}
constexpr FormControl ClearAll() { return {FormControlKind::ClearAll}; }
constexpr FormControl PickCombo(LabelSlot slot, UiText caption = {}, uint8_t options = 0) {
    return {FormControlKind::Combo, kNoField, 0, SlotIndex(slot), kShowLabels, 0, options, FormCondition::Always,
            caption};
}
constexpr FormControl PickNumber(uint32_t maximum, UiText caption) {
    return {FormControlKind::Number, kNoField, maximum, kNoSlot, kShowLabels, 0, 0, FormCondition::Always, caption};
}
constexpr FormControl EachForce(uint32_t firstField, uint32_t maximum, uint8_t perRow, uint8_t options) {
    return {FormControlKind::EachForce, firstField, maximum, kNoSlot, kShowLabels, perRow, options};
}
constexpr FormControl EachLabelCheck(LabelSlot slot, uint8_t options) {
    return {FormControlKind::EachLabelCheck, kNoField, 0, SlotIndex(slot), kShowLabels, 1, options};
}

constexpr FormControl When(FormCondition condition, FormControl control) {
    control.condition = condition;
    return control;
}
constexpr FormControl FileOnly(FormControl c) { return When(FormCondition::FileMode, c); }
constexpr FormControl ExpansionOnly(FormControl c) { return When(FormCondition::Expansion, c); }
constexpr FormControl OneRecordOnly(FormControl c) { return When(FormCondition::OneRecord, c); }
constexpr FormControl OneRecordFileOnly(FormControl c) { return When(FormCondition::OneRecordFileMode, c); }
constexpr FormControl OneRecordExpansionOnly(FormControl c) { return When(FormCondition::OneRecordExpansion, c); }

}  // namespace form

}  // namespace tavrin
