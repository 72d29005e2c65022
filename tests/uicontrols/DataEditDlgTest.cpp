/*
 * Runs the edit dialog on a test database and checks what it shows, writes and answers. A test
 * fills some records, opens the dialog through RunWith with a request for a page, its records, a
 * data source and an edit mode, and works the widgets from a callback while the dialog is open.
 * After it closes, the test compares the outcome with the stored fields. Picker forms hand their
 * choices back in the outcome's picks. Controls have to be looked up inside the callback, because
 * the form is taken down when the run ends.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "EditTestDatabase.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "ui/controls/editdialog/DataEditDlg.h"
#include "ui/controls/editlogic/RecordFields.h"
#include "ui/controls/widgets/EditCheckBox.h"
#include "ui/controls/widgets/EditComboBox.h"
#include "ui/controls/widgets/EditListCtrl.h"
#include "ui/controls/widgets/EditStrBox.h"
#include "ui/controls/widgets/EditTextBox.h"

using namespace tavrin;
using namespace tavrin::testing_support;

namespace {

// Data sources for the request. With kFile check lists and relations can be edited; with kMemory
// the check list is read-only and the relation boxes are left out.
constexpr uint32_t kFile = 3;
constexpr uint32_t kMemory = 0;

// The words of 統率 and 武勇 of a general.
constexpr uint16_t kLeadershipWord = GeneralLayout::kLeadership;
constexpr uint16_t kValourWord = GeneralLayout::kValour;

// Finds the first bound control of type T with this field number, or null. Unbound controls are
// skipped because their field number means nothing. The page is not compared, so this relies on a
// form that shows a single page.
template <class T>
T* Bound(CDataEditDlg& dlg, uint32_t field) {
    for (T* control : dlg.findChildren<T*>()) {
        if (control->IsBound() && control->field == field) return control;
    }
    return nullptr;
}

// Tests that index into this list rely on the order of the dialog's children, so changing the
// order in which a form creates its controls can break them.
template <class T>
QList<T*> Controls(CDataEditDlg& dlg) {
    return dlg.findChildren<T*>();
}

QPushButton* Button(CDataEditDlg& dlg, const char* name) { return dlg.findChild<QPushButton*>(name); }

// Runs the dialog; act sees it open and ends it (the dialog is cancelled if act leaves it open).
EditDialogOutcome RunWith(CDataEditDlg& dlg, const EditDialogRequest& request, const std::function<void()>& act) {
    // Run blocks until the dialog closes, so the callback is queued beforehand and fires from the
    // dialog's event loop. Capturing act by reference works because this function is still waiting
    // in Run at that point.
    QTimer::singleShot(0, &dlg, [&] {
        act();
        // A failed QVERIFY or QCOMPARE inside act returns from the callback only. Without this
        // reject the dialog would stay open and Run would not return.
        if (dlg.isVisible()) dlg.reject();
    });
    return dlg.Run(request);
}

void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    // With the old text selected, the first key replaces it. Empty text has no keys to send, so
    // Delete removes the selection instead. Real key events make the box treat the change as the
    // user's.
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, text);
    }
}

// Key presses carrying any text, as an input method would send them.
void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // The event has key code 0 and carries only text, one UTF-16 unit at a time, so a
        // character outside the basic plane would arrive in two halves. sendEvent delivers at
        // once, so the text is in place when the loop ends.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Notes the data of every choice the user makes.
class ChoiceRecorder final : public ComboChangeAction {
public:
    explicit ChoiceRecorder(std::vector<int32_t>& seen) : seen_(seen) {}
    void Changed(int32_t data) override { seen_.push_back(data); }

private:
    // Held by reference: the vector has to outlive the combo box that owns this action.
    std::vector<int32_t>& seen_;
};

void PressOk(CDataEditDlg& dlg) { QTest::mouseClick(Button(dlg, "ok"), Qt::LeftButton); }

// Presses OK and answers the report of unchanged records that it shows; its text, or nothing.
std::optional<QString> PressOkForReport(CDataEditDlg& dlg) {
    std::optional<QString> report;
    // Queued before the click, because the click does not return while the report is open. The
    // callback finds the box by its object name, keeps its text and closes it, which lets the
    // click finish.
    QTimer::singleShot(0, &dlg, [&] {
        if (auto* box = dlg.findChild<QMessageBox*>(QStringLiteral("unchangedRecords"))) {
            report = box->text();
            box->accept();
        }
    });
    PressOk(dlg);
    return report;
}

bool HasLabel(CDataEditDlg& dlg, const QString& text) {
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (label->text() == text) return true;
    }
    return false;
}

}  // namespace

// Qt Test runs the private slots as test functions, in the order of declaration. The class has no
// fields, so the tests share no state: each one builds its own database and dialog.
class DataEditDlgTest : public QObject {
    Q_OBJECT

private slots:
    void addModeMovesEveryGeneralFromItsOwnValue();
    void theFormNotesTheAddAndSubtractModes();
    void subtractNamesTheRecordsItLeftAndWhy();
    void theReportOfManyRecordsIsCut();
    void theAddCorpsPickerLeavesCommanderAndBaseUnchosen();
    void cancelWritesNothingAndAnswersNoPicks();
    void theFormIsLaidOutByTheRowRules();
    void boxesCarryTheirHintsAndLimits();
    void aComboWritesTheChosenDataToEveryRecord();
    void aCheckBoxWritesOnlyWhenClicked();
    void dateRowsClearOnlyWhereBlanksAreAllowed();
    void aCheckListStoresOnlyWhatTheUserChanged();
    void aReadOnlyListNeverWrites();
    void clearAllEmptiesTheRelationBoxes();
    void relationsInMemoryShowNoControls();
    void theBuildingPickerAnswersItsChoices();
    void theImportPickerTicksEveryCategory();
};

// In add mode the typed number is a step applied to the value of each record: 30 turns 50 into 80
// and 90 into 120. The boxes start at 0, so valour, where nothing is typed, keeps 70 and 80.
void DataEditDlgTest::addModeMovesEveryGeneralFromItsOwnValue() {
    EditTestDatabase db(kChineseExpansion);
    // SetWord goes by the word's place in the record layout, while Get below goes by field number.
    db.SetWord(kGeneral, 1, kLeadershipWord, 50);
    db.SetWord(kGeneral, 2, kLeadershipWord, 90);
    db.SetWord(kGeneral, 1, kValourWord, 70);
    db.SetWord(kGeneral, 2, kValourWord, 80);

    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    EditDialogRequest request{kGeneral, 0, {1, 2}, kChineseExpansion, kFile, kEditAdd};
    const EditDialogOutcome outcome = RunWith(dlg, request, [&] {
        QCOMPARE(dlg.windowTitle(), QStringLiteral("多项修改"));
        CGameEditTextBoxDef* leadership = Bound<CGameEditTextBoxDef>(dlg, GeneralField::Leadership);
        QVERIFY(leadership != nullptr);
        QCOMPARE(leadership->text(), QStringLiteral("0"));
        TypeInto(leadership, QStringLiteral("30"));
        QCOMPARE(leadership->text(), QStringLiteral("30"));
        PressOk(dlg);
    });
    QVERIFY(outcome.accepted);
    QCOMPARE(outcome.result, 1);
    QCOMPARE(db.Get(kGeneral, 1, GeneralField::Leadership), 80);
    QCOMPARE(db.Get(kGeneral, 2, GeneralField::Leadership), 120);
    QCOMPARE(db.Get(kGeneral, 1, GeneralField::Valour), 70);
    QCOMPARE(db.Get(kGeneral, 2, GeneralField::Valour), 80);
    // The form's controls are gone once Run returns, which lets other tests run the same dialog
    // again with a new request.
    QVERIFY(dlg.findChildren<CGameEditTextBoxDef*>().isEmpty());
}

void DataEditDlgTest::theFormNotesTheAddAndSubtractModes() {
    EditTestDatabase db;
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const QString add = QStringLiteral("文本框编辑模式：增加指定值（每项记录现有的值加上输入的数值）");
    const QString subtract = QStringLiteral("文本框编辑模式：减少指定值（每项记录现有的值减去输入的数值）");
    const struct {
        uint32_t mode;
        bool add, subtract;
    } cases[] = {{kEditAdd, true, false}, {kEditSubtract, false, true}, {kEditSet, false, false}};
    for (const auto& c : cases) {
        // The callback leaves the dialog open, so RunWith cancels it before the next mode is
        // tried.
        RunWith(dlg, {kGeneral, 0, {1, 2}, kJapaneseExpansion, kFile, c.mode}, [&] {
            QCOMPARE(HasLabel(dlg, add), c.add);
            QCOMPARE(HasLabel(dlg, subtract), c.subtract);
        });
    }
}

void DataEditDlgTest::subtractNamesTheRecordsItLeftAndWhy() {
    EditTestDatabase db;
    db.mgr.Pool().SetSlot(TextSegment::GeneralFullName, 2, u"真田昌幸");
    db.SetWord(kGeneral, 1, kLeadershipWord, 50);
    db.SetWord(kGeneral, 2, kLeadershipWord, 20);
    db.SetWord(kGeneral, 3, kLeadershipWord, 40);
    db.SetWord(kGeneral, 3, kValourWord, 10000);  // above the box's range of 0 to 9999
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    std::optional<QString> report;
    const EditDialogOutcome outcome =
        RunWith(dlg, {kGeneral, 0, {1, 2, 3}, kJapaneseExpansion, kFile, kEditSubtract}, [&] {
            // Taking 30 from 50, 20 and 40 gives 20, a refusal and 10. The refused record keeps
            // its 20 and does not hold back the others.
            TypeInto(Bound<CGameEditTextBoxDef>(dlg, GeneralField::Leadership), QStringLiteral("30"));
            TypeInto(Bound<CGameEditTextBoxDef>(dlg, GeneralField::Valour), QStringLiteral("5"));
            report = PressOkForReport(dlg);
        });
    // One changed record is enough for 1, even with four refusals in the report.
    QCOMPARE(outcome.result, 1);
    QCOMPARE(db.Get(kGeneral, 1, GeneralField::Leadership), 20);
    QCOMPARE(db.Get(kGeneral, 2, GeneralField::Leadership), 20);
    QCOMPARE(db.Get(kGeneral, 3, GeneralField::Leadership), 10);
    QCOMPARE(db.Get(kGeneral, 3, GeneralField::Valour), 10000);
    // Lines are grouped by field and then follow the order of the records. The current value is
    // checked before the subtraction: general 3 has a valour of 10000, and although 10000 - 5
    // would be back in range, it is reported as out of range and left alone.
    QVERIFY(report.has_value());
    // Records without a name go by their index.
    QCOMPARE(*report, QStringLiteral("以下记录未被修改：\n"
                                     "2:真田昌幸 統率：减少后会低于下限\n"
                                     "1 武勇：减少后会低于下限\n"
                                     "2:真田昌幸 武勇：减少后会低于下限\n"
                                     "3 武勇：现有的值不在范围内"));

    // Nothing left behind: no report.
    const EditDialogOutcome quiet =
        RunWith(dlg, {kGeneral, 0, {1, 3}, kJapaneseExpansion, kFile, kEditSubtract}, [&] {
            // Leadership is now 20 and 10, so this reaches 10 and 0: the lower limit itself is
            // allowed. Valour is not typed into, so the 10000 still held by general 3 brings up no
            // report.
            TypeInto(Bound<CGameEditTextBoxDef>(dlg, GeneralField::Leadership), QStringLiteral("10"));
            report = PressOkForReport(dlg);
        });
    QCOMPARE(quiet.result, 1);
    QCOMPARE(report, std::nullopt);
    QCOMPARE(db.Get(kGeneral, 3, GeneralField::Leadership), 0);
}

void DataEditDlgTest::theReportOfManyRecordsIsCut() {
    EditTestDatabase db;
    std::vector<uint32_t> records;
    // All 25 generals start at the top of the range, so adding 1 is refused for each of them.
    for (uint32_t g = 100; g < 125; ++g) {
        records.push_back(g);
        db.SetWord(kGeneral, g, kLeadershipWord, 9999);
    }
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    std::optional<QString> report;
    RunWith(dlg, {kGeneral, 0, records, kJapaneseExpansion, kFile, kEditAdd}, [&] {
        TypeInto(Bound<CGameEditTextBoxDef>(dlg, GeneralField::Leadership), QStringLiteral("1"));
        report = PressOkForReport(dlg);
    });
    QVERIFY(report.has_value());
    const QStringList lines = report->split(QLatin1Char('\n'));
    // A heading, the first 20 refusals and a closing line that counts the other five. lines[0] is
    // the heading, so lines[1] is general 100 and lines[20] is general 119.
    QCOMPARE(lines.size(), 1 + 20 + 1);
    QCOMPARE(lines[1], QStringLiteral("100 統率：增加后会超过上限"));
    QCOMPARE(lines[20], QStringLiteral("119 統率：增加后会超过上限"));
    QCOMPARE(lines.back(), QStringLiteral("……另有5项未被修改"));
}

void DataEditDlgTest::theAddCorpsPickerLeavesCommanderAndBaseUnchosen() {
    EditTestDatabase db;
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const EditDialogOutcome outcome = RunWith(dlg, {kCorps, 1, {}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        QCOMPARE(dlg.windowTitle(), QStringLiteral("新增军团"));
        const QList<CGameEditComboBoxDef*> combos = Controls<CGameEditComboBoxDef>(dlg);
        QCOMPARE(combos.size(), 3);
        // The force starts with a choice, while the other two combos start at -1, with no row
        // chosen.
        QVERIFY(combos[0]->currentIndex() >= 0);
        QCOMPARE(combos[1]->currentIndex(), -1);
        QCOMPARE(combos[2]->currentIndex(), -1);
        PressOk(dlg);
    });
    QVERIFY(outcome.accepted);
    QVERIFY(outcome.picks.force.has_value());
    // An untouched combo gives an empty pick. That differs from choosing the none row, which the
    // building picker answers with -1.
    QCOMPARE(outcome.picks.commander, std::nullopt);
    QCOMPARE(outcome.picks.base, std::nullopt);
}

void DataEditDlgTest::cancelWritesNothingAndAnswersNoPicks() {
    EditTestDatabase db;
    db.SetWord(kGeneral, 1, kLeadershipWord, 50);
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const EditDialogOutcome outcome = RunWith(dlg, {kGeneral, 0, {1}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        // The typed 99 stays in the box: nothing is written before OK, so cancelling has nothing
        // to undo.
        TypeInto(Bound<CGameEditTextBoxDef>(dlg, GeneralField::Leadership), QStringLiteral("99"));
        QTest::mouseClick(Button(dlg, "cancel"), Qt::LeftButton);
    });
    QVERIFY(!outcome.accepted);
    QCOMPARE(outcome.result, 0);
    QCOMPARE(db.Get(kGeneral, 1, GeneralField::Leadership), 50);
    QVERIFY(outcome.picks == PickerResults{});
}

void DataEditDlgTest::theFormIsLaidOutByTheRowRules() {
    EditTestDatabase db;
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    // A fixed unit of 7 pixels per character makes the expected geometry independent of the font
    // in use.
    dlg.SetWidthUnit(7);
    RunWith(dlg, {kBuilding, 0, {3, 4}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        // Caption "设施" (4 units), then the facility list (14 characters), then "耐久" and its box.
        const QList<QLabel*> labels = Controls<QLabel>(dlg);
        QCOMPARE(labels.size(), 2);
        // The caption is 4 * 7 + 6 = 34 wide and starts at 6, so the list next to it starts at 40.
        QCOMPARE(labels[0]->geometry(), QRect(6, 9, 4 * 7 + 6, 24));
        CGameEditComboBoxDef* kind = Bound<CGameEditComboBoxDef>(dlg, BuildingField::Facility);
        QCOMPARE(kind->geometry(), QRect(40, 6, 14 * 7 + 27, 24));
        CGameEditTextBoxDef* durability = Bound<CGameEditTextBoxDef>(dlg, BuildingField::Durability);
        // The list is 14 * 7 + 27 = 125 wide. A gap of 6 and the second 34-wide caption follow,
        // which puts the box at 205.
        QCOMPARE(durability->geometry().left(), 40 + 125 + 6 + 34);
        QCOMPARE(durability->width(), 5 * 7 + 12);
        // QRect::right() is the last pixel inside, hence the + 1. The box ends at 205 + 47 = 252,
        // so the client width is 264.
        const int clientWidth = durability->geometry().right() + 1 + 6 + 6;
        QCOMPARE(dlg.size(), QSize(clientWidth, 6 + 3 + 33 + 24 + 3));
        // The two buttons take 165 together, and OK starts at (264 - 165) / 2 = 49 after integer
        // division. Cancel starts 90 further right, at 139.
        QCOMPARE(Button(dlg, "ok")->geometry(), QRect((clientWidth - 165) / 2, 36, 75, 27));
        QCOMPARE(Button(dlg, "cancel")->geometry().left(), (clientWidth - 165) / 2 + 90);
    });
}

void DataEditDlgTest::boxesCarryTheirHintsAndLimits() {
    EditTestDatabase db;
    db.mgr.SetFieldValue(kGeneral, 6, GeneralField::FamilyName, std::u16string_view(u"北条"));
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    RunWith(dlg, {kGeneral, 0, {6}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        CGameEditTextBoxDef* number = Bound<CGameEditTextBoxDef>(dlg, GeneralField::Leadership);
        QCOMPARE(number->toolTip(), QStringLiteral("范围:0-9999"));
        // Four characters are enough for the largest number in the range, 9999.
        QCOMPARE(number->maxLength(), 4);
        CGameEditStrBoxDef* family = Bound<CGameEditStrBoxDef>(dlg, GeneralField::FamilyName);
        QCOMPARE(family->toolTip(), QStringLiteral("最长字符数:10个字节"));
        QCOMPARE(family->Text(), QStringLiteral("北条"));
        QVERIFY(family->LineEditor() != nullptr);
        // The one-line box takes no more than its ten bytes.
        family->LineEditor()->setFocus();
        // Moves the cursor behind the existing name without selecting it, so the typed characters
        // are appended.
        family->LineEditor()->end(false);
        TypeText(family->LineEditor(), QStringLiteral("氏康家臣"));
        // The limit counts bytes, two for each of these characters. 北条 uses four, three more
        // characters fill the ten, and the fourth typed one, 臣, is dropped.
        QCOMPARE(family->Text(), QStringLiteral("北条氏康家"));
        PressOk(dlg);
    });
    const char16_t* stored = nullptr;
    db.mgr.GetFieldText(kGeneral, 6, GeneralField::FamilyName, nullptr, stored);
    QCOMPARE(QString::fromUtf16(stored), QStringLiteral("北条氏康家"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("修改-北条"));  // the name when it opened

    RunWith(dlg, {kGlobalInfo, 0, {0}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        CGameEditStrBoxDef* description = Bound<CGameEditStrBoxDef>(dlg, GlobalInfoField::Description);
        // The description gets the multi-line editor instead of the one-line one, with a height of
        // 24 + 8 * 20 = 184.
        QVERIFY(description->TextEditor() != nullptr);
        QCOMPARE(description->height(), 24 + 8 * 20);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("修改"));
    });
}

void DataEditDlgTest::aComboWritesTheChosenDataToEveryRecord() {
    EditTestDatabase db;
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    std::vector<int32_t> seen;
    // Region 3 lies between the two chosen regions but is not in the request, so it has to keep
    // its 0.
    const EditDialogOutcome outcome = RunWith(dlg, {kRegion, 0, {2, 5}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        CGameEditComboBoxDef* weather = Bound<CGameEditComboBoxDef>(dlg, RegionField::Weather);
        QCOMPARE(weather->count(), 4);
        QCOMPARE(weather->currentText(), QStringLiteral("晴"));
        weather->SetChangeAction(std::make_unique<ChoiceRecorder>(seen));
        weather->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // test sends it. The recorder sees a single 3, so moving the index from code is not
        // reported to the action.
        emit weather->activated(3);
        PressOk(dlg);
    });
    QCOMPARE(seen, (std::vector<int32_t>{3}));
    QCOMPARE(outcome.result, 1);
    QCOMPARE(db.Get(kRegion, 2, RegionField::Weather), 3);
    QCOMPARE(db.Get(kRegion, 5, RegionField::Weather), 3);
    QCOMPARE(db.Get(kRegion, 3, RegionField::Weather), 0);
    QVERIFY2(outcome.picks == PickerResults{}, "an edit form picks nothing");
}

void DataEditDlgTest::aCheckBoxWritesOnlyWhenClicked() {
    EditTestDatabase db;
    uint8_t* tactic = db.mgr.GetRecord(kTactic, 4);
    // A flag byte of 2 shows as unticked. Writing the box back without a click would turn it into
    // 0, so the surviving 2 proves that nothing was stored.
    tactic[TacticLayout::Flag(0)] = 2;
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    auto run = [&](bool click) {
        return RunWith(dlg, {kTactic, 0, {4}, kJapaneseExpansion, kFile, kEditSet}, [&] {
            CGameEditCheckBoxDef* box = Bound<CGameEditCheckBoxDef>(dlg, TacticField::FirstFlag);
            QVERIFY(!box->isChecked());
            // The click aims at the tick mark near the left edge. By default mouseClick hits the
            // middle, which in a wide box can lie outside the part that reacts.
            if (click) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            PressOk(dlg);
        });
    };
    QCOMPARE(run(false).result, 0);
    // tactic points into the database record, so the dialog's writes show here without another
    // lookup.
    QCOMPARE(tactic[TacticLayout::Flag(0)], uint8_t{2});
    QCOMPARE(run(true).result, 1);
    QCOMPARE(tactic[TacticLayout::Flag(0)], uint8_t{1});
}

void DataEditDlgTest::dateRowsClearOnlyWhereBlanksAreAllowed() {
    EditTestDatabase db;
    const GameDate start{1560, 5, 19};
    // Valid dates are stored first, so that a refused edit can be told from one that cleared the
    // date.
    QCOMPARE(StoreRecordDate(db.mgr, kGlobalInfo, 0, GlobalInfoField::StartDate, start), 1);
    QCOMPARE(StoreRecordDate(db.mgr, kGlobalInfo, 0, GlobalInfoField::Lp25C, {1570, 1, 1}), 1);
    QCOMPARE(StoreRecordDate(db.mgr, kGlobalInfo, 0, GlobalInfoField::Lp28C, {1580, 2, 2}), 1);
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const EditDialogOutcome outcome = RunWith(dlg, {kGlobalInfo, 0, {0}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        QList<QLineEdit*> boxes;
        for (QLineEdit* box : Controls<QLineEdit>(dlg)) {
            // Date boxes are plain line edits of up to four characters; the cast leaves out the
            // number boxes, which are line edits too.
            if (box->maxLength() <= 4 && qobject_cast<CGameEditTextBoxDef*>(box) == nullptr) boxes.append(box);
        }
        QCOMPARE(boxes.size(), 18);  // six date rows of three boxes
        QCOMPARE(boxes[0]->text(), QStringLiteral("1560"));
        QCOMPARE(boxes[2]->text(), QStringLiteral("19"));
        QCOMPARE(boxes[3]->text(), QStringLiteral("0"));  // field 30 holds year 0, month 0, day 0
        // Three boxes make a row, starting at field 29: indices 0 to 2 are field 29, 6 to 8 field
        // 31, and index 14 is the last box of field 33.
        for (int i : {0, 1, 2, 6, 7, 8}) TypeInto(boxes[i], QString());  // fields 29 and 31
        TypeInto(boxes[14], QStringLiteral("31"));                      // day of field 33
        PressOk(dlg);
    });
    // Only field 31 accepts a blank row, and that one change makes the result 1. The start date
    // may not be blank and stays, and the 31st of February is no date, so field 33 keeps 2
    // February 1580.
    QCOMPARE(outcome.result, 1);
    QVERIFY(RecordDate(db.mgr, kGlobalInfo, 0, GlobalInfoField::StartDate) == start);
    QVERIFY(RecordDate(db.mgr, kGlobalInfo, 0, GlobalInfoField::Lp25C) == kBlankDate);
    QVERIFY(RecordDate(db.mgr, kGlobalInfo, 0, GlobalInfoField::Lp28C) == (GameDate{1580, 2, 2}));
}

void DataEditDlgTest::aCheckListStoresOnlyWhatTheUserChanged() {
    EditTestDatabase db;
    Container* troops = RecordContainer(db.mgr, kTactic, 4, TacticField::TroopTypes);
    auto& vector = std::get<IndexVector>(*troops);
    // The descending order is the witness: a store would sort the vector, so finding {3, 1} later
    // proves that none took place.
    vector.PushBack(3);
    vector.PushBack(1);
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    auto run = [&](bool tickFirst) {
        return RunWith(dlg, {kTactic, 0, {4}, kJapaneseExpansion, kFile, kEditSet}, [&] {
            CGameEditListCtrl* list = Bound<CGameEditListCtrl>(dlg, TacticField::TroopTypes);
            QVERIFY(list != nullptr);
            QCOMPARE(list->count(), 31);
            QCOMPARE(list->Checks()[1], true);
            QCOMPARE(list->Checks()[3], true);
            QCOMPARE(list->Checks()[0], false);
            if (tickFirst) list->item(0)->setCheckState(Qt::Checked);
            PressOk(dlg);
        });
    };
    // This run has to come before the one that ticks, since that one rewrites the vector.
    QCOMPARE(run(false).result, 0);
    QCOMPARE(vector.Values(), (std::vector<uint32_t>{3, 1}));
    QCOMPARE(run(true).result, 1);
    // Ticking item 0 stores the whole set again in ascending order, not just the new index at the
    // end.
    QCOMPARE(vector.Values(), (std::vector<uint32_t>{0, 1, 3}));

    // With two records the form leaves the check list out, so OK has nothing to store.
    QCOMPARE(RunWith(dlg, {kTactic, 0, {4, 5}, kJapaneseExpansion, kFile, kEditSet},
                     [&] {
                         QVERIFY(dlg.findChildren<CGameEditListCtrl*>().isEmpty());
                         PressOk(dlg);
                     })
                 .result,
             0);
}

void DataEditDlgTest::aReadOnlyListNeverWrites() {
    EditTestDatabase db;
    auto& vector = std::get<IndexVector>(*RecordContainer(db.mgr, kTactic, 4, TacticField::TroopTypes));
    vector.PushBack(2);
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const EditDialogOutcome outcome = RunWith(dlg, {kTactic, 0, {4}, kJapaneseExpansion, kMemory, kEditSet}, [&] {
        CGameEditListCtrl* list = Bound<CGameEditListCtrl>(dlg, TacticField::TroopTypes);
        QVERIFY(list->ReadOnly());
        // Dropping the checkable flag from the items is what keeps the user from ticking them.
        QVERIFY(!(list->item(0)->flags() & Qt::ItemIsUserCheckable));
        bool captioned = false;
        for (QLabel* label : Controls<QLabel>(dlg)) captioned |= label->text() == QStringLiteral("适合兵种(只读)");
        QVERIFY(captioned);
        // Ticks set from code get past the missing item flag, so this shows that OK itself does
        // not store a read-only list: the vector stays {2}.
        list->CheckAll();
        PressOk(dlg);
    });
    QCOMPARE(outcome.result, 0);
    QCOMPARE(vector.Values(), (std::vector<uint32_t>{2}));
}

void DataEditDlgTest::clearAllEmptiesTheRelationBoxes() {
    EditTestDatabase db;
    for (uint32_t f : {2u, 5u, 7u}) db.SetForceInUse(f, true);
    db.mgr.Pool().SetSlot(TextSegment::ForceName, 5, u"上杉家");
    // FirstAlliance + n and FirstTruce + n are the relations of the record's force with force n,
    // so this is an alliance of force 2 with force 5, and the next line a truce with force 7.
    QCOMPARE(db.mgr.SetFieldValue(kForce, 2, ForceField::FirstAlliance + 5, 12), 1);
    QCOMPARE(db.mgr.SetFieldValue(kForce, 2, ForceField::FirstTruce + 7, 30), 1);
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const EditDialogOutcome outcome = RunWith(dlg, {kForce, 1, {2}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        QCOMPARE(Controls<CGameEditTextBoxDef>(dlg).size(), 6);
        CGameEditTextBoxDef* alliance = Bound<CGameEditTextBoxDef>(dlg, ForceField::FirstAlliance + 5);
        QCOMPARE(alliance->text(), QStringLiteral("12"));
        // An alliance that was not set shows as an empty box, not as a number.
        QCOMPARE(Bound<CGameEditTextBoxDef>(dlg, ForceField::FirstAlliance + 7)->text(), QString());
        bool captioned = false;
        for (QLabel* label : Controls<QLabel>(dlg)) captioned |= label->text() == QStringLiteral("上杉家");
        QVERIFY(captioned);
        QPushButton* clearAlliances = nullptr;
        for (QPushButton* button : Controls<QPushButton>(dlg)) {
            // The caption does not say which group a button clears, so the first match is taken.
            // The truce box still reading 30 after the click shows that it was the one for
            // alliances.
            if (button->text() == QStringLiteral("解除全部") && clearAlliances == nullptr) clearAlliances = button;
        }
        QVERIFY(clearAlliances != nullptr);
        QTest::mouseClick(clearAlliances, Qt::LeftButton);
        QCOMPARE(alliance->text(), QString());
        // Clearing from code has to mark the box as modified, just as if the user had emptied it.
        QVERIFY(alliance->isModified());
        QCOMPARE(Bound<CGameEditTextBoxDef>(dlg, ForceField::FirstTruce + 7)->text(), QStringLiteral("30"));
        PressOk(dlg);
    });
    QCOMPARE(outcome.result, 1);
    // An empty box is stored as -1, and the relation is kept on both sides: force 5 loses its
    // alliance with force 2 as well. The truce was mirrored the same way when it was set up, so
    // force 7 holds 30 too.
    QCOMPARE(db.Get(kForce, 2, ForceField::FirstAlliance + 5), -1);
    QCOMPARE(db.Get(kForce, 5, ForceField::FirstAlliance + 2), -1);
    QCOMPARE(db.Get(kForce, 2, ForceField::FirstTruce + 7), 30);
    QCOMPARE(db.Get(kForce, 7, ForceField::FirstTruce + 2), 30);
}

void DataEditDlgTest::relationsInMemoryShowNoControls() {
    EditTestDatabase db;
    db.SetForceInUse(2, true);
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    RunWith(dlg, {kForce, 1, {2}, kJapaneseExpansion, kMemory, kEditSet}, [&] {
        QVERIFY(Controls<CGameEditTextBoxDef>(dlg).isEmpty());
        // Only OK and cancel remain; the buttons that clear relations go together with the boxes.
        QCOMPARE(Controls<QPushButton>(dlg).size(), 2);
        QCOMPARE(dlg.size(), QSize(186, 60));
    });
}

void DataEditDlgTest::theBuildingPickerAnswersItsChoices() {
    EditTestDatabase db;
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const EditDialogOutcome outcome = RunWith(dlg, {kBuilding, 1, {}, kJapaneseExpansion, kFile, kEditSet}, [&] {
        QCOMPARE(dlg.windowTitle(), QStringLiteral("新增建筑"));
        const QList<CGameEditComboBoxDef*> combos = Controls<CGameEditComboBoxDef>(dlg);
        QCOMPARE(combos.size(), 2);
        combos[0]->setCurrentIndex(5);
        // The none row comes last and carries -1, so the base pick below is a chosen -1 and not an
        // empty pick.
        combos[1]->setCurrentIndex(combos[1]->count() - 1);
        QCOMPARE(combos[1]->currentText(), QStringLiteral("无"));
        const QList<CGameEditTextBoxDef*> numbers = Controls<CGameEditTextBoxDef>(dlg);
        QCOMPARE(numbers.size(), 2);
        TypeInto(numbers[0], QStringLiteral("383"));
        // 192 is not taken for y: the pick stays empty, while 383 is accepted for x. The dialog
        // still closes as accepted, so the caller has to check each pick.
        TypeInto(numbers[1], QStringLiteral("192"));
        PressOk(dlg);
    });
    QVERIFY(outcome.accepted);
    // Accepting a picker changes no record, so the result stays 0 and the answer lies in the picks
    // alone.
    QCOMPARE(outcome.result, 0);
    QCOMPARE(outcome.picks.buildingKind, 5);
    QCOMPARE(outcome.picks.base, -1);
    QCOMPARE(outcome.picks.x, 383u);
    QCOMPARE(outcome.picks.y, std::nullopt);
}

void DataEditDlgTest::theImportPickerTicksEveryCategory() {
    EditTestDatabase db;
    CDataEditDlg dlg;
    dlg.SetDatabase(&db.mgr);
    const EditDialogOutcome outcome = RunWith(dlg, {kGlobalInfo, 1, {}, kJapaneseExpansion, kMemory, kEditSet}, [&] {
        QCOMPARE(dlg.windowTitle(), QStringLiteral("导入剧本数据"));
        const QList<CGameEditCheckBoxDef*> boxes = Controls<CGameEditCheckBoxDef>(dlg);
        QCOMPARE(boxes.size(), 13);
        QCOMPARE(boxes[12]->text(), QStringLiteral("文化信息"));
        for (CGameEditCheckBoxDef* box : boxes) QVERIFY(box->isChecked());
        // Unticks the last category, so the answer differs from the starting state and shows that
        // the boxes are read on OK.
        QTest::mouseClick(boxes[12], Qt::LeftButton, {}, QPoint(8, boxes[12]->height() / 2));
        PressOk(dlg);
    });
    QVERIFY(outcome.accepted);
    // The flags follow the order of the boxes: twelve ticked, then the thirteenth cleared.
    std::vector<bool> categories(12, true);
    categories.push_back(false);
    QCOMPARE(outcome.picks.categories, categories);
}

// QTEST_MAIN supplies main with the QApplication that the widgets need. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DataEditDlgTest)
#include "DataEditDlgTest.moc"
