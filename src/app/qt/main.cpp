#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStringList>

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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tavrin::app::kApplicationName));
    QApplication::setWindowIcon(EditorIcon());
    const QStringList arguments = QApplication::arguments();
    return tavrin::app::RunEditor(app, arguments.size() > 1 ? arguments.at(1) : QString());
}
