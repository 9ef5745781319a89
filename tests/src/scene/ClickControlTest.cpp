/*
 * Taps objects of a small hand-built scene through one ClickControl and checks what each tap
 * causes: a window request, a tip, the end of a tutorial step or an event. The fixture builds the
 * root first, because the control is constructed on it, and Make hangs the tappable objects below
 * that root. AskedFor turns a window request into a yes or no by watching the filter that
 * UIOutManager holds. The pending tutorial step outlives a single tap, so tests set it before the
 * tap that depends on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/WallClock.h"
#include "events/AnimEndEvent.h"
#include "events/TutorialEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "scene/BaseSaveArea.h"
#include "scene/ClickControl.h"
#include "scene/CuttingMachineH.h"
#include "scene/GameControl.h"
#include "scene/GamePrefabs.h"
#include "scene/GestureControl.h"
#include "scene/LumberHostel.h"
#include "scene/SceneComponentTypes.h"
#include "scene/WarmTip.h"
#include "scene/Worker.h"
#include "scene/actors/NobleGuest.h"
#include "scene/service/ReceptionGoldArea.h"
#include "support/EngineTest.h"
#include "support/SetField.h"
#include "support/SimTest.h"
#include "ui/framework/UIOutManager.h"

using namespace Brenlow::Game;
using Brenlow::UI::AreaType;
using Brenlow::UI::UIOutManager;
using Engine::GameObject;

namespace {

class HandRoot : public GameControl {
public:
    // The flag is set during construction, so it already holds when SetUp activates the map
    // object.
    HandRoot() { m_init = true; }
};

// The click control of a hand-made scene root with its template loader, the camera controller, and the
// facade's tutorial filter, through which a tap shows which area window it asked for: an entry for the
// asked kind and area is used up.
class ClickControlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSceneComponentTypes();
        Engine::WallClock::UseFixed(1'700'000'000'000);
        GameObject* map = GameObject::Create("Map");
        // The map stays inactive until m_GamePrefabs is set, so code that runs on activation
        // already finds the loader in place.
        map->SetActive(false);
        prefabs = map->AddComponent<GamePrefabs>();
        root = map->AddComponent<HandRoot>();
        root->m_GamePrefabs = prefabs;
        map->SetActive(true);
        GameObject* g = GameObject::Create("Gesture");
        g->SetActive(false);
        gesture = g->AddComponent<Modules::Core::touch::GestureControl>();
        g->SetActive(true);
        click = std::make_unique<ClickControl>(root);
        // The tutorial step is shared state that a previous test may have left pending; None keeps
        // it from influencing this test's taps.
        BaseControl::SetTutorialID(TutorialOperate::None);
    }
    void TearDown() override {
        // The control was built on the root, so it goes before the engine teardown; the filter
        // belongs to a singleton and would otherwise carry its entries into the next test.
        click.reset();
        UIOutManager::I()->TarAreaDic.clear();
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    // Creates the object under the root and activates it only after the key is set, so activation
    // sees the final key. An empty key leaves the component's own value untouched.
    template <class T>
    T* Make(const std::string& name, const std::string& key = {}) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        if (!key.empty()) c->key(key);
        go->SetActive(true);
        return c;
    }
    // Whether the tap asked the facade for the window of that kind and area.
    bool AskedFor(AreaType type, const std::string& area, BaseRes* tapped) {
        Engine::WallClock::Advance(1000);  // clear of the window-opening throttle
        auto& filter = UIOutManager::I()->TarAreaDic;
        // With every older entry gone, the one set here is the only one the tap can use up. A tap
        // that asks for nothing leaves it in place, and the result is false.
        filter.clear();
        filter[type] = area;
        click->OnClickTarget(tapped, {});
        return !filter.contains(type);
    }

    GamePrefabs* prefabs = nullptr;
    HandRoot* root = nullptr;
    Modules::Core::touch::GestureControl* gesture = nullptr;
    std::unique_ptr<ClickControl> click;
};

TEST_F(ClickControlTest, AWorkerOpensItsHutsWindowAndHidesTheHandOfTheTreeStep) {
    auto* planter = Make<Worker>("Planter");
    planter->workerType = WorkerType::Planter;
    planter->areaId = "plantHostel_01";
    auto* lumberjack = Make<Worker>("Lumberjack");
    lumberjack->areaId = "workerHostel_01";
    EXPECT_TRUE(AskedFor(AreaType::Planter, "plantHostel_01", planter));
    EXPECT_TRUE(AskedFor(AreaType::Harvest, "workerHostel_01", lumberjack));

    BaseControl::SetTutorialID(TutorialOperate::Opt_T3);
    // Listening starts after the two taps above, so the single event expected below belongs to the
    // tap made during Opt_T3.
    TestSupport::Heard<TutorialEvent> heard;
    EXPECT_TRUE(AskedFor(AreaType::Planter, "plantHostel_01", planter));
    ASSERT_EQ(heard.all.size(), 1u);
    EXPECT_EQ(heard.all[0].operateID, TutorialOperate::Opt_HideHand);
    EXPECT_EQ(BaseControl::GetTutorialID(), TutorialOperate::Opt_T3);  // still pending
}

TEST_F(ClickControlTest, AFullPileShowsTheFullTipAboveItAndAPileWithRoomGoesToTheStorageKind) {
    auto* pile = Make<BaseSaveArea>("Pile", "logStorage_01");
    pile->transform()->SetPosition({3, -4, 0});
    pile->isFull(true);
    EXPECT_FALSE(AskedFor(AreaType::Storage, "logStorage_01", pile));
    Step(10);  // the tip's template loads
    ASSERT_EQ(prefabs->GetWarmTips().size(), 1u);
    WarmTip* tip = prefabs->GetWarmTips()[0].Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_NEAR(tip->transform()->position().x, 3.0f, 1e-4f);
    // The centre is at y = -4, so the tip starts at -2 and only climbs; the bound of -2.1 leaves
    // 0.1 of slack below the start.
    EXPECT_GT(tip->transform()->position().y, -4.0f + 1.9f);  // 2 above the centre, then rising

    pile->isFull(false);
    EXPECT_TRUE(AskedFor(AreaType::Storage, "logStorage_01", pile));
}

TEST_F(ClickControlTest, TheWaitingTutorialStepEndsOnlyOnTheKindItWaitsFor) {
    auto* saw = Make<CuttingMachineH>("Saw", "cut_h_01");
    auto* hut = Make<LumberHostel>("Hut", "workerHostel_01");
    struct Case {
        TutorialOperate waiting;
        BaseRes* tapped;
        AreaType kind;
        // Whether the tap finishes the step: the saw ends Opt_T7_3 but not Opt_T9, and the hut
        // ends Opt_T6_2 but not Opt_T7_3.
        bool ends;
    };
    const Case cases[] = {
        {TutorialOperate::Opt_T7_3, saw, AreaType::Cutting, true},
        {TutorialOperate::Opt_T7_3, hut, AreaType::Harvest, false},
        {TutorialOperate::Opt_T6_2, hut, AreaType::Harvest, true},
        {TutorialOperate::Opt_T9, saw, AreaType::Cutting, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.waiting) + " on " + c.tapped->gameObject()->name());
        // Set afresh for each case, because a case that ends its step leaves None behind. Both
        // gestures are switched off so that finding them on afterwards proves the tap restored
        // them.
        BaseControl::SetTutorialID(c.waiting);
        gesture->SetEnableMove(false);
        gesture->SetEnableScale(false);
        TestSupport::Heard<TutorialEvent> heard;
        EXPECT_TRUE(AskedFor(c.kind, c.tapped->key(), c.tapped));  // the window is asked for either way
        EXPECT_EQ(BaseControl::GetTutorialID() == TutorialOperate::None, c.ends);
        // For a case that does not end the step this shows that at least one gesture is still off,
        // not that both are.
        EXPECT_EQ(gesture->IsEnableMove() && gesture->IsEnableScale(), c.ends);
        EXPECT_EQ(heard.all.size(), c.ends ? 1u : 0u);
    }
}

TEST_F(ClickControlTest, TheCoinPileIsCollectedOnceItsCoinsAreGone) {
    auto* coins = Make<ReceptionGoldArea>("Coins", "reception_01");
    BaseControl::SetTutorialID(TutorialOperate::Opt_T11_2);
    gesture->SetEnableMove(false);
    TestSupport::Heard<AnimEndEvent> ended;
    TestSupport::Heard<TutorialEvent> tutorial;
    EXPECT_TRUE(click->OnClickTarget(coins, {}));
    EXPECT_EQ(BaseControl::GetTutorialID(), TutorialOperate::None);
    EXPECT_TRUE(gesture->IsEnableMove());
    ASSERT_EQ(tutorial.all.size(), 1u);
    EXPECT_EQ(tutorial.all[0].operateID, TutorialOperate::Opt_HideHand);
    ASSERT_EQ(ended.all.size(), 1u);
    EXPECT_EQ(ended.all[0].animType, UIAnimType::Reception);
    // The event carries its context as a base type, so the cast also checks that the desk's own
    // context was sent; null stops the test before the fields are read.
    auto* context = dynamic_cast<ReceptionAnimContext*>(ended.all[0].context.get());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->type, ReceptionAnimType::GetAllReward);
    EXPECT_EQ(context->areaID, "reception_01");
}

TEST_F(ClickControlTest, ADecorationIsRefusedAndANobleGuestAlwaysTaken) {
    auto* decoration = Make<BaseVarRes>("Bush", "bush_01");
    EXPECT_FALSE(click->OnClickTarget(decoration, {}));
    auto* guest = Make<NobleGuest>("Guest");
    EXPECT_TRUE(click->OnClickTarget(guest, {}));  // no event: swallowed
}

}  // namespace
