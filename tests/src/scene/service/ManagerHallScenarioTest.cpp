#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "game/StartupFailure.h"
#include "save/ManagerDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/actors/AreaManager.h"
#include "scene/service/ManagerArea.h"
#include "sim/ManagerHelper.h"
#include "sim/ProfitManager.h"
#include "support/EngineTest.h"
#include "support/ProductionTest.h"
#include "support/Screenshot.h"
#include "ui/framework/UIManager.h"

using namespace Brenlow::Game;
using Brenlow::UI::SaveInfoManager;
using Modules::Core::touch::GestureControl;

namespace {

constexpr int kFreeBox = 180003;  // the gacha box the shop's free draw opens

ManagerArea* Hall() {
    return dynamic_cast<ManagerArea*>(
        GameControl::instance->GetGamePresenter()->GetMapObject("managerArea_01"));
}

// Manager id -> the level on its figure's label, for every figure standing in the hall.
std::map<std::string, std::string> Labels() {
    std::map<std::string, std::string> out;
    for (const auto& [id, figure] : Hall()->areaManagers())
        if (AreaManager* f = figure.Get(); f && f->gameObject()->activeInHierarchy())
            out[id] = f->levelText()->text();
    return out;
}

// The game on a new save past the tutorial, on the fixed clock at 10 frames a second.
class ManagerHallScenario : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartupFailure::Reset();
        Engine::WallClock::UseFixed(
            DateTime(2024, 3, 7, 10, 0, 0).MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
    }
    void TearDown() override {
        Engine::WallClock::UseSystem();
        StartupFailure::Reset();
        EngineTest::TearDown();
    }
    void Frame() {
        Engine::WallClock::Advance(100);
        Step(1, 0.1f);
    }
    static bool Restored() {
        return GameControl::instance && !GameControl::instance->GetControlList().empty();
    }
    void Boot() {
        GameStartup::Boot();
        Debuger::EnableDebugLog(false);
        int frames = 0;
        while (frames++ < 300 && !Restored()) Frame();
        ASSERT_TRUE(Restored()) << "the map did not come up";
        ASSERT_TRUE(Hall()) << "the map has its manager hall";
    }
    void Restart() {
        const int64_t now = Engine::WallClock::UtcNowMs();
        runtime.reset();
        Engine::RuntimeOptions o;
        o.dataRoot = dir.Path();
        o.seed = 4242;
        runtime = std::make_unique<Engine::Runtime>(o);
        Engine::WallClock::UseFixed(now + 1000);
        Boot();
    }
};

// Managers drawn from the gacha stand in their slots of the shipped map's hall and patrol there; a
// restart brings the same managers back with the same labels.
TEST_F(ManagerHallScenario, GachaManagersStandInTheHallPatrolAndComeBackAfterARestart) {
    Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
    TestSupport::ProductionTest::CompleteTutorial();
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (int draw = 0; draw < 400 && SaveInfoManager::I()->ManagerInfo_Save()->size() < 3; ++draw) {
        ASSERT_TRUE(Brenlow::UI::ManagerHelper::GetManagerGacha(kFreeBox));
        Frame();
        Brenlow::UI::UIManager::I()->CloseWindowDirectly(WindowID::WindowID_ManagerGacha);
    }
    const auto& hired = *SaveInfoManager::I()->ManagerInfo_Save();
    ASSERT_GE(hired.size(), 3u) << "the free box hires managers";

    std::map<std::string, float> farthest;  // from the slot's standing point
    for (int f = 0; f < 300; ++f) {
        Frame();
        for (const auto& m : hired) {
            const std::string id = std::to_string(m.ID);
            AreaManager* figure = Hall()->GetAreaManager(id);
            ASSERT_TRUE(figure) << id;
            const Engine::Vector3 p = figure->transform()->position(), s = Hall()->GetManagerWorldPos(id);
            farthest[id] = std::max(farthest[id], std::hypot(p.x - s.x, p.y - s.y));
        }
    }
    for (const auto& [id, d] : farthest) {
        EXPECT_GT(d, 0.1f) << id << " patrols";
        EXPECT_LT(d, 0.6f) << id << " stays at its desk";
    }
    const auto before = Labels();
    EXPECT_EQ(before.size(), hired.size());

    const Engine::Vector3 hall = Hall()->transform()->position();
    GestureControl::m_Instance->GameCameraAnimation(6.0f, {hall.x + 0.3f, hall.y - 1.0f}, 0.1f, 0.0f, {});
    for (int f = 0; f < 5; ++f) Frame();
    TestSupport::SaveScreenshot("map01_manager_hall");

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Labels(), before);

    // The whole staff, for the picture of a full hall.
    for (int id = 510001; id <= 510014; ++id)
        if (!Brenlow::UI::ManagerHelper::HasManager(id)) Brenlow::UI::ManagerHelper::AddManager(id, true);
    for (int f = 0; f < 40; ++f) Frame();
    EXPECT_EQ(Labels().size(), 14u);
    GestureControl::m_Instance->GameCameraAnimation(6.0f, {hall.x + 0.3f, hall.y - 1.0f}, 0.1f, 0.0f, {});
    for (int f = 0; f < 5; ++f) Frame();
    TestSupport::SaveScreenshot("map01_manager_hall_full");
}

}  // namespace
