#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "support/TempFolder.h"

namespace TestSupport {

// A runtime of its own in a fresh data folder, seeded, stepped by hand.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeOptions o;
        o.dataRoot = dir.Path();
        o.seed = 12345;
        runtime = std::make_unique<Engine::Runtime>(o);
    }
    void TearDown() override { runtime.reset(); }

    void Step(int frames = 1, float dt = 1.0f / 30.0f) { runtime->StepFrames(frames, dt); }

    TempFolder dir;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace TestSupport
