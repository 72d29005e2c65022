#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStringList>

#include <filesystem>

#include "app/qt/EditorApplication.h"
#include "app/view/Messages.h"

namespace {

// The editor's icon in every size built into the program.
QIcon EditorIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(name));
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QString::fromLatin1(tavrin::app::kApplicationName));
    // A lone argument is the scenario file: it is read while Qt starts. Qt's own options come
    // with others, and the file then is read when opened.
    tavrin::app::EditorStart start;
    tavrin::app::PrepareEditor(start, argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::path());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(EditorIcon());
    const QStringList arguments = QApplication::arguments();
    return tavrin::app::RunEditor(app, start, arguments.size() > 1 ? arguments.at(1) : QString());
}
