#include <gtest/gtest.h>

#include <string>

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/Camera.h"
#include "events/AnimEndEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/PlayerHelper.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"
#include "support/SimTest.h"
#include "tutorial/TutorialStep.h"

using namespace Brenlow::Game;

namespace {

// The real game on the level-2 map, past its tutorial: the desk's coin pile grows, is pictured, and a
// player's tap on it collects it.
class ReceptionCoinScenario : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1'700'000'000'000);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::WallClock::UseSystem();
    }
    void Frame(float dt = 1.0f / 30.0f) {
        Step(1, dt);
        Engine::WallClock::Advance(static_cast<int64_t>(dt * 1000.0f));
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) Frame();
    }
    void Boot() {
        Engine::PlayerPrefs::SetInt(GameManager::ClearDataKey, 1);
        Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 2);
        for (auto step :
             {TutorialStep::Tul_6, TutorialStep::Tul_7, TutorialStep::Tul_8, TutorialStep::Tul_11})
            Engine::PlayerPrefs::SetInt("TutorialSaveKey" + ToString(step), 1);
        GameStartup::Boot();
        Debuger::EnableDebugLog(false);
        for (int i = 0;
             i < 600 && !(GameControl::instance && !GameControl::instance->GetControlList().empty() &&
                          GameLayer::instance && !GameLayer::instance->GetLoadingWindow());
             ++i)
            Frame();
        ASSERT_TRUE(GameControl::instance);
        Run(7);  // the after-load checks and their dialog
    }
    // A quick press and release on a world point, as a finger would.
    void TapAt(Engine::Vector3 world) {
        Engine::Camera* cam = GameLayer::instance->m_Camera_Game.Get();
        const Engine::Vector3 s = cam->WorldToScreenPoint(world);
        Engine::Input::InjectMouseMove({s.x, s.y});
        Engine::Input::InjectMouseButton(0, true);
        Frame(0.05f);
        Engine::Input::InjectMouseButton(0, false);
        Frame(0.05f);
    }
};

TEST_F(ReceptionCoinScenario, ThePileGrowsWithCompletedOrdersAndATapCollectsIt) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    BaseVarRes* desk = GameControl::instance->GetGamePresenter()->GetMapObject("reception_01");
    ASSERT_NE(desk, nullptr);
    auto* pile = desk->GetComponentInChildren<ReceptionGoldArea>(true);
    ASSERT_NE(pile, nullptr) << "the desk has its coin pile";
    EXPECT_FALSE(pile->gameObject()->activeSelf()) << "no completed order: no coins";

    for (int i = 0; i < 4; ++i) {
        pile->ShowGold();
        Run(0.4f);
    }
    Run(1.5f);
    EXPECT_EQ(pile->ShownCoins(), 4);
    if (auto* gesture = Modules::Core::touch::GestureControl::m_Instance)
        gesture->UpGameCameraPosition(desk->transform()->position() + Engine::Vector3{1.5f, 1.0f, 0});
    Run(0.5f);
    TestSupport::SaveScreenshot("map02_reception_coin_pile");

    TestSupport::Heard<AnimEndEvent> ended;
    Engine::WallClock::Advance(1000);  // clear of the scene root's tap throttle
    TapAt(pile->transform()->position() + Engine::Vector3{0, 0.3f, 0});
    EXPECT_TRUE(pile->isAnimation()) << "the tap reached the pile";
    Run(2.0f);
    EXPECT_FALSE(pile->gameObject()->activeSelf());
    EXPECT_EQ(pile->ShownCoins(), 0);
    int collects = 0;
    for (const AnimEndEvent& e : ended.all)
        if (auto* c = dynamic_cast<const ReceptionAnimContext*>(e.context.get());
            c && c->type == ReceptionAnimType::GetAllReward) {
            ++collects;
            EXPECT_EQ(c->areaID, pile->key());
        }
    EXPECT_EQ(collects, 1);
}

}  // namespace
