// The simulator as a child process with one socket for its stdin and stdout.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gamesim/SimulatorProcess.h"

// POSIX leaves this declaration to the program. Start passes it on, so the simulator inherits this
// process's environment.
extern char** environ;

namespace tavrin::gamesim {

bool SimulatorProcess::Start(const std::vector<std::string>& args) {
    int channel[2];
    // Close-on-exec keeps both original descriptors out of the started program. The copies made by
    // dup2 lack the flag, so the child keeps just its stdin and stdout, and can see the end of its
    // input once this side shuts down writing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) return false;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    // posix_spawn wants pointers to writable text, so the arguments are copied; the copy must live
    // until the call returns.
    std::vector<std::string> words = args;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    // Stored before the result is checked, so that Kill closes the socket even when the start
    // failed and pid_ is still 0.
    input_ = output_ = channel[0];
    if (spawned != 0) return false;
    pid_ = static_cast<uint32_t>(pid);
    return true;
}

void SimulatorProcess::Kill() {
    // One close is enough, as input_ and output_ are the same socket.
    if (input_ >= 0) ::close(static_cast<int>(input_));
    // An unreaped process keeps its id, so the signal reaches the right one. After Reap the id may
    // have been given to another process.
    if (pid_ != 0 && !reaped_) {
        ::kill(static_cast<pid_t>(pid_), SIGKILL);
        ::waitpid(static_cast<pid_t>(pid_), nullptr, 0);
    }
}

bool SimulatorProcess::Send(const std::string& line) {
    const std::string text = line + '\n';
    size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a write to an ended simulator into a false result; otherwise SIGPIPE
        // could end this process. A send may take only part of the text, hence the loop.
        const ssize_t n = ::send(static_cast<int>(input_), text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The socket stays open for reading what the simulator still writes.
bool SimulatorProcess::EndInput() { return ::shutdown(static_cast<int>(input_), SHUT_WR) == 0; }

bool SimulatorProcess::RequestEnd() { return ::kill(static_cast<pid_t>(pid_), SIGTERM) == 0; }

bool SimulatorProcess::ReadSome(Timeout timeout) {
    pollfd poll{static_cast<int>(output_), POLLIN, 0};
    // ReadLine passes only times above 0; a negative time would make poll wait without a limit.
    if (::poll(&poll, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char buffer[65536];
    const ssize_t n = ::read(static_cast<int>(output_), buffer, sizeof buffer);
    // A read of 0 bytes is the end of the output, so ReadLine gives up at once and does not wait
    // for its deadline.
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<size_t>(n));
    return true;
}

// Whether the process has ended, without reaping it.
bool SimulatorProcess::Ended() const {
    siginfo_t info{};
    // With WNOHANG, waitid also returns 0 while the process is still running, so the result alone
    // proves nothing. The id in the zeroed info is filled in only for an ended process, and
    // WNOWAIT leaves that process for ExitStatus to reap.
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == static_cast<pid_t>(pid_);
}

int SimulatorProcess::ExitStatus() {
    int status = 0;
    if (::waitpid(static_cast<pid_t>(pid_), &status, 0) != static_cast<pid_t>(pid_)) return -1;
    // A process ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tavrin::gamesim
