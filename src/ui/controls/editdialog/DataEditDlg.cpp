/*
 * Shows a modal form made from a resolved list of items, fills it from the first selected record
 * and, on OK, writes the changes to the bound records. Run drives one full cycle: BuildForm
 * creates the controls and files each under its kind, accept reads those lists to collect picker
 * values and apply changes, and DestroyControls empties them for the next run. The OK and Cancel
 * buttons outlast the cycles. A database has to be set before Run, otherwise the form shows just
 * these two buttons.
 */
#include "ui/controls/editdialog/DataEditDlg.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "database/GameDataMgr.h"
#include "ui/controls/editlogic/ApplyPlan.h"
#include "ui/controls/editlogic/DateRow.h"
#include "ui/controls/editlogic/FormResolver.h"
#include "ui/controls/editlogic/RecordFields.h"
#include "ui/controls/widgets/ColorStatic.h"
#include "ui/controls/widgets/EditButton.h"
#include "ui/controls/widgets/EditCheckBox.h"
#include "ui/controls/widgets/EditComboBox.h"
#include "ui/controls/widgets/EditListCtrl.h"
#include "ui/controls/widgets/EditStrBox.h"
#include "ui/controls/widgets/EditTextBox.h"
#include "ui/qt/QtUiText.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin {

namespace {

const QColor kNoteColor(0, 0, 0xEE);
constexpr int kLongestHint = 79;
constexpr int kListMinimumCharacters = 8;
constexpr int kListExtraWidth = 60;  // check mark and scroll bar
constexpr int kListRows = 6;
constexpr uint32_t kNoRecord = 0xFFFFFFFFu;
constexpr uint32_t kNoChoice = 0xFFFFFFFFu;
constexpr size_t kMostListedRecords = 20;  // the report after OK names no more records than this

}  // namespace

CDataEditDlg::CDataEditDlg(QWidget* parent)
    : CAlignDlg(parent), ok_(new QPushButton(tr("确定"), this)), cancel_(new QPushButton(tr("取消"), this)) {
    setWindowTitle(tr("修改"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CDataEditDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CDataEditDlg::reject);
}

CDataEditDlg::~CDataEditDlg() = default;

EditDialogOutcome CDataEditDlg::Run(const EditDialogRequest& request) {
    request_ = request;
    // The dialog object can be run again, so results of an earlier run are dropped first.
    result_ = 0;
    picks_ = {};
    BuildForm();
    const bool accepted = exec() == QDialog::Accepted;
    // By now accept has copied what it needs into result_ and picks_, so the controls may go.
    // After Cancel the outcome holds result 0 and empty picker values.
    DestroyControls();
    return {accepted, result_, accepted ? std::move(picks_) : PickerResults{}};
}

void CDataEditDlg::accept() {
    // BuildForm adds no items under these conditions, so there is nothing to read or write and the
    // dialog simply closes as accepted.
    if (request_.page >= kNoPage || mgr_ == nullptr) {
        QDialog::accept();
        return;
    }
    // Picker values are read while the boxes hold what the user left in them. The report needs the
    // list that ApplyChanges fills, and it appears before QDialog::accept closes the form.
    RecordPickerResults();
    result_ = ApplyChanges();
    ReportUnchangedRecords();
    QDialog::accept();
}

// The record whose values fill the controls. With nothing selected the result is kNoRecord, which
// callers pass on like a record number.
uint32_t CDataEditDlg::FirstRecord() const { return request_.records.empty() ? kNoRecord : request_.records.front(); }

uint32_t CDataEditDlg::FirstRecordValue(const FormItem& item) const {
    // Items without a field, as in picker forms, start at 0 and don't touch the database.
    if (!item.Bound()) return 0;
    return static_cast<uint32_t>(mgr_->GetFieldValue(request_.page, FirstRecord(), item.field));
}

void CDataEditDlg::Bind(CEditCtrlDataMgr& binding, const FormItem& item) const {
    if (!item.Bound()) return;
    // The pointer leads into request_.records, which stays unchanged until the next Run.
    binding.Bind(request_.page, item.field, FirstRecord(), request_.records.data(),
                 static_cast<uint32_t>(request_.records.size()));
}

void CDataEditDlg::BuildForm() {
    ResetLayout();
    SetTitle();
    if (mgr_ != nullptr && request_.page < kNoPage) {
        // Clear buttons are connected after the loop because a button's group may include boxes
        // that come later in the form.
        for (const FormItem& item : ResolveForm(*mgr_, request_)) AddItem(item);
        ConnectClearButtons();
    }
    NewRow();
    PlaceOkCancel(ok_, cancel_);
    FinishTabOrder();
}

void CDataEditDlg::SetTitle() {
    if (mgr_ == nullptr || request_.page >= kNoPage) {
        setWindowTitle(tr("修改"));
        return;
    }
    const FormTitle title = ResolveFormTitle(*mgr_, request_);
    QString text = Tr(title.text);
    // A title "Edit" with the record name "Name" reads "Edit-Name".
    if (title.withRecordName) text += QStringLiteral("-") + ToQString(title.recordName);
    setWindowTitle(text);
}

void CDataEditDlg::AddItem(const FormItem& item) {
    switch (item.kind) {
        case FormControlKind::Number: AddNumber(item); break;
        case FormControlKind::String: AddString(item); break;
        case FormControlKind::Combo: AddCombo(item); break;
        case FormControlKind::Check: AddCheck(item); break;
        case FormControlKind::Date: AddDate(item); break;
        case FormControlKind::List: AddList(item); break;
        case FormControlKind::Label:
        case FormControlKind::Note: AddColorLabel(Tr(item.caption), item.blueCaption); break;
        case FormControlKind::ClearAll: AddClearAll(item); break;
        case FormControlKind::RowBreak: NewRow(); break;
        case FormControlKind::EachForce:
        case FormControlKind::EachLabelCheck: break;
    }
}

CColorStatic* CDataEditDlg::AddColorLabel(const QString& text, bool blue) {
    auto* label = new CColorStatic(this);
    label->SetTextColor(blue ? kNoteColor : palette().color(QPalette::ButtonText));
    AddLabel(label, text);
    // Labels are registered for deletion only; they have nothing to apply.
    owned_.push_back(label);
    return label;
}

QString CDataEditDlg::CaptionOf(const FormItem& item) const {
    // The form's own caption wins; the one from the data is used when it is empty.
    return !item.caption.IsEmpty() ? Tr(item.caption) : ToQString(item.dataCaption);
}

void CDataEditDlg::AddCaption(const FormItem& item) {
    QString caption = CaptionOf(item);
    if (item.kind == FormControlKind::List && item.readOnly) caption += tr("(只读)");
    if (!caption.isEmpty()) AddColorLabel(caption, item.blueCaption);
}

void CDataEditDlg::SetHint(QWidget* control, const QString& hint) {
    // A hint of 80 characters or more is left out altogether, not shortened.
    if (hint.size() <= kLongestHint) control->setToolTip(hint);
}

void CDataEditDlg::AddNumber(const FormItem& item) {
    auto* box = new CGameEditTextBoxDef(this);
    NumberBoxSettings& settings = box->Settings();
    settings.value = FirstRecordValue(item);
    settings.maximum = item.maximum;
    settings.allowEmpty = item.allowBlank;
    settings.editMode = request_.textBoxEditMode;
    Bind(*box, item);
    AddCaption(item);
    // The width follows the largest number after scaling: a maximum of 100 with scale 10 is laid
    // out for 1000.
    AddNumberBox(box, settings.maximum * settings.scale);
    box->Create();
    SetHint(box, box->Hint());
    owned_.push_back(box);
    // numbers_, numberGroups_ and numberCaptions_ share one index. ConnectClearButtons and
    // ApplyNumber rely on that, so the three must grow together.
    numbers_.push_back(box);
    numberGroups_.push_back(item.group);
    numberCaptions_.push_back(CaptionOf(item));
    lastControl_ = box;
}

void CDataEditDlg::AddString(const FormItem& item) {
    auto* box = new CGameEditStrBoxDef(this);
    box->SetLimit(item.byteLimit);
    if (item.Bound()) {
        const char16_t* text = nullptr;
        mgr_->GetFieldText(request_.page, FirstRecord(), item.field, nullptr, text);
        // The pointer starts as null, so a field that yields no text leaves the box as created.
        if (text != nullptr) box->SetText(text);
    }
    Bind(*box, item);
    AddCaption(item);
    AddTextBox(box, static_cast<int>(item.shape.characters), static_cast<int>(item.shape.lines));
    box->Create(item.shape.lines);
    SetHint(box, box->Hint());
    owned_.push_back(box);
    strings_.push_back(box);
    lastControl_ = box;
}

void CDataEditDlg::AddCombo(const FormItem& item) {
    auto* box = new CGameEditComboBoxDef(this);
    const StrArrayInfoBase* labels = mgr_->GetLabelProvider(item.slot);
    box->SetProvider(labels);
    box->SetAddNone(item.addNone);
    // An item that starts unchosen ignores the first record's value.
    box->SetValue(item.startUnchosen ? kNoChoice : FirstRecordValue(item));
    Bind(*box, item);
    // The width fits the longest label, and the "none" entry if there is one: labels of 6 and a
    // "none" text of 8 give 8. Without a provider the labels count as 0.
    int characters = labels != nullptr ? labels->MaxLength() : 0;
    if (item.addNone) characters = std::max(characters, AlignLayout::TextUnits(AsU16View(box->NoneText())));
    AddCaption(item);
    AddComboBox(box, characters);
    box->Create();
    owned_.push_back(box);
    combos_.push_back(box);
    lastControl_ = box;
}

void CDataEditDlg::AddCheck(const FormItem& item) {
    auto* box = new CGameEditCheckBoxDef(this);
    // A bound box shows the first record's value; an unbound one takes its starting state from the
    // form item.
    box->SetValue(item.Bound() ? FirstRecordValue(item) : (item.startChecked ? 1u : 0u));
    Bind(*box, item);
    AddCheckBox(box, CaptionOf(item));
    box->Create();
    owned_.push_back(box);
    checks_.push_back(box);
    lastControl_ = box;
}

void CDataEditDlg::AddDate(const FormItem& item) {
    DateRow row{new QLineEdit(this), new QLineEdit(this), new QLineEdit(this), {}, item.allowBlank};
    Bind(row.binding, item);
    // A record without a readable date shows the texts of kBlankDate.
    const DateTexts texts =
        DateRowTexts(RecordDate(*mgr_, request_.page, FirstRecord(), item.field).value_or(kBlankDate));
    AddCaption(item);
    const std::tuple<QLineEdit*, uint32_t, const std::u16string*, QString> parts[] = {
        {row.year, kLargestYear, &texts.year, tr("年")},
        {row.month, kLargestMonthOrDay, &texts.month, tr("月")},
        {row.day, kLargestMonthOrDay, &texts.day, tr("日")},
    };
    for (const auto& [box, largest, text, unit] : parts) {
        AddNumberBox(box, largest);
        box->setMaxLength(AlignLayout::DigitCount(largest));
        // QLineEdit::setText also clears the modified flag, so ApplyDateRow later sees only the
        // user's own edits.
        box->setText(ToQString(*text));
        AddColorLabel(unit, item.blueCaption);
        owned_.push_back(box);
    }
    // The row is copied, but its three line edits are still owned through owned_.
    dates_.push_back(row);
    lastControl_ = row.day;
}

void CDataEditDlg::AddList(const FormItem& item) {
    auto* list = new CGameEditListCtrl(this);
    const StrArrayInfoBase* labels = mgr_->GetLabelProvider(item.slot);
    list->SetProvider(labels);
    list->SetKind(item.listKind);
    list->SetReadOnly(item.readOnly);
    list->SetContainer(RecordContainer(*mgr_, request_.page, FirstRecord(), item.field));
    Bind(*list, item);
    AddCaption(item);
    // Short or missing labels still get 8 characters: with a longest label of 5 and a width unit
    // of 7 the list is 8 * 7 + 60 = 116 wide.
    const int characters = std::max(labels != nullptr ? labels->MaxLength() : 0, kListMinimumCharacters);
    AddControl(list, characters * Layout().Current().widthUnit + kListExtraWidth,
               kListRows * Layout().Current().rowHeight);
    list->Create();
    if (CheckListKindHasChecks(item.listKind)) {
        list->EnableChecks();
        list->LoadChecks();
    }
    owned_.push_back(list);
    lists_.push_back(list);
    lastControl_ = list;
}

void CDataEditDlg::AddClearAll(const FormItem& item) {
    auto* button = new CGameEditButtonBase(this);
    AddClearAllButton(button);
    owned_.push_back(button);
    // The button has no action yet; ConnectClearButtons supplies it once all boxes exist.
    clearButtons_.push_back({button, item.group});
    lastControl_ = button;
}

void CDataEditDlg::ConnectClearButtons() {
    for (const ClearButton& clear : clearButtons_) {
        std::vector<CGameEditTextBoxBase*> boxes;
        for (size_t i = 0; i < numbers_.size(); ++i) {
            // A button clears only the boxes of its own group, so one form can hold several
            // independent clear buttons.
            if (numberGroups_[i] == clear.group) boxes.push_back(numbers_[i]);
        }
        clear.button->SetAction(std::make_unique<ButtonOp_TextBoxClear>(std::move(boxes)));
    }
}

void CDataEditDlg::FinishTabOrder() {
    // OK and Cancel are created in the constructor, ahead of the form's controls, and Qt's default
    // tab order follows creation. These calls move them behind the last control; a form without
    // controls has none to link.
    if (lastControl_ != nullptr) QWidget::setTabOrder(lastControl_, ok_);
    QWidget::setTabOrder(ok_, cancel_);
}

void CDataEditDlg::RecordPickerResults() {
    std::vector<std::optional<int32_t>> combos;
    for (CGameEditComboBoxDef* box : combos_) combos.push_back(box->SelectedData());
    std::vector<std::optional<uint32_t>> numbers;
    for (CGameEditTextBoxDef* box : numbers_) {
        uint32_t value = 0;
        // A box whose text doesn't parse still adds an empty entry, so positions in the list keep
        // matching the boxes of the form.
        numbers.push_back(box->Parse(value, box->Settings().value) ? std::optional<uint32_t>(value) : std::nullopt);
    }
    std::vector<bool> checks;
    for (CGameEditCheckBoxDef* box : checks_) checks.push_back(box->isChecked());
    picks_ = NamePickerResults(request_.page, request_.mode, combos, numbers, checks);
}

// Queues one write per control and lets the plan run them; its return value becomes the result of
// the dialog. The queued functions hold raw pointers and references to controls and rows, which is
// sound because Run finishes before DestroyControls is reached.
int CDataEditDlg::ApplyChanges() {
    CGameDataMgr& mgr = *mgr_;
    unchanged_.clear();
    ApplyPlan plan;
    for (CGameEditComboBoxDef* box : combos_) plan.Add(ApplyKind::Combo, [box, &mgr] { return box->Write(mgr); });
    // Numeric boxes are passed by index, since ApplyNumber also needs the caption stored under the
    // same index.
    for (size_t n = 0; n < numbers_.size(); ++n) plan.Add(ApplyKind::Number, [this, n] { return ApplyNumber(n); });
    for (CGameEditCheckBoxDef* box : checks_) plan.Add(ApplyKind::Check, [box, &mgr] { return box->Write(mgr); });
    for (CGameEditStrBoxDef* box : strings_) plan.Add(ApplyKind::String, [box, &mgr] { return box->Write(mgr); });
    // The reference points into dates_, so the vector must not grow or shrink until the plan has
    // run.
    for (DateRow& row : dates_) plan.Add(ApplyKind::Date, [this, &row] { return ApplyDateRow(row); });
    for (CGameEditListCtrl* list : lists_) plan.Add(ApplyKind::List, [list] { return list->StoreChecks(); });
    return plan.Run();
}

int CDataEditDlg::ApplyNumber(size_t n) {
    std::vector<UnchangedRecord> kept;
    const int result = numbers_[n]->Write(*mgr_, &kept);
    // Entries are per record and box: a record left alone by two boxes is listed twice, with a
    // different caption each time.
    for (const UnchangedRecord& record : kept) unchanged_.push_back({record.record, numberCaptions_[n], record.reason});
    return result;
}

QString CDataEditDlg::RecordLabel(uint32_t record) const {
    const QString name = ToQString(RecordName(*mgr_, request_.page, record));
    // Record 12 named "Name" reads "12:Name"; without a name it reads "12".
    return name.isEmpty() ? QString::number(record) : QStringLiteral("%1:%2").arg(record).arg(name);
}

// Names the records that the add or subtract mode left as they were, and why.
void CDataEditDlg::ReportUnchangedRecords() {
    if (unchanged_.empty()) return;
    QStringList lines{tr("以下记录未被修改：")};
    // With 25 entries, 20 are listed and the closing line counts the other 5.
    const size_t listed = std::min(unchanged_.size(), kMostListedRecords);
    for (size_t i = 0; i < listed; ++i) {
        const UnchangedField& field = unchanged_[i];
        // One arg call with all three strings replaces the markers in a single pass, so a "%1"
        // inside a record name is not expanded.
        lines << tr("%1 %2：%3").arg(RecordLabel(field.record), field.caption, Tr(UnchangedReasonText(field.reason)));
    }
    if (unchanged_.size() > listed) lines << tr("……另有%1项未被修改").arg(unchanged_.size() - listed);
    QMessageBox box(QMessageBox::Information, QStringLiteral("TavrinEditor"), lines.join(QLatin1Char('\n')),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("unchangedRecords"));
    box.exec();
}

int CDataEditDlg::ApplyDateRow(DateRow& row) {
    QLineEdit* boxes[] = {row.year, row.month, row.day};
    // An untouched row writes nothing. Otherwise pressing OK with several records selected would
    // give all of them the first record's date.
    if (std::none_of(std::begin(boxes), std::end(boxes), [](QLineEdit* b) { return b->isModified(); })) return 0;
    for (QLineEdit* box : boxes) box->setModified(false);
    const DateTexts texts{ToU16String(row.year->text()), ToU16String(row.month->text()), ToU16String(row.day->text())};
    // Texts that don't form a date give no value; the row then counts 0 and the records keep their
    // dates.
    const std::optional<GameDate> date = DateFromTexts(texts, row.blankAllowed);
    // The namespace is spelled out because the member function of the same name hides the free
    // one.
    return date ? tavrin::ApplyDateRow(*mgr_, row.binding, *date) : 0;
}

void CDataEditDlg::DestroyControls() {
    // Each control is deleted once, through owned_. The other lists hold the same pointers and are
    // cleared so that none is left dangling; ok_ and cancel_ are not in owned_ and stay.
    for (QWidget* control : owned_) delete control;
    owned_.clear();
    numbers_.clear();
    numberGroups_.clear();
    numberCaptions_.clear();
    unchanged_.clear();
    strings_.clear();
    combos_.clear();
    checks_.clear();
    dates_.clear();
    lists_.clear();
    clearButtons_.clear();
    // Left set, it would make FinishTabOrder use a deleted widget when the next form has no
    // controls.
    lastControl_ = nullptr;
}

}  // namespace tavrin
