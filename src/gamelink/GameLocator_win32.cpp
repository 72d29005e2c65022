/*
 * Finds the game by its window class and yields at most one process, the window's owner; refused
 * stays empty here.
 */
#include <windows.h>

#include "gamelink/GameLocator.h"

namespace tavrin {

GameSearch FindGameProcesses() {
    GameSearch search;
    const HWND window = ::FindWindowW(kGameWindowClass, nullptr);
    if (window == nullptr) return search;
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    if (processId != 0) search.games.push_back(processId);
    return search;
}

}  // namespace tavrin
