/*
 * Backs the codec's heap, progress, file and thread needs with POSIX and Linux calls. A file
 * object keeps its descriptor in handle_, where -1 means none, so a failed open shows through
 * IsOpen. Output stays on disk once Commit has closed it; the destructor or a failed close unlinks
 * it by name, so the name string must outlive the object. A WorkerThread is itself the argument of
 * its thread and must stay in place until Join returns.
 */
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "LwPlatform.h"
#include "zorvlw.h"

namespace zorvlw {

void* HeapAllocate(std::size_t size) { return std::malloc(size); }

bool HeapRelease(void* block) {
    std::free(block);
    return true;
}

void ProgressNotifier::Send() const {
    const auto* target = static_cast<const LW_NotifyTarget*>(target_);
    if (target != nullptr && target->fn != nullptr) target->fn(target->ctx, message_);
}

InputFile::InputFile(const char* name) {
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) handle_ = fd;
}

InputFile::~InputFile() {
    if (IsOpen()) ::close(static_cast<int>(handle_));
}

bool InputFile::Size(uint32_t& size) const {
    struct stat info;
    if (!IsOpen() || ::fstat(static_cast<int>(handle_), &info) != 0) return false;
    // Pipes and devices are refused because their reported size does not tell how much to read. A
    // file of 4294967295 bytes still passes; one byte more would not fit the result.
    if (!S_ISREG(info.st_mode) || info.st_size < 0 || static_cast<uint64_t>(info.st_size) > UINT32_MAX) return false;
    size = static_cast<uint32_t>(info.st_size);
    return true;
}

bool InputFile::ReadAll(void* buffer, uint32_t size) const {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        // One read may deliver less than asked: 60 of 100 bytes leave 40 for the next round. End
        // of file before size bytes gives 0 and fails.
        const ssize_t n = ::read(static_cast<int>(handle_), out, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        size -= static_cast<uint32_t>(n);
    }
    return true;
}

OutputFile::OutputFile(const char* name) : name_(name) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) handle_ = fd;
}

OutputFile::~OutputFile() {
    if (IsOpen()) {
        ::close(static_cast<int>(handle_));
        ::unlink(name_);
    }
}

bool OutputFile::WriteAll(const void* data, uint32_t size) const {
    const auto* in = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(static_cast<int>(handle_), in, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        in += n;
        size -= static_cast<uint32_t>(n);
    }
    return true;
}

bool OutputFile::Commit() {
    const int fd = static_cast<int>(handle_);
    // Cleared before the close, so the destructor neither closes the descriptor again nor unlinks
    // the kept file.
    handle_ = kClosed;
    if (::close(fd) == 0) return true;
    ::unlink(name_);
    return false;
}

unsigned UsableProcessorCount() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<unsigned>(online) : 1;
}

int CurrentProcessor() { return sched_getcpu(); }

void LeaveProcessor(int processor) {
    cpu_set_t allowed;
    if (processor < 0 || processor >= CPU_SETSIZE || sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
    if (CPU_COUNT(&allowed) < 2 || !CPU_ISSET(processor, &allowed)) return;
    cpu_set_t elsewhere = allowed;
    CPU_CLR(processor, &elsewhere);
    // Narrowing the mask makes the system move the thread at once; restoring it then leaves the
    // thread where it landed, with its full choice back.
    if (sched_setaffinity(0, sizeof(elsewhere), &elsewhere) == 0) sched_setaffinity(0, sizeof(allowed), &allowed);
}

static_assert(sizeof(pthread_t) <= sizeof(uintptr_t));

bool WorkerThread::Start(Task task, void* context) {
    task_ = task;
    context_ = context;
    creatorProcessor_ = CurrentProcessor();
    pthread_t thread;
    auto entry = [](void* self) -> void* {
        Run(static_cast<WorkerThread*>(self));
        return nullptr;
    };
    // The new thread may run before this call returns, so the three fields Run reads are set
    // beforehand.
    started_ = pthread_create(&thread, nullptr, entry, this) == 0;
    if (started_) handle_ = static_cast<uintptr_t>(thread);
    return started_;
}

void WorkerThread::Join() {
    if (!started_) return;
    pthread_join(static_cast<pthread_t>(handle_), nullptr);
    // Makes a second Join, such as the destructor's after an explicit one, do nothing.
    started_ = false;
}

}  // namespace zorvlw
