#include "support/GameRun.h"

#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/TimeUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "game/StartupFailure.h"
#include "scene/GameControl.h"
#include "sim/ProfitManager.h"
#include "support/ProductionTest.h"

namespace TestSupport {

using Brenlow::Game::GameControl;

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

void GameRun::Frame() {
    Engine::WallClock::Advance(100);
    Step(1, 0.1f);
}

void GameRun::Start() {
    // A player past the tutorial (its steps are not what this plays), whose one-time data wipe is done.
    Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
    ProductionTest::CompleteTutorial();
    GameStartup::Boot();
    Debuger::EnableDebugLog(false);
    int frames = 0;
    while (frames++ < 300 && !Restored()) Frame();
    ASSERT_TRUE(Restored()) << "the map did not come up";
    while (frames++ < 300 && Brenlow::UI::ProfitManager::I()->StopUpdate()) Frame();
    ASSERT_FALSE(Brenlow::UI::ProfitManager::I()->StopUpdate());
}

bool GameRun::Restored() {
    return GameControl::instance && !GameControl::instance->GetControlList().empty();
}

void GameRun::Restart() {
    const int64_t now = Engine::WallClock::UtcNowMs();
    runtime.reset();
    Engine::RuntimeOptions o;
    o.dataRoot = dir.Path();
    o.seed = 777;
    runtime = std::make_unique<Engine::Runtime>(o);
    Engine::WallClock::UseFixed(now + 1000);
    GameStartup::Boot();
    Debuger::EnableDebugLog(false);
    int frames = 0;
    while (frames++ < 300 && !Restored()) Frame();
}

}  // namespace TestSupport
