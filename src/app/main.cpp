/*
 * Starts Qt, names the application and runs the editor with the first command-line argument, or an
 * empty string without one.
 */
#include <QApplication>
#include <QStringList>

#include "app/EditorApplication.h"
#include "app/Messages.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tavrin::app::kApplicationName));
    const QStringList arguments = QApplication::arguments();
    return tavrin::app::RunEditor(app, arguments.size() > 1 ? arguments.at(1) : QString());
}
