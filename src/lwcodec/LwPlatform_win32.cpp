/*
 * Backs the codec's heap, progress, file and thread needs with Win32 calls. File handles are
 * stored as integers, and INVALID_HANDLE_VALUE is left as kClosed, so IsOpen tells whether opening
 * worked. Output survives its object once Commit has closed it; otherwise it is deleted by name.
 * Processor numbers made by CurrentProcessor are taken apart again by LeaveProcessor, so both must
 * use the same group size.
 */
#include <windows.h>

#include "LwPlatform.h"

namespace zorvlw {

namespace {
HANDLE ToHandle(intptr_t value) { return reinterpret_cast<HANDLE>(value); }
}  // namespace

void* HeapAllocate(std::size_t size) { return ::HeapAlloc(::GetProcessHeap(), 0, size); }

bool HeapRelease(void* block) { return ::HeapFree(::GetProcessHeap(), 0, block) != FALSE; }

void ProgressNotifier::Send() const {
    // SendMessageA returns after the window has handled the message, so the calling work pauses
    // for that long.
    if (target_ != nullptr) ::SendMessageA(static_cast<HWND>(target_), message_, 0, 0);
}

InputFile::InputFile(const char* name) {
    const HANDLE file = ::CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) handle_ = reinterpret_cast<intptr_t>(file);
}

InputFile::~InputFile() {
    if (IsOpen()) ::CloseHandle(ToHandle(handle_));
}

bool InputFile::Size(uint32_t& size) const {
    DWORD high = 0;
    const DWORD low = ::GetFileSize(ToHandle(handle_), &high);
    // INVALID_FILE_SIZE is also a possible low half of a real size, so the last error decides. A
    // nonzero high half means 4 GiB or more, which size cannot hold.
    if ((low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) || high != 0) return false;
    size = low;
    return true;
}

bool InputFile::ReadAll(void* buffer, uint32_t size) const {
    DWORD read = 0;
    // ReadFile also succeeds when the file ends early, so the count must be compared too.
    return ::ReadFile(ToHandle(handle_), buffer, size, &read, nullptr) != FALSE && read == size;
}

OutputFile::OutputFile(const char* name) : name_(name) {
    const HANDLE file = ::CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) handle_ = reinterpret_cast<intptr_t>(file);
}

OutputFile::~OutputFile() {
    if (IsOpen()) {
        ::CloseHandle(ToHandle(handle_));
        ::DeleteFileA(name_);
    }
}

bool OutputFile::WriteAll(const void* data, uint32_t size) const {
    DWORD written = 0;
    return ::WriteFile(ToHandle(handle_), data, size, &written, nullptr) != FALSE && written == size;
}

bool OutputFile::Commit() {
    const HANDLE file = ToHandle(handle_);
    // With handle_ cleared first, the destructor leaves the committed file alone.
    handle_ = kClosed;
    if (::CloseHandle(file) != FALSE) return true;
    ::DeleteFileA(name_);
    return false;
}

unsigned UsableProcessorCount() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    unsigned count = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) {
        // Each round clears the lowest set bit, so a mask of binary 1011 takes three rounds and
        // counts 3.
        for (; process != 0; process &= process - 1) ++count;
    }
    return count > 0 ? count : 1;
}

// Processors are numbered across the groups of a large machine: 64 to a group.
constexpr int kGroupSize = 64;

int CurrentProcessor() {
    PROCESSOR_NUMBER number;
    ::GetCurrentProcessorNumberEx(&number);
    // Processor 5 of group 1 becomes 69; LeaveProcessor gets back group 69 / 64 = 1 and bit 69 %
    // 64 = 5.
    return number.Group * kGroupSize + number.Number;
}

void LeaveProcessor(int processor) {
    GROUP_AFFINITY allowed;
    if (processor < 0 || !::GetThreadGroupAffinity(::GetCurrentThread(), &allowed) ||
        allowed.Group != processor / kGroupSize) {
        return;
    }
    const int bit = processor % kGroupSize;
    // KAFFINITY has 32 bits in a 32-bit build, where shifting by a larger bit number would be
    // undefined.
    if (bit >= static_cast<int>(8 * sizeof(KAFFINITY))) return;
    GROUP_AFFINITY elsewhere = allowed;
    elsewhere.Mask &= ~(KAFFINITY{1} << bit);
    // Nothing to do if the thread could not run there anyway, and an empty mask would leave it no
    // processor.
    if (elsewhere.Mask == allowed.Mask || elsewhere.Mask == 0) return;
    if (::SetThreadGroupAffinity(::GetCurrentThread(), &elsewhere, nullptr)) {
        ::SetThreadGroupAffinity(::GetCurrentThread(), &allowed, nullptr);
    }
}

namespace {

DWORD WINAPI RunWorkerThread(LPVOID self) {
    WorkerThread::Run(static_cast<WorkerThread*>(self));
    return 0;
}

}  // namespace

bool WorkerThread::Start(Task task, void* context) {
    task_ = task;
    context_ = context;
    // Set before CreateThread, as the new thread may read it at once in Run.
    creatorProcessor_ = CurrentProcessor();
    HANDLE thread = CreateThread(nullptr, 0, RunWorkerThread, this, 0, nullptr);
    started_ = thread != nullptr;
    if (started_) handle_ = reinterpret_cast<uintptr_t>(thread);
    return started_;
}

void WorkerThread::Join() {
    if (!started_) return;
    HANDLE thread = reinterpret_cast<HANDLE>(handle_);
    WaitForSingleObject(thread, INFINITE);
    // Waiting does not release the thread handle, so it is closed here, once per started thread.
    CloseHandle(thread);
    started_ = false;
}

}  // namespace zorvlw
