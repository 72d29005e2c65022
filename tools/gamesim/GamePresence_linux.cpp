#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "GamePresence.h"

namespace tavrin::gamesim {

bool AnnounceGame() {
    // Where the kernel lets only ancestors attach (Yama ptrace_scope 1), let the editor attach as
    // the game's own user; the usual same-user check still holds.
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    return true;
}

uint32_t OwnProcessId() { return static_cast<uint32_t>(::getpid()); }

void AwaitEndRequest() {
    // Blocked, the signals are waited for even where the shell that started the game in the
    // background made it ignore SIGINT.
    sigset_t ends;
    ::sigemptyset(&ends);
    ::sigaddset(&ends, SIGTERM);
    ::sigaddset(&ends, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &ends, nullptr);
    int received = 0;
    ::sigwait(&ends, &received);
}

}  // namespace tavrin::gamesim
