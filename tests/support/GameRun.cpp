/*
 * Boots and plays the game inside a test on a wall clock that stands still unless the test moves
 * it, so results depend on the frames stepped and not on the machine's speed. Frame moves that
 * clock and the engine by the same tenth of a second, and the waits here are built on it. The
 * start methods write their saved keys, boot, then step frames under a limit, so a map that never
 * comes up fails the test instead of hanging it. Restart swaps the runtime but keeps the data
 * folder, which is how saves reach the next run.
 */
#include "support/GameRun.h"

#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/StartupFailure.h"
#include "core/TimeUtil.h"
#include "engine/core/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/Camera.h"
#include "events/window/WindowID.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GestureControl.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "support/ProductionTest.h"
#include "ui/framework/UIManager.h"

namespace TestSupport {

using Brenlow::Game::GameControl;
using Brenlow::Game::GameLayer;

void GameRun::SetUp() {
    EngineTest::SetUp();
    StartupFailure::Reset();
    Engine::WallClock::UseFixed(
        DateTime(2024, 3, 7, 10, 0, 0).MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
}

void GameRun::TearDown() {
    Engine::WallClock::UseSystem();
    StartupFailure::Reset();
    EngineTest::TearDown();
}

// The two amounts must stay equal: 100 ms on the wall clock and 0.1 s of engine time. If they
// differ, timers on saved dates and timers on frame time drift apart.
void GameRun::Frame() {
    Engine::WallClock::Advance(100);
    Step(1, 0.1f);
}

// The saved keys must be written before Boot, so that start-up finds them.
void GameRun::Start() {
    // A player past the tutorial (its steps are not what this plays), whose one-time data wipe is done.
    Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
    ProductionTest::CompleteTutorial();
    GameStartup::Boot();
    Debuger::EnableDebugLog(false);
    // Both waits share this counter. If the map takes 120 frames, production has 179 left.
    int frames = 0;
    while (frames++ < 300 && !Restored()) Frame();
    ASSERT_TRUE(Restored()) << "the map did not come up";
    while (frames++ < 300 && Brenlow::UI::ProfitManager::I()->StopUpdate()) Frame();
    ASSERT_FALSE(Brenlow::UI::ProfitManager::I()->StopUpdate());
}

void GameRun::Start(int progressionLevel) {
    // Saved before Start, because Start boots the game.
    Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, progressionLevel);
    // A failed ASSERT leaves only the function it stands in, so without this wrapper the code
    // below would run on a game that did not start.
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int f = 0; f < 100 && GameLayer::instance && GameLayer::instance->GetLoadingWindow(); ++f) Frame();
    ASSERT_TRUE(GameLayer::instance && !GameLayer::instance->GetLoadingWindow())
        << "the loading window stayed";
}

void GameRun::Run(float seconds) {
    // Rounds to the nearest frame: 0.25 s gives 3 frames, 0.04 s gives none.
    for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) Frame();
}

void GameRun::TapAt(Engine::Vector3 world) {
    // The clock jumps a second with no frame stepped, so a tap takes 1.2 s of wall time but only
    // two frames of play. GameLayer must exist already.
    Engine::WallClock::Advance(1000);
    Engine::Camera* cam = GameLayer::instance->m_Camera_Game.Get();
    const Engine::Vector3 s = cam->WorldToScreenPoint(world);
    Engine::Input::InjectMouseMove({s.x, s.y});
    Engine::Input::InjectMouseButton(0, true);
    Frame();
    Engine::Input::InjectMouseButton(0, false);
    Frame();
}

void GameRun::StartNewPlayer() {
    GameStartup::Boot();
    Debuger::EnableDebugLog(false);
    auto ready = [] {
        auto* ui = Brenlow::UI::UIManager::Find();
        auto* profit = Brenlow::UI::ProfitManager::Find();
        // A manager not found counts as not ready, so this can be asked from the first frame on.
        return Restored() && ui && ui->IsWindowShown(WindowID::WindowID_Menu) && !ui->IsLoading() && profit &&
               !profit->StopUpdate();
    };
    for (int frames = 0; frames < 300 && !ready(); ++frames) Frame();
    ASSERT_TRUE(ready()) << "the map did not come up";
}

bool GameRun::Restored() {
    return GameControl::instance && !GameControl::instance->GetControlList().empty();
}

// Without a gesture control the view stays as it is and only the three frames pass.
void GameRun::LookAt(Engine::Vector3 world) {
    if (auto* gesture = Modules::Core::touch::GestureControl::m_Instance) {
        if (Engine::Camera* camera = gesture->GetGesTureCamera())
            camera->SetOrthographicSize(gesture->GetMinOrthographicSize());
        gesture->UpGameCameraPosition(world);
    }
    for (int i = 0; i < 3; ++i) Frame();
}

// The time is read before the old runtime goes, and the later time is set before Boot, so the new
// run starts with the absence already behind it. The wait ends after 300 frames at the latest and
// asserts nothing; a test that needs the map checks Restored itself.
void GameRun::Restart(int64_t awayMs) {
    const int64_t now = Engine::WallClock::UtcNowMs();
    runtime->SendApplicationQuit();  // as the program's quit does: the saves and the leave time written
    runtime.reset();
    Engine::RuntimeOptions o;
    o.dataRoot = dir.Path();
    o.seed = 777;
    runtime = std::make_unique<Engine::Runtime>(o);
    Engine::WallClock::UseFixed(now + awayMs);
    GameStartup::Boot();
    Debuger::EnableDebugLog(false);
    int frames = 0;
    while (frames++ < 300 && !Restored()) Frame();
}

}  // namespace TestSupport
