/*
 * Checks how the differences between a block and its shadow copy are gathered into runs and played
 * back. Each case starts from two equal buffers, changes the block, takes the runs, then writes
 * the old and the new bytes in turn. Both buffers must match after each step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "journal/ByteChanges.h"

using namespace tavrin::journal;

namespace {

struct RunCase {
    const char* name;
    std::vector<uint32_t> changed;  // offsets changed in a 10,000-byte block
    std::vector<ByteRun> runs;
};

TEST(ByteChangesTest, FindsTheChangedRunsAndRestoresBothSides) {
    // Three unchanged bytes between changes are taken into one run, so 100, 104 and 108 give 9
    // bytes from 100 to 108. Nineteen unchanged bytes split the run. A run may also cross offset
    // 4096.
    const RunCase cases[] = {
        {"nothing", {}, {}},
        {"first byte", {0}, {{0, 1}}},
        {"last byte", {9999}, {{9999, 1}}},
        {"near bytes are one run", {100, 104, 108}, {{100, 9}}},
        {"far bytes are two runs", {100, 120}, {{100, 1}, {120, 1}}},
        {"a run over a block edge", {4095, 4096}, {{4095, 2}}},
        {"bytes in two blocks", {10, 5000}, {{10, 1}, {5000, 1}}},
    };
    for (const RunCase& c : cases) {
        std::vector<uint8_t> before(10000);
        for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>(i * 7);
        std::vector<uint8_t> shadow = before;
        std::vector<uint8_t> block = before;
        // XOR with a nonzero value changes the byte whatever it held, so each listed offset is a
        // real change.
        for (uint32_t offset : c.changed) block[offset] ^= 0x5A;
        const std::vector<uint8_t> after = block;

        const ByteChanges changes = ByteChanges::TakeAndSync(shadow, block);
        ASSERT_EQ(changes.Runs().size(), c.runs.size()) << c.name;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(changes.Runs()[i].offset, c.runs[i].offset) << c.name;
            EXPECT_EQ(changes.Runs()[i].length, c.runs[i].length) << c.name;
        }
        EXPECT_EQ(shadow, after) << c.name << ": the shadow follows the block";

        changes.WriteBefore(block, shadow);
        EXPECT_EQ(block, before) << c.name;
        EXPECT_EQ(shadow, before) << c.name;
        changes.WriteAfter(block, shadow);
        EXPECT_EQ(block, after) << c.name;
        EXPECT_EQ(shadow, after) << c.name;
    }
}

}  // namespace
