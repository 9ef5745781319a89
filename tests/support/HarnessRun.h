#pragma once

#include "devtools/harness/Test.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace TestSupport {

// The developer harness as the program starts it with --harness: a data folder of its own (claimed
// before the runtime opens it), the harness's start-up, its frame loop at 10 frames a second on the fixed
// clock (7 March 2024 10:00).
//
//   class HarnessFlow : public TestSupport::HarnessRun {};
//   TEST_F(HarnessFlow, ...) { ASSERT_NO_FATAL_FAILURE(Start()); Seconds(60); TapOn(*panel->btn); }
class HarnessRun : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots the harness and runs until its root has started. `compensated`: the old players' one-time
    // compensation was paid already, so no dialog holds production; otherwise the harness runs as on a
    // phone whose player began on an old version, who is owed it.
    void Start(bool compensated = true);
    // One tenth of a second.
    void Frame();
    void Seconds(float seconds);
    // A press and release on the centre of the object's rectangle on the screen.
    void TapOn(const Engine::GameObject& object);
    // Steps until the game manager's window throttle would let an area window open: no window template
    // loading, and long enough since the last opening (the game's own checks take it too).
    void WaitForWindowThrottle();

    Brenlow::UI::Test* root = nullptr;
};

}  // namespace TestSupport
