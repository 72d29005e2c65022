/*
 * Starts the editor in two steps, before and after Qt's application is built. PrepareEditor fills
 * an EditorStart with the settings path, the interface language and the locale, and may begin
 * reading the scenario. RunEditor takes that same EditorStart, installs the translators, runs the
 * main window and then restores the locale. PrepareEditor must come first: until it has set
 * localeSet, RunEditor returns 1 without building a window.
 */
#include "app/qt/EditorApplication.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <filesystem>
#include <string>

#include "app/qt/MainWindow.h"
#include "app/view/InterfaceLanguage.h"
#include "editorfiles/EditorSettings.h"
#include "platform/DataPaths.h"
#include "textenc/GameTextCodec.h"
#include "ui/qt/TableListView.h"

namespace tavrin::app {
namespace {

// Qt's own texts (standard dialogs) in the interface language, where the system has them.
constexpr const char* kQtTranslations[] = {"qtbase_zh_CN", "qtbase_zh_TW", "qtbase_ja", "qtbase_ko", nullptr};

std::filesystem::path UserConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdU16String();
}

// With TAVRIN_EXIT_AFTER_FIRST_PAINT set the program ends once the list has painted for the first
// time, to time its start-up as a whole.
class ExitAfterFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The filter goes before the quit is queued, so later paints queue no second one. The
            // quit waits in the event queue, and the false below lets the viewport handle this
            // paint as usual.
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<QTranslator> LoadTranslation(std::string_view baseName) {
    const std::filesystem::path file = platform::FindDataFile(std::string(baseName) + ".qm");
    if (file.empty()) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromStdU16String(file.u16string()))) return nullptr;
    return translator;
}

namespace {

// Qt's own texts: beside the program where Qt comes with it (Windows), else in Qt's folder.
std::unique_ptr<QTranslator> LoadQtTranslation(const char* baseName) {
    if (std::unique_ptr<QTranslator> translator = LoadTranslation(baseName)) return translator;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(baseName), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}

}  // namespace

void PrepareEditor(EditorStart& start, const std::filesystem::path& scenarioFile) {
    start.settingsFile = SettingsFilePath(platform::ExecutableDirectory(), UserConfigFolder());
    const ProfileDocument profile = LoadProfile(start.settingsFile);
    // The profile has to be loaded by now: its override is applied to the system's language before
    // the interface language is chosen.
    const uint16_t systemLanguage = LanguageIdFromLocaleName(QLocale::system().name().toStdString());
    start.language = ChooseInterfaceLanguage(ApplyCharSetOverride(systemLanguage, ReadCharSetOverride(profile)));
    textenc::SetInterfaceCharset(start.language.charset);
    start.localeSet = start.locale.SetUp();
    if (!start.localeSet || scenarioFile.empty()) return;
    EditorSettings settings;
    ReadEditorSettings(profile, settings);
    // MainWindow::OpenScenario puts the file through OpenedScenarioPath too, so both name it by
    // the same absolute path while the working folder stays the same.
    start.files.Start(OpenedScenarioPath(scenarioFile), ScenarioFileLanguage(settings.defSaveCharSet));
}

int RunEditor(QApplication& app, EditorStart& start, const QString& scenarioFile) {
    if (!start.localeSet) return 1;
    const InterfaceLanguage& language = start.language;
    // A translation that is missing is not reported: the program's own texts stay.
    const std::unique_ptr<QTranslator> translation =
        language.translation.empty() ? nullptr : LoadTranslation(language.translation);
    // Qt does not take ownership, so the translators are held here, outside the window's block,
    // until the event loop has ended.
    if (translation) QCoreApplication::installTranslator(translation.get());
    // The charset is the index, so it must lie between 0 and 4; at 4 the entry is null and no Qt
    // translation is loaded.
    const char* qtBase = kQtTranslations[language.charset];
    const std::unique_ptr<QTranslator> qtTranslation = qtBase ? LoadQtTranslation(qtBase) : nullptr;
    if (qtTranslation) QCoreApplication::installTranslator(qtTranslation.get());

    int exitCode = 0;
    {
        // The block ends the window before the locale is restored, so the view's OnDestroy still
        // runs under the locale that PrepareEditor set.
        MainWindow window(start.settingsFile, start.files);
        window.InitialUpdate();
        ExitAfterFirstPaint exitAfterFirstPaint;
        if (qEnvironmentVariableIsSet("TAVRIN_EXIT_AFTER_FIRST_PAINT")) {
            window.List().viewport()->installEventFilter(&exitAfterFirstPaint);
        }
        window.show();
        if (!scenarioFile.isEmpty()) window.OpenScenario(scenarioFile.toStdU16String());
        exitCode = app.exec();
    }
    start.locale.Restore();
    return exitCode;
}

}  // namespace tavrin::app
