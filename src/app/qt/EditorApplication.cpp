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
#include "datasource/ScenarioReadAhead.h"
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

int RunEditor(QApplication& app, const QString& scenarioFile) {
    const std::filesystem::path settingsFile = SettingsFilePath(platform::ExecutableDirectory(), UserConfigFolder());
    const uint16_t systemLanguage = LanguageIdFromLocaleName(QLocale::system().name().toStdString());
    const ProfileDocument profile = LoadProfile(settingsFile);
    const int32_t charSet = ReadCharSetOverride(profile);
    const InterfaceLanguage language = ChooseInterfaceLanguage(ApplyCharSetOverride(systemLanguage, charSet));

    textenc::SetInterfaceCharset(language.charset);
    // A translation that is missing is not reported: the program's own texts stay.
    const std::unique_ptr<QTranslator> translation =
        language.translation.empty() ? nullptr : LoadTranslation(language.translation);
    if (translation) QCoreApplication::installTranslator(translation.get());
    const char* qtBase = kQtTranslations[language.charset];
    const std::unique_ptr<QTranslator> qtTranslation = qtBase ? LoadQtTranslation(qtBase) : nullptr;
    if (qtTranslation) QCoreApplication::installTranslator(qtTranslation.get());

    LocaleSetup locale;
    if (!locale.SetUp()) return 1;

    // The file is read on a worker while the window is built (the interface charset and the locale
    // that its texts decode under are set by now); the open below takes what it read.
    DiskScenarioFiles diskFiles;
    ReadAheadScenarioFiles files(diskFiles);
    if (!scenarioFile.isEmpty()) {
        EditorSettings settings;
        ReadEditorSettings(profile, settings);
        files.Start(OpenedScenarioPath(scenarioFile.toStdU16String()), ScenarioFileLanguage(settings.defSaveCharSet));
    }

    int exitCode = 0;
    {
        MainWindow window(settingsFile, files);
        window.InitialUpdate();
        ExitAfterFirstPaint exitAfterFirstPaint;
        if (qEnvironmentVariableIsSet("TAVRIN_EXIT_AFTER_FIRST_PAINT")) {
            window.List().viewport()->installEventFilter(&exitAfterFirstPaint);
        }
        window.show();
        if (!scenarioFile.isEmpty()) window.OpenScenario(scenarioFile.toStdU16String());
        exitCode = app.exec();
    }
    locale.Restore();
    return exitCode;
}

}  // namespace tavrin::app
