#include "gamesim/SimulatorProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

extern char** environ;

namespace tavrin::gamesim {

namespace {

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Whether the process has ended, without reaping it.
bool Ended(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

}  // namespace

SimulatorProcess::SimulatorProcess(const std::filesystem::path& program, const std::filesystem::path& scenario,
                                   const std::string& version, Timeout timeout) {
    int channel[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) return;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    std::vector<std::string> args = {program.string(), scenario.string(), "--version", version};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    channel_ = channel[0];
    if (spawned != 0) {
        pid_ = -1;
        return;
    }
    const std::optional<std::string> line = ReadLine(timeout);
    if (!line) return;
    firstLine_ = *line;
    ready_ = firstLine_ == "ready " + std::to_string(pid_) + " " + version;
}

SimulatorProcess::~SimulatorProcess() {
    if (channel_ >= 0) ::close(channel_);
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool SimulatorProcess::Send(const std::string& line) {
    const std::string text = line + '\n';
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(channel_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> SimulatorProcess::ReadLine(Timeout timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        if (const size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        pollfd poll{channel_, POLLIN, 0};
        if (::poll(&poll, 1, RemainingMs(deadline)) <= 0) return std::nullopt;
        char buffer[65536];
        const ssize_t n = ::read(channel_, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

std::optional<std::string> SimulatorProcess::Command(const std::string& line, Timeout timeout) {
    if (channel_ < 0 || !Send(line)) return std::nullopt;
    return ReadLine(timeout);
}

bool SimulatorProcess::Quit(Timeout timeout) {
    if (pid_ <= 0 || reaped_) return false;
    Send("quit");
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!Ended(pid_)) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int SimulatorProcess::Reap() {
    if (pid_ <= 0 || reaped_ || !Ended(pid_)) return -1;
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tavrin::gamesim
