/*
 * Turns the control table of a dialog page and mode into the flat list of items to place, and
 * works out the dialog's title. ResolveForm finds the table and passes its controls through one
 * FormBuilder, which tests conditions, fills in captions and limits from the game data and expands
 * the per-force and per-label controls; the add or subtract note goes in front last. Controls must
 * be added in table order, because a note or a ClearAll changes how later items come out.
 */
#include "ui/controls/editlogic/FormResolver.h"

#include <algorithm>

#include "database/GameDataMgr.h"
#include "database/Pages.h"

namespace tavrin {

namespace {

// Collects the items of one form. It keeps references to the manager and the request, so both must
// outlive it, and afterNote_ and groups_ carry state from one Add to the next.
class FormBuilder {
public:
    FormBuilder(CGameDataMgr& mgr, const EditDialogRequest& request) : mgr_(mgr), request_(request) {}

    void Add(const FormControl& control);
    std::vector<FormItem> Take() { return std::move(items_); }

private:
    FormItem ItemFor(const FormControl& control) const;
    void AddEachForce(const FormControl& control);
    void AddEachLabelCheck(const FormControl& control);
    void RowBreak() { items_.push_back(FormItem{}); }

    CGameDataMgr& mgr_;
    const EditDialogRequest& request_;
    std::vector<FormItem> items_;
    // Not reset once set, so items built after a note get blue captions to the end of the form.
    bool afterNote_ = false;
    // Rises with each ClearAll. A box, a ClearAll and two more boxes get groups 0, 1, 1, 1, so the
    // box ahead of the ClearAll is not emptied by it.
    int groups_ = 0;
};

FormItem FormBuilder::ItemFor(const FormControl& control) const {
    FormItem item;
    item.kind = control.kind;
    item.field = control.field;
    item.caption = control.caption;
    // The column header is only a fallback for a bound control whose table entry has no caption;
    // picker controls have no field to look one up by.
    if (item.caption.IsEmpty() && control.field != kNoField) {
        const char16_t* header = ColumnCaption(request_.page, control.field);
        if (header != nullptr) item.dataCaption = header;
    }
    item.blueCaption = afterNote_ || (control.options & kBlueCaption) != 0;
    item.maximum = control.limit;
    item.allowBlank = (control.options & (kBlankIsMinusOne | kBlankAllowed)) != 0;
    item.slot = control.slot;
    item.addNone = (control.options & kAddNone) != 0;
    item.listKind = control.listKind;
    // kReadOnlyInMemory locks the control only outside file mode, while kReadOnly locks it in
    // both.
    item.readOnly = (control.options & kReadOnly) != 0 ||
                    ((control.options & kReadOnlyInMemory) != 0 && !request_.FileMode());
    item.startChecked = (control.options & kStartChecked) != 0;
    item.startUnchosen = (control.options & kStartUnchosen) != 0;
    item.group = groups_;
    if (control.kind == FormControlKind::String) {
        item.byteLimit = control.limit;
        // With a slot, the provider's label width replaces the table's limit, and a missing
        // provider gives 0. The shape is derived from the result, so it has to be computed
        // afterwards.
        if (control.slot != kNoSlot) {
            const StrArrayInfoBase* provider = mgr_.GetLabelProvider(control.slot);
            item.byteLimit = provider != nullptr ? static_cast<uint32_t>(provider->MaxLength()) : 0;
        }
        item.shape = StringBoxShape(item.byteLimit);
    }
    return item;
}

// Gives each valid force its own numeric box. Rows are counted by boxes placed, fields by force
// index: with forces 0, 2 and 3 valid and perRow 2, the boxes edit fields +0 and +2, then +3 on a
// new row.
void FormBuilder::AddEachForce(const FormControl& control) {
    uint32_t placed = 0;
    for (uint32_t force = 0; force < mgr_.RecordCount(kForce); ++force) {
        if (!mgr_.IsRecordValid(kForce, force)) continue;
        if (placed > 0 && control.perRow > 0 && placed % control.perRow == 0) RowBreak();
        FormItem item = ItemFor(control);
        item.kind = FormControlKind::Number;
        item.field = control.field + force;
        const char16_t* name = nullptr;
        mgr_.LabelText(name, force, LabelSlot::ForceName);
        item.dataCaption = name;
        items_.push_back(std::move(item));
        ++placed;
    }
}

// Null labels are skipped, and a slot without a provider adds nothing. Each copy is retyped to
// Check, as the placed items must not carry the table-only kind.
void FormBuilder::AddEachLabelCheck(const FormControl& control) {
    const StrArrayInfoBase* labels = mgr_.GetLabelProvider(control.slot);
    if (labels == nullptr) return;
    for (uint32_t i = 0; i < labels->Count(); ++i) {
        const char16_t* label = labels->Label(i, nullptr);
        if (label == nullptr) continue;
        if (i > 0) RowBreak();
        FormItem item = ItemFor(control);
        item.kind = FormControlKind::Check;
        item.dataCaption = label;
        items_.push_back(std::move(item));
    }
}

void FormBuilder::Add(const FormControl& control) {
    // Leaves before any state changes, so a ClearAll or Note whose condition fails neither opens a
    // group nor colours later captions.
    if (!FormConditionMet(control.condition, request_)) return;
    switch (control.kind) {
        case FormControlKind::List:
            // Tested again because wrappers such as FileOnly replace the OneRecord condition that
            // the list builder sets.
            if (request_.OneRecord()) items_.push_back(ItemFor(control));
            return;
        case FormControlKind::EachForce: AddEachForce(control); return;
        case FormControlKind::EachLabelCheck: AddEachLabelCheck(control); return;
        case FormControlKind::ClearAll:
            // Counted up before the item is built, so the ClearAll shares its group number with
            // the boxes after it.
            ++groups_;
            items_.push_back(ItemFor(control));
            return;
        case FormControlKind::Note: {
            afterNote_ = true;
            FormItem note = ItemFor(control);
            note.blueCaption = true;
            items_.push_back(std::move(note));
            return;
        }
        default: items_.push_back(ItemFor(control)); return;
    }
}

UiText EditModeNote(uint32_t textEditMode) {
    switch (textEditMode) {
        case kEditAdd:
            return TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "文本框编辑模式：增加指定值（每项记录现有的值加上输入的数值）");
        case kEditSubtract:
            return TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "文本框编辑模式：减少指定值（每项记录现有的值减去输入的数值）");
        default: return {};
    }
}

// Runs on the finished list rather than through the builder, so this note does not turn the form's
// other captions blue. An empty note, as in the set mode, leaves the list alone.
void AddEditModeNote(std::vector<FormItem>& items, uint32_t textEditMode) {
    const UiText note = EditModeNote(textEditMode);
    // Per-force boxes count too, having been turned into bound Number items by now; a picker's
    // numeric box has no field and does not.
    const bool numbers = std::any_of(items.begin(), items.end(), [](const FormItem& item) {
        return item.kind == FormControlKind::Number && item.Bound();
    });
    if (note.IsEmpty() || !numbers) return;
    FormItem noteItem;
    noteItem.kind = FormControlKind::Note;
    noteItem.caption = note;
    noteItem.blueCaption = true;
    // The default FormItem is a row break, which keeps the first control off the note's row.
    items.insert(items.begin(), {noteItem, FormItem{}});
}

}  // namespace

bool FormConditionMet(FormCondition condition, const EditDialogRequest& request) {
    switch (condition) {
        case FormCondition::Always: return true;
        case FormCondition::FileMode: return request.FileMode();
        case FormCondition::Expansion: return request.Expansion();
        case FormCondition::OneRecord: return request.OneRecord();
        case FormCondition::OneRecordFileMode: return request.OneRecord() && request.FileMode();
        case FormCondition::OneRecordExpansion: return request.OneRecord() && request.Expansion();
    }
    return false;
}

std::vector<FormItem> ResolveForm(CGameDataMgr& mgr, const EditDialogRequest& request) {
    const FormTable* table = FindFormTable(request.page, request.mode);
    // Without a table the result is empty, with no mode note either.
    if (table == nullptr) return {};
    FormBuilder builder(mgr, request);
    for (const FormControl& control : table->controls) builder.Add(control);
    std::vector<FormItem> items = builder.Take();
    AddEditModeNote(items, request.textBoxEditMode);
    return items;
}

FormTitle ResolveFormTitle(CGameDataMgr& mgr, const EditDialogRequest& request) {
    const FormTable* table = FindFormTable(request.page, request.mode);
    FormTitle title;
    // A title from the table is used as it stands, without a record name, even when one record is
    // edited.
    if (table != nullptr && !table->title.IsEmpty()) {
        title.text = table->title;
        return title;
    }
    title.text = request.records.size() > 1 ? TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "多项修改")
                                            : TAVRIN_TR_NOOP("tavrin::CDataEditDlg", "修改");
    // This test also guards the front() call below, which needs a record in the list.
    title.withRecordName = request.OneRecord() && request.page != kGlobalInfo && request.page != kBuilding;
    if (title.withRecordName) title.recordName = RecordName(mgr, request.page, request.records.front());
    return title;
}

std::u16string RecordName(CGameDataMgr& mgr, uint32_t page, uint32_t record) {
    const char16_t* name = nullptr;
    mgr.GetFieldText(page, record, page == kCorps ? 3 : 1, nullptr, name);
    // The text is copied into the returned string, so callers do not depend on the manager's
    // pointer; a null name becomes an empty string.
    return name != nullptr ? std::u16string(name) : std::u16string();
}

}  // namespace tavrin
