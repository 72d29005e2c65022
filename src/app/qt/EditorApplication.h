// Start-up and shut-down of the editor program.
#pragma once

#include <QString>

#include <QTranslator>

#include <memory>
#include <string_view>

class QApplication;

namespace tavrin::app {

// The translation of that base name ("TavrinEditor_ja") from the data folders; null when there is
// none or it cannot be read. The caller installs it.
std::unique_ptr<QTranslator> LoadTranslation(std::string_view baseName);

// Chooses the interface language, shows the main window (opening the scenario named, if any)
// and runs the program until its window closes. Answers the exit code.
int RunEditor(QApplication& app, const QString& scenarioFile);

}  // namespace tavrin::app
