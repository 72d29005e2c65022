/*
 * Holds the platform-neutral half of the talk with a simulator process: starting it, exchanging
 * lines and seeing it end. ReadLine cuts lines out of pending_, which the platform's ReadSome
 * fills. A pid_ of 0 means nothing was started, and reaped_ means the id may belong to another
 * process by now, so the calls that end or reap the process check both. An orderly end is Quit or
 * AskToEnd, then AwaitEnd, then Reap.
 */
#include "gamesim/SimulatorProcess.h"

#include <thread>

namespace tavrin::gamesim {

using Clock = std::chrono::steady_clock;

SimulatorProcess::SimulatorProcess(const std::filesystem::path& program, const std::filesystem::path& scenario,
                                   const std::string& version, Timeout timeout) {
    if (!Start({program.string(), scenario.string(), "--version", version})) return;
    const std::optional<std::string> line = ReadLine(timeout);
    if (!line) return;
    firstLine_ = *line;
    ready_ = firstLine_ == "ready " + std::to_string(pid_) + " " + version;
}

SimulatorProcess::~SimulatorProcess() { Kill(); }

std::optional<std::string> SimulatorProcess::ReadLine(Timeout timeout) {
    // One deadline holds for the whole line, so output that trickles in does not extend the wait.
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        if (const size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            // Text after the line end stays for the next call: from "a\nb" this answers "a" and
            // keeps "b".
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<Timeout>(deadline - Clock::now());
        if (left.count() <= 0 || !ReadSome(left)) return std::nullopt;
    }
}

std::optional<std::string> SimulatorProcess::Command(const std::string& line, Timeout timeout) {
    if (input_ < 0 || !Send(line)) return std::nullopt;
    return ReadLine(timeout);
}

bool SimulatorProcess::Quit(Timeout timeout) {
    if (pid_ == 0 || reaped_) return false;
    // A failed send is not reported here; whether the process ends in time decides the result.
    Send("quit");
    return AwaitEnd(timeout);
}

bool SimulatorProcess::CloseInput() { return pid_ != 0 && !reaped_ && EndInput(); }

bool SimulatorProcess::AskToEnd() { return pid_ != 0 && !reaped_ && RequestEnd(); }

bool SimulatorProcess::AwaitEnd(Timeout timeout) {
    if (pid_ == 0 || reaped_) return false;
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!Ended()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int SimulatorProcess::Reap() {
    // Ended is asked first because ExitStatus may block on a running process.
    if (pid_ == 0 || reaped_ || !Ended()) return -1;
    const int status = ExitStatus();
    reaped_ = true;
    return status;
}

}  // namespace tavrin::gamesim
