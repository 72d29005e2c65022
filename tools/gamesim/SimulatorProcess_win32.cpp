// The simulator as a child process with a pipe for its stdin and one for its stdout.
#include <windows.h>

#include <cwchar>
#include <thread>

#include "gamelink/GameLocator.h"
#include "gamesim/CommandLine.h"
#include "gamesim/SimulatorProcess.h"

namespace tavrin::gamesim {

namespace {

HANDLE AsHandle(intptr_t value) { return reinterpret_cast<HANDLE>(value); }

// Carries the process id into the EnumWindows callback and the result back out, since the callback
// gets one LPARAM and its return value only steers the enumeration.
struct WindowSearch {
    DWORD processId;
    bool closed;
};

BOOL CALLBACK CloseGameWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    ::GetClassNameW(window, className, 64);
    // Both tests are needed: the process may own other windows, and another process may own a
    // window of the same class. PostMessageW only queues WM_CLOSE, so closed means the request was
    // posted, not that the window is gone.
    if (owner == search->processId && std::wcscmp(className, kGameWindowClass) == 0 &&
        ::PostMessageW(window, WM_CLOSE, 0, 0)) {
        search->closed = true;
    }
    // TRUE keeps the enumeration going, so further matching windows get the message too.
    return TRUE;
}

}  // namespace

bool SimulatorProcess::Start(const std::vector<std::string>& args) {
    // All four pipe ends start out inheritable. The two kept here lose the flag below, because a
    // child holding a copy of its own stdin's write end would never see the end of its input.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr, toChild = nullptr, fromChild = nullptr, childOut = nullptr;
    if (!::CreatePipe(&childIn, &toChild, &inheritable, 0)) return false;
    if (!::CreatePipe(&fromChild, &childOut, &inheritable, 0)) {
        ::CloseHandle(childIn);
        ::CloseHandle(toChild);
        return false;
    }
    ::SetHandleInformation(toChild, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(fromChild, HANDLE_FLAG_INHERIT, 0);
    // Stored before the process is created, so Kill can close both ends even when CreateProcessW
    // fails.
    input_ = reinterpret_cast<intptr_t>(toChild);
    output_ = reinterpret_cast<intptr_t>(fromChild);

    std::wstring commandLine;
    for (const std::string& arg : args) {
        if (!commandLine.empty()) commandLine.push_back(L' ');
        commandLine += QuotedArgument(std::filesystem::path(arg).wstring());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION created{};
    // With no application name given, the program comes from the first element of args.
    // CreateProcessW may write to the command line, hence the mutable buffer. The child's ends are
    // closed here whatever the outcome; an open childOut would keep ReadSome from noticing that
    // the child is gone.
    const bool started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                          &startup, &created) != FALSE;
    ::CloseHandle(childIn);
    ::CloseHandle(childOut);
    if (!started) return false;
    ::CloseHandle(created.hThread);
    process_ = reinterpret_cast<intptr_t>(created.hProcess);
    pid_ = created.dwProcessId;
    return true;
}

void SimulatorProcess::Kill() {
    if (input_ >= 0) ::CloseHandle(AsHandle(input_));
    if (output_ >= 0) ::CloseHandle(AsHandle(output_));
    if (process_ >= 0) {
        // TerminateProcess only starts the termination; the wait makes sure the process has ended
        // before its handle is closed.
        if (!reaped_) {
            ::TerminateProcess(AsHandle(process_), 1);
            ::WaitForSingleObject(AsHandle(process_), INFINITE);
        }
        ::CloseHandle(AsHandle(process_));
    }
}

bool SimulatorProcess::Send(const std::string& line) {
    const std::string text = line + '\n';
    DWORD written = 0;
    // A partial write counts as failure, since the simulator reads whole lines.
    return ::WriteFile(AsHandle(input_), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

bool SimulatorProcess::EndInput() {
    if (input_ < 0 || !::CloseHandle(AsHandle(input_))) return false;
    // Keeps Kill from closing the handle a second time, and makes a repeated EndInput return
    // false.
    input_ = -1;
    return true;
}

// Closes the simulator's windows of the game's class, as a user closing the game does.
bool SimulatorProcess::RequestEnd() {
    WindowSearch search{pid_, false};
    ::EnumWindows(CloseGameWindow, reinterpret_cast<LPARAM>(&search));
    return search.closed;
}

// Anonymous pipes have no waitable read: look for bytes until they come or the time is up.
bool SimulatorProcess::ReadSome(Timeout timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        DWORD available = 0;
        // Fails once the child's end is closed and the pipe is drained, so false can mean end of
        // output as well as timeout.
        if (!::PeekNamedPipe(AsHandle(output_), nullptr, 0, nullptr, &available, nullptr)) return false;
        // Checked before the deadline, so a zero timeout still picks up bytes already waiting.
        if (available > 0) break;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    char buffer[65536];
    DWORD n = 0;
    if (!::ReadFile(AsHandle(output_), buffer, sizeof buffer, &n, nullptr) || n == 0) return false;
    // A read may stop in the middle of a line, so bytes collect here across calls.
    pending_.append(buffer, n);
    return true;
}

bool SimulatorProcess::Ended() const { return ::WaitForSingleObject(AsHandle(process_), 0) == WAIT_OBJECT_0; }

// Closing the last handle lets the ended process go, as reaping does on POSIX.
int SimulatorProcess::ExitStatus() {
    DWORD code = 0;
    // Exit codes above INT_MAX come out negative: 0xC0000005 becomes -1073741819.
    const int status = ::GetExitCodeProcess(AsHandle(process_), &code) ? static_cast<int>(code) : -1;
    ::CloseHandle(AsHandle(process_));
    // With no handle left, Kill neither terminates nor closes the process again.
    process_ = -1;
    return status;
}

}  // namespace tavrin::gamesim
