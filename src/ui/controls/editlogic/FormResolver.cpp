#include "ui/controls/editlogic/FormResolver.h"

#include <algorithm>

#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "ui/controls/editlogic/TranslatableText.h"

namespace tavrin {

namespace {

class FormBuilder {
public:
    FormBuilder(CGameDataMgr& mgr, const FormContext& context) : mgr_(mgr), context_(context) {}

    void Add(const FormControl& control);
    std::vector<FormItem> Take() { return std::move(items_); }

private:
    FormItem ItemFor(const FormControl& control) const;
    void AddEachForce(const FormControl& control);
    void AddEachLabelCheck(const FormControl& control);
    void RowBreak() { items_.push_back(FormItem{}); }

    CGameDataMgr& mgr_;
    const FormContext& context_;
    std::vector<FormItem> items_;
    bool afterNote_ = false;
    int groups_ = 0;
};

FormItem FormBuilder::ItemFor(const FormControl& control) const {
    FormItem item;
    item.kind = control.kind;
    item.field = control.field;
    item.caption = control.caption;
    if (item.caption == nullptr && control.field != kNoField) {
        const char16_t* header = ColumnCaption(context_.page, control.field);
        if (header != nullptr) item.dataCaption = header;
    }
    item.blueCaption = afterNote_ || (control.options & kBlueCaption) != 0;
    item.maximum = control.limit;
    item.allowBlank = (control.options & (kBlankIsMinusOne | kBlankAllowed)) != 0;
    item.slot = control.slot;
    item.addNone = (control.options & kAddNone) != 0;
    item.listKind = control.listKind;
    item.readOnly = (control.options & kReadOnly) != 0 ||
                    ((control.options & kReadOnlyInMemory) != 0 && !context_.FileMode());
    item.startChecked = (control.options & kStartChecked) != 0;
    item.startUnchosen = (control.options & kStartUnchosen) != 0;
    item.group = groups_;
    if (control.kind == FormControlKind::String) {
        item.byteLimit = control.limit;
        if (control.slot != kNoSlot) {
            const StrArrayInfoBase* provider = mgr_.GetLabelProvider(control.slot);
            item.byteLimit = provider != nullptr ? static_cast<uint32_t>(provider->MaxLength()) : 0;
        }
        item.shape = StringBoxShape(item.byteLimit);
    }
    return item;
}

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
    if (!FormConditionMet(control.condition, context_)) return;
    switch (control.kind) {
        case FormControlKind::List:
            if (context_.OneRecord()) items_.push_back(ItemFor(control));
            return;
        case FormControlKind::EachForce: AddEachForce(control); return;
        case FormControlKind::EachLabelCheck: AddEachLabelCheck(control); return;
        case FormControlKind::ClearAll:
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

const char* EditModeNote(uint32_t textEditMode) {
    switch (textEditMode) {
        case kEditAdd:
            return QT_TRANSLATE_NOOP("tavrin::CDataEditDlg", "文本框编辑模式：增加指定值（每项记录现有的值加上输入的数值）");
        case kEditSubtract:
            return QT_TRANSLATE_NOOP("tavrin::CDataEditDlg", "文本框编辑模式：减少指定值（每项记录现有的值减去输入的数值）");
        default: return nullptr;
    }
}

void AddEditModeNote(std::vector<FormItem>& items, uint32_t textEditMode) {
    const char* note = EditModeNote(textEditMode);
    const bool numbers = std::any_of(items.begin(), items.end(), [](const FormItem& item) {
        return item.kind == FormControlKind::Number && item.Bound();
    });
    if (note == nullptr || !numbers) return;
    FormItem noteItem;
    noteItem.kind = FormControlKind::Note;
    noteItem.caption = note;
    noteItem.blueCaption = true;
    items.insert(items.begin(), {noteItem, FormItem{}});
}

}  // namespace

bool FormConditionMet(FormCondition condition, const FormContext& context) {
    switch (condition) {
        case FormCondition::Always: return true;
        case FormCondition::FileMode: return context.FileMode();
        case FormCondition::Expansion: return context.Expansion();
        case FormCondition::OneRecord: return context.OneRecord();
        case FormCondition::OneRecordFileMode: return context.OneRecord() && context.FileMode();
        case FormCondition::OneRecordExpansion: return context.OneRecord() && context.Expansion();
    }
    return false;
}

std::vector<FormItem> ResolveForm(CGameDataMgr& mgr, const FormContext& context) {
    const FormTable* table = FindFormTable(context.page, context.mode);
    if (table == nullptr) return {};
    FormBuilder builder(mgr, context);
    for (const FormControl& control : table->controls) builder.Add(control);
    std::vector<FormItem> items = builder.Take();
    AddEditModeNote(items, context.textEditMode);
    return items;
}

FormTitle ResolveFormTitle(CGameDataMgr& mgr, const FormContext& context, uint32_t firstRecord) {
    const FormTable* table = FindFormTable(context.page, context.mode);
    FormTitle title;
    if (table != nullptr && table->title != nullptr) {
        title.text = table->title;
        return title;
    }
    title.text = context.recordCount > 1 ? QT_TRANSLATE_NOOP("tavrin::CDataEditDlg", "多项修改")
                                         : QT_TRANSLATE_NOOP("tavrin::CDataEditDlg", "修改");
    title.withRecordName = context.OneRecord() && context.page != kGlobalInfo && context.page != kBuilding;
    if (title.withRecordName) title.recordName = RecordName(mgr, context.page, firstRecord);
    return title;
}

std::u16string RecordName(CGameDataMgr& mgr, uint32_t page, uint32_t record) {
    const char16_t* name = nullptr;
    mgr.GetFieldText(page, record, page == kCorps ? 3 : 1, nullptr, name);
    return name != nullptr ? std::u16string(name) : std::u16string();
}

}  // namespace tavrin
