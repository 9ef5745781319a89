#include <gtest/gtest.h>

#include <memory>

#include "core/UpdateList.h"
#include "engine/core/Runtime.h"
#include "support/EngineTest.h"

namespace {

struct Counter : IUpdateable {
    void OnUpdate(float at, float pt) override {
        ++ticks;
        lastAt = at;
        lastPt = pt;
    }
    int ticks = 0;
    float lastAt = 0, lastPt = 0;
};

class UpdateListTest : public TestSupport::EngineTest {};

TEST_F(UpdateListTest, TicksWithBothTimesAndOnlyWhileListed) {
    Counter a;
    UpdateList::RegisterUpdateableObject(&a);
    UpdateList::RegisterUpdateableObject(&a);
    UpdateList::Tick(0.3f, 0.1f);
    EXPECT_EQ(a.ticks, 1);
    EXPECT_FLOAT_EQ(a.lastAt, 0.3f);
    EXPECT_FLOAT_EQ(a.lastPt, 0.1f);
    UpdateList::DeregisterUpdateableObject(&a);
    UpdateList::DeregisterUpdateableObject(&a);  // not listed: nothing happens
    UpdateList::Tick(0.3f, 0.1f);
    EXPECT_EQ(a.ticks, 1);
    EXPECT_FALSE(UpdateList::Contains(&a));
}

// The list is static: an object a runtime left listed (it went without deregistering, or the runtime
// ended under it) must not be ticked by the next runtime.
TEST_F(UpdateListTest, ARuntimesEndEmptiesTheList) {
    auto left = std::make_unique<Counter>();
    UpdateList::RegisterUpdateableObject(left.get());
    Engine::RuntimeOptions o;
    o.dataRoot = dir.Path();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(o);
    EXPECT_FALSE(UpdateList::Contains(left.get()));
    UpdateList::Tick(0.1f, 0.1f);
    EXPECT_EQ(left->ticks, 0);
}

}  // namespace
