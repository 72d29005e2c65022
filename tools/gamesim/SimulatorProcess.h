#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    uint32_t Pid() const { return pid_; }
    // The first line the simulator wrote (its ready line when it started).
    const std::string& FirstLine() const { return firstLine_; }

    // Sends one command and answers the simulator's one-line answer, without its line end;
    // nullopt when no answer came in time.
    std::optional<std::string> Command(const std::string& line, Timeout timeout = std::chrono::seconds(10));

    // Sends "quit" and waits until the process has ended, leaving it unreaped, so its id still
    // names the ended process. False when it did not end in time.
    bool Quit(Timeout timeout = std::chrono::seconds(10));
    // Ends the simulator's input, as for a simulator started in the background; no commands after it.
    bool CloseInput();
    // Asks the simulator to end as the system does: SIGTERM (POSIX), closing its window (Windows).
    bool AskToEnd();
    // Waits until the process has ended, leaving it unreaped. False when it did not end in time.
    bool AwaitEnd(Timeout timeout = std::chrono::seconds(10));
    // Reaps an ended simulator: its exit status; -1 when it has not ended or did not exit normally.
    int Reap();

private:
    std::optional<std::string> ReadLine(Timeout timeout);

    // Platform back end (SimulatorProcess_posix.cpp, SimulatorProcess_win32.cpp).
    bool Start(const std::vector<std::string>& args);
    bool Send(const std::string& line);
    bool EndInput();
    bool RequestEnd();
    // Appends what the simulator writes within the time to pending_; false when nothing came.
    bool ReadSome(Timeout timeout);
    bool Ended() const;
    void Kill();
    int ExitStatus();

    uint32_t pid_ = 0;
    intptr_t process_ = -1;  // Windows: the process handle
    intptr_t input_ = -1;    // the simulator's stdin (POSIX: one socket for both directions)
    intptr_t output_ = -1;   // the simulator's stdout
    bool ready_ = false;
    bool reaped_ = false;
    std::string firstLine_;
    std::string pending_;
};

}  // namespace tavrin::gamesim
