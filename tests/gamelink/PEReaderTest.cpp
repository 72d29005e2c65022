/*
 * Checks guarded access, batched transfers and the remedy for denied access without a real
 * process. A logging reader shows the order of calls a guarded access makes, and the fake memory
 * shows what those calls achieve on each kind of page. The batching tests drive TransferInBatches
 * with scripted callbacks first and then through the fake's vectored transfers, which count their
 * calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGameMemory.h"
#include "gamelink/BatchedTransfer.h"
#include "gamelink/ProcessAccess.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Records the calls a guarded access makes, and rewrites addresses by an offset.
class CallLog : public CPEReader {
public:
    bool IsOpen() const override { return open; }
    void MapAddress(uint32_t& address) override {
        calls.push_back("map");
        // The shift makes it visible that later calls use the mapped address: 0x1000 becomes
        // 0x1100, logged as 4352.
        address += 0x100;
    }
    bool Unprotect(uint32_t address, size_t size) override { return Log("unprotect", address, size); }
    bool Reprotect(uint32_t address, size_t size) override { return Log("reprotect", address, size); }
    bool ReadAt(uint32_t address, void*, size_t size) override { return Log("read", address, size); }
    bool WriteAt(uint32_t address, const void*, size_t size) override { return Log("write", address, size); }

    bool open = true;
    bool accessResult = true;
    std::vector<std::string> calls;

private:
    bool Log(const char* what, uint32_t address, size_t size) {
        calls.push_back(std::string(what) + " " + std::to_string(address) + " " + std::to_string(size));
        // Changing the protection always reports failure, so the tests show that the access and
        // the Reprotect still take place and that the result is that of the access alone.
        return std::string(what) == "unprotect" || std::string(what) == "reprotect" ? false : accessResult;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(GuardedAccessTest, MapsUnprotectsAccessesAndReprotectsInOrder) {
    CallLog reader;
    uint32_t value = 0;
    EXPECT_TRUE(GuardedRead(reader, 0x1000, &value, 4));
    EXPECT_EQ(reader.calls, (Calls{"map", "unprotect 4352 4", "read 4352 4", "reprotect 4352 4"}));
    reader.calls.clear();
    EXPECT_TRUE(GuardedWrite(reader, 0x1000, &value, 8));
    EXPECT_EQ(reader.calls, (Calls{"map", "unprotect 4352 8", "write 4352 8", "reprotect 4352 8"}));
}

TEST(GuardedAccessTest, AnswersTheAccessAndDoesNothingWhenClosedOrWithoutBuffer) {
    CallLog reader;
    uint32_t value = 0;
    reader.accessResult = false;
    EXPECT_FALSE(GuardedRead(reader, 0x1000, &value, 4));
    // Cleared so that the final check covers only the calls with a null buffer or a closed reader,
    // which must not even map the address.
    reader.calls.clear();
    EXPECT_FALSE(GuardedRead(reader, 0x1000, nullptr, 4));
    EXPECT_FALSE(GuardedWrite(reader, 0x1000, nullptr, 4));
    reader.open = false;
    EXPECT_FALSE(GuardedRead(reader, 0x1000, &value, 4));
    EXPECT_FALSE(GuardedWrite(reader, 0x1000, &value, 4));
    EXPECT_TRUE(reader.calls.empty());
}

TEST(GuardedAccessTest, FailedReadKeepsTheBuffer) {
    FakeGameMemory memory;
    memory.Map(0x10000, 0x1000);
    memory.StoreU32(0x10FFC, 0x12345678);
    uint32_t value = 7;
    // The 4 bytes at 0x10FFE end at 0x11002, so half of them lie on a mapped page; those must not
    // reach the value either.
    EXPECT_FALSE(GuardedReadU32(memory, 0x10FFE, value));  // runs into an unmapped page
    EXPECT_EQ(value, 7u);
    EXPECT_TRUE(GuardedReadU32(memory, 0x10FFC, value));
    EXPECT_EQ(value, 0x12345678u);
}

TEST(GuardedAccessTest, ProtectedPagesAreReachedOnlyThroughTheGuard) {
    struct Case {
        PageAccess access;
        bool plainRead, plainWrite, guardedRead, guardedWrite;
    };
    // The plain columns describe the page's own protection and the guarded ones what a temporary
    // unprotect adds. Only Fault resists both.
    const Case cases[] = {
        {PageAccess::ReadWrite, true, true, true, true},
        {PageAccess::ReadOnly, true, false, true, true},
        {PageAccess::NoAccess, false, false, true, true},
        {PageAccess::Fault, false, false, false, false},
    };
    for (const Case& c : cases) {
        FakeGameMemory memory;
        memory.Map(0x20000, 0x1000, c.access);
        uint32_t value = 0;
        const uint32_t one = 1;
        EXPECT_EQ(memory.ReadAt(0x20000, &value, 4), c.plainRead);
        EXPECT_EQ(memory.WriteAt(0x20000, &one, 4), c.plainWrite);
        EXPECT_EQ(GuardedRead(memory, 0x20000, &value, 4), c.guardedRead);
        EXPECT_EQ(GuardedWrite(memory, 0x20000, &one, 4), c.guardedWrite);
        // The guard closes again behind itself.
        EXPECT_EQ(memory.WriteAt(0x20000, &one, 4), c.plainWrite);
    }
}

TEST(BatchedTransferTest, EveryRangeEndsAsASingleTransferWouldLeaveIt) {
    struct Case {
        const char* name;
        std::vector<uint32_t> sizes;
        // A range that the vectored call can move must also be marked in singleCan, because the
        // expected result is read from there.
        std::vector<bool> vectoredCan;  // what the vectored call can move
        std::vector<bool> singleCan;    // what a single transfer can move
        size_t maxPerCall;
    };
    const Case cases[] = {
        {"all move", {4, 4, 4, 4}, {true, true, true, true}, {true, true, true, true}, 3},
        {"stops in the middle", {4, 4, 4, 4}, {true, false, true, true}, {true, false, true, true}, 8},
        {"single succeeds where vectored stops", {4, 4, 4}, {false, true, false}, {true, true, true}, 8},
        {"nothing moves", {4, 4, 4}, {false, false, false}, {false, false, false}, 2},
        {"empty ranges need no call", {0, 4, 0, 4}, {false, true, false, false}, {false, true, false, true}, 8},
        {"more ranges than one call takes", {1, 2, 3, 4, 5, 6, 7}, {true, true, true, false, true, true, true},
         {true, true, true, false, true, true, true}, 2},
    };
    for (const Case& c : cases) {
        std::vector<MemoryRange> ranges;
        std::vector<uint8_t> bytes(64);
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            // The address is just the range's index, which the callbacks use to look up their
            // script. All ranges can share one buffer, as no callback touches it.
            ranges.push_back({static_cast<uint32_t>(i), bytes.data(), c.sizes[i]});
        }
        std::vector<int> singles;
        size_t calls = 0;
        const auto vectored = [&](std::span<MemoryRange> call) {
            ++calls;
            EXPECT_LE(call.size(), c.maxPerCall) << c.name;
            // Counts the leading ranges that move and stops at the first that cannot, even if
            // later ones could.
            size_t moved = 0;
            while (moved < call.size() && c.vectoredCan[call[moved].address]) ++moved;
            return moved;
        };
        const auto single = [&](MemoryRange& r) {
            singles.push_back(static_cast<int>(r.address));
            return bool(c.singleCan[r.address]);
        };
        TransferInBatches(ranges, c.maxPerCall, vectored, single);
        for (size_t i = 0; i < ranges.size(); ++i) {
            // An empty range counts as done without any transfer, whatever the script says.
            const bool expected = c.sizes[i] == 0 || c.singleCan[i];
            EXPECT_EQ(ranges[i].done, expected) << c.name << " range " << i;
        }
        // Only a range that stopped a vectored call may be tried singly. In "stops in the middle"
        // that is range 1, while ranges 2 and 3 must go into a further vectored call.
        for (int s : singles) EXPECT_FALSE(c.vectoredCan[static_cast<size_t>(s)]) << c.name;
        EXPECT_LE(calls, ranges.size()) << c.name;
    }
}

TEST(BatchedTransferTest, ReadsFewerCallsThanRanges) {
    FakeBatchedMemory memory(16);
    memory.Map(0x30000, 0x1000);
    std::vector<uint32_t> values(100);
    std::vector<MemoryRange> ranges;
    for (uint32_t i = 0; i < values.size(); ++i) {
        memory.StoreU32(0x30000 + 4 * i, i * 3);
        ranges.push_back({0x30000 + 4 * i, reinterpret_cast<uint8_t*>(&values[i]), 4});
    }
    GuardedReadRanges(memory, ranges);
    // 100 ranges at 16 per call make six full calls and one of 4.
    EXPECT_EQ(memory.vectoredCalls, 7u);
    // No single read was needed, since every range lies on a readable page.
    EXPECT_EQ(memory.readCalls, 0u);
    for (uint32_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], i * 3);
}

TEST(GuardedRangesTest, ClosedReaderMovesNothing) {
    FakeBatchedMemory memory;
    memory.Map(0x30000, 0x1000);
    memory.SetOpen(false);
    uint32_t value = 5;
    // The flag starts as true, so the closed reader must actively clear it.
    MemoryRange ranges[] = {{0x30000, reinterpret_cast<uint8_t*>(&value), 4, true}};
    for (TransferBatching batching : {TransferBatching::Batched, TransferBatching::Single}) {
        GuardedReadRanges(memory, ranges, batching);
        EXPECT_FALSE(ranges[0].done);
        GuardedWriteRanges(memory, ranges, batching);
        EXPECT_FALSE(ranges[0].done);
    }
    EXPECT_EQ(value, 5u);
    // A closed reader is noticed before any vectored call is made.
    EXPECT_EQ(memory.vectoredCalls, 0u);
}

TEST(ProcessAccessTest, RemedyFollowsOwnerAndPtraceScope) {
    struct Case {
        bool otherUser;
        PtraceScope scope;
        AccessRemedy remedy;
    };
    // The scope decides first where it binds every user: NoAttach asks for a reboot and AdminOnly
    // for the capability, whoever owns the process. Below that, another owner outweighs
    // Restricted, and with the same owner only Restricted has a remedy.
    const Case cases[] = {
        {false, PtraceScope::Unknown, AccessRemedy::None},
        {false, PtraceScope::Classic, AccessRemedy::None},
        {false, PtraceScope::Restricted, AccessRemedy::RelaxPtraceScope},
        {true, PtraceScope::Restricted, AccessRemedy::RunAsProcessOwner},
        {true, PtraceScope::Classic, AccessRemedy::RunAsProcessOwner},
        {true, PtraceScope::Unknown, AccessRemedy::RunAsProcessOwner},
        {false, PtraceScope::AdminOnly, AccessRemedy::GrantPtraceCapability},
        {true, PtraceScope::AdminOnly, AccessRemedy::GrantPtraceCapability},
        {false, PtraceScope::NoAttach, AccessRemedy::Reboot},
        {true, PtraceScope::NoAttach, AccessRemedy::Reboot},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemedyForDeniedAccess(c.otherUser, c.scope), c.remedy)
            << "other user " << c.otherUser << ", scope " << static_cast<int>(c.scope);
    }
}
