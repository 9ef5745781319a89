#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Runtime.h"
#include "support/TempFolder.h"

namespace {

int g_counter = 0;  // state a subsystem keeps outside any runtime
int g_resets = 0;
const Engine::Runtime::StaticReset kReset([] {
    g_counter = 0;
    ++g_resets;
});

TEST(StaticResetTest, RunsAsEachRuntimeEnds) {
    TestSupport::TempFolder dir;
    Engine::RuntimeOptions o;
    o.dataRoot = dir.Path();
    const int before = g_resets;
    for (int round = 1; round <= 2; ++round) {
        std::optional<Engine::Runtime> runtime(std::in_place, o);
        EXPECT_EQ(g_counter, 0) << round;  // each runtime starts as the process did
        g_counter = 41 + round;
        runtime->Step(1.0f / 30.0f);
        EXPECT_EQ(g_counter, 41 + round);  // kept while the runtime lives
        runtime.reset();
        EXPECT_EQ(g_counter, 0) << round;
        EXPECT_EQ(g_resets, before + round);
    }
}

}  // namespace
