/*
 * Runs the real process reader against forked children that map a small imitation of the game at
 * fixed addresses. A child reports over one pipe that its memory is ready, then blocks on a second
 * pipe until the parent closes its end. Between those two moments the tests open the child by
 * process id, read and write its pages, search for it, or watch it exit. One test forks a further
 * process that gives up root, to see access being denied.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "gamelink/GameLocator.h"
#include "gamelink/GameVersion.h"
#include "gamelink/PEReaderMem.h"

using namespace tavrin;

namespace {

constexpr uint32_t kPeHeader = 0x100;

// A child process laid out like the game: the image page at 0x400000 with a fingerprint, then
// at kData two read-write pages, a read-only page, a page without access and a hole. It ends
// when told to.
class ChildGame {
public:
    static constexpr uint32_t kData = 0x30000000;
    static constexpr uint32_t kReadOnly = kData + 0x2000;
    static constexpr uint32_t kNoAccess = kData + 0x3000;
    static constexpr uint32_t kHole = kData + 0x4000;
    static constexpr uint32_t kPage = 0x1000;

    // Forks the child and returns once it has reported its layout. Children created later inherit
    // the command pipes of earlier ones, so several in one scope must end in reverse order of
    // creation, as the destruction of locals does; otherwise an earlier child does not see its
    // pipe close.
    ChildGame(uint32_t imageDword, uint32_t stamp) {
        int ready[2];
        int command[2];
        if (::pipe(ready) != 0 || ::pipe(command) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(command[1]);
            const char state = LayOut(imageDword, stamp) ? 'r' : 'f';
            (void)!::write(ready[1], &state, 1);
            // Nothing is ever sent: the read returns when the last write end of the pipe is
            // closed, which also happens if the test program dies.
            char c;
            (void)!::read(command[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(command[0]);
        command_ = command[1];
        char state = 0;
        // If the child dies before reporting, the read returns 0 because the parent has closed its
        // own write end, and the child counts as not ready.
        ok_ = pid_ > 0 && ::read(ready[0], &state, 1) == 1 && state == 'r';
        ::close(ready[0]);
    }

    ~ChildGame() {
        // The pipe must be closed before waiting, or the child would block on it and the wait
        // would not return.
        if (command_ >= 0) ::close(command_);
        if (pid_ > 0 && !reaped_) ::waitpid(pid_, nullptr, 0);
    }

    bool Ready() const { return ok_; }
    uint32_t Pid() const { return static_cast<uint32_t>(pid_); }

    // Lets the child end and waits until it has, leaving it unreaped.
    void End() {
        ::close(command_);
        // Keeps the destructor from closing the same descriptor number again, which may belong to
        // another file by then.
        command_ = -1;
        siginfo_t info{};
        ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
    }
    void Reap() {
        ::waitpid(pid_, nullptr, 0);
        // After reaping, the id can be given to another process, so the destructor must not wait
        // for it again.
        reaped_ = true;
    }

    // The word the child stored at an address of its data pages.
    static uint32_t DataWord(uint32_t address) { return address * 3 + 1; }

private:
    static void* At(uint32_t address) { return reinterpret_cast<void*>(static_cast<uintptr_t>(address)); }

    static bool LayOut(uint32_t imageDword, uint32_t stamp) {
        // MAP_FIXED_NOREPLACE refuses a range already in use instead of replacing it. Kernels that
        // do not know the flag take the address as a hint, so the result is compared too. The test
        // program itself must not be loaded at the image address.
        const int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE;
        if (::mmap(At(kGameImageBase), kPage, PROT_READ | PROT_WRITE, flags, -1, 0) != At(kGameImageBase)) return false;
        if (::mmap(At(kData), 4 * kPage, PROT_READ | PROT_WRITE, flags, -1, 0) != At(kData)) return false;
        auto* image = static_cast<uint8_t*>(At(kGameImageBase));
        const uint32_t peHeader = kPeHeader;
        // Only the header offset, the fingerprint dword and the stamp are written, without the MZ
        // and PE signatures.
        std::memcpy(image + 0x3C, &peHeader, 4);
        std::memcpy(image + 0x80, &imageDword, 4);
        std::memcpy(image + kPeHeader + kTimeDateStampOffset, &stamp, 4);
        // The words go in while all four pages are writable; the protections come last.
        for (uint32_t a = kData; a < kHole; a += 4) {
            const uint32_t word = DataWord(a);
            std::memcpy(At(a), &word, 4);
        }
        return ::mprotect(At(kGameImageBase), kPage, PROT_READ) == 0 &&
               ::mprotect(At(kReadOnly), kPage, PROT_READ) == 0 && ::mprotect(At(kNoAccess), kPage, PROT_NONE) == 0;
    }

    pid_t pid_ = -1;
    int command_ = -1;
    bool ok_ = false;
    bool reaped_ = false;
};

uint32_t ReadWord(CPEReader& reader, uint32_t address, bool guarded) {
    // The filler stays in place when a read fails, so the caller can tell failure from the value
    // alone.
    uint32_t value = 0xCCCCCCCC;
    if (guarded) {
        GuardedRead(reader, address, &value, 4);
    } else {
        reader.ReadAt(address, &value, 4);
    }
    return value;
}

constexpr uint32_t kUntouched = 0xCCCCCCCC;

}  // namespace

TEST(LinuxProcessTest, ReadsAndWritesTheGamesMemory) {
    ChildGame child(0x9A7AE9E1, 0x4FFBB308);
    ASSERT_TRUE(child.Ready());
    CPEReader_Mem reader;
    const AttachResult opened = reader.OpenByProcessId(child.Pid());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened.processId, child.Pid());
    EXPECT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.ProcessId(), child.Pid());
    EXPECT_EQ(DetectGameVersion(reader), 7u);

    struct Case {
        const char* name;
        uint32_t address;
        bool plainRead, guardedRead, plainWrite, guardedWrite;
    };
    // The last row starts 2 bytes before the hole: a range that is only partly mapped must fail as
    // a whole, guarded or not.
    const Case cases[] = {
        {"read-write", ChildGame::kData + 8, true, true, true, true},
        {"read-only", ChildGame::kReadOnly + 8, true, true, false, true},
        {"no access", ChildGame::kNoAccess + 8, false, true, false, true},
        {"hole", ChildGame::kHole + 8, false, false, false, false},
        {"across into the hole", ChildGame::kHole - 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        const uint32_t original = ChildGame::DataWord(c.address);
        EXPECT_EQ(ReadWord(reader, c.address, false), c.plainRead ? original : kUntouched) << c.name;
        EXPECT_EQ(ReadWord(reader, c.address, true), c.guardedRead ? original : kUntouched) << c.name;
        const uint32_t first = 0x11111111;
        const uint32_t second = 0x22222222;
        // The plain write comes first with another value, so finding the second value afterwards
        // proves that the guarded write arrived.
        EXPECT_EQ(reader.WriteAt(c.address, &first, 4), c.plainWrite) << c.name;
        EXPECT_EQ(GuardedWrite(reader, c.address, &second, 4), c.guardedWrite) << c.name;
        if (c.guardedWrite) {
            EXPECT_EQ(ReadWord(reader, c.address, true), second) << c.name;
        }
    }
}

TEST(LinuxProcessTest, BatchedRangesEndAsSingleOnes) {
    ChildGame child(0x91464771, 0x4CE3C324);
    ASSERT_TRUE(child.Ready());
    CPEReader_Mem reader;
    ASSERT_TRUE(reader.OpenByProcessId(child.Pid()));

    // More ranges than one system call takes, running through every kind of page.
    std::vector<uint32_t> addresses;
    for (int round = 0; round < 3; ++round) {
        // Each round has 0x4100 / 16 = 1040 addresses, the last 16 of them in the hole. Rounds 1
        // and 2 shift them by 1 and 2 bytes, which makes the reads unaligned but keeps them inside
        // one page.
        for (uint32_t a = ChildGame::kData; a < ChildGame::kHole + 0x100; a += 16) addresses.push_back(a + round);
    }
    const auto run = [&](TransferBatching batching) {
        std::vector<uint32_t> words(addresses.size(), kUntouched);
        std::vector<MemoryRange> ranges;
        for (size_t i = 0; i < addresses.size(); ++i) {
            ranges.push_back({addresses[i], reinterpret_cast<uint8_t*>(&words[i]), 4});
        }
        GuardedReadRanges(reader, ranges, batching);
        std::vector<bool> done;
        for (const MemoryRange& r : ranges) done.push_back(r.done);
        return std::make_pair(words, done);
    };
    // Linux takes at most 1024 ranges per vectored call, so these 3120 need at least four.
    ASSERT_GT(addresses.size(), 1024u * 2);
    const auto batched = run(TransferBatching::Batched);
    const auto single = run(TransferBatching::Single);
    // The words are compared as well as the flags, so a failed range must leave its buffer alone
    // in both modes.
    EXPECT_EQ(batched.first, single.first);
    EXPECT_EQ(batched.second, single.second);
    EXPECT_EQ(batched.first[1], ChildGame::DataWord(ChildGame::kData + 16));
    // Finds the first round's address at the start of the hole, index 0x4000 / 16 = 1024.
    const size_t inHole = static_cast<size_t>(std::find(addresses.begin(), addresses.end(), ChildGame::kHole) - addresses.begin());
    EXPECT_FALSE(batched.second[inHole]);
    EXPECT_EQ(batched.first[inHole], kUntouched);

    // Writes: the read-only and no-access pages through the guard, never the hole.
    std::vector<uint32_t> values = {1, 2, 3, 4};
    const uint32_t targets[] = {ChildGame::kData + 4, ChildGame::kReadOnly + 4, ChildGame::kNoAccess + 4, ChildGame::kHole + 4};
    std::vector<MemoryRange> writes;
    for (size_t i = 0; i < values.size(); ++i) writes.push_back({targets[i], reinterpret_cast<uint8_t*>(&values[i]), 4});
    GuardedWriteRanges(reader, writes);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(writes[i].done) << i;
        EXPECT_EQ(ReadWord(reader, targets[i], true), values[i]) << i;
    }
    EXPECT_FALSE(writes[3].done);
}

TEST(LinuxProcessTest, TellsWhenTheGameHasExited) {
    ChildGame child(0x91464771, 0x4CE3C324);
    ASSERT_TRUE(child.Ready());
    CPEReader_Mem reader;
    ASSERT_TRUE(reader.OpenByProcessId(child.Pid()));
    EXPECT_FALSE(reader.HasExited());
    // The child is now a zombie: its id still exists, but its memory is gone. That must count as
    // exited, and opening it must give ProcessExited rather than NoSuchProcess.
    child.End();
    EXPECT_TRUE(reader.HasExited());
    EXPECT_TRUE(reader.IsOpen());  // the test does not close the process

    CPEReader_Mem late;
    const AttachResult refused = late.OpenByProcessId(child.Pid());
    EXPECT_EQ(refused.status, AttachStatus::ProcessExited);
    EXPECT_FALSE(late.IsOpen());

    child.Reap();
    // The answer must hold after the id is released, and also after Close below.
    EXPECT_TRUE(reader.HasExited());
    // Close returns 1 when it closed a process and 0 when none was open.
    EXPECT_EQ(reader.Close(), 1);
    EXPECT_EQ(reader.Close(), 0);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_TRUE(reader.HasExited());
}

TEST(LinuxProcessTest, ProcessIdsThatNameNoProcessAreReported) {
    CPEReader_Mem reader;
    // As a signed pid_t the last value is -1, and 0x7FFFFFFF is above any id that Linux hands out.
    for (uint32_t pid : {0u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        const AttachResult result = reader.OpenByProcessId(pid);
        EXPECT_EQ(result.status, AttachStatus::NoSuchProcess) << pid;
        EXPECT_FALSE(reader.IsOpen());
    }
}

TEST(LinuxProcessTest, OpeningAnotherProcessClosesTheFirst) {
    ChildGame first(0x91464771, 0x4CE3C324);
    ChildGame second(0x8448F24F, 0x4D38D911);
    ASSERT_TRUE(first.Ready() && second.Ready());
    CPEReader_Mem reader;
    ASSERT_TRUE(reader.OpenByProcessId(first.Pid()));
    EXPECT_EQ(DetectGameVersion(reader), 5u);
    // Opened without a Close in between; the different version shows that reads now go to the
    // second child.
    ASSERT_TRUE(reader.OpenByProcessId(second.Pid()));
    EXPECT_EQ(reader.ProcessId(), second.Pid());
    EXPECT_EQ(DetectGameVersion(reader), 9u);
}

TEST(LinuxProcessTest, ReadsItsOwnProcess) {
    CPEReader_Mem reader;
    ASSERT_TRUE(reader.OpenByProcessId(static_cast<uint32_t>(::getpid())));
    // MAP_32BIT places the page in the low 2 GiB, so its address survives the cast to 32 bits.
    void* page = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    const auto address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(page));
    std::memcpy(page, "\x78\x56\x34\x12", 4);
    EXPECT_EQ(ReadWord(reader, address, true), 0x12345678u);
    ::munmap(page, 4096);
}

TEST(LinuxProcessTest, FindsTheGameByItsImageKnownVersionsFirst) {
    ChildGame game(0x7938337A, 0x4D141507);
    ChildGame unknown(0x7938337A, 0x11111111);  // the game's image in a version the table does not know
    ChildGame other(0x12345678, 0x4D141507);    // another program
    ASSERT_TRUE(game.Ready() && unknown.Ready() && other.Ready());
    const GameSearch search = FindGameProcesses();
    const auto position = [&](uint32_t pid) {
        // An id that was not found gets the position games.size(), which is how the absence of the
        // other program is checked below.
        return static_cast<size_t>(std::find(search.games.begin(), search.games.end(), pid) - search.games.begin());
    };
    EXPECT_LT(position(game.Pid()), position(unknown.Pid()));
    EXPECT_LT(position(unknown.Pid()), search.games.size());
    EXPECT_EQ(position(other.Pid()), search.games.size());

    // Other games may run beside the test: those of a known version come first, each group by id.
    std::vector<std::pair<bool, uint32_t>> order;
    for (uint32_t pid : search.games) {
        CPEReader_Mem probe;
        // Version 10 stands for no known version here. False sorts before true, so the pairs are
        // in order when known versions come first and ids rise within each group. A process that
        // can no longer be opened is left out.
        if (probe.OpenByProcessId(pid)) order.emplace_back(DetectGameVersion(probe) >= 10, pid);
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

    CPEReader_Mem reader;
    const AttachResult attached = reader.AttachToGame();
    ASSERT_TRUE(attached);
    // Attaching must pick the first entry of the search, which has a known version because this
    // test's own game is running.
    EXPECT_EQ(attached.processId, search.games.front());
    EXPECT_LT(DetectGameVersion(reader), 10u);
}

TEST(LinuxProcessTest, AGameOfAnUnknownVersionIsAttachedAndShowsNoVersion) {
    ChildGame unknown(0x9A7AE9E1, 0x22222222);
    ASSERT_TRUE(unknown.Ready());
    CPEReader_Mem reader;
    ASSERT_TRUE(reader.OpenByProcessId(unknown.Pid()));
    EXPECT_TRUE(ShowsGameImage(reader));
    EXPECT_EQ(DetectGameVersion(reader), 10u);
}

TEST(LinuxProcessTest, AnotherUsersProcessIsDeniedWithItsRemedy) {
    // Only root can switch to another user's id, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a check as another user";
    ChildGame game(0x7938337A, 0x4D141507);
    ASSERT_TRUE(game.Ready());
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    // The check runs in its own process because dropping root cannot be undone. It leaves through
    // _exit, so the destructors and the test framework's exit work do not run twice.
    const pid_t checker = ::fork();
    if (checker == 0) {
        ::close(report[0]);
        AttachResult result;
        // The group must change first, since after setuid the process may no longer change it.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            CPEReader_Mem reader;
            result = reader.OpenByProcessId(game.Pid());
        }
        (void)!::write(report[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(report[1]);
    AttachResult result;
    result.status = AttachStatus::Attached;
    // The result crosses the pipe as raw bytes, so AttachResult must stay trivially copyable and
    // free of pointers.
    ASSERT_EQ(::read(report[0], &result, sizeof result), static_cast<ssize_t>(sizeof result));
    ::close(report[0]);
    ::waitpid(checker, nullptr, 0);
    EXPECT_EQ(result.status, AttachStatus::AccessDenied);
    EXPECT_EQ(result.processId, game.Pid());
    EXPECT_TRUE(result.systemError == EACCES || result.systemError == EPERM) << result.systemError;
    // The ptrace scope depends on the machine, so the expected remedy is worked out from the scope
    // that was reported.
    EXPECT_EQ(result.remedy, RemedyForDeniedAccess(true, result.ptraceScope));
}
