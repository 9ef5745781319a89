/*
 * Checks map objects singly: the clip names of state bubbles, a machine's volume factors, an empty
 * plot with its tappable part, and two kinds of car. The clip test is a plain lookup, while the
 * others share a fixture with a game camera held by a GestureControl. Two pieces of static state
 * link the objects: StateManager's camera listeners, through which zoom changes reach a machine,
 * and BaseRes::m_tapHandler, which receives taps. Where fields must be ready at activation, the
 * object is created inactive, filled in and then switched on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/StateManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gesture/SimpleTap.h"
#include "engine/render/Camera.h"
#include "scene/AnimationCost.h"
#include "scene/BaseMachine.h"
#include "scene/EmptyArea.h"
#include "scene/EmptyAreaChild.h"
#include "scene/GestureControl.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/TrainCar.h"
#include "support/EngineTest.h"
#include "support/SetField.h"

using namespace Brenlow::Game;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// A clip name is the action's base name plus a suffix chosen by phase: 0 gives _0, 2 gives _2 and
// other phases give _1, so action 6 in phase 3 of TrackWorkerState yields sleep_1.
TEST(AnimationCostTable, BubbleClipsByFamilyActionAndPhase) {
    struct Case {
        const OrderedMap<int, int>* family;
        int action, phase;
        const char* clip;
    };
    const Case cases[] = {
        {&AnimationCost::WorkerState, 8, 1, "maohan_1"},      // a planter's thirsty bubble, looping
        {&AnimationCost::ForkliftState, 4, 0, "cafe_0"},      // a forklift's rest bubble, starting
        {&AnimationCost::ForkliftState, 4, 2, "cafe_2"},      // ... and ending
        {&AnimationCost::BubbleState, 3, 2, "chilun_2"},      // a stuck machine, ending
        {&AnimationCost::TrackWorkerState, 6, 3, "sleep_1"},  // any other phase loops
        {&AnimationCost::CutWorkerState, 12, 0, "koshao_0"},
        {&AnimationCost::PeelWorkerState, 8, 1, "dream_1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimationCost::GetStateAnimation(*c.family, c.action, c.phase), c.clip);
    // The rows above sample only some actions, so the sizes catch an entry added to or dropped
    // from a family.
    for (const auto* f :
         {&AnimationCost::WorkerState, &AnimationCost::TrackWorkerState, &AnimationCost::CutWorkerState,
          &AnimationCost::PeelWorkerState, &AnimationCost::ForkliftState, &AnimationCost::BubbleState})
        EXPECT_EQ(f->size(), 6u);
    // An action missing from the family gives an empty string, not a bare suffix.
    EXPECT_EQ(AnimationCost::GetStateAnimation(AnimationCost::WorkerState, 3, 1), "");  // felling shows none
}

class MapObjectTest : public TestSupport::EngineTest {
protected:
    // The controller stays inactive until its camera is assigned, so that activation already finds
    // m_Camera_Game set.
    void SetUp() override {
        EngineTest::SetUp();
        auto* camGo = GameObject::Create("GameCamera");
        camera = camGo->AddComponent<Engine::Camera>();
        auto* g = GameObject::Create("Gesture");
        g->SetActive(false);
        g->AddComponent<Modules::Core::touch::GestureControl>()->m_Camera_Game = camera;
        g->SetActive(true);
    }
    // The handler is static and outlives a test. The one installed below captures a local by
    // reference, so it must be cleared before another test can tap.
    void TearDown() override {
        BaseRes::m_tapHandler = {};
        EngineTest::TearDown();
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(MapObjectTest, VolumeFactorsFollowTheZoomAndTheDistanceToTheScreenCentre) {
    // No call here registers the machine for camera changes; creating the component is enough for
    // the zoom reports below to reach it.
    auto* machine = GameObject::Create("Machine")->AddComponent<BaseMachine>();
    // Zoomed fully in: full volume; fully out: 0.6.
    StateManager::OnCallBackICameraState(camera, 0.0f);
    EXPECT_FLOAT_EQ(machine->orthographicRatio(), 1.0f);
    StateManager::OnCallBackICameraState(camera, 1.0f);
    EXPECT_FLOAT_EQ(machine->orthographicRatio(), 0.6f);
    // At the centre 1; half the larger screen side away (960 px) 0, and beyond still 0.
    const float unitsPerPixel = 2.0f * camera->orthographicSize() / Engine::Screen::height();
    struct Case {
        float pixels, ratio;
    };
    // The ratio falls linearly with distance and stops at 0: 480 px gives 1 - 480/960 = 0.5, while
    // 1500 px would give about -0.56 and is held at 0. Pixels become world units first, one screen
    // height spanning twice the orthographic size.
    for (const Case c : {Case{0, 1.0f}, Case{480, 0.5f}, Case{960, 0.0f}, Case{1500, 0.0f}}) {
        machine->transform()->SetPosition({0, c.pixels * unitsPerPixel, 0});
        // Called by hand because no frame is stepped after the move.
        machine->UpDistanceRatio();
        EXPECT_NEAR(machine->screenDistanceRatio(), c.ratio, 1e-3f) << c.pixels;
    }
    // The listener pointer is taken while the machine is alive; after the destruction it serves
    // only as a value to look up. A machine left in the list would be called after its death.
    const ICameraState* listener = machine;
    Engine::Object::DestroyImmediate(machine->gameObject());
    EXPECT_FALSE(StateManager::_cameraStates.Contains(const_cast<ICameraState*>(listener)));
}

TEST_F(MapObjectTest, EmptyPlotsShowTheirFactoryMarkerAndTheirTappablePartTakesTheirKey) {
    auto* plotGo = GameObject::Create("Plot");
    plotGo->SetActive(false);
    auto* marker = GameObject::Create("Marker", plotGo->transform());
    auto* other = GameObject::Create("Other", plotGo->transform());
    auto* plot = plotGo->AddComponent<EmptyArea>();
    TestSupport::SetField(*plot, "m_key", std::string("area_07"));
    TestSupport::SetField(*plot, "m_AreaType", AreaType::Factory);
    // With the Factory type the first entry is the one shown and returned as the target area; the
    // second is switched off.
    TestSupport::SetField(
        *plot, "m_Transforms",
        std::vector<Engine::Ref<Engine::Transform>>{marker->transform(), other->transform()});
    // Added while the plot is still inactive, so the key is already set when both are activated
    // together.
    auto* child = GameObject::Create("Touch", plotGo->transform())->AddComponent<EmptyAreaChild>();
    plotGo->SetActive(true);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(plot->GetTargetArea(), marker->transform());
    EXPECT_EQ(child->key(), "area_07");
    EXPECT_EQ(child->GetResName(), "EmptyArea");
    EXPECT_EQ(child->GetConfigId(), 0);

    // Its tap goes to the installed handler; without one it is dropped.
    auto* tap = child->GetComponent<Engine::SimpleTap>();
    // Fatal on failure, since the lines below dereference the tap component.
    ASSERT_NE(tap, nullptr);
    Engine::TapGesture g;
    g.screenPosition = {10, 20};
    tap->onTap.Invoke(g);  // nothing installed: dropped
    BaseRes* got = nullptr;
    BaseRes::m_tapHandler = [&](BaseRes* target, Engine::Vector2) { got = target; };
    tap->onTap.Invoke(g);
    EXPECT_EQ(got, child);
}

TEST_F(MapObjectTest, TypeTagsAndTheRatiosOfCarsThatIgnoreSpeedUps) {
    auto* cart = GameObject::Create("Cart")->AddComponent<MineCartMini>();
    auto* train = GameObject::Create("Train")->AddComponent<TrainCar>();
    // A ratio other than 1 is set on purpose: GetSpeedUpRatio must still answer 1.0 for this cart.
    cart->SetAloneSpeedRatio(3.0f);
    EXPECT_EQ(cart->GetResName(), "MinecartMini");
    EXPECT_EQ(train->GetResName(), "TrainCar");
    EXPECT_FLOAT_EQ(cart->GetSpeedUpRatio(), 1.0f);
    EXPECT_FALSE(cart->IsStopRunOnTurn());
    EXPECT_NE(train->GetComponent<Engine::SimpleTap>(), nullptr);  // train cars are tapped simply
    // Code that waits for this callback to go on would never continue with such a cart.
    int called = 0;
    cart->ShowLvUpAnimation([&] { ++called; });
    EXPECT_EQ(called, 0);  // the base has no level-up effect and never calls back
}

}  // namespace
