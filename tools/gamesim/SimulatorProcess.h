#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tavrin::gamesim {

// A tavrin-gamesim child process, talked to through its stdin and stdout (its stderr is this
// process's). Every wait has a time limit, so a simulator that hangs never blocks the caller;
// the destructor kills and reaps a simulator that is still there.
class SimulatorProcess {
public:
    using Timeout = std::chrono::milliseconds;

    // Starts `program` on the scenario file with a version argument ("5" to "9", "unknown") and
    // waits for its ready line.
    SimulatorProcess(const std::filesystem::path& program, const std::filesystem::path& scenario,
                     const std::string& version, Timeout timeout = std::chrono::seconds(30));
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    // Whether the simulator said "ready <pid> <version>" with its own process id.
    bool Ready() const { return ready_; }
    uint32_t Pid() const { return static_cast<uint32_t>(pid_); }
    // The first line the simulator wrote (its ready line when it started).
    const std::string& FirstLine() const { return firstLine_; }

    // Sends one command and answers the simulator's one-line answer, without its line end;
    // nullopt when no answer came in time.
    std::optional<std::string> Command(const std::string& line, Timeout timeout = std::chrono::seconds(10));

    // Sends "quit" and waits until the process has ended, leaving it unreaped, so its id still
    // names the ended process. False when it did not end in time.
    bool Quit(Timeout timeout = std::chrono::seconds(10));
    // Reaps an ended simulator: its exit status; -1 when it has not ended or did not exit normally.
    int Reap();

private:
    bool Send(const std::string& line);
    std::optional<std::string> ReadLine(Timeout timeout);

    pid_t pid_ = -1;
    int channel_ = -1;
    bool ready_ = false;
    bool reaped_ = false;
    std::string firstLine_;
    std::string pending_;
};

}  // namespace tavrin::gamesim
