// Start-up and shut-down of the editor program.
#pragma once

#include <QString>

#include <QTranslator>

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/view/InterfaceLanguage.h"
#include "datasource/ScenarioReadAhead.h"

class QApplication;

namespace tavrin::app {

// The translation of that base name ("TavrinEditor_ja") from the data folders; null when there is
// none or it cannot be read. The caller installs it.
std::unique_ptr<QTranslator> LoadTranslation(std::string_view baseName);

// What the program settles before Qt's application is built: the settings file, the interface
// language and the user's locale; the scenario file given is read meanwhile.
struct EditorStart {
    std::filesystem::path settingsFile;
    InterfaceLanguage language{};
    LocaleSetup locale;
    bool localeSet = false;
    DiskScenarioFiles diskFiles;
    ReadAheadScenarioFiles files{diskFiles};
};

// Starts reading scenarioFile (when not empty) on a worker once the language and locale that its
// texts decode under are set. The application's name must be set.
void PrepareEditor(EditorStart& start, const std::filesystem::path& scenarioFile);

// Shows the main window (opening the scenario named, if any) and runs the program until its
// window closes. Answers the exit code.
int RunEditor(QApplication& app, EditorStart& start, const QString& scenarioFile);

}  // namespace tavrin::app
