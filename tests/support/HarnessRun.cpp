/*
 * Starts the game through its harness start-up inside a test and drives it on a fixed wall clock.
 * SetUp claims the test's data folder before the engine fixture is set up, Start prepares the
 * saved keys and the platform before booting, and the remaining methods pass time or tap by
 * stepping frames. TearDown puts back the shared platform state that Start may have changed.
 */
#include "support/HarnessRun.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/StartupFailure.h"
#include "core/TimeUtil.h"
#include "devtools/harness/HarnessDataRoot.h"
#include "engine/core/InputScript.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "game/GameManager.h"
#include "game/HarnessStartup.h"
#include "platform/NativeBridgeManager.h"
#include "support/WindowKit.h"
#include "ui/framework/UIOutManager.h"

namespace TestSupport {

void HarnessRun::SetUp() {
    std::string why;
    // A refused claim ends SetUp here, with the reason in the message.
    ASSERT_TRUE(Brenlow::UI::HarnessDataRoot::Claim(dir.Path(), why)) << why;
    EngineTest::SetUp();
    StartupFailure::Reset();
    Engine::WallClock::UseFixed(
        DateTime(2024, 3, 7, 10, 0, 0).MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
}

// The platform and native layer are reset whichever way Start was called, or a later test could
// find itself on Android.
void HarnessRun::TearDown() {
    Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
    Engine::Platform::Reset();
    Engine::Native::SetLayer(nullptr);
    Engine::WallClock::UseSystem();
    StartupFailure::Reset();
    EngineTest::TearDown();
}

// With `compensated` true the compensation key is already saved as 1; otherwise the conditions for
// owing it are set up. Either way this has to precede Boot.
void HarnessRun::Start(bool compensated) {
    Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
    if (compensated) {
        Engine::PlayerPrefs::SetInt(Brenlow::UI::UIOutManager::CompensationKey, 1);
    } else {
        // Only a phone whose player began on an old version is owed it: a debug build's stand-in.
        Engine::Native::SetLayer(nullptr);
        Engine::StandInNativeLayer* native = Engine::Native::StandIn();
        native->SetAnswer("isDebug", true);
        native->SetAnswer("getUserVersionCode", int32_t{Brenlow::UI::UIOutManager::CompensationLastVersion});
        Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
    }
    HarnessStartup::Boot();
    ASSERT_FALSE(StartupFailure::Failed());
    // One frame runs before the check, so start work that waits for the first frame can happen.
    Frame();
    root = Brenlow::UI::Test::Find();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->Started()) << "the harness did not start";
}

void HarnessRun::Frame() {
    Engine::WallClock::Advance(100);
    Step(1, 0.1f);
}

void HarnessRun::Seconds(float seconds) {
    // Rounding rather than cutting keeps a product just under a whole number, such as 6.9999995,
    // at 7 frames.
    const int frames = static_cast<int>(std::lround(seconds * 10.0f));
    for (int i = 0; i < frames; ++i) Frame();
}

void HarnessRun::WaitForWindowThrottle() {
    GameManager* gm = GameManager::I();
    for (int i = 0; i < 50; ++i) {
        // Opening must be allowed and the interval since the last window must have passed, with
        // 100 ms, one frame, to spare. It returns at once if both hold already, and fails after 50
        // frames, five seconds of play.
        if (!gm->ForbidEnterWindow() &&
            Engine::WallClock::UtcNowMs() - gm->EnterWindowTimer() >= GameManager::EnterWindowInterval + 100)
            return;
        Frame();
    }
    FAIL() << "the window throttle stays shut";
}

void HarnessRun::TapOn(const Engine::GameObject& object) {
    const Engine::Rect r = WindowKit::ScreenRect(object);
    Engine::InputScript s;
    s.Tap(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}).Frame();
    Engine::Input::Play(s);
    // Play only hands over the script; its events need frames to arrive. Stepping its full length
    // ensures the release is played before returning, and using Frame keeps the wall clock in
    // step.
    for (int i = 0; i < s.frameCount(); ++i) Frame();
}

}  // namespace TestSupport
