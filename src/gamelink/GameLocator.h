#pragma once

#include <cstdint>
#include <vector>

#include "gamelink/ProcessAccess.h"

namespace tavrin {

// The window class of the game's main window.
inline constexpr wchar_t kGameWindowClass[] = L"ZORV_TAVRINUS_13_WINDOW";

struct GameSearch {
    std::vector<uint32_t> games;        // processes of the game, the one to attach to first
    std::vector<AttachResult> refused;  // processes that may be the game but could not be opened
};

// Windows: the process of the game's main window. Linux: every process the user may inspect whose
// image at 0x400000 shows the game's image dword; those of a known version come first, each group
// in process id order. A game of an unknown version is found, so that attaching to it can say so.
GameSearch FindGameProcesses();

}  // namespace tavrin
