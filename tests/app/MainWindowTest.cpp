// The editor's main window on the offscreen platform, over a generated scenario.
// With TAVRIN_SCREENSHOT=file.png set, the window showing the generals is saved there.
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/AboutDialog.h"
#include "app/qt/ChangeSetWindows.h"
#include "app/view/ChangeSetTexts.h"
#include "app/view/CommandIds.h"
#include "app/view/DialogTexts.h"
#include "app/qt/EditorApplication.h"
#include "app/view/FileProblemTexts.h"
#include "app/qt/HistoryPanel.h"
#include "app/qt/JournalTexts.h"
#include "app/qt/MapCanvas.h"
#include "app/qt/MapDock.h"
#include "app/qt/MapTexts.h"
#include "app/qt/MainWindow.h"
#include "app/view/MenuTables.h"
#include "app/view/Messages.h"
#include "app/qt/QtTexts.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "gamesim/SimulatorProcess.h"
#include "samplegen/SampleScenario.h"
#include "platform/DataPaths.h"
#include "ui/qt/ListFilterBar.h"
#include "ui/qt/QtUtf16.h"
#include "ui/qt/TableListView.h"
#include "ui/controls/editdialog/DataEditDlg.h"
#include "ui/controls/widgets/EditTextBox.h"

using namespace tavrin;
using namespace tavrin::app;

namespace {

// Walks the menu tree depth first, parent before children. An entry with an empty text adds
// nothing itself, but its items are still visited; an entry without items ends the recursion.
void CollectTexts(std::span<const MenuEntry> items, std::vector<UiText>& out) {
    for (const MenuEntry& item : items) {
        if (!item.text.IsEmpty()) out.push_back(item.text);
        CollectTexts(item.items, out);
    }
}

// Every text of the interface that a translation has to cover.
std::vector<UiText> InterfaceTexts() {
    // translationsCoverEveryText looks up what is gathered here, so a text that is new in the
    // interface has to be added to this function, or a translation lacking it goes unnoticed. A
    // text gathered twice does no harm, as it is just looked up twice.
    std::vector<UiText> texts;
    CollectTexts(MainMenu(), texts);
    for (uint32_t menu : {kContextMenuEdit, kContextMenuGeneral, kContextMenuForce, kContextMenuCorps, kContextMenuBuilding}) {
        CollectTexts(ContextMenu(menu), texts);
    }
    // Message ids are taken as running from 0 to kMessageCount - 1 without gaps, so a message
    // added inside that range is covered without a change here.
    for (uint32_t id = 0; id < kMessageCount; ++id) texts.push_back(Message(static_cast<MessageId>(id)).text);
    for (const UiText& text : {kAboutCaption, kOkButton, kYesButton, kNoButton, kOpenCaption, kSaveAsCaption,
                               kSaveButton, kDiscardButton, kCancelButton, kCloseButton, kSavedToFileNotice,
                               kSavedToGameNotice, kHelpIntroductionCaption, kHelpHistoryCaption, kHelpFaqCaption,
                               kFileLanguageQuestion, kChineseButton, kJapaneseButton}) {
        texts.push_back(text);
    }
    for (const UiText& text : FileProblemTexts()) texts.push_back(text);
    for (const FileFilter& filter : OpenFileFilters()) texts.push_back(filter.description);
    for (const FileFilter& filter : SaveAsFileFilters()) texts.push_back(filter.description);
    for (const FileFilter& filter : ImportFileFilters()) texts.push_back(filter.description);
    for (const FileFilter& filter : ParameterFileFilters()) texts.push_back(filter.description);
    for (const FileFilter& filter : PatchFileFilters()) texts.push_back(filter.description);
    for (const FileFilter& filter : TableFileFilters()) texts.push_back(filter.description);
    for (const UiText& text : {kCompareCaption, kPatchPreviewCaption, kTableImportCaption, kComparingProgress,
                               kExportingProgress}) {
        texts.push_back(text);
    }
    // These reasons are written out by hand, as are the patch, table and access enumerators below.
    // A new enumerator is not picked up until it is added to its list.
    for (auto reason : {changeset::RefusalReason::Stale, changeset::RefusalReason::DoesNotFit,
                        changeset::RefusalReason::RulesRefused, changeset::RefusalReason::NotFollowed}) {
        texts.push_back(RefusalReasonText(reason));
    }
    for (auto error : {changeset::PatchError::NotJson, changeset::PatchError::NotAPatch,
                       changeset::PatchError::UnknownVersion, changeset::PatchError::BadChange}) {
        texts.push_back(PatchErrorText(error));
    }
    for (auto error : {changeset::TableEditsError::NoHeader, changeset::TableEditsError::NoIndexColumn,
                       changeset::TableEditsError::UnknownColumn, changeset::TableEditsError::NotATableJson,
                       changeset::TableEditsError::UnclosedQuote}) {
        texts.push_back(TableEditsErrorText(error));
    }
    texts.push_back(kAccessDeniedReason);
    for (AccessRemedy remedy : {AccessRemedy::RunAsProcessOwner, AccessRemedy::RelaxPtraceScope,
                                AccessRemedy::GrantPtraceCapability, AccessRemedy::Reboot,
                                AccessRemedy::RunAsAdministrator}) {
        texts.push_back(AccessRemedyText(remedy));
    }
    for (const UiText& text : kMapTexts) texts.push_back(text);
    texts.push_back(kAddCorpsChoiceMissing);
    texts.push_back(kAddBuildingChoiceMissing);
    // Steps through the enumerators by their number, both ends included, so the refusals have to
    // stay contiguous. One added between the two named ends is covered by itself; one added after
    // GeneralCommandsCorps is not. The loop over AddBuildingResult below depends on its ends in
    // the same way.
    for (auto r = static_cast<uint8_t>(AddCorpsResult::ForceNotInUse);
         r <= static_cast<uint8_t>(AddCorpsResult::GeneralCommandsCorps); ++r) {
        texts.push_back(AddCorpsRefusalText(static_cast<AddCorpsResult>(r)));
    }
    for (auto r = static_cast<uint8_t>(AddBuildingResult::FacilityNotInUse);
         r <= static_cast<uint8_t>(AddBuildingResult::NoFreeBuilding); ++r) {
        texts.push_back(AddBuildingRefusalText(static_cast<AddBuildingResult>(r)));
    }
    for (UnchangedReason reason : {UnchangedReason::BelowMinimum, UnchangedReason::AboveMaximum,
                                   UnchangedReason::OutsideRange, UnchangedReason::RefusedByField}) {
        texts.push_back(UnchangedReasonText(reason));
    }
    // The dialogs' own texts, in the contexts of their classes.
    static constexpr UiText kDialogTexts[] = {
        {"tavrin::CDataEditDlg", "确定"}, {"tavrin::CDataEditDlg", "取消"}, {"tavrin::CDataEditDlg", "修改"},
        {"tavrin::CDataEditDlg", "多项修改"}, {"tavrin::CDataEditDlg", "(只读)"}, {"tavrin::CDataEditDlg", "年"},
        {"tavrin::CDataEditDlg", "月"}, {"tavrin::CDataEditDlg", "日"},
        {"tavrin::CDataEditDlg", "更多修改参见右键菜单"}, {"tavrin::CDataEditDlg", "同盟期间:"},
        {"tavrin::CDataEditDlg", "停战期间:"}, {"tavrin::CDataEditDlg", "导入剧本数据"},
        {"tavrin::CDataEditDlg", "新增军团"}, {"tavrin::CDataEditDlg", "势力"}, {"tavrin::CDataEditDlg", "军团长"},
        {"tavrin::CDataEditDlg", "主城"},
        {"tavrin::CDataEditDlg", "注：本功能假定你选定的武将身份不为君主或都督，主城无主"},
        {"tavrin::CDataEditDlg", "故不会变更选定武将原属势力或军团的首长（选定武将原为君主或都督时）"},
        {"tavrin::CDataEditDlg", "也不会更新主城原有武将的所属势力（主城有主时）"},
        {"tavrin::CDataEditDlg", "势力设定:"}, {"tavrin::CDataEditDlg", "城市设定:"},
        {"tavrin::CDataEditDlg", "新增建筑"}, {"tavrin::CDataEditDlg", "建筑类型"}, {"tavrin::CDataEditDlg", "X坐标"},
        {"tavrin::CDataEditDlg", "Y坐标"}, {"tavrin::CDataEditDlg", "作为以下城市的建物："},
        {"tavrin::CDataEditDlg", "文本框编辑模式：增加指定值（每项记录现有的值加上输入的数值）"},
        {"tavrin::CDataEditDlg", "文本框编辑模式：减少指定值（每项记录现有的值减去输入的数值）"},
        {"tavrin::CDataEditDlg", "以下记录未被修改："}, {"tavrin::CDataEditDlg", "%1 %2：%3"},
        {"tavrin::CDataEditDlg", "……另有%1项未被修改"},
        {"tavrin::CAlignDlg", "解除全部"}, {"tavrin::CGameEditTextBoxBase", "范围:%1-%2"},
        {"tavrin::CGameEditStrBoxBase", "最长字符数:%1个字节"}, {"tavrin::CGameEditComboBoxBase", "无"},
        {"tavrin::CGameEditListCtrlBase", "全部选中"}, {"tavrin::CGameEditListCtrlBase", "反向选择"},
        {"tavrin::CGameEditListCtrlBase", "取消选择"},
        {"tavrin::CDataSearchDlg", "查找"}, {"tavrin::CDataSearchDlg", "类别"}, {"tavrin::CDataSearchDlg", "查找内容"},
        {"tavrin::CDataSearchDlg", "查找所有满足条件的项目"}, {"tavrin::CDataSearchDlg", "模糊查找"},
        {"tavrin::CDataSearchDlg", "在选定项中查找"}, {"tavrin::CDataSearchDlg", "确定"},
        {"tavrin::CDataSearchDlg", "取消"},
        {"tavrin::CHeaderOrderDlg", "列表框显示项目设置"}, {"tavrin::CHeaderOrderDlg", "未知"},
        {"tavrin::CHeaderOrderDlg", "确定"}, {"tavrin::CHeaderOrderDlg", "取消"},
        {"tavrin::CParamEditDlg", "修改"}, {"tavrin::CParamEditDlg", "序号"}, {"tavrin::CParamEditDlg", "数值"},
        {"tavrin::CParamEditDlg", "说明"}, {"tavrin::CParamEditDlg", "更新"}, {"tavrin::CParamEditDlg", "整数"},
        {"tavrin::CParamEditDlg", "确定"}, {"tavrin::CParamEditDlg", "取消"},
        {"tavrin::CParamEditDlg", "读取参数设定文件失败"}, {"tavrin::CParamEditDlg", "参数不能为空"},
        {"tavrin::CParamEditDlg", "保存参数设定文件失败"}, {"tavrin::CParamEditDlg", "参数不能包含空白字符"},
    };
    // A translator looks a text up by its context together with its source, so the same word
    // counts anew in each class: 确定 is listed separately for CDataEditDlg, CDataSearchDlg,
    // CHeaderOrderDlg and CParamEditDlg, and a translation has to hold all four.
    texts.insert(texts.end(), std::begin(kDialogTexts), std::end(kDialogTexts));
    // These texts come from functions that take a number, so sample calls stand for them. Kind 3
    // is the one the window reports for the scenario these tests open.
    texts.push_back(SelectedRowsText(1).text);
    texts.push_back(FileKindText(2).text);
    texts.push_back(FileKindText(3).text);
    for (const UiText& name : VersionNames()) texts.push_back(name);
    for (const UiText& text : ui::FilterBarTexts()) texts.push_back(text);
    return texts;
}

// Reads the titles as the menu bar holds them, so they are in the language of the translator in
// force: the Chinese sources with none installed, "&File" first with the English one.
QStringList MenuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles << action->text();
    return titles;
}

}  // namespace

// QtTest runs the private slots in the order they are declared, initTestCase once before the
// others and init before each test. The tests share the scenario file and the sample made by
// initTestCase, so a test that saves works on a copy of the file and leaves the shared one as it
// was.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void opensAScenarioAndShowsTheGenerals();
    void menusFollowTheTables();
    void aboutBoxShowsTheTitle();
    void settingsAreWrittenWhenTheWindowGoes();
    void translationsCoverEveryText();
    void englishInterface();
    void multiItemEditAddsToTwoGenerals();
    void filterAndMultiItemEditChangeOnlyTheShownRows();
    void headerShowsTheSortAndHidesColumns();
    void screenshotsOfTheFilterBar();
    void dialogsTakeTheListsTranslation();
    void editByDoubleClickThenCtrlSSaves();
    void ctrlZAndCtrlYUndoAndRedoAMultiItemEdit();
    void titleAndPathOfARelativeName();
    void helpTextsShowInAWindow();
    void closingWithUnsavedChangesCanBeCancelled();
    void comparesWithAnEditedCopyAndAppliesTheSelectedDifferences();
    void exportsThePageInTheFormOfTheChosenFilterOrTypedExtension();
    void theChangeWindowReopensWithTheFilterAndSelectionLeft();
    void attachesToTheSimulatorAndListsItsGenerals();
    void mapPicksRecordsAndFollowsTheListAndTheData();

private:
    std::unique_ptr<MainWindow> OpenWindow();

    // Holds the scenario, the settings file, the edited copies and the exports. QTemporaryDir
    // removes the folder with its contents when the test object goes.
    QTemporaryDir folder_;
    QString scenario_;
    // The data scenario_ was written from, kept to tell what the window should show without asking
    // the window. Tests call SetVersion(8) before they read names from it, the same version index
    // the window reports for the file.
    std::unique_ptr<CGameDataMgr> sample_;
    // Its size is the row count expected of the generals' page without a filter, and its first and
    // last entries are the records of the first and last rows.
    std::vector<uint32_t> generals_;  // in use, in record order
};

// A failed check here keeps QtTest from running the tests at all, so they can count on the folder,
// at least one general in use and a scenario file that was written.
void MainWindowTest::initTestCase() {
    QVERIFY(folder_.isValid());
    sample_ = std::make_unique<CGameDataMgr>();
    const SampleResult result = GenerateSampleScenario(*sample_, SampleOptions{true, kLanguageChinese, 7});
    QCOMPARE(result.status, SampleStatus::Generated);
    // The generator gives one in-use flag for each record. The indices of the set flags are
    // gathered, so flags 1, 0, 1 would give the records 0 and 2.
    for (uint32_t i = 0; i < result.inUse[kGeneral].size(); ++i) {
        if (result.inUse[kGeneral][i]) generals_.push_back(i);
    }
    QVERIFY(!generals_.empty());
    scenario_ = folder_.filePath(QStringLiteral("sceda01.tvd"));
    // SaveScenario returns 0 on failure. The 3 is the kind of file to write, and it comes back
    // below as the window's SourceKind and as the result of LoadScenario.
    QVERIFY(SaveScenario(*sample_, scenario_.toStdU16String(), 3, kLanguageChinese) != 0);
}

// Every test starts without a settings file.
void MainWindowTest::init() { QFile::remove(folder_.filePath(QStringLiteral("TavrinEditor.ini"))); }

// The settings file is in the test's own folder, so the user's settings are not touched and a
// second window opened within one test reads what the first left behind. InitialUpdate runs before
// the window is shown. The caller owns the window, and destroying it is what writes the settings.
std::unique_ptr<MainWindow> MainWindowTest::OpenWindow() {
    auto window = std::make_unique<MainWindow>(folder_.filePath(QStringLiteral("TavrinEditor.ini")).toStdU16String());
    window->InitialUpdate();
    window->show();
    return window;
}

void MainWindowTest::opensAScenarioAndShowsTheGenerals() {
    std::unique_ptr<MainWindow> window = OpenWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->windowTitle(), QStringLiteral("TavrinEditor 1.02 (Build0727)"));
    // With no data open there is no page to go to; the same action is checked again as enabled
    // once the scenario is open.
    QVERIFY(!window->Action(kCmdPageGeneral)->isEnabled());

    window->OpenScenario(scenario_.toStdU16String());
    QCOMPARE(window->View().SourceKind(), 3u);
    QCOMPARE(window->View().VersionIndex(), 8u);
    QCOMPARE(window->StatusPaneText(kPaneSource), QStringLiteral("云岚PK剧本文件"));
    QCOMPARE(window->StatusPaneText(kPanePath), scenario_);
    QCOMPARE(window->StatusPaneText(kPaneSelection), QString());

    QVERIFY(window->Action(kCmdPageGeneral)->isEnabled());
    QVERIFY(window->Action(kCmdPageCulture)->isEnabled());
    QVERIFY(window->Action(kCmdPageMapTile)->isEnabled());
    QVERIFY(!window->Action(kCmdReturnToMemory)->isEnabled());
    // Opening a file is not a change, so there is nothing to save yet. The edit tests check that
    // the command comes on after a change.
    QVERIFY(!window->Action(kCmdSave)->isEnabled());
    window->Action(kCmdPageGeneral)->trigger();
    QCOMPARE(window->View().CurrentPage(), uint32_t{kGeneral});

    QAbstractItemModel* model = window->List().model();
    QCOMPARE(model->rowCount(), static_cast<int>(generals_.size()));
    // Shown gives the field numbers in the order of the list's columns: model column n shows field
    // columns[n]. Captions and values therefore have to be looked up by columns[1], not by 1.
    const std::span<const int32_t> columns = window->View().ColumnLists().Shown(kGeneral);
    QCOMPARE(model->columnCount(), static_cast<int>(columns.size()));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(),
             ToQString(ColumnCaption(kGeneral, static_cast<uint32_t>(columns[1]))));
    const char16_t* name = nullptr;
    sample_->SetVersion(8);
    // The expected name is read from the sample and not from the window's own data, so loading and
    // display are both checked. GetFieldText hands the text back through name, which stays null if
    // nothing was set.
    sample_->GetFieldText(kGeneral, generals_[0], static_cast<uint32_t>(columns[1]), nullptr, name);
    QVERIFY(name != nullptr && name[0] != u'\0');
    QCOMPARE(model->index(0, 1).data().toString(), ToQString(name));

    window->List().setFocus();
    // Goes through the keyboard and not the action. The pane then counts the rows of the whole
    // page, and it is empty again, not "0", after the selection is cleared.
    QTest::keyClick(&window->List(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(window->StatusPaneText(kPaneSelection), QStringLiteral("共有%1项被选择").arg(generals_.size()));
    QVERIFY(window->Action(kCmdCopyList)->isEnabled());
    QVERIFY(window->Action(kCmdEditSelection)->isEnabled());
    window->Action(kCmdClearSelection)->trigger();
    QCOMPARE(window->StatusPaneText(kPaneSelection), QString());

    if (qEnvironmentVariableIsSet("TAVRIN_SCREENSHOT")) {
        window->Action(kCmdSelectAll)->trigger();
        window->List().selectRow(2);
        window->grab().save(qEnvironmentVariable("TAVRIN_SCREENSHOT"));
    }
}

void MainWindowTest::menusFollowTheTables() {
    std::unique_ptr<MainWindow> window = OpenWindow();
    QStringList expected;
    // No translator is installed in this test, so the titles have to equal the source texts of the
    // table, in the same number and order.
    for (const MenuEntry& entry : MainMenu()) expected << QString::fromUtf8(entry.text.source);
    QCOMPARE(MenuTitles(*window), expected);

    // The language menu is found by its place, fifth in the bar. Putting a menu before it in the
    // table means changing this index.
    QMenu* language = window->menuBar()->actions()[4]->menu();
    QCOMPARE(language->actions().size(), 2);
    QCOMPARE(language->actions()[0], window->Action(kCmdLanguageChinese));
    QVERIFY(window->Action(kCmdLanguageChinese)->isChecked());
    QVERIFY(!window->Action(kCmdLanguageJapanese)->isChecked());

    // The two languages exclude each other: triggering one has to clear the mark of the other as
    // well as set its own.
    window->Action(kCmdLanguageJapanese)->trigger();
    QVERIFY(!window->Action(kCmdLanguageChinese)->isChecked());
    QVERIFY(window->Action(kCmdLanguageJapanese)->isChecked());

    QCOMPARE(window->Action(kCmdOpen)->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+O"))});
    QCOMPARE(window->Action(kCmdCopyList)->shortcuts().size(), 2);
    // Loading a patch needs data to apply it to, and this window has no scenario open.
    QVERIFY(!window->Action(kCmdPatchLoad)->isEnabled());

    window->Action(kCmdStatusBar)->trigger();
    QVERIFY(!window->IsStatusBarVisible());
    QVERIFY(!window->Action(kCmdStatusBar)->isChecked());
    window->Action(kCmdTopMost)->trigger();
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a shown window when its window flags change, so it has to be shown again after the
    // flag is set. Without that, choosing this command would make the editor vanish.
    QVERIFY(window->isVisible());
}

void MainWindowTest::aboutBoxShowsTheTitle() {
    std::unique_ptr<MainWindow> window = OpenWindow();
    QString caption;
    QString title;
    // The about box is modal: trigger does not return until it is closed. The timer is therefore
    // started first and fires inside the box's own event loop, where the lambda reads the texts
    // and accepts the box. Without the accept the test would hang. The other tests that open a
    // modal dialog work the same way.
    QTimer::singleShot(0, this, [&] {
        QWidget* about = QApplication::activeModalWidget();
        // A QVERIFY in a lambda leaves just the lambda, not the test. The texts are copied to
        // variables outside it so that the comparisons after trigger also fail if the box was not
        // reached.
        QVERIFY(about != nullptr);
        caption = about->windowTitle();
        title = about->findChild<QLabel*>(QStringLiteral("title"))->text();
        static_cast<QDialog*>(about)->accept();
    });
    window->Action(kCmdAbout)->trigger();
    QCOMPARE(caption, QStringLiteral("关于"));
    QCOMPARE(title, QStringLiteral("TavrinEditor 1.02 (Build0727)"));
}

void MainWindowTest::settingsAreWrittenWhenTheWindowGoes() {
    const QString file = folder_.filePath(QStringLiteral("TavrinEditor.ini"));
    {
        // The block destroys this window before the file is read, as the settings are written when
        // the window goes.
        std::unique_ptr<MainWindow> window = OpenWindow();
        window->Action(kCmdLanguageJapanese)->trigger();
        window->Action(kCmdEditModeAdd)->trigger();
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The line is matched with its comment, so the writer has to keep the text and spacing after
    // the value too. 2 is the Japanese choice made above, and TextBoxEditMode=1 is the add mode.
    QVERIFY(text.contains(QStringLiteral("DefSaveCharSet=2 ;剧本和存档的默认语言 1表示中文版，2表示日文版")));
    QVERIFY(text.contains(QStringLiteral("TextBoxEditMode=1")));

    // The other half of the round trip: a new window on the same file has to start with both
    // choices marked.
    std::unique_ptr<MainWindow> again = OpenWindow();
    QVERIFY(again->Action(kCmdLanguageJapanese)->isChecked());
    QVERIFY(again->Action(kCmdEditModeAdd)->isChecked());
}

void MainWindowTest::translationsCoverEveryText() {
    const std::vector<UiText> texts = InterfaceTexts();
    for (const char* language : {"zh_TW", "ja", "ko", "en"}) {
        QTranslator translator;
        // The translation files are expected beside the test's executable. A file that cannot be
        // loaded fails with its path.
        const QString file = QStringLiteral("%1/TavrinEditor_%2.qm").arg(QCoreApplication::applicationDirPath(), language);
        QVERIFY2(translator.load(file), qPrintable(file));
        for (const UiText& text : texts) {
            // The translator is asked directly and is not installed. It gives an empty string for
            // a text it does not hold, whereas a lookup through the application would fall back to
            // the Chinese source and hide the gap.
            QVERIFY2(!translator.translate(text.context, text.source).isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(language, QString::fromUtf8(text.source))));
        }
    }
}

void MainWindowTest::englishInterface() {
    // A file that is not there gives a null pointer, so a caller has to test the result before
    // installing it.
    QVERIFY(LoadTranslation("TavrinEditor_missing") == nullptr);
    const std::unique_ptr<QTranslator> translator = LoadTranslation("TavrinEditor_en");
    QVERIFY(translator != nullptr);
    // Installed before the window is made, so that its menus are built with the English texts. The
    // inner block destroys the window before the translator is removed, and the unique_ptr frees
    // the translator after that.
    QCoreApplication::installTranslator(translator.get());
    {
        std::unique_ptr<MainWindow> window = OpenWindow();
        QCOMPARE(MenuTitles(*window).front(), QStringLiteral("&File"));
        QCOMPARE(window->Action(kCmdOpen)->text(), QStringLiteral("&Open Scenario...\tCtrl+O"));
        window->OpenScenario(scenario_.toStdU16String());
        QCOMPARE(window->StatusPaneText(kPaneSource), QStringLiteral("Tavrin PK scenario file"));
        window->Action(kCmdSelectAll)->trigger();
        // Just the end is compared, because the number in front depends on how many generals the
        // sample has.
        QVERIFY(window->StatusPaneText(kPaneSelection).endsWith(QStringLiteral(" items selected")));
    }
    // The same entry with one record and with 23 checks the singular and the plural. A region has
    // no noun of its own in this text and is called a record.
    QCOMPARE(JournalEntryText({journal::EditKind::FieldEdit, kGeneral, 1, {}, {}, {}}), QStringLiteral("Edit 1 general"));
    QCOMPARE(JournalEntryText({journal::EditKind::FieldEdit, kGeneral, 23, {}, {}, {}}), QStringLiteral("Edit 23 generals"));
    QCOMPARE(JournalEntryText({journal::EditKind::FieldEdit, kRegion, 1, {}, {}, {}}), QStringLiteral("Edit 1 record"));
    QCoreApplication::removeTranslator(translator.get());
}

void MainWindowTest::multiItemEditAddsToTwoGenerals() {
    constexpr uint32_t kValourField = GeneralField::Valour;
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->OpenScenario(scenario_.toStdU16String());
    window->Action(kCmdPageGeneral)->trigger();
    // In add mode the number typed is added to the present value of each selected record, so two
    // generals with different valour both go up by 5 and do not end up equal.
    window->Action(kCmdEditModeAdd)->trigger();
    ui::TableListView& list = window->List();
    for (int row : {0, 1}) {
        // Select without Clear keeps the rows chosen so far, so the second pass adds row 1 to row
        // 0. Rows widens the choice from the cell in column 0 to the whole row.
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const std::vector<uint32_t> records = list.SelectedRecordIndices().recordIndices;
    QCOMPARE(records.size(), size_t{2});
    CGameDataMgr& mgr = window->View().DataMgr();
    const int32_t before[] = {mgr.GetFieldValue(kGeneral, records[0], kValourField),
                              mgr.GetFieldValue(kGeneral, records[1], kValourField)};

    bool edited = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<CDataEditDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("多项修改"));
        CGameEditTextBoxDef* valour = nullptr;
        // The dialog has many text boxes, so the right one is found by the field it edits and not
        // by its place or its label.
        for (CGameEditTextBoxDef* box : dialog->findChildren<CGameEditTextBoxDef*>()) {
            if (box->field == kValourField) valour = box;
        }
        QVERIFY(valour != nullptr);
        // Selecting the present text first makes the typed 5 replace it instead of being added to
        // its digits.
        valour->selectAll();
        QTest::keyClicks(valour, QStringLiteral("5"));
        if (const QByteArray shot = qgetenv("TAVRIN_SCREENSHOT_EDIT"); !shot.isEmpty()) {
            dialog->grab().save(QString::fromLocal8Bit(shot));
        }
        edited = true;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QVERIFY(window->View().Execute(kCmdEditSelection));
    // Shows that the lambda got as far as the click on OK. Without this check a dialog that never
    // opened would be noticed just by the values below.
    QVERIFY(edited);
    QCOMPARE(mgr.GetFieldValue(kGeneral, records[0], kValourField), before[0] + 5);
    QCOMPARE(mgr.GetFieldValue(kGeneral, records[1], kValourField), before[1] + 5);
    QVERIFY(window->View().DataChanged());
    // The action states are brought up to date here before save is looked at.
    // editByDoubleClickThenCtrlSSaves covers the case where no such call is made.
    window->RefreshCommandStates();
    QVERIFY(window->Action(kCmdSave)->isEnabled());
}

void MainWindowTest::filterAndMultiItemEditChangeOnlyTheShownRows() {
    constexpr uint32_t kValourField = GeneralField::Valour;
    std::unique_ptr<MainWindow> window = OpenWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->OpenScenario(scenario_.toStdU16String());
    window->Action(kCmdPageGeneral)->trigger();
    window->View().SetColumnShown(kValourField, true);
    ui::TableListView& list = window->List();
    CGameDataMgr& mgr = window->View().DataMgr();
    std::vector<int32_t> valours;
    for (uint32_t record : generals_) valours.push_back(mgr.GetFieldValue(kGeneral, record, kValourField));
    std::vector<int32_t> sorted = valours;
    std::sort(sorted.begin(), sorted.end());
    // The middle value of the sorted list is the limit, so at least half of the generals pass
    // ">=". With 10, 20, 20, 30 it is the element at index 2, which is 20, and three rows stay.
    // The check below makes sure that the filter really hides something: were the lowest value
    // also the middle one, the test would prove nothing.
    const int32_t least = sorted[sorted.size() / 2];
    const auto shownCount = static_cast<int>(std::count_if(valours.begin(), valours.end(), [&](int32_t v) { return v >= least; }));
    QVERIFY(shownCount > 0 && shownCount < static_cast<int>(generals_.size()));
    const QString total = QString::number(generals_.size());
    // QString::arg replaces each occurrence of the same marker, so one argument fills both places:
    // without a filter the shown and the total count are equal.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("rowsPane"))->text(), QStringLiteral("%1 / %1 行").arg(total));

    // Ctrl+L, a condition the bar cannot read, then one it can.
    window->Action(kCmdFocusFilter)->trigger();
    QLineEdit& line = window->FilterBar().Line();
    QVERIFY(line.hasFocus());
    const QString valour = ToQString(ColumnCaption(kGeneral, kValourField));
    line.setText(valour + QStringLiteral(">abc"));
    // Return applies the line at once. A condition that cannot be read puts its message in the bar
    // and filters nothing, so the full row count is still there afterwards.
    QTest::keyClick(&line, Qt::Key_Return);
    QCOMPARE(window->FilterBar().Message(), QStringLiteral("“%1>abc”: 比较大小要用整数").arg(valour));
    QCOMPARE(list.model()->rowCount(), static_cast<int>(generals_.size()));
    line.setText(valour);
    QTest::keyClicks(&line, QStringLiteral(">=%1").arg(least));
    QTest::keyClick(&line, Qt::Key_Return);
    QCOMPARE(window->FilterBar().Message(), QString());
    QCOMPARE(list.model()->rowCount(), shownCount);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("rowsPane"))->text(),
             QStringLiteral("%1 / %2 行").arg(shownCount).arg(total));

    // The filter stays with its page.
    window->Action(kCmdPageForce)->trigger();
    // The one line edit serves all pages, so a switch has to put the text of the new page into it:
    // none for the forces, and the generals' condition on the way back.
    QCOMPARE(line.text(), QString());
    window->Action(kCmdPageGeneral)->trigger();
    QCOMPARE(line.text(), QStringLiteral("%1>=%2").arg(valour).arg(least));
    QCOMPARE(list.model()->rowCount(), shownCount);

    // Text typed just before a page switch, within the pause, is kept for its page.
    window->Action(kCmdPageForce)->trigger();
    // No Return is pressed, so the filter is still waiting for the typing pause when the page
    // changes. The text has to be stored for the forces' page and must not reach the generals'
    // list when the pause runs out.
    QTest::keyClicks(&line, QStringLiteral("zz"));
    window->Action(kCmdPageGeneral)->trigger();
    window->Action(kCmdPageForce)->trigger();
    QCOMPARE(line.text(), QStringLiteral("zz"));
    // The text is not just shown again but applied: no force matches it, so the list is empty.
    QCOMPARE(list.model()->rowCount(), 0);
    line.clear();
    // Applies the emptied line, so the forces' page is left without a filter. The generals'
    // condition has to have outlived all of this.
    QTest::keyClick(&line, Qt::Key_Return);
    window->Action(kCmdPageGeneral)->trigger();
    QCOMPARE(list.model()->rowCount(), shownCount);

    // Select all takes the shown rows; the multi-item edit changes them and no other.
    window->Action(kCmdSelectAll)->trigger();
    QCOMPARE(list.SelectedRecordIndices().recordIndices.size(), static_cast<size_t>(shownCount));
    window->Action(kCmdEditModeAdd)->trigger();
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<CDataEditDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        for (CGameEditTextBoxDef* box : dialog->findChildren<CGameEditTextBoxDef*>()) {
            if (box->field != kValourField) continue;
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("1"));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QVERIFY(window->View().Execute(kCmdEditSelection));
    // Goes through the hidden generals too, not just the edited ones. With a limit of 60, a valour
    // of 60 has to become 61 and one of 59 has to stay 59.
    for (size_t i = 0; i < generals_.size(); ++i) {
        const int32_t now = mgr.GetFieldValue(kGeneral, generals_[i], kValourField);
        const bool shown = valours[i] >= least;
        QVERIFY2(now == (shown ? valours[i] + 1 : valours[i]),
                 qPrintable(QStringLiteral("general %1: %2 -> %3").arg(generals_[i]).arg(valours[i]).arg(now)));
    }
    // Adding 1 can lift no row below the limit, and the hidden rows did not change, so the filter
    // still shows the same number.
    QCOMPARE(list.model()->rowCount(), shownCount);
}

void MainWindowTest::headerShowsTheSortAndHidesColumns() {
    std::unique_ptr<MainWindow> window = OpenWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->OpenScenario(scenario_.toStdU16String());
    window->Action(kCmdPageGeneral)->trigger();
    ui::TableListView& list = window->List();
    QHeaderView* header = list.horizontalHeader();
    // Qt uses -1 for a header with no sort indicator: the list starts in record order, unsorted.
    QCOMPARE(header->sortIndicatorSection(), -1);
    // A point inside the second section, 5 pixels from its left edge and at half height. It serves
    // for both clicks and, as a global position, for the menu below.
    const QPoint second(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // A span does not own what it shows, and the menu item below changes the column list. The
    // field number and the count are therefore copied out now and before is not read again later.
    const std::span<const int32_t> before = window->View().ColumnLists().Shown(kGeneral);
    const int32_t hidden = before[1];
    const int columns = static_cast<int>(before.size());
    QVERIFY(columns > 1);
    QString menuName;
    QStringList items;
    bool checked = false;
    bool offersTheDialog = false;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the lambda leaves at once. The name and the items then stay empty, and
        // the checks after the signal fail.
        if (menu == nullptr) return;
        menuName = menu->objectName();
        for (QAction* action : menu->actions()) {
            items << action->text();
            // The command for the column dialog sits in a submenu, so the items' own menus are
            // searched for it and not the top level.
            if (action->menu() != nullptr && action->menu()->actions().contains(window->Action(kCmdChooseColumns))) {
                offersTheDialog = true;
            }
        }
        // The menu lists the fields in the order of their numbers, so a field number is also the
        // position of its item. value() gives null for a position out of range, which the next
        // lines allow for.
        QAction* item = menu->actions().value(hidden);
        checked = item != nullptr && item->isChecked();
        // The popup runs its own event loop, which ends with this close. The item is then
        // triggered from the test itself, and that is what hides the column.
        menu->close();
        if (item != nullptr) item->trigger();
    });
    // Stands for a right click on the header. The call returns after the menu has closed, so the
    // results can be checked straight away.
    Q_EMIT list.HeaderMenuRequested(header->mapToGlobal(second));
    QCOMPARE(menuName, QStringLiteral("headerMenu"));
    // Has to come before the line below, which reads items[hidden] and needs the index to be in
    // range.
    QVERIFY(items.size() > hidden);
    QCOMPARE(items[hidden], ToQString(ColumnCaption(kGeneral, static_cast<uint32_t>(hidden))));
    QVERIFY(checked);
    QVERIFY(offersTheDialog);
    QCOMPARE(list.model()->columnCount(), columns - 1);
    const std::span<const int32_t> after = window->View().ColumnLists().Shown(kGeneral);
    QVERIFY(std::find(after.begin(), after.end(), hidden) == after.end());
    // The hidden column was the one the list was sorted by, so the indicator has to go with it and
    // not move to the column that takes its place.
    QCOMPARE(header->sortIndicatorSection(), -1);
}

// With TAVRIN_SCREENSHOT_LIST=folder set: the filter bar with its message, the sort arrow and the
// header's menu, in Chinese and Japanese, on the light and a dark palette.
void MainWindowTest::screenshotsOfTheFilterBar() {
    const QString folder = qEnvironmentVariable("TAVRIN_SCREENSHOT_LIST");
    if (folder.isEmpty()) QSKIP("TAVRIN_SCREENSHOT_LIST is not set");
    // The palette belongs to the whole application and would carry over into the following tests,
    // so the present one is kept and set again at the end.
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 58));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(45, 110, 190));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    for (const char* language : {"zh", "ja"}) {
        // The source texts are Chinese, so that pass needs no translator and keeps a null pointer,
        // which both the install and the removal test for.
        const std::unique_ptr<QTranslator> translator =
            std::string_view(language) == "ja" ? LoadTranslation("TavrinEditor_ja") : nullptr;
        if (translator) QCoreApplication::installTranslator(translator.get());
        for (const bool isDark : {false, true}) {
            QApplication::setPalette(isDark ? dark : light);
            const QString name = QStringLiteral("%1/%2-%3-").arg(folder, QLatin1String(language),
                                                                  isDark ? QStringLiteral("dark") : QStringLiteral("light"));
            std::unique_ptr<MainWindow> window = OpenWindow();
            window->resize(1100, 520);
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->OpenScenario(scenario_.toStdU16String());
            window->Action(kCmdPageGeneral)->trigger();
            window->View().SetColumnShown(GeneralField::Valour, true);
            QLineEdit& line = window->FilterBar().Line();
            const QString valour = ToQString(ColumnCaption(kGeneral, GeneralField::Valour));
            // The first condition is whole, the second lacks its number. The bar therefore has a
            // message to show in the first picture; the second picture uses the whole condition
            // alone.
            line.setText(QStringLiteral("%1>80 %2>").arg(valour, valour));
            QTest::keyClick(&line, Qt::Key_Return);
            // Lets the event loop run for a moment so that the pending layout and painting are
            // done before the window is grabbed.
            QTest::qWait(50);
            window->grab().save(name + QStringLiteral("filter-error.png"));
            line.setText(QStringLiteral("%1>80").arg(valour));
            QTest::keyClick(&line, Qt::Key_Return);
            QHeaderView* header = window->List().horizontalHeader();
            const std::span<const int32_t> shown = window->View().ColumnLists().Shown(kGeneral);
            // The place of the valour column depends on which columns are shown, so it is worked
            // out by searching the list of shown fields. That position is also the header section
            // to click.
            const auto column = static_cast<int>(
                std::find(shown.begin(), shown.end(), static_cast<int32_t>(GeneralField::Valour)) - shown.begin());
            const QPoint section(header->sectionViewportPosition(column) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
            // The second click on the same section turns the ascending sort into a descending one,
            // as headerShowsTheSortAndHidesColumns checks.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
            QTest::qWait(50);
            window->grab().save(name + QStringLiteral("filter-sort.png"));
            QTimer::singleShot(100, this, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr) return;
                QPixmap shot = window->grab();
                QPainter painter(&shot);
                // The menu is a window of its own and is missing from the grab of the main window.
                // It is grabbed separately and painted in at its place, with its position on the
                // screen converted to the window's coordinates.
                painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
                painter.end();
                shot.save(name + QStringLiteral("header-menu.png"));
                // Without this the menu's loop would go on and the signal below would not return.
                menu->close();
            });
            Q_EMIT window->List().HeaderMenuRequested(header->mapToGlobal(QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2)));
        }
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }
    QApplication::setPalette(light);
}

// The dialogs' texts come from the same translation file as the window's.
void MainWindowTest::dialogsTakeTheListsTranslation() {
    const std::unique_ptr<QTranslator> translator = LoadTranslation("TavrinEditor_en");
    QVERIFY(translator != nullptr);
    QCoreApplication::installTranslator(translator.get());
    {
        std::unique_ptr<MainWindow> window = OpenWindow();
        window->OpenScenario(scenario_.toStdU16String());
        window->Action(kCmdPageGeneral)->trigger();
        window->Action(kCmdSelectAll)->trigger();
        QString title;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            title = dialog->windowTitle();
            // Cancel must leave the data alone, which the check of DataChanged below relies on.
            // The button is found by its object name, because its caption is translated.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
        });
        window->View().Execute(kCmdEditSelection);
        // The same dialog has the title 多项修改 in multiItemEditAddsToTwoGenerals, where no
        // translator is installed.
        QCOMPARE(title, QStringLiteral("Edit Selected Items"));
        QVERIFY(!window->View().DataChanged());
    }
    QCoreApplication::removeTranslator(translator.get());
}

// The save command follows an edit made in the list itself, with no menu opened in between.
void MainWindowTest::editByDoubleClickThenCtrlSSaves() {
    constexpr uint32_t kValourField = GeneralField::Valour;
    const QString file = folder_.filePath(QStringLiteral("edited.tvd"));
    // QFile::copy does not overwrite a file that exists, so an older one is removed first. The
    // test saves, hence the copy: the shared scenario has to stay as initTestCase wrote it.
    QFile::remove(file);
    QVERIFY(QFile::copy(scenario_, file));
    std::unique_ptr<MainWindow> window = OpenWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->OpenScenario(file.toStdU16String());
    window->Action(kCmdPageGeneral)->trigger();
    ui::TableListView& list = window->List();
    const QModelIndex first = list.model()->index(0, 1);
    // The row is selected just to learn which record it shows. That record number is what the
    // check of the saved file needs later.
    list.selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const uint32_t record = list.SelectedRecordIndices().recordIndices.at(0);
    const int32_t before = window->View().DataMgr().GetFieldValue(kGeneral, record, kValourField);
    QVERIFY(!window->Action(kCmdSave)->isEnabled());
    QVERIFY(!window->isWindowModified());

    bool edited = false;
    // The timer has to be running before the double click, because mouseDClick returns after the
    // edit dialog has been closed. Its lambda fires in the dialog's event loop.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<CDataEditDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        for (CGameEditTextBoxDef* box : dialog->findChildren<CGameEditTextBoxDef*>()) {
            if (box->field != kValourField) continue;
            box->selectAll();
            // Picks a value sure to differ from the old one: 2 if it was 1, otherwise 1. Typing
            // the same number again would be no change, and save would stay off.
            QTest::keyClicks(box, QString::number(before == 1 ? 2 : 1));
            edited = true;
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualRect(first).center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualRect(first).center());
    QVERIFY(edited);
    QVERIFY(window->View().DataChanged());
    // No RefreshCommandStates comes before this, so the edit itself has to switch the command on.
    // Ctrl+S below depends on it, as the shortcut of a disabled action does nothing.
    QVERIFY(window->Action(kCmdSave)->isEnabled());
    QVERIFY(window->isWindowModified());

    // The dialog has closed; the main window is the active one again, as on a desktop (the
    // offscreen platform does not give the activation back by itself).
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(&list, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->View().DataChanged());
    QVERIFY(!window->isWindowModified());
    // A fresh data manager reads the file back, so the check does not rest on what the window
    // still holds in memory. LoadScenario returns the kind of file it found, 3 here.
    CGameDataMgr reread;
    QCOMPARE(LoadScenario(reread, file.toStdU16String(), kLanguageChinese), 3);
    reread.SetVersion(8);
    QCOMPARE(reread.GetFieldValue(kGeneral, record, kValourField), before == 1 ? 2 : 1);
}

// What the list shows of its first rows, cell by cell.
QStringList ShownCells(const ui::TableListView& list, int rows) {
    // The texts are collected row by row, so two results are equal just when the same cells show
    // the same texts in the same order. The sort and the set of columns therefore count as well.
    QStringList cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < list.model()->columnCount(); ++column) {
            cells << list.model()->index(row, column).data().toString();
        }
    }
    return cells;
}

// The bytes a save writes from: the image and the text pool.
QByteArray SavedData(const CGameDataMgr& mgr) {
    // Both parts are copied into the array, so the result is a snapshot that later edits do not
    // touch. The pool is counted in 16-bit units and the size is wanted in bytes, hence the
    // factor.
    QByteArray bytes(reinterpret_cast<const char*>(mgr.Database().Bytes()), kDatabaseBytes);
    bytes.append(reinterpret_cast<const char*>(mgr.Pool().Data()), kTextPoolUnits * sizeof(char16_t));
    return bytes;
}

// Adds 5 to the valour of the first rows of the generals' page through the multi-item edit dialog.
void AddFiveToValour(MainWindow& window, int rows, QObject* context) {
    constexpr uint32_t kValourField = 44;
    window.Action(kCmdPageGeneral)->trigger();
    window.Action(kCmdEditModeAdd)->trigger();
    ui::TableListView& list = window.List();
    // The loop below adds rows to the selection, so an earlier one has to go first or its rows
    // would be edited as well.
    list.clearSelection();
    for (int row = 0; row < rows; ++row) {
        list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The context object ties the timer to the test: were it destroyed first, the lambda would not
    // run. The dialog opened by Execute blocks, so the timer has to be started before it.
    QTimer::singleShot(0, context, [] {
        auto* dialog = qobject_cast<CDataEditDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        for (CGameEditTextBoxDef* box : dialog->findChildren<CGameEditTextBoxDef*>()) {
            if (box->field != kValourField) continue;
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("5"));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    // A failing QVERIFY returns from this helper and not from the test that called it, so the
    // caller checks the values itself afterwards.
    QVERIFY(window.View().Execute(kCmdEditSelection));
}

// Saves the window with its history and the marked cells in view, in a light and a dark palette,
// as folder/history-<name>-light.png and -dark.png.
void SaveHistoryShots(MainWindow& window, int column, const QString& folder, const QString& name) {
    window.SetHistoryVisible(true);
    // The selection colour would cover the background of the marked cells, and the column has to
    // be scrolled into view to appear in the picture.
    window.List().clearSelection();
    window.List().scrollTo(window.List().model()->index(0, column));
    const QPalette light = QApplication::palette();
    QApplication::processEvents();
    window.grab().save(QStringLiteral("%1/history-%2-light.png").arg(folder, name));
    QPalette dark(QColor(45, 45, 48), QColor(30, 30, 30));
    // These text roles are set for all colour groups first and then dimmed for the disabled group.
    // In the other order the first call would overwrite the dimmed colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, Qt::white);
        dark.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    }
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    // The history is refreshed after the palette has changed and before the grab, and once more
    // below when the light palette is back.
    window.History().Refresh();
    window.grab().save(QStringLiteral("%1/history-%2-dark.png").arg(folder, name));
    QApplication::setPalette(light);
    QApplication::processEvents();
    window.History().Refresh();
}

// A multi-item edit is one step: Ctrl+Z gives back the list and the data to be saved as they
// were, Ctrl+Y (and Ctrl+Shift+Z) as they were after it; the modified mark follows.
void MainWindowTest::ctrlZAndCtrlYUndoAndRedoAMultiItemEdit() {
    constexpr uint32_t kValourField = 44;
    // The number also appears in the texts expected of the undo and redo commands, so changing it
    // means changing those.
    constexpr int kRows = 23;
    const QString file = folder_.filePath(QStringLiteral("journal.tvd"));
    QFile::remove(file);
    QVERIFY(QFile::copy(scenario_, file));
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->OpenScenario(file.toStdU16String());
    window->Action(kCmdPageGeneral)->trigger();
    ui::TableListView& list = window->List();
    CGameDataMgr& mgr = window->View().DataMgr();
    std::vector<uint32_t> records;
    std::vector<int32_t> before;
    for (int row = 0; row < kRows; ++row) {
        // The records are taken in the order of the rows on screen, so records, before and the row
        // numbers go together: before[3] is the saved valour of row 3. markedRows depends on this.
        records.push_back(list.Page().RecordIndexAt(static_cast<uint32_t>(row)));
        before.push_back(mgr.GetFieldValue(kGeneral, records.back(), kValourField));
    }
    // Two snapshots of the start, one of what is shown and one of what would be saved. Undo has to
    // restore both, as a list that looks right could still stand over altered data.
    const QStringList cellsBefore = ShownCells(list, kRows);
    const QByteArray dataBefore = SavedData(mgr);
    QVERIFY(!window->Action(kCmdUndo)->isEnabled());

    AddFiveToValour(*window, kRows, this);
    // The rows stay selected after the edit, in the same order.
    QCOMPARE(list.SelectedRecordIndices().recordIndices, records);
    for (size_t i = 0; i < records.size(); ++i) QCOMPARE(mgr.GetFieldValue(kGeneral, records[i], kValourField), before[i] + 5);
    const QStringList cellsAfter = ShownCells(list, kRows);
    const QByteArray dataAfter = SavedData(mgr);
    QVERIFY(cellsAfter != cellsBefore);
    QVERIFY(window->isWindowModified());
    // The command names the step it would undo, with the number of records and the amount. That
    // there is one step for 23 generals is also why the history holds two items: the starting
    // point and the edit.
    QVERIFY(window->Action(kCmdUndo)->text().contains(QStringLiteral("修改 23 名武将: ")));
    QVERIFY(window->Action(kCmdUndo)->text().contains(QStringLiteral(" +5")));
    QCOMPARE(window->History().List()->count(), 2);

    // The changed cells are marked with their value at the last save; only their rows on request.
    const auto& columns = list.Page().Columns();
    // The column's place in the list is not fixed, so it is searched for by its field number.
    const auto valour = std::find_if(columns.begin(), columns.end(), [](const ui::ListColumn& c) { return c.field == kValourField; });
    QVERIFY(valour != columns.end());
    const int valourColumn = static_cast<int>(valour - columns.begin());
    // Counts the marked valour cells over the whole list, so a mark on a row that was not edited
    // shows up as a number too high. For the first kRows rows it also compares the tooltip with
    // the saved value and returns -1 if one is wrong, which no expected count equals. before is in
    // the original row order, so the tooltips fit just while the list is in that order.
    auto markedRows = [&] {
        int marked = 0;
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const QModelIndex cell = list.model()->index(row, valourColumn);
            if (cell.data(Qt::BackgroundRole).isValid()) ++marked;
            if (row < kRows && cell.data(Qt::BackgroundRole).isValid()) {
                const int saved = before[static_cast<size_t>(row)];
                if (cell.data(Qt::ToolTipRole).toString() != QStringLiteral("上次保存时: %1").arg(saved)) return -1;
            }
        }
        return marked;
    };
    QCOMPARE(markedRows(), kRows);
    // The mark belongs to the changed cell and not to its whole row: the first cell of an edited
    // row has none.
    QVERIFY(!list.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    // A valid background could still be the plain one, so the colour itself is compared with the
    // list's base colour.
    QVERIFY(list.model()->index(0, valourColumn).data(Qt::BackgroundRole).value<QColor>() != list.palette().color(QPalette::Base));
    window->Action(kCmdChangedRowsOnly)->trigger();
    QVERIFY(window->Action(kCmdChangedRowsOnly)->isChecked());
    QCOMPARE(list.model()->rowCount(), kRows);
    list.selectRow(kRows - 1);
    // The record is noted and not the row, because the sort by the click below can move it to
    // another row.
    const uint32_t selectedRecord = list.SelectedRecordIndices().recordIndices.at(0);
    QHeaderView* header = list.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(valourColumn) + 4, header->height() / 2));
    // Sorting rebuilds the order of the rows but must not bring back those hidden for being
    // unchanged.
    QCOMPARE(list.model()->rowCount(), kRows);
    // Sorted, the row stays selected.
    QCOMPARE(list.SelectedRecordIndices().recordIndices, std::vector<uint32_t>{selectedRecord});
    window->Action(kCmdChangedRowsOnly)->trigger();
    QCOMPARE(list.model()->rowCount(), static_cast<int>(generals_.size()));

    // With TAVRIN_SCREENSHOT_HISTORY=folder set, the window with the history and the marked cells
    // is saved there in a light and a dark palette, in Chinese, Japanese and English.
    if (const QString folder = qEnvironmentVariable("TAVRIN_SCREENSHOT_HISTORY"); !folder.isEmpty()) {
        SaveHistoryShots(*window, valourColumn, folder, QStringLiteral("zh"));
        for (const char* language : {"ja", "en"}) {
            const std::unique_ptr<QTranslator> translator = LoadTranslation(std::string("TavrinEditor_") + language);
            QVERIFY(translator != nullptr);
            QCoreApplication::installTranslator(translator.get());
            {
                std::unique_ptr<MainWindow> translated = OpenWindow();
                // The edit of the first window has not been saved, so the file still holds the old
                // values and this window has to make the same edit anew to have marks and history
                // to show.
                translated->OpenScenario(file.toStdU16String());
                AddFiveToValour(*translated, kRows, this);
                SaveHistoryShots(*translated, valourColumn, folder, QString::fromLatin1(language));
            }
            QCoreApplication::removeTranslator(translator.get());
        }
        // The other windows took the activation, and the shortcuts sent below need the first
        // window to be the active one.
        QApplication::setActiveWindow(window.get());
    }
    window->SetHistoryVisible(true);
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ShownCells(list, kRows), cellsBefore);
    QCOMPARE(markedRows(), 0);
    // Compared byte for byte, image and text pool, so an undo that restores the values but leaves
    // a trace elsewhere in the data fails here.
    QVERIFY(SavedData(mgr) == dataBefore);
    // The mark tells of a difference from the last save and not of steps taken: back at the opened
    // state there is nothing to save, although a redo is possible.
    QVERIFY(!window->isWindowModified());
    QVERIFY(!window->Action(kCmdSave)->isEnabled());
    QVERIFY(window->Action(kCmdRedo)->text().contains(QStringLiteral("修改 23 名武将: ")));
    // Item 0 of the history is the starting point and item 1 is the edit. The current item moves
    // with undo and redo while the undone entry stays in the list.
    QCOMPARE(window->History().List()->currentRow(), 0);

    QTest::keyClick(&list, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ShownCells(list, kRows), cellsAfter);
    QVERIFY(SavedData(mgr) == dataAfter);
    QVERIFY(window->isWindowModified());
    // Undone once more so that the second key for redo, Ctrl+Shift+Z, has something to bring back.
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(SavedData(mgr) == dataAfter);

    // Saved, the point is clean; undone, it is modified again, and the history goes back to it.
    QTest::keyClick(&list, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->isWindowModified());
    // The marks compare with the last save. The saved values are now the present ones, so the
    // marks go although the data did not change.
    QCOMPARE(markedRows(), 0);
    CGameDataMgr reread;
    QCOMPARE(LoadScenario(reread, file.toStdU16String(), kLanguageChinese), 3);
    reread.SetVersion(8);
    for (size_t i = 0; i < records.size(); ++i) QCOMPARE(reread.GetFieldValue(kGeneral, records[i], kValourField), before[i] + 5);
    // The clean point is now the state after the edit, so going back to the start is a change
    // against the file.
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window->isWindowModified());
    QListWidget* history = window->History().List();
    // Choosing an entry goes to the state after that step. Item 1 is the state that was saved,
    // hence the unmodified mark on the next line.
    QTest::mouseClick(history->viewport(), Qt::LeftButton, Qt::NoModifier, history->visualItemRect(history->item(1)).center());
    QVERIFY(!window->isWindowModified());
    QCOMPARE(ShownCells(list, kRows), cellsAfter);
}

void MainWindowTest::titleAndPathOfARelativeName() {
    const QString saved = QDir::currentPath();
    // The current directory belongs to the whole process. It is changed just for the opening of
    // the relative name and set back right after, before the checks, so a failure among them does
    // not leave it changed for later tests. The pane has to show the full path all the same.
    QDir::setCurrent(folder_.path());
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->OpenScenario("sceda01.tvd");
    QDir::setCurrent(saved);
    QCOMPARE(QDir::fromNativeSeparators(window->StatusPaneText(kPanePath)), QFileInfo(scenario_).absoluteFilePath());
    // [*] is Qt's placeholder for the modified mark. windowTitle returns it as it was set, and Qt
    // shows a mark there, or nothing, according to isWindowModified.
    QCOMPARE(window->windowTitle(), QStringLiteral("sceda01.tvd[*] - TavrinEditor 1.02 (Build0727)"));
    QVERIFY(!window->isWindowModified());
    window->View().MarkDataChanged();
    QVERIFY(window->isWindowModified());
    if (qEnvironmentVariableIsSet("TAVRIN_SCREENSHOT_TITLE")) {
        window->grab().save(qEnvironmentVariable("TAVRIN_SCREENSHOT_TITLE"));
    }
}

void MainWindowTest::helpTextsShowInAWindow() {
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->Action(kCmdHelpFaq)->trigger();
    // The help window is not modal: trigger has returned and the window is still open, so no timer
    // is needed. It is looked up by name among the children of the main window.
    auto* help = window->findChild<QDialog*>(QStringLiteral("textFile"));
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("FAQ"));
    auto* text = help->findChild<QPlainTextEdit*>();
    QVERIFY(text != nullptr);
    QVERIFY(text->isReadOnly());
    QVERIFY(!text->toPlainText().isEmpty());
    help->close();
}

void MainWindowTest::closingWithUnsavedChangesCanBeCancelled() {
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->OpenScenario(scenario_.toStdU16String());
    window->View().MarkDataChanged();
    QString question;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        question = box->text();
        // The escape button is the one the Escape key would press, here the one that cancels the
        // closing. Taking it this way does not depend on the caption or the order of the buttons.
        box->escapeButton()->click();
    });
    window->Action(kCmdExit)->trigger();
    QCOMPARE(question, QStringLiteral("数据已经改动，是否保存修改?"));
    // Cancelling has to leave both the window and the unsaved change in place. A lost change mark
    // would let the next attempt to close go through without a question.
    QVERIFY(window->isVisible());
    QVERIFY(window->View().DataChanged());
}

// The compare dialog, the file dialog and the change window, answered as a user would: the
// differences filtered to one table, all of it selected and applied as one entry.
void MainWindowTest::comparesWithAnEditedCopyAndAppliesTheSelectedDifferences() {
    constexpr uint32_t kValourField = 44;
    const uint32_t first = generals_[0];
    const uint32_t second = generals_[1];
    const QString edited = folder_.filePath(QStringLiteral("edited.tvd"));
    // Not every force record need be in use, so the first valid one is looked for.
    uint32_t force = 0;
    while (!sample_->IsRecordValid(kForce, force)) ++force;
    {
        // The copy gets exactly three differences from the scenario: the valour of two generals
        // and one field of a force. The checks on the list below count on that number.
        auto copy = std::make_unique<CGameDataMgr>();
        QCOMPARE(LoadScenario(*copy, scenario_.toStdU16String(), kLanguageChinese), 3);
        copy->SetFieldValue(kGeneral, first, kValourField, 111);
        copy->SetFieldValue(kGeneral, second, kValourField, 112);
        // The new value has to differ from the old: 3 becomes 4 and anything else becomes 3. The
        // result 1 confirms that the field took it; a refused value would leave two differences
        // instead of three.
        QCOMPARE(copy->SetFieldValue(kForce, force, 5, copy->GetFieldValue(kForce, force, 5) == 3 ? 4 : 3), 1);
        QVERIFY(SaveScenario(*copy, edited.toStdU16String(), 3, kLanguageChinese) != 0);
    }
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->OpenScenario(scenario_.toStdU16String());
    CGameDataMgr& mgr = window->View().DataMgr();
    const int32_t before = mgr.GetFieldValue(kGeneral, first, kValourField);
    const int32_t crest = mgr.GetFieldValue(kForce, force, 5);
    QVERIFY(window->Action(kCmdCompare)->isEnabled());

    int rowsListed = 0;
    int generalRows = 0;
    QStringList steps;
    // One command opens three modal windows in turn, so a single shot would answer just the first.
    // This timer repeats, and each time it fires it answers whichever window is modal then,
    // telling them apart by object name or type.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (modal->objectName() == QStringLiteral("compareSources")) {
            steps << QStringLiteral("sources");
            qobject_cast<QDialog*>(modal)->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            steps << QStringLiteral("file");
            // fileNameEdit is a child of Qt's own file dialog. A dialog drawn by the platform has
            // no such widget to fill in.
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(edited);
            // accept is protected in QFileDialog, so it cannot be called directly. It is a slot,
            // and invokeMethod reaches it by name.
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* review = qobject_cast<ChangeReviewDialog*>(modal)) {
            steps << QStringLiteral("review");
            rowsListed = review->List()->model()->rowCount();
            // The filter goes first: selectAll then takes the rows still listed, so the two
            // generals are applied and the force's difference is left out.
            review->TableFilter()->setCurrentIndex(review->TableFilter()->findData(kGeneral));
            generalRows = review->List()->model()->rowCount();
            review->List()->selectAll();
            review->ApplyButton()->click();
        }
    });
    answer.start(50);
    window->Action(kCmdCompare)->trigger();
    answer.stop();

    // Each window has to come up once and in this order. A second tick on the same window would
    // add a step and fail here.
    QCOMPARE(steps, QStringList({QStringLiteral("sources"), QStringLiteral("file"), QStringLiteral("review")}));
    QCOMPARE(rowsListed, 3);
    QCOMPARE(generalRows, 2);
    QCOMPARE(mgr.GetFieldValue(kGeneral, first, kValourField), 111);
    QCOMPARE(mgr.GetFieldValue(kGeneral, second, kValourField), 112);
    QCOMPARE(mgr.GetFieldValue(kForce, force, 5), crest);  // filtered out
    // The starting point and one entry: both generals were applied as a single step, so the one
    // undo below takes both back.
    QCOMPARE(window->History().List()->count(), 2);
    QVERIFY(window->isWindowModified());
    window->Action(kCmdUndo)->trigger();
    QCOMPARE(mgr.GetFieldValue(kGeneral, first, kValourField), before);
    QVERIFY(!window->isWindowModified());
}

// The export's file dialog answered with a name and a filter: a name without an extension takes
// the chosen filter's, and an extension typed wins over the filter.
void MainWindowTest::exportsThePageInTheFormOfTheChosenFilterOrTypedExtension() {
    struct ExportCase {
        const char* typed;
        int filter;  // 0: CSV, 1: JSON
        const char* written;
        bool json;
    };
    // In the first two cases the filter decides, as the name has no extension. In the last two
    // they disagree: typed.csv with the JSON filter has to give a CSV file of that name and not
    // typed.csv.json.
    const ExportCase cases[] = {
        {"bare-csv", 0, "bare-csv.csv", false},
        {"bare-json", 1, "bare-json.json", true},
        {"typed.csv", 1, "typed.csv", false},
        {"typed.json", 0, "typed.json", true},
    };
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->OpenScenario(scenario_.toStdU16String());
    for (const ExportCase& c : cases) {
        // The command asks for the scope first and for the file second, so the timer repeats as in
        // the comparison test. It is made anew for each case because the lambda reads the case it
        // was connected for.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            if (modal->objectName() == QStringLiteral("exportScope")) {
                qobject_cast<QDialog*>(modal)->accept();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                const QString filter = files->nameFilters().at(c.filter);
                files->selectNameFilter(filter);
                Q_EMIT files->filterSelected(filter);  // as the dialog tells of a user's choice
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder_.filePath(c.typed));
                QMetaObject::invokeMethod(files, "accept");
            }
        });
        answer.start(50);
        window->Action(kCmdExportPage)->trigger();
        answer.stop();

        // The file is opened under the expected name, so a wrong or doubled extension fails here,
        // before the contents are looked at.
        QFile written(folder_.filePath(c.written));
        QVERIFY2(written.open(QIODevice::ReadOnly), c.written);
        // The contents have to fit as well as the name: JSON begins with a brace, CSV with the
        // three bytes of the UTF-8 byte order mark.
        const QByteArray start = written.read(3);
        QCOMPARE(start.startsWith('{'), c.json);
        QCOMPARE(start == QByteArray("\xEF\xBB\xBF"), !c.json);
    }
}

// The change window opens filtered and selected as given and tells both back when a patch is saved.
void MainWindowTest::theChangeWindowReopensWithTheFilterAndSelectionLeft() {
    // The rows differ so that each part of the filter has work to do: table and field 44 together
    // leave the first two, the third has another field and the fourth another table.
    const std::vector<ChangeRow> rows = {{kGeneral, 1, 44, {}, u"甲", u"", u"1", u"2", {}, false},
                                         {kGeneral, 2, 44, {}, u"乙", u"", u"3", u"4", {}, false},
                                         {kGeneral, 2, 45, {}, u"乙", u"", u"5", u"6", {}, false},
                                         {kForce, 1, 5, {}, u"", u"", u"3", u"4", {}, false}};
    const size_t selected[] = {1, 3};  // the force's row is hidden by the filter
    const ChangeReview review{kCompareCaption, {}, {}, rows, true, false, {kGeneral, 44}, selected};
    // The dialog is built and used directly without being run, so no timer is needed. Filter and
    // selection have to be in place from the constructor on.
    ChangeReviewDialog dialog(review, nullptr);
    QCOMPARE(dialog.TableFilter()->currentData().toUInt(), kGeneral);
    QCOMPARE(dialog.ColumnFilter()->currentData().toUInt(), 44u);
    QCOMPARE(dialog.List()->model()->rowCount(), 2);
    const QModelIndexList chosen = dialog.List()->selectionModel()->selectedRows();
    // Of the two indices given, 1 is listed and selected, while 3 has no row under this filter.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.front().row(), 1);

    dialog.SavePatchButton()->click();
    QCOMPARE(dialog.Outcome().action, ReviewAction::SavePatch);
    QCOMPARE(dialog.Outcome().filter, (ChangeFilter{kGeneral, 44}));
    // What comes back is the selection as it stands in the list, so the hidden index 3 is not
    // carried along.
    QCOMPARE(dialog.Outcome().selected, std::vector<size_t>({1}));
}

// Memory mode through the platform's own game link: the simulator holds the same scenario, so the
// list shows the same generals as the file.
void MainWindowTest::attachesToTheSimulatorAndListsItsGenerals() {
    // The simulator is a separate program expected beside the test. It loads the same file under
    // version 8, so the sample stays the measure for what the list shows. Ready has to be true
    // before the editor tries to attach.
    gamesim::SimulatorProcess game(platform::ExecutableDirectory() / "tavrin-gamesim", scenario_.toStdU16String(), "8");
    QVERIFY(game.Ready());
    std::unique_ptr<MainWindow> window = OpenWindow();
    QString message;
    // Attaching can fail with a message box, which would block the test for good. The timer closes
    // such a box and keeps its text, so a failure appears as a difference from the empty string
    // below, with the reason in it.
    QTimer failureBox;
    connect(&failureBox, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->escapeButton()->click();
        }
    });
    failureBox.start(100);
    window->Action(kCmdAttach)->trigger();
    failureBox.stop();
    QCOMPARE(message, QString());
    QCOMPARE(window->View().SourceKind(), uint32_t{kSourceMemory});
    QCOMPARE(window->View().VersionIndex(), 8u);

    window->Action(kCmdPageGeneral)->trigger();
    QAbstractItemModel* model = window->List().model();
    QCOMPARE(model->rowCount(), static_cast<int>(generals_.size()));
    const std::span<const int32_t> columns = window->View().ColumnLists().Shown(kGeneral);
    const char16_t* name = nullptr;
    sample_->SetVersion(8);
    // The last general is compared here with the last row, where the test of the opened file
    // compares the first.
    sample_->GetFieldText(kGeneral, generals_.back(), static_cast<uint32_t>(columns[1]), nullptr, name);
    QVERIFY(name != nullptr);
    QCOMPARE(model->index(model->rowCount() - 1, 1).data().toString(), ToQString(name));

    // Detached first, so that the window has let go of the game before it is asked to quit.
    window->Action(kCmdDetach)->trigger();
    QVERIFY(game.Quit());
}

// Supplies main with a QApplication and runs the class. The include of the .moc file at the end is
// needed because a class with Q_OBJECT is defined here in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
void MainWindowTest::mapPicksRecordsAndFollowsTheListAndTheData() {
    std::unique_ptr<MainWindow> window = OpenWindow();
    window->OpenScenario(scenario_.toStdU16String());
    QVERIFY(!window->Action(kCmdMapWindow)->isChecked());
    window->Action(kCmdMapWindow)->trigger();
    QVERIFY(window->Action(kCmdMapWindow)->isChecked());
    MapDock& map = window->Map();
    // One colour for each tile of the map, so a tile number can be used directly as an index, as
    // is done below.
    QCOMPARE(map.Scene().Colouring().tiles.size(), size_t{kMapWidth} * kMapHeight);
    QVERIFY(map.Legend()->count() > 0);

    // A click on a base's tile selects the base on its page, and the map highlights it.
    const std::vector<mapview::MapMark> marks = map.Scene().Marks();  // a copy: the scene takes new marks after every change
    const auto base = std::find_if(marks.begin(), marks.end(),
                                   [](const mapview::MapMark& m) { return m.kind == mapview::MarkKind::Base; });
    QVERIFY(base != marks.end());
    MapCanvas& canvas = *map.Canvas();
    canvas.CentreOn(base->tile);
    const std::optional<uint32_t> centre = canvas.View().TileAt({canvas.width() / 2, canvas.height() / 2});
    // Checks the premise of the next steps: after CentreOn the tile under the middle of the canvas
    // is the base's own, so the hover and the click there are aimed at the base.
    QCOMPARE(centre, std::optional<uint32_t>(base->tile));
    const QPoint middle(canvas.width() / 2, canvas.height() / 2);
    // The move is made by hand and delivered with sendEvent, which returns after the canvas has
    // handled it. The hover text can be read straight away, wherever the real pointer is.
    QMouseEvent hover(QEvent::MouseMove, middle, canvas.mapToGlobal(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &hover);
    QVERIFY(map.HoverText().contains(ToQString(base->name)));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, middle);
    // The click has to change the page as well as the selection, since the window was not on the
    // bases' page before.
    QCOMPARE(window->View().CurrentPage(), uint32_t{kBase});
    QCOMPARE(window->List().SelectedRecordIndices().recordIndices, std::vector<uint32_t>{uint32_t(base->record)});
    QCOMPARE(map.Scene().Highlighted()[base->tile], uint8_t{1});

    // An edit of a tile's district shows on the map after the view's next change.
    map.Layers()->setCurrentIndex(0);
    // Tiles are numbered row by row, so this is column 5 of row 5. The second tile, which lends
    // its district, is column 700 of row 300.
    const uint32_t tile = 5 * kMapWidth + 5;
    CGameDataMgr& mgr = window->View().DataMgr();
    const int32_t district = mgr.GetFieldValue(kMapTile, tile, MapTileField::District);
    const int32_t other = mgr.GetFieldValue(kMapTile, 300 * kMapWidth + 700, MapTileField::District);
    // Needed for the test to mean something: with the same district on both tiles the edit would
    // change neither colour nor key.
    QVERIFY(district != other);
    const mapview::Rgb before = map.Scene().Colouring().tiles[tile];
    QCOMPARE(mgr.SetFieldValue(kMapTile, tile, MapTileField::District, other), 1);
    // The value was set in the data directly, past the window's commands, so the window has to be
    // told before the map colours its tiles again.
    window->ViewStateChanged();
    QVERIFY(map.Scene().Colouring().tiles[tile] != before);
    // In this layer the key of a tile is its district's number, so it says exactly which colour
    // group the tile joined, where the colour alone says just that it moved.
    QCOMPARE(map.Scene().Colouring().keys[tile], other);

    map.Layers()->setCurrentIndex(3);
    QVERIFY(map.Scene().Layer() == (mapview::MapLayer{mapview::LayerKind::Force, 0}));
    QVERIFY(map.Legend()->count() > 0);

    // The command is a switch: the second trigger hides the dock that the first one showed.
    window->Action(kCmdMapWindow)->trigger();
    QVERIFY(map.isHidden());
}

#include "MainWindowTest.moc"
