#include <windows.h>

#include <future>
#include <thread>

#include "GamePresence.h"
#include "gamelink/GameLocator.h"

namespace tavrin::gamesim {

namespace {

LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) ::PostQuitMessage(0);
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// Creates the game's window and serves its messages until the window is closed, which ends the
// game.
void RunGameWindow(std::promise<bool>& created) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = GameWindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kGameWindowClass;
    ::RegisterClassW(&windowClass);
    const HWND window = ::CreateWindowExW(0, kGameWindowClass, L"tavrin-gamesim", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                          CW_USEDEFAULT, 320, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    created.set_value(window != nullptr);
    if (window == nullptr) return;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // At once: the main thread may be blocked reading stdin, holding the C library's lock on it,
    // which the clean-up of an orderly exit would wait for.
    ::TerminateProcess(::GetCurrentProcess(), 0);
}

}  // namespace

bool AnnounceGame() {
    static std::promise<bool> created;
    std::thread(RunGameWindow, std::ref(created)).detach();
    return created.get_future().get();
}

uint32_t OwnProcessId() { return ::GetCurrentProcessId(); }

// Ctrl+C and closing the console end the process as they do by default.
void AwaitEndRequest() {
    for (;;) ::Sleep(INFINITE);
}

}  // namespace tavrin::gamesim
