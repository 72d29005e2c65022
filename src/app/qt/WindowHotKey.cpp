/*
 * Takes a window out of the minimized state, then shows, raises and activates it.
 */
#include "app/qt/WindowHotKey.h"

#include <QWidget>

namespace tavrin::app {

void BringForward(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace tavrin::app
