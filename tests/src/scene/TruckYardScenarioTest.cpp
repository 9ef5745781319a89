#include <gtest/gtest.h>

#include <memory>
#include <set>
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
#include "scene/BaseControl.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/TransportArea.h"
#include "scene/actors/Truck.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "support/EngineTest.h"
#include "support/ProductionTest.h"
#include "support/Screenshot.h"

using namespace Brenlow::Game;
using Engine::Vector3;
using Modules::Core::touch::GestureControl;

namespace {

// The second level as the desktop program runs it: its start-up on a new save past the tutorial, the
// real map, scene and HUD, 10 frames a second on the fixed clock.
class TruckYardScenario : public TestSupport::EngineTest {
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
        for (int frames = 0; frames < 300 && !Restored(); ++frames) Frame();
        ASSERT_TRUE(Restored()) << "the map did not come up";
        // The loading window closes once the map is shown.
        auto loading = [] {
            return (GameLayer::instance && GameLayer::instance->GetLoadingWindow()) ||
                   Brenlow::UI::ProfitManager::I()->StopUpdate();
        };
        for (int frames = 0; frames < 300 && loading(); ++frames) Frame();
        ASSERT_FALSE(Brenlow::UI::ProfitManager::I()->StopUpdate());
    }
    TransportArea* Yard() const {
        return dynamic_cast<TransportArea*>(
            GameControl::instance->GetGamePresenter()->GetMapObject("transportArea_01"));
    }
    // Every slot holds its own active, empty truck on its parking point, facing Left.
    static void ExpectParked(TransportArea& yard) {
        std::set<Truck*> trucks;
        for (const TruckInfo& slot : yard.GetTruckInfos()) {
            Truck* truck = slot.truck.Get();
            ASSERT_TRUE(truck);
            trucks.insert(truck);
            EXPECT_TRUE(truck->gameObject()->activeInHierarchy());
            EXPECT_TRUE(truck->IsEmpty());
            EXPECT_EQ(truck->direction(), CarDirection::Left);
            EXPECT_LT(Vector3::Distance(truck->transform()->position(), slot.GetSrcPos()), 1e-3f);
            EXPECT_TRUE(slot.isFree);
        }
        EXPECT_EQ(trucks.size(), yard.GetTruckInfos().size());
    }
};

TEST_F(TruckYardScenario, TheYardParksItsTrucksAtStartSendsALoadedOneOffAndParksThemAgainAfterARestart) {
    Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
    TestSupport::ProductionTest::CompleteTutorial();
    Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 2);
    ASSERT_NO_FATAL_FAILURE(Boot());
    TransportArea* yard = Yard();
    ASSERT_TRUE(yard);
    ExpectParked(*yard);

    // The camera on the yard and the desk, a loaded truck on its way out and an empty one coming in.
    if (GestureControl* gesture = GestureControl::m_Instance) {
        const Vector3 at = yard->transform()->position();
        gesture->GameCameraAnimation(9.5f, {at.x - 1.4f, at.y + 4.2f}, 0.0f, 0.0f, {});
    }
    TruckInfo& slot = yard->GetTruckInfos()[0];
    Truck* leaving = slot.truck.Get();
    yard->GetTruck("40001");
    yard->LoadTruck(slot);
    int backs = 0;
    yard->ExchangeTruck(slot, *GameControl::instance->GetGamePrefabs(), GameControl::instance->transform(),
                        [&] { ++backs; });
    for (int f = 0; f < 50 && leaving->transform()->position().x > yard->transform()->position().x - 3.5f;
         ++f)
        Frame();
    TestSupport::SaveScreenshot("map02_truck_yard");
    for (int f = 0; f < 100 && backs == 0; ++f) Frame();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(leaving->gameObject()->activeSelf());
    ExpectParked(*yard);

    // The next run on the same save parks them again, each slot free.
    const int64_t now = Engine::WallClock::UtcNowMs();
    runtime.reset();
    Engine::RuntimeOptions o;
    o.dataRoot = dir.Path();
    o.seed = 777;
    runtime = std::make_unique<Engine::Runtime>(o);
    Engine::WallClock::UseFixed(now + 1000);
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(Yard());
    ExpectParked(*Yard());
}

}  // namespace
