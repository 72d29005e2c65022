// The window hot key Ctrl+Alt+M, which brings the editor's main window forward: a system-wide
// hot key on Windows, a shortcut of the editor's windows elsewhere (no global hot keys there).
#pragma once

class QWidget;

namespace tavrin::app {

// Registers the hot key for the window for as long as the window lives.
void RegisterWindowHotKey(QWidget& window);

// Shows the window, restored and active, above the others.
void BringForward(QWidget& window);

}  // namespace tavrin::app
