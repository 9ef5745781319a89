/*
 * Drives AreaControl and SpeedControl with the events the game sends and checks the effect on
 * machines, workers, porters and the camera. Speed-ups travel as AnimStartEvent with a
 * SpeedUpAnimContext, while building, level-ups, focus and touch locks travel as AreaEvent. The
 * controls find their targets by area id and sub id among the objects registered with the
 * presenter, so workers and porters must be added there before an event names them. The camera
 * tests also need a GestureControl, which Gesture creates on request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "save/PeelingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/AreaControl.h"
#include "scene/BaseRole.h"
#include "scene/CuttingMachineH.h"
#include "scene/GamePrefabs.h"
#include "scene/GestureControl.h"
#include "scene/Reception.h"
#include "scene/SpeedControl.h"
#include "scene/WoodPeel.h"
#include "scene/Worker.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/NobleGuest.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"
#include "scene/service/ManagerArea.h"
#include "support/LogCapture.h"
#include "support/MachineFloor.h"

using namespace Brenlow::Game;
using Modules::Core::touch::GestureControl;

namespace {

// False both when the child does not exist and when it or one of its parents is inactive, so a
// false result alone does not prove that the child is there.
bool Shown(Engine::Component* c, const char* path) {
    Engine::Transform* t = c->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
}

// The area and speed-up controls on the shipped floor, with field workers and porters spawned by the test.
class AreaSpeedControlTest : public TestSupport::MachineFloorTest {
protected:
    void SetUp() override {
        MachineFloorTest::SetUp();
        // Added after the base SetUp, because root comes from there and the controls are attached
        // to it.
        area = root->Add<AreaControl>();
        speed = root->Add<SpeedControl>();
    }
    void TearDown() override {
        // The click lock is static and outlives the test. A test that stops between locking and
        // unlocking would otherwise leave clicks off for the tests after it.
        BaseControl::SetCanClickEvent(true);
        if (gestureObject) Engine::Object::Destroy(gestureObject);
        MachineFloorTest::TearDown();
    }
    Worker* FieldWorker(const std::string& id, const std::string& hut) {
        auto* w = root->GetGamePrefabs()->AddRole<Worker>("Worker", root->transform(), {0, 0, 0});
        w->areaId = hut;
        // Starts at level 1, so a later change of level can be told from a worker that was left
        // alone.
        w->level(1);
        // Registration under the id is what lets an event with this sub id reach the worker;
        // areaId ties it to its hut for events that address the whole hut.
        root->GetGamePresenter()->AddWorker(id, w);
        return w;
    }
    BaseRole* Porter(const std::string& id, const std::string& porterArea) {
        auto* p = root->GetGamePrefabs()->AddRole<BaseRole>("TrackWorker", root->transform(), {0, 0, 0});
        p->areaId = porterArea;
        root->GetGamePresenter()->AddPorterWorker(id, p);
        return p;
    }
    static void SpeedUp(const std::string& areaID, const std::string& subID, SpeedUpState state,
                        float ratio) {
        // With both ids empty the speed-up is the global one. With an area id, and a sub id where
        // one worker or porter is meant, it applies to that target only.
        auto data = std::make_shared<SpeedUpAnimContext>();
        data->areaID = areaID;
        data->subID = subID;
        data->state = state;
        data->ratio = ratio;
        AnimStartEvent::Trigger(UIAnimType::SpeedUp, data);
    }
    // A camera controller over the map, for the scripted camera moves.
    GestureControl* Gesture() {
        gestureObject = Engine::GameObject::Create("Gesture");
        // Kept inactive until the camera and the map corners are filled in, so that the controller
        // does not become active with them unset.
        gestureObject->SetActive(false);
        auto* game = Engine::GameObject::Create("GameCamera", gestureObject->transform())
                         ->AddComponent<Engine::Camera>();
        auto* g = gestureObject->AddComponent<GestureControl>();
        g->m_Camera_Game = game;
        g->LTPos = {-100, 100};
        g->RBPos = {100, -100};
        gestureObject->SetActive(true);
        return g;
    }

    AreaControl* area = nullptr;
    SpeedControl* speed = nullptr;
    Engine::GameObject* gestureObject = nullptr;
};

TEST_F(AreaSpeedControlTest, TheGlobalRatioReachesAllSevenCollectionsInTheirOrder) {
    GamePrefabs* prefabs = root->GetGamePrefabs();
    Worker* worker = FieldWorker("1001", "workerHostel_01");
    BaseRole* porter = Porter("2001", "porterArea_01");
    // One object of each kind, listed in the order in which the collections must be visited. The
    // loop below relies on this order.
    std::vector<const BaseRes*> kinds = {
        Find<BaseVarRes>("cut_h_01"),
        porter,
        worker,
        prefabs->GetNobleGuest(root->transform(), "reception_01", {0, 0, 0}),
        prefabs->GetTruck(root->transform(), {0, 0, 0}),
        prefabs->GetMineCartMini(root->transform(), "caveArea_01", {0, 0, 0}),
        prefabs->GetTrainCar(root->transform(), "trainArea_01", {0, 0, 0}),
    };
    for (const BaseRes* k : kinds) ASSERT_TRUE(k);
    std::vector<const BaseRes*> visited;
    speed->ForEachSpeedObject([&](BaseRes& r) { visited.push_back(&r); });
    size_t at = 0;
    for (const BaseRes* k : kinds) {
        auto it = std::find(visited.begin(), visited.end(), k);
        ASSERT_NE(it, visited.end()) << "collection " << (&k - kinds.data()) + 1 << " not reached";
        const auto index = static_cast<size_t>(it - visited.begin());
        // Index 'at' is where the previous kind was found. Only the relative order of the kinds is
        // checked, so further machines from the map may lie between them.
        EXPECT_GE(index, at) << "collection " << (&k - kinds.data()) + 1 << " out of order";
        at = index;
    }
    // The saw is already part of the BaseVarRes map; the other six kinds add one object each. A
    // larger number would mean that something is visited twice or from elsewhere.
    EXPECT_EQ(visited.size(), root->GetGamePresenter()->GetBaseVarResMap().size() + 6);

    // The boost starts: every actor that moves by the global ratio is faster at once.
    auto* saw = Find<CuttingMachineH>("cut_h_01");
    // The speeds are read before the boost, so the checks compare with the real starting values
    // and do not depend on configured speeds.
    const float walk = saw->MobileWorker()->speed();
    const float field = worker->speed();
    SpeedUp("", "", SpeedUpState::Start, 2.0f);
    EXPECT_FLOAT_EQ(GameConfig::m_globalSpeedRatio, 2.0f);
    EXPECT_FLOAT_EQ(saw->MobileWorker()->speed(), 2.0f * walk);
    EXPECT_FLOAT_EQ(worker->speed(), 2.0f * field);
    SpeedUp("", "", SpeedUpState::End, 1.0f);
    EXPECT_FLOAT_EQ(saw->MobileWorker()->speed(), walk);
}

TEST_F(AreaSpeedControlTest, APerAreaRatioReplacesTheGlobalOneUntilItEnds) {
    Worker* thirsty = FieldWorker("1001", "workerHostel_01");
    Worker* other = FieldWorker("1002", "workerHostel_01");
    BaseRole* porter = Porter("2001", "porterArea_02");
    auto* saw = Find<CuttingMachineH>("cut_h_01");
    SpeedUp("", "", SpeedUpState::Start, 2.0f);
    // The global ratio 2 is already running. The worker's own 3 replaces it instead of multiplying
    // to 6, and its neighbour in the same hut stays at 2.
    SpeedUp("workerHostel_01", "1001", SpeedUpState::Start, 3.0f);
    EXPECT_FLOAT_EQ(thirsty->GetSpeedUpRatio(), 3.0f) << "3, not 6";
    EXPECT_FLOAT_EQ(other->GetSpeedUpRatio(), 2.0f);
    SpeedUp("cut_h_01", "", SpeedUpState::Start, 3.0f);
    EXPECT_FLOAT_EQ(saw->FixedWorker()->GetSpeedUpRatio(), 3.0f) << "a machine passes it to its workers";
    SpeedUp("porterArea_02", "2001", SpeedUpState::Start, 3.0f);
    EXPECT_FLOAT_EQ(porter->GetSpeedUpRatio(), 3.0f);

    // The boost ends while the drink lasts: the drinker keeps its own ratio; then its own end.
    SpeedUp("", "", SpeedUpState::End, 1.0f);
    EXPECT_FLOAT_EQ(thirsty->GetSpeedUpRatio(), 3.0f);
    EXPECT_FLOAT_EQ(other->GetSpeedUpRatio(), 1.0f);
    SpeedUp("", "", SpeedUpState::Start, 2.0f);
    // The drink ends while a new global boost is running, so the worker falls back to 2, the
    // global ratio, and not to 1.
    SpeedUp("workerHostel_01", "1001", SpeedUpState::End, 1.0f);
    EXPECT_FLOAT_EQ(thirsty->GetSpeedUpRatio(), 2.0f);

    // Changing nothing: a state outside start and end, a porter that is not there.
    SpeedUp("workerHostel_01", "1002", static_cast<SpeedUpState>(5), 3.0f);
    EXPECT_FLOAT_EQ(other->GetSpeedUpRatio(), 2.0f);
    SpeedUp("porterArea_02", "2999", SpeedUpState::Start, 3.0f);
    EXPECT_FLOAT_EQ(porter->GetSpeedUpRatio(), 3.0f);

    // A drink for a worker not spawned yet goes to its hut, and the miss is reported.
    TestSupport::LogCapture capture;
    SpeedUp("workerHostel_01", "1999", SpeedUpState::Start, 3.0f);
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, "no found target  workerHostel_01, 1999"));
    // The hut takes the ratio of 3 in place of the missing worker.
    EXPECT_FLOAT_EQ(Find<BaseVarRes>("workerHostel_01")->GetSpeedUpRatio(), 3.0f);
}

TEST_F(AreaSpeedControlTest, BuildAndUnlockShowTheConstructionAndItsEnd) {
    auto* save = Brenlow::UI::SaveInfoManager::I();
    save->PeelingInfo_Save(Brenlow::UI::PeelingInfoSet{});
    Brenlow::UI::PeelingDetailInfo& info = (*save->PeelingInfo_Save())["woodPeel_02"];
    info.areaID = "woodPeel_02";
    info.buildOverTime = 1'700'000'000 + 100;
    info.buildTotalTime = 300;
    auto* peel = Find<WoodPeel>("woodPeel_02");
    // The piles are hidden and the machine is put at level 0, the state before building, so that
    // the checks below can only pass if the build event itself shows them.
    for (const std::string& pile : peel->saveAreakey())
        Find<BaseVarRes>(pile)->gameObject()->SetActive(false);
    peel->SetLevelSkin(0);

    // The countdown must show 100, the part still to go, not the 300 of the whole build. That
    // holds while the clock stands at 1'700'000'000, from which the end time was set.
    AreaEvent::BuildTrigger("woodPeel_02", 1, info.buildOverTime, info.buildTotalTime, 0);
    EXPECT_EQ(peel->GetLevel(), 1);
    for (const std::string& pile : peel->saveAreakey())
        EXPECT_TRUE(Find<BaseVarRes>(pile)->gameObject()->activeSelf()) << pile;
    EXPECT_TRUE(Shown(peel, "TimeDown"));
    EXPECT_FLOAT_EQ(
        peel->transform()->Find("TimeDown")->gameObject()->GetComponent<BuildTimeDown>()->curTime(), 100.0f);
    EXPECT_TRUE(Shown(peel, "Build"));
    EXPECT_FALSE(peel->GetDyPeelWorker()->gameObject()->activeSelf());

    AreaEvent::UnlockTrigger("woodPeel_02", 1, 2, 1.5);
    EXPECT_EQ(peel->GetLevel(), 3) << "skin 2 is look 3";
    EXPECT_FALSE(Shown(peel, "TimeDown"));
    EXPECT_FLOAT_EQ(peel->speedRatio(), 1.5f);
    EXPECT_TRUE(peel->GetDyPeelWorker()->gameObject()->activeSelf());
    // The construction effect may outlast the unlock, so the test steps until it has gone instead
    // of expecting it to vanish at once.
    ASSERT_TRUE(StepUntil([&] { return !Shown(peel, "Build"); }));

    // Building anything but a machine, or dressing a machine that is not built, changes nothing.
    auto* pile = Find<BaseVarRes>("woodPeel_02_res");
    AreaEvent::BuildTrigger("woodPeel_02_res", 1, 0, 0, 0);
    EXPECT_TRUE(pile->gameObject()->activeSelf());
    auto* saw = Find<CuttingMachineH>("cut_h_01");
    // The same skin event is sent twice. At level 0 it is ignored; at level 1 it is applied and
    // gives look 3, since the look is the skin number plus one.
    saw->SetLevelSkin(0);
    AreaEvent::ChangeSkin("cut_h_01", 2, "");
    EXPECT_EQ(saw->GetLevel(), 0);
    saw->SetLevelSkin(1);
    AreaEvent::ChangeSkin("cut_h_01", 2, "");
    EXPECT_EQ(saw->GetLevel(), 3);
    EXPECT_TRUE(Shown(saw, "LvUp"));
}

TEST_F(AreaSpeedControlTest, LevelUpsRaiseTheRightObjectsAndAShortOneCarriesNothingOfTheLastEvent) {
    Worker* a = FieldWorker("1001", "workerHostel_01");
    Worker* b = FieldWorker("1002", "workerHostel_01");
    Worker* planter = FieldWorker("1003", "plantHostel_01");
    BaseRole* p1 = Porter("2001", "porterArea_04");
    BaseRole* p2 = Porter("2002", "porterArea_05");
    auto* saw = Find<CuttingMachineH>("cut_h_01");
    auto* peel = Find<WoodPeel>("woodPeel_01");
    // Both machines are set to a built look first, because a machine that is not built does not
    // take a new skin.
    saw->SetLevelSkin(1);
    peel->SetLevelSkin(1);

    // A new skin on a machine: its new look with the level-up light.
    AreaEvent::LvUpTrigger("cut_h_01", 5, 1, 0, CommonEventType::LvUp, true, false, 2.0);
    EXPECT_EQ(saw->GetLevel(), 2);
    EXPECT_TRUE(Shown(saw, "LvUp"));
    EXPECT_FLOAT_EQ(saw->speedRatio(), 2.0f);

    // A better tool: the hut's workers take its look; the hut itself shows nothing.
    AreaEvent::LvUpTrigger("workerHostel_01", 3, 0, 2, CommonEventType::LvUp, false, true, 1.2);
    EXPECT_EQ(a->level(), 3);
    EXPECT_EQ(b->level(), 3);
    EXPECT_EQ(planter->level(), 1);
    EXPECT_FLOAT_EQ(a->speedRatio(), 1.2f);

    // The short level-up of another area right after: no tool branch, no ratio of the hut.
    Step(60);
    // The effect has to be off beforehand, otherwise the check after the short level-up could pass
    // on an old one.
    ASSERT_FALSE(Shown(peel, "LvUp"));
    // This form passes only area and level. If it kept the fields of the previous event, the
    // machine would get the hut's ratio of 1.2 instead of 1.
    AreaEvent::LvUpTrigger("woodPeel_01", 4);
    EXPECT_TRUE(Shown(peel, "LvUp")) << "the machine's own level-up effect";
    EXPECT_FLOAT_EQ(peel->speedRatio(), 1.0f) << "a ratio of 0 counts as 1";
    EXPECT_EQ(a->level(), 3);

    // A porter area's level-up raises its porters only.
    AreaEvent::LvUpTrigger("porterArea_04", 2, 0, 0, CommonEventType::LvUp, false, false, 1.8);
    EXPECT_FLOAT_EQ(p1->speedRatio(), 1.8f);
    EXPECT_FLOAT_EQ(p2->speedRatio(), 1.0f);
}

TEST_F(AreaSpeedControlTest, FocusMovesTheCameraToTheTargetAndAMissingWorkerFallsBackToItsHut) {
    GestureControl* gesture = Gesture();
    Engine::Transform* camera = gesture->GetGesTureCamera()->transform();
    Worker* worker = FieldWorker("1001", "workerHostel_01");
    worker->transform()->SetPosition({2, 10, 0});
    struct Case {
        const char* areaID;
        const char* subID;
        Engine::Vector3 target;
        bool logged;
    };
    // A hired manager's figure in the hall.
    auto* hall = Find<ManagerArea>("managerArea_01");
    ASSERT_NE(hall, nullptr);
    auto* figure = root->GetGamePrefabs()->AddRole<AreaManager>("AreaManager", hall->transform(), {0, 0, 0});
    ASSERT_NE(figure, nullptr);
    figure->transform()->SetPosition({-4, 6, 0});
    hall->AddAreaManager("510001", figure);
    // Read after the figure has been placed, since the expected camera position is worked out from
    // this point.
    const Engine::Vector3 manager = figure->GetFocusPosition();
    const Engine::Vector3 hut = Find<BaseVarRes>("workerHostel_01")->GetFocusPosition();
    const Engine::Vector3 saw = Find<BaseVarRes>("cut_h_01")->GetFocusPosition();
    // Neighbouring cases aim at different objects, so a camera that did not move would fail the
    // next one. Only the unknown worker 1999 is logged, and the camera then goes to its hut.
    const Case cases[] = {
        {"workerHostel_01", "1001", {2, 10, 0}, false},
        {"workerHostel_01", "1999", hut, true},
        {"cut_h_01", "", saw, false},
        {"managerArea_01", "510001", manager, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subID);
        // A fresh capture for each case, so the error logged for the missing worker cannot count
        // for the cases after it.
        TestSupport::LogCapture capture;
        AreaEvent::FocusTrigger(c.areaID, c.subID);
        EXPECT_EQ(
            capture.Has(Engine::LogType::Error,
                        std::string("CommonEventType.Focus: no found target  ") + c.areaID + ", " + c.subID),
            c.logged);
        EXPECT_FALSE(gesture->IsEnableMove()) << "gestures wait for the move";
        Step(40);
        // The camera does not simply take over the target's position, so the expected point is
        // computed with the same conversion from target to camera position.
        const Engine::Vector2 dst = BaseControl::GetCameraDstPos(c.target);
        EXPECT_NEAR(camera->position().x, dst.x, 0.01f);
        EXPECT_NEAR(camera->position().y, dst.y, 0.01f);
        EXPECT_TRUE(gesture->IsEnableMove());
    }
    // Nothing to show: reported, and the camera stays.
    const Engine::Vector3 before = camera->position();
    TestSupport::LogCapture capture;
    AreaEvent::FocusTrigger("nowhere", "x");
    // A manager without a figure in the hall is no target either (the hall does not stand in).
    AreaEvent::FocusTrigger("managerArea_01", "510002");
    Step(40);
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, "no found target  nowhere, x"));
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, "no found target  managerArea_01, 510002"));
    EXPECT_EQ(camera->position(), before);
}

TEST_F(AreaSpeedControlTest, TouchLocksTheReceptionTipAndTheCaveProgress) {
    GestureControl* gesture = Gesture();
    // The event object is static and shared by all senders. It is reset first so that no field of
    // an earlier event reaches the control, and only the type is set.
    AreaEvent::e = AreaEvent{};
    AreaEvent::e.type = CommonEventType::LockTouch;
    // Handed straight to the control, so the locks can be checked right after the call without
    // stepping any frames.
    area->OnMMEvent(AreaEvent::e);
    EXPECT_FALSE(BaseControl::CanClickEvent());
    EXPECT_FALSE(gesture->IsEnableMove());
    EXPECT_FALSE(gesture->IsEnableScale());
    AreaEvent::e.type = CommonEventType::UnlockTouch;
    area->OnMMEvent(AreaEvent::e);
    EXPECT_TRUE(BaseControl::CanClickEvent());
    EXPECT_TRUE(gesture->IsEnableMove());

    AreaEvent::ShowObj("reception_01");
    EXPECT_FLOAT_EQ(Find<Reception>("reception_01")->tipShowTime(), 8.0f);
    Step(40);
    // Showing the reception also zooms the camera out as far as the controller allows; the 40
    // steps give that movement time to finish.
    EXPECT_FLOAT_EQ(gesture->GetGesTureCamera()->orthographicSize(), gesture->GetMaxOrthographicSize());
    // The map of level 2 has no cave: its progress is reported missing, nothing else happens.
    TestSupport::LogCapture capture;
    AreaEvent::ShowUnlockTip("caveArea_01", "2", "5", 1);
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, "no cave caveArea_01"));
}

}  // namespace
