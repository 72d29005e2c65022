#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/TableId.h"
#include "ui/controls/editlogic/EditDialogRequest.h"
#include "ui/controls/editlogic/EditForms.h"
#include "ui/controls/editlogic/StringBox.h"
#include "ui/logic/UiText.h"

namespace tavrin {

class CGameDataMgr;

// One control of a form, with its condition met and its caption and limits worked out.
struct FormItem {
    FormControlKind kind = FormControlKind::RowBreak;  // never EachForce or EachLabelCheck
    uint32_t field = kNoField;        // kNoField: a picker control, bound to no record
    UiText caption = {};              // before dataCaption
    std::u16string dataCaption;       // a column header, a force name or a label of the data
    bool blueCaption = false;
    uint32_t maximum = 0;             // Number
    bool allowBlank = false;          // Number: empty is -1; Date: empty clears the date
    uint32_t byteLimit = 0;           // String
    TextBoxShape shape{0, 1};         // String
    uint8_t slot = kNoSlot;           // Combo, List
    bool addNone = false;             // Combo
    uint32_t listKind = kShowLabels;  // List
    bool readOnly = false;            // List
    bool startChecked = false;        // Check without a field
    bool startUnchosen = false;       // Combo without a field: nothing selected at first
    int group = -1;                   // ClearAll and the numeric boxes it empties

    bool Bound() const { return field != kNoField; }
};

bool FormConditionMet(FormCondition condition, const EditDialogRequest& request);

// The controls of the page's form in the request's mode, in placing order. In the add and subtract
// modes a form with numeric boxes of fields starts with a note saying how they change the records.
std::vector<FormItem> ResolveForm(CGameDataMgr& mgr, const EditDialogRequest& request);

struct FormTitle {
    UiText text = {};
    bool withRecordName = false; // "-" and the record's name follow the text
    std::u16string recordName;
};

FormTitle ResolveFormTitle(CGameDataMgr& mgr, const EditDialogRequest& request);

// The name a record goes by in the dialog: the text of field 1 (field 3 for a corps).
std::u16string RecordName(CGameDataMgr& mgr, uint32_t page, uint32_t record);

}  // namespace tavrin
