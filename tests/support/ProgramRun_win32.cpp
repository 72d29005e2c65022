/*
 * Starts a program with CreateProcessW and gathers its stdout and stderr through two pipes, each
 * drained by a thread of its own while the caller waits for the process. A process that outlasts
 * the wait is terminated, and the threads are joined before the result is put together. Failures
 * leave exitCode at -1, and those after the pipes are made also add a bracketed note to err.
 */
#include <windows.h>

#include <thread>

#include "support/ProgramRun.h"
#include "gamesim/CommandLine.h"
#include "platform/DataPaths.h"

namespace tavrin::test {

namespace {

// Wine now and then refuses to start a process while the machine is busy; a start is tried this
// often before the run counts as failed.
constexpr int kStartAttempts = 3;

// Reads the pipe until the writer closes it.
void Drain(HANDLE pipe, std::string& into) {
    char buffer[65536];
    DWORD n = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) into.append(buffer, n);
}

}  // namespace

ProgramRun RunBesideTest(const std::string& program, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout) {
    ProgramRun run;
    // Both ends of each pipe start out inheritable; the read ends lose that below, so the child
    // gets only the write ends.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    if (!::CreatePipe(&outRead, &outWrite, &inheritable, 0)) return run;
    if (!::CreatePipe(&errRead, &errWrite, &inheritable, 0)) {
        ::CloseHandle(outRead);
        ::CloseHandle(outWrite);
        return run;
    }
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    // No application name is passed to CreateProcessW, so the program is taken from the first word
    // here, and quoting keeps a path with spaces in one piece.
    std::wstring commandLine = gamesim::QuotedArgument((platform::ExecutableDirectory() / program).wstring());
    for (const std::string& arg : args) {
        // The arguments are UTF-8 text, as the programs take them on every system.
        const std::filesystem::path text(std::u8string(arg.begin(), arg.end()));
        commandLine += L" " + gamesim::QuotedArgument(text.wstring());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION created{};
    bool started = false;
    DWORD startError = 0;
    for (int attempt = 0; attempt < kStartAttempts && !started; ++attempt) {
        // Three attempts mean at most two pauses, 400 ms in all.
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                   &created) != FALSE;
        // Fetched at once, because later system calls may overwrite the last error.
        if (!started) startError = ::GetLastError();
    }
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    if (started) {
        // Both pipes must be read at the same time as the wait: a child that fills a pipe nobody
        // reads blocks and would never exit.
        std::thread out(Drain, outRead, std::ref(run.out));
        std::thread err(Drain, errRead, std::ref(run.err));
        const DWORD waited = ::WaitForSingleObject(created.hProcess, static_cast<DWORD>(timeout.count()));
        DWORD code = 0;
        const bool exited = waited == WAIT_OBJECT_0 && ::GetExitCodeProcess(created.hProcess, &code);
        const DWORD waitError = exited ? 0 : ::GetLastError();
        if (waited != WAIT_OBJECT_0) {
            ::TerminateProcess(created.hProcess, 1);
            ::WaitForSingleObject(created.hProcess, INFINITE);
        }
        // The drains end once the last write handle is closed, which is why the parent gave up its
        // own copies above. Joining also has to come before err is appended to, since a drain
        // writes to the same string.
        out.join();
        err.join();
        ::CloseHandle(created.hThread);
        ::CloseHandle(created.hProcess);
        if (exited) {
            run.exitCode = static_cast<int>(code);
        } else {
            run.err += "[" + program + (waited == WAIT_TIMEOUT ? " was killed at the time limit" : " did not report its end") +
                       ", system error " + std::to_string(waitError) + "]";
        }
    } else {
        run.err = "[" + program + " did not start, system error " + std::to_string(startError) + "]";
    }
    ::CloseHandle(outRead);
    ::CloseHandle(errRead);
    return run;
}

}  // namespace tavrin::test
