/*
 * Checks how WorkShare divides an input between a coding thread that works up from the start and
 * finders that take chunks from the end down. The tests use one thread: Take plays the finders,
 * Update and Finish play the coding thread, so no result hangs on timing. Update is told where the
 * coding thread stands and returns the position up to which it may go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lwcodec/WorkShare.h"

namespace {

using zorvlw::kLead;
using zorvlw::kMinChunk;
using zorvlw::kWarmUp;
using zorvlw::kWindowSize;
using zorvlw::WorkShare;

// A half-open range: the end of one chunk equals the start of the chunk taken before it.
struct Taken {
    uint32_t start;
    uint32_t end;
};

// Every chunk the finders take while the coding thread stands where it is.
std::vector<Taken> TakeAll(WorkShare& share) {
    std::vector<Taken> chunks;
    Taken chunk{};
    while (share.Take(chunk.start, chunk.end)) chunks.push_back(chunk);
    return chunks;
}

struct ShareCase {
    uint32_t size;
    unsigned finders;
    uint32_t told;  // where the coding thread stands
};

TEST(WorkShare, ChunksTileTheInputDownToWhereTheCodingThreadMayGo) {
    const ShareCase cases[] = {
        {256 * 1024, 1, 0}, {300000, 1, 0}, {300000, 3, 0}, {5372277, 1, 0}, {5372277, 3, 0}, {5372277, 1, 2000000},
        {5372277, 3, 4000000},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, " << c.finders << " finders, coder at " << c.told);
        WorkShare share(c.size, c.finders);
        // With no chunk taken yet, the coding thread may still run to the end of the input.
        EXPECT_EQ(share.Update(c.told), c.size);
        const std::vector<Taken> chunks = TakeAll(share);
        ASSERT_FALSE(chunks.empty());
        uint32_t end = c.size;
        for (const Taken& chunk : chunks) {
            EXPECT_EQ(chunk.end, end) << "chunks are taken from the end down, without gaps";
            EXPECT_EQ((chunk.start - kWarmUp) % kWindowSize, 0u) << "a chunk starts a warm-up past a window boundary";
            EXPECT_GE(chunk.start, c.told + kLead) << "no chunk within the coding thread's reach";
            EXPECT_GE(chunk.end - chunk.start, kMinChunk / 2);
            end = chunk.start;
        }
        EXPECT_LT(end, c.told + kLead + kWindowSize + kMinChunk / 2) << "what is left is the coding thread's";
        EXPECT_EQ(share.Update(c.told + 1), end) << "the coding thread stops at the lowest chunk";
    }
}

TEST(WorkShare, TheFirstChunksLeaveTheCodingThreadItsShare) {
    WorkShare share(5372277, 1);
    Taken first{};
    ASSERT_TRUE(share.Take(first.start, first.end));
    EXPECT_EQ(first.end, 5372277u);
    EXPECT_GT(first.start, 5372277u / 2) << "the first chunk leaves the coding thread more than half";
}

TEST(WorkShare, ChunksFollowTheNewestPositionTheCodingThreadTold) {
    WorkShare share(5372277, 1);
    Taken chunk{};
    ASSERT_TRUE(share.Take(chunk.start, chunk.end));
    const uint32_t limit = chunk.start;
    // The coding thread now stands kLead + 100000 bytes below the first chunk. The next chunk must
    // keep kLead away from it, so it can start no lower than limit - 100000.
    EXPECT_EQ(share.Update(limit - kLead - 100000), limit);
    ASSERT_TRUE(share.Take(chunk.start, chunk.end));
    EXPECT_EQ(chunk.end, limit);
    EXPECT_GE(chunk.start, limit - 100000);
}

TEST(WorkShare, NothingIsTakenOnceTheCodingThreadHasFinished) {
    for (const uint32_t stop : {0u, 100000u, 5372277u}) {
        SCOPED_TRACE(stop);
        WorkShare share(5372277, 3);
        Taken chunk{};
        ASSERT_TRUE(share.Take(chunk.start, chunk.end));
        // The position told is never below the start of the chunk already taken: a stop of 0 is
        // raised to that start, while 5372277 is the whole input.
        share.Finish(stop < chunk.start ? chunk.start : stop);
        EXPECT_FALSE(share.Take(chunk.start, chunk.end));
    }
}

TEST(WorkShare, AnInputTooShortToShareIsTheCodingThreadsAlone) {
    // After the lead and the warm-up only kMinChunk / 4 bytes remain, less than the kMinChunk / 2
    // that the tiling test accepts as the smallest chunk.
    WorkShare share(kLead + kWarmUp + kMinChunk / 4, 1);
    Taken chunk{};
    EXPECT_FALSE(share.Take(chunk.start, chunk.end));
}

}  // namespace
