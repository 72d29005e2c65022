#include <windows.h>

#include <future>
#include <thread>

#include "GamePresence.h"
#include "gamelink/GameLocator.h"

namespace tavrin::gamesim {

namespace {

// Creates the game's window and serves its messages for as long as the process lives.
void RunGameWindow(std::promise<bool>& created) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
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
}

}  // namespace

bool AnnounceGame() {
    static std::promise<bool> created;
    std::thread(RunGameWindow, std::ref(created)).detach();
    return created.get_future().get();
}

uint32_t OwnProcessId() { return ::GetCurrentProcessId(); }

}  // namespace tavrin::gamesim
