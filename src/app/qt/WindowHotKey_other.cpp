/*
 * Ties Ctrl+Alt+M to a QShortcut that has the window as its QObject parent, so the two go
 * together.
 */
#include <QShortcut>
#include <QWidget>

#include "app/qt/WindowHotKey.h"

namespace tavrin::app {

void RegisterWindowHotKey(QWidget& window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M), &window);
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window] { BringForward(window); });
}

}  // namespace tavrin::app
