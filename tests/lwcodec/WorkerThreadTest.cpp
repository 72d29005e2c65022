#include <gtest/gtest.h>

#include <atomic>

#include "lwcodec/LwPlatform.h"

namespace {

using zorvlw::CurrentProcessor;
using zorvlw::UsableProcessorCount;
using zorvlw::WorkerThread;

// What a worker saw as its task began.
struct FirstLook {
    int processor = -1;
    unsigned usableProcessors = 0;
    std::atomic<bool> done{false};
};

void LookAround(void* context) {
    auto* look = static_cast<FirstLook*>(context);
    look->processor = CurrentProcessor();
    look->usableProcessors = UsableProcessorCount();
    look->done.store(true, std::memory_order_release);
}

TEST(WorkerThread, StartsAwayFromItsCreatorsProcessorAndMayThenRunOnAll) {
    const unsigned usable = UsableProcessorCount();
    if (usable < 2 || CurrentProcessor() < 0) GTEST_SKIP() << "one processor, or the system does not tell which";
    // The creator stays busy while the worker starts, as the encoder does; an attempt counts
    // only when the creator was on the same processor before and after.
    for (int attempt = 0; attempt < 50; ++attempt) {
        FirstLook look;
        WorkerThread worker;
        const int creator = CurrentProcessor();
        ASSERT_TRUE(worker.Start(LookAround, &look));
        while (!look.done.load(std::memory_order_acquire)) {
        }
        worker.Join();
        if (CurrentProcessor() != creator) continue;
        EXPECT_NE(look.processor, creator);
        EXPECT_EQ(look.usableProcessors, usable);
        return;
    }
    GTEST_SKIP() << "the creator kept moving between processors";
}

TEST(WorkerThread, LeavingAnUnknownProcessorChangesNothing) {
    const unsigned usable = UsableProcessorCount();
    zorvlw::LeaveProcessor(-1);
    EXPECT_EQ(UsableProcessorCount(), usable);
}

}  // namespace
