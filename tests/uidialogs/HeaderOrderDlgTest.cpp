/*
 * Checks the dialog that ticks which columns a list shows, mostly through ChooseShownColumns,
 * which blocks until the dialog is closed. Those tests therefore queue their actions with WhenOpen
 * first, make the call, and look at the outcome once it returns. The queued action has to close
 * the dialog, or the call would not come back. The last test sets the dialog up by hand instead.
 */
#include <QListWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "database/Pages.h"
#include "ui/dialogs/models/PageHeaderNames.h"
#include "ui/dialogs/qt/HeaderOrderDlg.h"

using namespace tavrin;

namespace {

std::vector<int32_t> DefaultColumns(uint32_t page) {
    const CurrentColumnLists lists;
    const auto shown = lists.Shown(page);
    return {shown.begin(), shown.end()};
}

// Runs `act` on the dialog once its modal loop has started.
void WhenOpen(CHeaderOrderDlg& dialog, std::function<void(QListWidget*)> act) {
    // A zero timer fires only when an event loop runs, here the modal one. The action is copied
    // into the lambda, but the locals it captures by reference must still exist when it runs.
    QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog.findChild<QListWidget*>()); });
}

int CheckedCount(QListWidget* list) {
    int checked = 0;
    for (int i = 0; i < list->count(); ++i) checked += list->item(i)->checkState() == Qt::Checked;
    return checked;
}

}  // namespace

class HeaderOrderDlgTest : public QObject {
    Q_OBJECT

private slots:
    void ListsEveryFieldAndChecksTheShownOnes() {
        CHeaderOrderDlg dialog;
        const std::vector<int32_t> order = DefaultColumns(kGeneral);
        // The action only notes what it sees. A failed QCOMPARE returns from the function it
        // stands in, so inside the action it would skip reject() and leave the modal loop running.
        int items = 0;
        int checked = 0;
        QString title;
        QString first;
        WhenOpen(dialog, [&](QListWidget* list) {
            items = list->count();
            checked = CheckedCount(list);
            title = dialog.windowTitle();
            first = list->item(0)->text();
            dialog.reject();
        });
        // Cancelling gives no value at all, which differs from accepting with nothing ticked.
        QVERIFY(!ChooseShownColumns(dialog, kGeneral, order).has_value());
        QCOMPARE(items, 70);
        QCOMPARE(checked, 50);
        QCOMPARE(title, QStringLiteral("列表框显示项目设置"));
        QCOMPARE(first, QString::fromUtf16(ColumnCaption(kGeneral, 0)));
    }

    void OkGivesTheNewColumnList() {
        CHeaderOrderDlg dialog;
        const int32_t order[] = {3, 0, 1};
        WhenOpen(dialog, [&](QListWidget* list) {
            // Starting from {3, 0, 1}, unticking 0 leaves {3, 1}. Then 2 and 5 are appended by
            // identifier, although 5 was ticked first, which gives {3, 1, 2, 5}.
            list->item(0)->setCheckState(Qt::Unchecked);
            list->item(5)->setCheckState(Qt::Checked);
            list->item(2)->setCheckState(Qt::Checked);
            dialog.accept();
        });
        const auto chosen = ChooseShownColumns(dialog, kDistrict, order);
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, (std::vector<int32_t>{3, 1, 2, 5}));
    }

    void UncheckingEverythingLeavesNoColumns() {
        CHeaderOrderDlg dialog;
        const std::vector<int32_t> order = DefaultColumns(kRegion);
        WhenOpen(dialog, [&](QListWidget* list) {
            for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
            dialog.accept();
        });
        const auto chosen = ChooseShownColumns(dialog, kRegion, order);
        // A value holding an empty list means the user confirmed having no columns; callers must
        // not take it for a cancel.
        QVERIFY(chosen.has_value());
        QVERIFY(chosen->empty());
    }

    void SpaceTogglesTheSelectedItems() {
        CHeaderOrderDlg dialog;
        WhenOpen(dialog, [&](QListWidget* list) {
            // Making row 2 current selects it too, so rows 1, 2 and 4 are selected when space is
            // pressed. Row 1 was ticked already and stays so in the result: the selection takes
            // one common state instead of each item being flipped.
            list->setCurrentRow(2);
            list->item(1)->setSelected(true);
            list->item(4)->setSelected(true);
            QTest::keyClick(list, Qt::Key_Space);
            dialog.accept();
        });
        const int32_t order[] = {0, 1};
        const auto chosen = ChooseShownColumns(dialog, kRegion, order);
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, (std::vector<int32_t>{0, 1, 2, 4}));
    }

    void NumberedItemsAndUnknownNames() {
        CHeaderOrderDlg dialog;
        // The null entry must show the placeholder 未知 behind its number instead of being skipped,
        // so rows and flags stay in step.
        const char16_t* names[] = {u"甲", nullptr, u"丙"};
        ColumnFlags flags{};
        flags[1] = 1;
        dialog.SetTitle(QStringLiteral("t"));
        dialog.SetNames(names);
        // Passed by address: the starting ticks come from this array and accept() writes the final
        // ones back, so it has to stay alive until then.
        dialog.SetCheckFlags(&flags);
        dialog.SetCount(3);
        dialog.SetNumbered(true);
        dialog.SetWidthUnit(7);
        // Unlike ChooseShownColumns this does not block, so the checks can follow directly.
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("0:甲"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("1:未知"));
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        // The short names stay below the floor of 20 units, so the width is 20 * 7 + 40 = 180.
        QCOMPARE(list->width(), 20 * 7 + 40);
        QCOMPARE(list->height(), 312);
        list->item(1)->setCheckState(Qt::Unchecked);
        list->item(2)->setCheckState(Qt::Checked);
        dialog.accept();
        QCOMPARE(flags[0], uint8_t{0});
        QCOMPARE(flags[1], uint8_t{0});
        QCOMPARE(flags[2], uint8_t{1});
    }
};

QTEST_MAIN(HeaderOrderDlgTest)
#include "HeaderOrderDlgTest.moc"
