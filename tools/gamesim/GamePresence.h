// What makes the simulator look like the running game to an editor that searches for it.
#pragma once

#include <cstdint>

namespace tavrin::gamesim {

// Linux: lets any process of the same user attach (Yama's ptrace scope). Windows: opens a window
// of the game's class, which the editor finds the game by; false when it cannot be made.
bool AnnounceGame();

uint32_t OwnProcessId();

// Waits, once the commands have ended, until the system asks the game to end: SIGTERM or SIGINT
// (Linux); Ctrl+C (Windows, where closing the game's window also ends the game at any time).
void AwaitEndRequest();

}  // namespace tavrin::gamesim
