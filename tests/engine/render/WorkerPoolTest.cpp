#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/render/WorkerPool.h"

namespace {

using Engine::WorkerPool;

// Every job runs exactly once per run, whatever the thread count, across many runs and count changes.
TEST(WorkerPoolTest, EveryJobRunsOncePerRun) {
    WorkerPool pool(1);
    std::vector<std::atomic<int>> hits(97);
    for (int threads : {1, 4, 2, 6}) {
        pool.SetThreadCount(threads);
        EXPECT_EQ(pool.threadCount(), threads);
        for (int run = 0; run < 50; ++run) {
            const int count = (run * 7) % 98;  // 0 and 1 included
            auto job = [&](int i) { hits[static_cast<size_t>(i)].fetch_add(1, std::memory_order_relaxed); };
            pool.Run(count, job);
            for (int i = 0; i < 97; ++i)
                ASSERT_EQ(hits[static_cast<size_t>(i)].exchange(0), i < count ? 1 : 0)
                    << threads << " threads, run " << run << ", job " << i;
        }
    }
}

// What the jobs wrote is seen by the caller once Run returns.
TEST(WorkerPoolTest, ResultsAreVisibleAfterRun) {
    WorkerPool pool(4);
    std::vector<int> out(64);
    for (int round = 1; round <= 20; ++round) {
        auto job = [&](int i) { out[static_cast<size_t>(i)] = i * round; };
        pool.Run(64, job);
        for (int i = 0; i < 64; ++i) ASSERT_EQ(out[static_cast<size_t>(i)], i * round);
    }
    pool.SetThreadCount(0);  // at least the caller
    EXPECT_EQ(pool.threadCount(), 1);
}

}  // namespace
