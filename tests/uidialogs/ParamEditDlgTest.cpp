/*
 * Drives the parameter dialog through its real widgets against files in a temporary folder, and
 * checks the table cells, the recorded error texts and the bytes on disk. A test sets the path
 * before showing the dialog, because showing it is what loads the file; edits then stay in the
 * table until the dialog is accepted. The global C++ locale decides how values are encoded, so a
 * UTF-8 one is installed before the first test and the classic one after the last.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <locale>

#include "support/Utf8Locale.h"
#include "support/TempFolder.h"
#include "ui/dialogs/qt/DialogPrompts.h"
#include "ui/dialogs/qt/ParamEditDlg.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Collects messages instead of opening a box that would wait for a user. Tests compare the whole
// list, so a repeated or unexpected message fails too. The dialog reports into this object, so it
// is declared first and outlives the dialog.
class RecordedPrompts final : public DialogPrompts {
public:
    void ShowError(QWidget*, const QString& text) override { errors.push_back(text); }
    QStringList errors;
};

// An invented parameter file of n values, one per line.
std::string ParamText(size_t n) {
    std::string text;
    // Row r holds 100 + r, so ParamText(5) ends in 104 and row 2 shows 102.
    for (size_t i = 0; i < n; ++i) text += std::to_string(100 + i) + "\n";
    return text;
}

// Matches the visible caption exactly and gives null when no button has it.
QPushButton* Button(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// An item view takes its mouse events on the viewport, and visualItemRect gives viewport
// coordinates, so the click goes there and not to the table itself. The row must be scrolled into
// view; the tests use only the first few.
void ClickRow(QTableWidget* list, int row) {
    const QRect cell = list->visualItemRect(list->item(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

std::string FileText(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

class ParamEditDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::locale::global(testlocale::Utf8()); }
    void cleanupTestCase() { std::locale::global(std::locale::classic()); }

    void ShowsTheValuesWithTheGameNames() {
        TempFolder folder;
        WriteText(folder / "param.tvd", ParamText(363));
        RecordedPrompts prompts;
        CParamEditDlg dialog(prompts);
        dialog.SetPath(folder / "param.tvd");
        dialog.show();

        auto* list = dialog.findChild<QTableWidget*>();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("修改"));
        QCOMPARE(list->rowCount(), 363);
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("序号"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("数值"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("说明"));
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("100"));
        QCOMPARE(list->item(0, 2)->text(), QStringLiteral("szSQUARE"));
        QCOMPARE(list->item(362, 2)->text(), QStringLiteral("CHECKIN_TEST"));
        QVERIFY(prompts.errors.isEmpty());
        dialog.reject();

        WriteText(folder / "param.tvd", ParamText(362));
        // Showing the dialog again rereads the file into the same table widget, so the pointer
        // taken earlier stays good.
        dialog.show();
        QCOMPARE(list->rowCount(), 362);
        // One value fewer selects another name table: row 13 has a different name, the last name
        // stands at row 266, and the rows after it are blank.
        QCOMPARE(list->item(13, 2)->text(), QStringLiteral("DAI_DAIMYOU_CASTLE_COUNT"));
        QCOMPARE(list->item(266, 2)->text(), QStringLiteral("CHECKIN_TEST"));
        QCOMPARE(list->item(267, 2)->text(), QString());
        dialog.reject();
    }

    void UpdateThenOkWritesTheFile() {
        TempFolder folder;
        const auto file = folder / "param.tvd";
        WriteText(file, ParamText(5));
        RecordedPrompts prompts;
        CParamEditDlg dialog(prompts);
        dialog.SetPath(file);
        dialog.show();

        auto* list = dialog.findChild<QTableWidget*>();
        auto* value = dialog.findChild<QLineEdit*>();
        ClickRow(list, 2);
        QCOMPARE(value->text(), QStringLiteral("102"));
        QVERIFY(!dialog.findChildren<QLabel*>().isEmpty());
        // The hint speaks of whole numbers, yet the next step stores "abc": the text is not
        // checked to be a number.
        bool hinted = false;
        for (QLabel* label : dialog.findChildren<QLabel*>()) hinted = hinted || label->text() == QStringLiteral("整数");
        QVERIFY(hinted);

        value->setText(QStringLiteral("abc"));
        QTest::mouseClick(Button(dialog, "更新"), Qt::LeftButton);
        QCOMPARE(list->item(2, 1)->text(), QStringLiteral("abc"));

        value->clear();
        QTest::mouseClick(Button(dialog, "更新"), Qt::LeftButton);
        // An empty value is refused with a message and the cell keeps its earlier text.
        QCOMPARE(prompts.errors, QStringList{QStringLiteral("参数不能为空")});
        QCOMPARE(list->item(2, 1)->text(), QStringLiteral("abc"));

        ClickRow(list, 4);
        value->setText(QStringLiteral("7"));
        // Return in the line edit acts as the update button and must not accept the dialog, so the
        // window stays open and the file is unchanged.
        QTest::keyClick(value, Qt::Key_Return);
        QCOMPARE(list->item(4, 1)->text(), QStringLiteral("7"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(FileText(file), ParamText(5));

        QTest::mouseClick(Button(dialog, "确定"), Qt::LeftButton);
        QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
        // Saving puts a space after each value, the last included, and drops the original line
        // breaks.
        QCOMPARE(FileText(file), std::string("100 101 abc 103 7 "));
        QVERIFY(IsReadOnly(file));
        QCOMPARE(prompts.errors.size(), 1);

        dialog.show();
        QCOMPARE(list->item(2, 1)->text(), QStringLiteral("abc"));
        // The file is read-only by now; accepting again must still succeed without a second
        // message.
        dialog.accept();
        QCOMPARE(FileText(file), std::string("100 101 abc 103 7 "));
        QCOMPARE(prompts.errors.size(), 1);
    }

    void CancelWritesNothing() {
        TempFolder folder;
        const auto file = folder / "param.tvd";
        // A save would turn the tab and the line break into spaces, so this mix of separators
        // reveals even a save of unchanged values.
        WriteText(file, "1\t2\n3");
        RecordedPrompts prompts;
        CParamEditDlg dialog(prompts);
        dialog.SetPath(file);
        dialog.show();
        dialog.reject();
        QCOMPARE(FileText(file), std::string("1\t2\n3"));
    }

    void UnreadableOrMissingFilesGiveAnEmptyList() {
        TempFolder folder;
        RecordedPrompts prompts;
        CParamEditDlg dialog(prompts);
        dialog.SetPath(folder / "param.tvd");
        dialog.show();
        QCOMPARE(dialog.findChild<QTableWidget*>()->rowCount(), 0);
        QVERIFY(prompts.errors.isEmpty());
        // Accepting after a missing file must not create an empty one.
        dialog.accept();
        QVERIFY(!std::filesystem::exists(folder / "param.tvd"));

        // The byte 0xff never occurs in UTF-8. The whole file is refused, including the good
        // values before it, and accepting must not overwrite it with the empty list.
        WriteText(folder / "param.tvd", "1 2 \xff 3");
        dialog.show();
        QCOMPARE(dialog.findChild<QTableWidget*>()->rowCount(), 0);
        QCOMPARE(prompts.errors, QStringList{QStringLiteral("读取参数设定文件失败")});
        dialog.accept();
        QCOMPARE(FileText(folder / "param.tvd"), std::string("1 2 \xff 3"));
    }

    void AFailedSaveIsReportedAndKeepsTheFile() {
        TempFolder folder;
        const auto file = folder / "param.tvd";
        WriteText(file, "1 2 3 ");
        RecordedPrompts prompts;
        CParamEditDlg dialog(prompts);
        dialog.SetPath(file);
        dialog.show();
        ClickRow(dialog.findChild<QTableWidget*>(), 0);
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("十"));
        QTest::mouseClick(Button(dialog, "更新"), Qt::LeftButton);

        // The classic locale cannot encode the new value, which makes the save fail. The UTF-8
        // locale returns before the checks, because a failing QCOMPARE leaves the function at once
        // and later tests would run in the wrong locale.
        std::locale::global(std::locale::classic());
        dialog.accept();
        std::locale::global(testlocale::Utf8());
        QCOMPARE(prompts.errors, QStringList{QStringLiteral("保存参数设定文件失败")});
        QCOMPARE(FileText(file), std::string("1 2 3 "));
        // The dialog closes even though the save failed.
        QVERIFY(!dialog.isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below.
QTEST_MAIN(ParamEditDlgTest)
#include "ParamEditDlgTest.moc"
