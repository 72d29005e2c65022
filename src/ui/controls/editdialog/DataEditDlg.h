#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "ui/controls/editlogic/EditDialogRequest.h"
#include "ui/controls/editlogic/FieldBinding.h"
#include "ui/controls/editlogic/NumberBox.h"
#include "ui/controls/widgets/AlignDlg.h"

class QLineEdit;
class QPushButton;

namespace tavrin {

class CColorStatic;
class CGameDataMgr;
class CGameEditButtonBase;
class CGameEditCheckBoxDef;
class CGameEditComboBoxDef;
class CGameEditListCtrl;
class CGameEditStrBoxDef;
class CGameEditTextBoxDef;
struct FormItem;

// Edits the fields of one or many records of a page with controls made for the page and mode; in
// its picker forms it collects the values a command needs.
class CDataEditDlg : public CAlignDlg {
    Q_OBJECT

public:
    explicit CDataEditDlg(QWidget* parent = nullptr);
    ~CDataEditDlg() override;

    void SetDatabase(CGameDataMgr* mgr) { mgr_ = mgr; }

    // Builds the form, runs the dialog modally, applies on OK and destroys the form again; a
    // picker form's values come back with the outcome.
    EditDialogOutcome Run(const EditDialogRequest& request);

    void accept() override;

private:
    struct DateRow {
        QLineEdit* year;
        QLineEdit* month;
        QLineEdit* day;
        CEditCtrlDataMgr binding;
        bool blankAllowed;
    };
    struct ClearButton {
        CGameEditButtonBase* button;
        int group;
    };
    // A record that a numeric box in the add or subtract mode left as it was.
    struct UnchangedField {
        uint32_t record;
        QString caption;
        UnchangedReason reason;
    };

    void BuildForm();
    void SetTitle();
    void AddItem(const FormItem& item);
    QString CaptionOf(const FormItem& item) const;
    void AddCaption(const FormItem& item);
    CColorStatic* AddColorLabel(const QString& text, bool blue);
    void AddNumber(const FormItem& item);
    void AddString(const FormItem& item);
    void AddCombo(const FormItem& item);
    void AddCheck(const FormItem& item);
    void AddDate(const FormItem& item);
    void AddList(const FormItem& item);
    void AddClearAll(const FormItem& item);
    void ConnectClearButtons();
    void Bind(CEditCtrlDataMgr& binding, const FormItem& item) const;
    uint32_t FirstRecord() const;
    uint32_t FirstRecordValue(const FormItem& item) const;
    void SetHint(QWidget* control, const QString& hint);
    void FinishTabOrder();

    void RecordPickerResults();
    int ApplyChanges();
    int ApplyNumber(size_t n);
    int ApplyDateRow(DateRow& row);
    void ReportUnchangedRecords();
    QString RecordLabel(uint32_t record) const;
    void DestroyControls();

    CGameDataMgr* mgr_ = nullptr;
    EditDialogRequest request_;
    int result_ = 0;
    PickerResults picks_;

    QPushButton* ok_;
    QPushButton* cancel_;
    QWidget* lastControl_ = nullptr;
    std::vector<QWidget*> owned_;  // every control of the form, deleted when it closes
    std::vector<CGameEditTextBoxDef*> numbers_;
    std::vector<int> numberGroups_;  // the clear-all group of each numeric box
    std::vector<QString> numberCaptions_;
    std::vector<UnchangedField> unchanged_;
    std::vector<CGameEditStrBoxDef*> strings_;
    std::vector<CGameEditComboBoxDef*> combos_;
    std::vector<CGameEditCheckBoxDef*> checks_;
    std::vector<DateRow> dates_;
    std::vector<CGameEditListCtrl*> lists_;
    std::vector<ClearButton> clearButtons_;
};

}  // namespace tavrin
