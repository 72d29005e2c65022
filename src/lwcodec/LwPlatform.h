#pragma once

#include <cstddef>
#include <cstdint>

// What the library needs of the system; one back end per platform.
namespace zorvlw {

// Blocks handed to callers come from the process heap and go back with HeapRelease.
void* HeapAllocate(std::size_t size);
// False when the heap refuses the block.
bool HeapRelease(void* block);

// Sends the caller's progress message, when the caller gave a receiver.
class ProgressNotifier {
public:
    ProgressNotifier(void* target, uint32_t message) : target_(target), message_(message) {}
    void Send() const;

private:
    void* target_;
    uint32_t message_;
};

// A file opened for reading whole; closed when destroyed.
class InputFile {
public:
    explicit InputFile(const char* name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return handle_ != kClosed; }
    bool Size(uint32_t& size) const;
    bool ReadAll(void* buffer, uint32_t size) const;

private:
    static constexpr intptr_t kClosed = -1;
    intptr_t handle_ = kClosed;
};

// A file created (or truncated) for writing. Unless committed, it is closed
// and deleted when destroyed, so no partial output remains.
class OutputFile {
public:
    explicit OutputFile(const char* name);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const { return handle_ != kClosed; }
    bool WriteAll(const void* data, uint32_t size) const;
    // Closes the file and keeps it; false when closing failed.
    bool Commit();

private:
    static constexpr intptr_t kClosed = -1;
    const char* name_;
    intptr_t handle_ = kClosed;
};

// The processors this process may run on (at least 1).
unsigned UsableProcessorCount();

// The processor the calling thread runs on, or -1 when the system does not tell.
int CurrentProcessor();

// Moves the calling thread off the processor once, when it may run on another, and leaves it
// free to run on all it could before.
void LeaveProcessor(int processor);

// A thread running one task. Start answers false when the system gives no thread; the caller
// then runs the task itself. Destroying a started thread waits for it.
//
// The thread first leaves the processor of the thread that started it: a system may queue a new
// thread beside its creator, where the two share one processor until the system moves it.
class WorkerThread {
public:
    using Task = void (*)(void* context);

    WorkerThread() = default;
    ~WorkerThread() { Join(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    bool Start(Task task, void* context);
    void Join();
    // The body of the thread that Start began.
    static void Run(WorkerThread* self) {
        LeaveProcessor(self->creatorProcessor_);
        self->task_(self->context_);
    }

private:
    Task task_ = nullptr;
    void* context_ = nullptr;
    int creatorProcessor_ = -1;
    uintptr_t handle_ = 0;
    bool started_ = false;
};

}  // namespace zorvlw
