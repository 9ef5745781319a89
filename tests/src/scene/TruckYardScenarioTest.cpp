#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/TransportArea.h"
#include "scene/actors/Truck.h"
#include "support/GameRun.h"
#include "support/Screenshot.h"

using namespace Brenlow::Game;
using Engine::Vector3;
using Modules::Core::touch::GestureControl;

namespace {

// The second level as the desktop program runs it, from a new save past the tutorial.
class TruckYardScenario : public TestSupport::GameRun {
protected:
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
    ASSERT_NO_FATAL_FAILURE(Start(2));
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
    Restart();
    ASSERT_TRUE(Restored());
    ASSERT_TRUE(Yard());
    ExpectParked(*Yard());
}

}  // namespace
