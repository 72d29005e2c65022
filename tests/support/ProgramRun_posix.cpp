/*
 * Starts a program with posix_spawn, its stdout and stderr each tied to a pipe, and reads both
 * pipes in one poll loop until they close or time runs out. The child is then reaped, after a kill
 * if the loop gave up.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/DataPaths.h"

extern char** environ;

namespace tavrin::test {

namespace {

using Clock = std::chrono::steady_clock;

// Reads both pipes until they close or the deadline passes; false on the deadline.
bool Collect(int out, int err, ProgramRun& run, Clock::time_point deadline) {
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* into[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || ::poll(fds, 2, static_cast<int>(left)) <= 0) return false;
        for (int i = 0; i < 2; ++i) {
            // A closed write end also sets revents, so the read below runs and its 0 marks the
            // end.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<size_t>(n));
            } else {
                // poll skips negative descriptors. Left in place, the closed pipe would wake every
                // round and be counted off open twice.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

}  // namespace

ProgramRun RunBesideTest(const std::string& program, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout) {
    ProgramRun run;
    int out[2];
    int err[2];
    // Close-on-exec keeps the pipe descriptors out of the new program; only the dup2 copies on
    // stdout and stderr survive.
    if (::pipe2(out, O_CLOEXEC) != 0) return run;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<std::string> words = {(platform::ExecutableDirectory() / program).string()};
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the strings of words, so words must not change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    // The parent's write ends had to be closed first: while one is open, its pipe never reports an
    // end.
    if (spawned == 0) {
        if (!Collect(out[0], err[0], run, Clock::now() + timeout)) ::kill(pid, SIGKILL);
        int status = 0;
        // A child ended by a signal fails WIFEXITED and leaves exitCode at -1.
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    }
    ::close(out[0]);
    ::close(err[0]);
    return run;
}

}  // namespace tavrin::test
