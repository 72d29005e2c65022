/*
 * Drives the find dialog through its widgets and checks which answers it remembers. SetPage
 * prepares it for a page, show opens it, and accept or reject ends it. Answers are kept per page
 * inside the dialog object, change on accept and not on reject, and fill the widgets when that
 * page is opened again.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "database/Pages.h"
#include "ui/dialogs/models/PageHeaderNames.h"
#include "ui/dialogs/qt/DataSearchDlg.h"

using namespace tavrin;

namespace {

std::vector<int32_t> DefaultColumns(uint32_t page) {
    const CurrentColumnLists lists;
    const auto shown = lists.Shown(page);
    // Copied into a vector, so the result does not depend on the local lists object, which is gone
    // after the return.
    return {shown.begin(), shown.end()};
}

// Finds a box by its exact label and gives null when none matches. Callers use the result at once,
// so a label changed in the dialog must be changed here too.
QCheckBox* Box(CDataSearchDlg& dialog, const QString& text) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == text) return box;
    }
    return nullptr;
}

QPushButton* Button(CDataSearchDlg& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// Shows the dialog for a page with its default columns, as the find command opens it.
void Open(CDataSearchDlg& dialog, uint32_t page, const std::vector<int32_t>& columns) {
    const std::vector<const char16_t*> names = PageHeaderNames(page);
    dialog.SetPage(page, names, columns);
    dialog.show();
}

}  // namespace

// Qt Test runs each private slot as a test. Each one builds its own dialog, so no remembered
// answers pass from one test to the next.
class DataSearchDlgTest : public QObject {
    Q_OBJECT

private slots:
    void FirstOpeningShowsThePageDefaults() {
        CDataSearchDlg dialog;
        const std::vector<int32_t> columns = DefaultColumns(kCorps);
        Open(dialog, kCorps, columns);

        QCOMPARE(dialog.windowTitle(), QStringLiteral("查找"));
        auto* column = dialog.findChild<QComboBox*>();
        QCOMPARE(column->count(), static_cast<int>(columns.size()));
        for (int i = 0; i < column->count(); ++i) {
            QCOMPARE(column->itemText(i),
                     QString::fromUtf16(ColumnCaption(kCorps, static_cast<uint32_t>(columns[static_cast<size_t>(i)]))));
        }
        QCOMPARE(column->currentIndex(), 1);  // field 3 of the corps page
        auto* text = dialog.findChild<QLineEdit*>();
        QCOMPARE(text->text(), QString());
        QCOMPARE(text->maxLength(), 40);
        QVERIFY(!Box(dialog, "查找所有满足条件的项目")->isChecked());
        QVERIFY(Box(dialog, "模糊查找")->isChecked());
        QVERIFY(!Box(dialog, "在选定项中查找")->isChecked());
        QVERIFY(Button(dialog, "确定")->isEnabled());
        dialog.reject();
        // Cancelling the first opening stores nothing, so the page still counts as never answered.
        QVERIFY(!dialog.State(kCorps).initialised);
    }

    void OkYieldsTheAnswersAndReopeningShowsThem() {
        CDataSearchDlg dialog;
        const std::vector<int32_t> columns = DefaultColumns(kGeneral);
        Open(dialog, kGeneral, columns);
        dialog.findChild<QComboBox*>()->setCurrentIndex(3);
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("武田"));
        Box(dialog, "查找所有满足条件的项目")->setChecked(true);
        Box(dialog, "模糊查找")->setChecked(false);
        // Clicking the real button also covers its connection to accept(), which other tests call
        // directly.
        QTest::mouseClick(Button(dialog, "确定"), Qt::LeftButton);
        QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));

        const SearchState& state = dialog.State(kGeneral);
        QVERIFY(state.initialised);
        QCOMPARE(state.column, 3);
        QVERIFY(state.text == u"武田");
        QVERIFY(state.findAll);
        // The check box offers a fuzzy search but the state stores the opposite, so clearing the
        // box gives exact = true.
        QVERIFY(state.exact);
        QVERIFY(!state.inSelection);

        // The same dialog object is opened again, and the widgets must be filled from the state
        // stored for this page.
        Open(dialog, kGeneral, columns);
        QCOMPARE(dialog.findChild<QComboBox*>()->currentIndex(), 3);
        QCOMPARE(dialog.findChild<QLineEdit*>()->text(), QStringLiteral("武田"));
        QVERIFY(Box(dialog, "查找所有满足条件的项目")->isChecked());
        QVERIFY(!Box(dialog, "模糊查找")->isChecked());
        dialog.reject();

        // A page with no answers yet gets the defaults, not what was just entered for the
        // generals.
        Open(dialog, kBase, DefaultColumns(kBase));
        QCOMPARE(dialog.findChild<QComboBox*>()->currentIndex(), 1);
        QCOMPARE(dialog.findChild<QLineEdit*>()->text(), QString());
        QVERIFY(Box(dialog, "模糊查找")->isChecked());
        dialog.reject();
        QVERIFY(!dialog.State(kBase).initialised);
    }

    void CancelKeepsThePreviousAnswers() {
        CDataSearchDlg dialog;
        const std::vector<int32_t> columns = DefaultColumns(kItem);
        Open(dialog, kItem, columns);
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("茶"));
        // This stores 茶. The next opening is cancelled, so neither 刀 nor the ticked box may reach
        // the state.
        dialog.accept();
        Open(dialog, kItem, columns);
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("刀"));
        Box(dialog, "在选定项中查找")->setChecked(true);
        dialog.reject();
        QVERIFY(dialog.State(kItem).text == u"茶");
        QVERIFY(!dialog.State(kItem).inSelection);
    }

    void NoColumnsDisablesOk() {
        CDataSearchDlg dialog;
        // With no column to search in, the dialog still opens but cannot be confirmed by its
        // button.
        Open(dialog, kGeneral, {});
        QVERIFY(!Button(dialog, "确定")->isEnabled());
        dialog.reject();

        dialog.SetPage(kNoPage, {}, {});
        dialog.show();
        QVERIFY(!dialog.findChild<QComboBox*>()->isVisible());
        // Calling accept() directly goes past the button, and even then no answers are stored for
        // kNoPage.
        dialog.accept();
        QVERIFY(!dialog.State(kNoPage).initialised);
    }
};

// Supplies main() with the QApplication that widgets need. The moc file has to be included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(DataSearchDlgTest)
#include "DataSearchDlgTest.moc"
