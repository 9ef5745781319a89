/*
 * Boots the game on a level's map, fires tutorial operations as events and checks what the scene
 * control does with the camera, the gestures, the guide hand and the overlay. The usual path is to
 * clear the overlay's gameActionOver, trigger an operation, step frames and read the flag again as
 * the operation's report. Depending on the operation, the report comes at once, when a movement
 * ends or with the guided tap. The current operation and the camera focus are statics of
 * BaseControl, so a tap handled by another control can end an operation. Boot has to run first,
 * because it fills the pointers the tests work with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TutorialFixture.h"
#include "core/StartupFailure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/Camera.h"
#include "events/TutorialEvent.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "scene/ClickControl.h"
#include "scene/FactoryMachine.h"
#include "scene/GameControl.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/MineArea.h"
#include "scene/Reception.h"
#include "scene/TransportArea.h"
#include "scene/Worker.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"
#include "scene/service/Guest.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/ManagerRect.h"
#include "scene/service/MineControl.h"
#include "scene/service/ReceptionControl.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/ManagerHelper.h"
#include "sim/MineralCaveHelper.h"
#include "sim/OrderHelper.h"
#include "sim/ProfitManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialControl.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/production/UIMineralCaveWindow.h"

using namespace Brenlow::Game;
using Brenlow::UI::UIOutManager;
using Brenlow::UI::UITutorialWindow;
using Modules::Core::touch::GestureControl;
using Op = TutorialOperate;

namespace {

// The wall clock held still from 2 s on, for the rules and throttles that read it, until the scope ends.
struct FixedWallClock {
    // The fixed time lies 2000 ms ahead of the time read here, so a throttle stamped just before
    // this scope sees two seconds gone by. From then on the time changes only when a test advances
    // it.
    FixedWallClock() { Engine::WallClock::UseFixed(Engine::WallClock::UtcNowMs() + 2000); }
    ~FixedWallClock() { Engine::WallClock::UseSystem(); }
    // Copying is ruled out because the destructor of a copy would put the system clock back while
    // the first scope still counts on the fixed one.
    FixedWallClock(const FixedWallClock&) = delete;
    FixedWallClock& operator=(const FixedWallClock&) = delete;
};

// The real game booted on the map of a level, with the tutorial's scene control as the scene made it.
class TutorialControlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartupFailure::Reset();
    }
    void TearDown() override {
        // The current operation is static and outlives the fixture; left set, it would let the
        // next test's camera and taps behave as if a step were running.
        BaseControl::m_curTutorialID = Op::None;
        StartupFailure::Reset();
        EngineTest::TearDown();
    }
    void Boot(int level) {
        // The three preferences are written before GameStartup::Boot, so that the boot already
        // finds the level and the two markers in place.
        Engine::PlayerPrefs::SetInt(GameManager::ClearDataKey, 1);  // no first-run wipe of what is set here
        Engine::PlayerPrefs::SetInt(UIOutManager::CompensationKey, 1);
        Engine::PlayerPrefs::SetInt("ProgressionConfig_SaveKey", level);
        GameStartup::Boot();
        // Stops at the first frame on which the map is ready and gives up after 400 frames, about
        // 13 s of game time at 30 frames a second.
        for (int i = 0; i < 400 && !Ready(); ++i) Step();
        ASSERT_TRUE(Ready()) << "the map did not come up";
        // The control is found by its place in the list, index 12 counted from zero. Ready has
        // already required 15 entries, so the index is in range, and the cast catches a changed
        // order.
        control = dynamic_cast<TutorialControl*>(GameControl::instance->GetControlList()[12].get());
        ASSERT_NE(control, nullptr) << "the thirteenth control is the tutorial's";
        gesture = GestureControl::m_Instance;
        ASSERT_NE(gesture, nullptr);
        camera = gesture->GetGesTureCamera();
        ASSERT_NE(camera, nullptr);
        // Fetched here so that the tests can clear and read gameActionOver on it without having
        // started a step themselves.
        overlay = GameManager::I()->GetTutorialWindow();  // where the reports go
        ASSERT_NE(overlay, nullptr);
    }
    // Can be asked from the first frame on: the scene instance and the UI manager are tested for
    // null before they are used. The full count of 15 controls matters because the tests index
    // into the list, and the menu has to be shown with no loading left.
    static bool Ready() {
        auto* ui = Brenlow::UI::UIManager::Find();
        return GameControl::instance && GameControl::instance->GetControlList().size() == 15 && ui &&
               ui->IsWindowShown(WindowID::WindowID_Menu) && !ui->IsLoading();
    }
    BaseVarRes* MapObject(const std::string& key) const {
        return GameControl::instance->GetGamePresenter()->GetMapObject(key);
    }
    // Gives the first control in list order that casts to C, or null when there is none, so
    // callers need not know its index.
    template <class C>
    static C* ControlOf() {
        for (const auto& c : GameControl::instance->GetControlList())
            if (auto* found = dynamic_cast<C*>(c.get())) return found;
        return nullptr;
    }
    Engine::Vector3 CameraAt() const { return camera->transform()->position(); }
    bool GesturesOn() const { return gesture->IsEnableMove() && gesture->IsEnableScale(); }
    // Turns seconds into whole frames at 30 a second, rounded to the nearest: 0.2 s gives 6 frames
    // and 1.1 s gives 33. Without the added half, a product just under a whole number would lose a
    // frame.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.5f)); }

    // These pointers are borrowed from the running game and stay null until Boot has filled them.
    TutorialControl* control = nullptr;
    GestureControl* gesture = nullptr;
    Engine::Camera* camera = nullptr;
    // Set once in Boot and not refreshed. The test in which the overlay closes asks GameManager
    // for the window instead of using this pointer.
    UITutorialWindow* overlay = nullptr;
};

// Runs two machine operations in a row. The first shows the order of events: gestures off, camera
// move, then report and hand together. The second shows that the hand object is reused.
TEST_F(TutorialControlTest, CameraFliesOntoTheMachineSixUnitsBelowWithGesturesOffAndTheHandOnIt) {
    Boot(1);
    auto* machine = dynamic_cast<FactoryMachine*>(MapObject("woodPeel_01"));
    ASSERT_NE(machine, nullptr);
    // The operation aims at the dialog target if the machine has one and at the machine itself
    // otherwise. Moving that same transform to round coordinates makes the expected positions
    // exact.
    Engine::Transform* anchor =
        machine->GetDialogTarget() ? machine->GetDialogTarget() : machine->transform();
    anchor->SetPosition({10, 22, 0});  // the hand goes 2 below the anchor: (10, 20)

    // The operation is set directly, without its event, so that hiding the hand can be tested
    // before any hand exists.
    BaseControl::m_curTutorialID = Op::Opt_T9;
    TutorialEvent::Trigger(Op::Opt_HideHand);
    EXPECT_EQ(control->guideHand(), nullptr) << "no hand is made to be hidden";
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::Opt_T9) << "hiding the hand leaves the operation";

    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T6_2, "woodPeel_01");
    EXPECT_FALSE(GesturesOn());
    // Six frames fall inside the 0.38 s move; the twelve frames waited next bring the total to 0.6
    // s, past its end.
    Wait(0.2f);
    EXPECT_FALSE(overlay->gameActionOver) << "0.38 s of camera move first";
    Wait(0.4f);
    EXPECT_NEAR(CameraAt().x, 10.0f, 1e-3f);
    // The camera settles 4 below the anchor, 22 - 4 = 18, which is 2 below the hand at 20.
    EXPECT_NEAR(CameraAt().y, 18.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize(), BaseControl::TutorialCameraSize, 1e-3f);
    EXPECT_TRUE(overlay->gameActionOver);
    EXPECT_FALSE(GesturesOn()) << "off until the guided tap";
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::Opt_T6_2);
    GuideHand* hand = control->guideHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_NEAR(hand->transform()->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(hand->transform()->position().y, 20.0f, 1e-3f);

    TutorialEvent::Trigger(Op::Opt_HideHand);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    // Triggered while the hand is hidden, so the checks below show both that no second hand is
    // made and that the old one is switched on again.
    TutorialEvent::Trigger(Op::Opt_T6_3, "woodPeel_02");
    Wait(0.5f);
    EXPECT_EQ(control->guideHand(), hand) << "one hand, moved";
    EXPECT_TRUE(hand->gameObject()->activeSelf());
}

// The tree's worker id is pointed at nobody, and the operation has to fill the gap itself. The new
// worker is blocked from moving until the camera has arrived, so the hand is placed over a spot
// that is still right.
TEST_F(TutorialControlTest, AMissingLumberjackIsMadeAtItsHutAndPointedAtWhereItStands) {
    Boot(1);
    auto* save = Brenlow::UI::SaveInfoManager::I();
    Brenlow::UI::HarvestInfoSet* huts = save->HarvestInfo_Save();
    ASSERT_TRUE(huts && !huts->empty() && !huts->front().second.workers.empty());
    // Taken from the hut's first worker only to build an id that differs from it.
    const int id = huts->front().second.workers.front().ID;
    Brenlow::UI::Tree& tree = save->ForestInfo_Save()->front().second.trees.front();
    tree.workerID = id + 1000;  // no actor is registered under it
    GamePresenter* presenter = GameControl::instance->GetGamePresenter();
    ASSERT_EQ(presenter->GetWorker(std::to_string(tree.workerID)), nullptr);

    overlay->gameActionOver = false;
    // For this operation the third argument is the tree's id; the worker is reached through the
    // tree's workerID.
    TutorialEvent::Trigger(Op::Opt_T3, "", tree.ID);
    Worker* worker = presenter->GetWorker(std::to_string(tree.workerID));
    ASSERT_NE(worker, nullptr) << "made from the hut's first lumberjack and registered under the tree's id";
    EXPECT_TRUE(worker->IsBlockMove()) << "held while the camera comes";
    // 27 frames are too few and the 6 that follow are enough, which puts the end of the camera
    // move between 0.9 s and 1.1 s.
    Wait(0.9f);
    EXPECT_FALSE(overlay->gameActionOver);
    Wait(0.2f);
    EXPECT_TRUE(overlay->gameActionOver) << "a standing worker is reported right after the move";
    EXPECT_FALSE(worker->IsBlockMove());
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::Opt_T3);
    EXPECT_FALSE(GesturesOn());
    ASSERT_NE(control->guideHand(), nullptr);
    const Engine::Vector3 w = worker->transform()->position(),
                          h = control->guideHand()->transform()->position();
    EXPECT_NEAR(h.x, w.x, 1e-3f);
    EXPECT_NEAR(h.y, w.y + 2.0f, 1e-3f) << "the hand two units above the worker";
    // This operation points at the worker without leaving the camera tied to it.
    EXPECT_EQ(BaseControl::m_Camera_focus.Get(), nullptr);
}

TEST_F(TutorialControlTest, CameraFollowsTheFocusOnlyWhileAnOperationIsCurrent) {
    Boot(1);
    Engine::GameObject* actor = Engine::GameObject::Create("Actor", GameControl::instance->transform());
    const Engine::Vector3 c = CameraAt();
    // The camera aims 2 below its focus, so the extra 2 in y cancels out and the camera's own way
    // is 30 across and 60 up.
    actor->transform()->SetPosition({c.x + 30.0f, c.y + 2.0f + 60.0f, 0.0f});  // 30 and 60 from the camera
    BaseControl::m_Camera_focus = actor->transform();
    // With a focus set but no operation, one step must leave the camera alone; this gives the
    // later steps a known start at c.
    BaseControl::m_curTutorialID = Op::None;
    Step();
    EXPECT_NEAR(CameraAt().x, c.x, 1e-3f) << "no operation: the camera stays";
    // The focus lies off the map: the camera goes toward it as far as the map's bounds let it.
    auto* gesture = Modules::Core::touch::GestureControl::m_Instance;
    ASSERT_NE(gesture, nullptr);
    // The expected destination comes from the same clamp the gestures use, at the present zoom, so
    // the test does not depend on the size of the map.
    const Engine::Vector2 dst =
        gesture->ClampedCenter({c.x + 30.0f, c.y + 60.0f}, gesture->GetGesTureCamera()->orthographicSize());
    EXPECT_LT(dst.x, c.x + 30.0f) << "the bounds hold the camera short of the focus";
    BaseControl::m_curTutorialID = Op::Opt_T2;
    Step();
    EXPECT_NEAR(CameraAt().x, c.x + (dst.x - c.x) * 0.1f, 1e-2f)
        << "a tenth of the way at 30 frames a second";
    EXPECT_NEAR(CameraAt().y, c.y + (dst.y - c.y) * 0.1f, 1e-2f);
    // One frame of 0.5 s is 15 times the normal one, and 15 tenths would carry the camera past its
    // goal. Landing on dst shows the share is held at the whole way.
    Step(1, 0.5f);
    EXPECT_NEAR(CameraAt().x, dst.x, 1e-2f) << "a long frame lands on the destination, on the map";
    EXPECT_NEAR(CameraAt().y, dst.y, 1e-2f);
    // The focus is static too, and TearDown resets only the operation, so the test lets go of its
    // own actor here.
    BaseControl::m_Camera_focus = nullptr;
}

// Covers operations that finish without a tap. The wide view needs its camera move first, while
// the three in the table must have reported by the time Trigger returns.
TEST_F(TutorialControlTest, WideViewAndTheOperationsThatEndAtOnce) {
    Boot(1);
    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T16);
    Wait(1.1f);
    // Over the map's middle, where its root stands (below the world's origin).
    const Engine::Vector3 map = GameControl::instance->transform()->position();
    // Makes sure the root is clearly away from y = 0; otherwise a camera sent to the world's
    // origin would pass the checks below as well.
    ASSERT_LT(map.y, -1.0f);
    EXPECT_NEAR(CameraAt().x, map.x, 1e-3f);
    EXPECT_NEAR(CameraAt().y, map.y, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize(), gesture->GetMaxOrthographicSize(), 1e-3f);
    EXPECT_TRUE(GesturesOn());
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    EXPECT_TRUE(overlay->gameActionOver);

    // The last entry names a manager this test has not hired, so there is nobody to point at. With
    // the manager hired, the same arguments wait for a tap instead.
    const struct {
        Op op;
        const char* area;
    } atOnce[] = {{Op::Opt_T1_2, ""}, {Op::Opt_T18, "no_such_area"}, {Op::Opt_T20, "managerArea_01"}};
    for (const auto& c : atOnce) {
        // Names the operation in a failure message, since the cases share the same checks.
        SCOPED_TRACE(ToString(c.op));
        overlay->gameActionOver = false;
        TutorialEvent::Trigger(c.op, c.area, 510001);
        EXPECT_TRUE(overlay->gameActionOver);
        EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    }
    EXPECT_EQ(BaseControl::m_Camera_focus.Get(), nullptr);
}

// A manager standing in the hall gets the camera and the hand, which walks with it; the tap on it ends
// the operation, turns the gestures back on and reports the step's action.
TEST_F(TutorialControlTest, TheManagerInTheHallIsPointedAtUntilItIsTapped) {
    Boot(2);
    // The hire comes before the trigger, because the operation looks for a figure that already
    // stands in the hall.
    Brenlow::UI::ManagerHelper::AddManager(510001, true);
    auto* hall = dynamic_cast<ManagerArea*>(MapObject("managerArea_01"));
    ASSERT_NE(hall, nullptr);
    AreaManager* manager = hall->GetAreaManager("510001");
    ASSERT_NE(manager, nullptr) << "placed by the hire";

    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T20, "managerArea_01", 510001);
    EXPECT_FALSE(GesturesOn());
    // Long enough for the camera move to end, so a report still missing afterwards is really
    // waiting for the tap.
    Wait(1.2f);
    GuideHand* hand = control->guideHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_EQ(hand->transform()->parent(), manager->transform()) << "the hand walks with the manager";
    EXPECT_FALSE(overlay->gameActionOver) << "reported on the tap";
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::Opt_T20);
    const Engine::Vector3 pointed = hand->transform()->position();
    EXPECT_TRUE(manager->Covers({pointed.x, pointed.y}))
        << "the hand is on the figure, where a tap reaches it";
    // As a child of the figure the hand would take over its scale. Comparing world scales with the
    // map's root shows that this is evened out.
    const Engine::Vector3 size = hand->transform()->lossyScale(),
                          mapSize = GameControl::instance->transform()->lossyScale();
    EXPECT_NEAR(size.x, mapSize.x, 1e-4f) << "the hand keeps its size on the small figure";
    EXPECT_NEAR(size.y, mapSize.y, 1e-4f);

    // The figure on its round over the desk of a manager not hired: the tap there, which the desk
    // beneath takes first, is a tap on the figure.
    Engine::Transform* slot = hall->transform()->Find("Slot_510003");
    ASSERT_NE(slot, nullptr);
    auto* desk = slot->gameObject()->GetComponent<ManagerRect>();
    ASSERT_NE(desk, nullptr);
    // Puts the figure exactly over the other manager's slot, so that one point belongs to both the
    // desk and the figure.
    manager->transform()->SetPosition(slot->position());
    const Engine::Vector3 body = manager->GetBodyCentre();
    ASSERT_TRUE(manager->Covers({body.x, body.y}));
    // Entry 7 of the control list is the one that takes taps on managers and their desks; it is
    // used through the base type.
    BaseControl* managers = GameControl::instance->GetControlList()[7].get();
    // The desk is passed as the target together with the tapped point. The point lies on the
    // figure, so the tap has to count for the figure and end the operation.
    EXPECT_TRUE(managers->OnClickTarget(desk, {body.x, body.y}));
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    EXPECT_TRUE(GesturesOn());
    EXPECT_TRUE(overlay->gameActionOver) << "the manager's window, not the desk's hire offer";
}

// Each case starts a real step and then fires an operation whose target cannot be found. The step
// must end as done, with the overlay closed and windows and gestures free again, or the player
// would be stuck in it.
TEST_F(TutorialControlTest, AMissingTargetEndsTheStepDoneInsteadOfLockingIt) {
    TutorialTest::RecordingSteps steps;
    Boot(1);
    const struct {
        Op op;
        const char* area;
        const char* sub;
    } cases[] = {
        {Op::Opt_T2, "", ""},  // a fresh forest: its first tree has no worker (-1)
        {Op::Opt_T17, "", "no_such_porter"},
        {Op::Opt_T6_1, "no_such_machine", ""},
        {Op::Opt_T21_1, "no_such_cave", ""},
        {Op::Opt_T22, "no_such_station", ""},
        {Op::Opt_T8_1, "reception_01", "no_such_order"},  // the order's customer is not at the desk
        {Op::Opt_T11_2, "no_such_reception", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.op));
        // The round before has stored this marker. It is deleted so that the step is pending again
        // and the check for done speaks for this round.
        Engine::PlayerPrefs::DeleteKey("TutorialSaveKeyTul_3");
        // Gives the dictionary an entry, so that finding it empty afterwards proves it was
        // cleared.
        UIOutManager::I()->TarAreaDic[Brenlow::UI::AreaType::Harvest] = "workerHostel_01";
        ASSERT_TRUE(UIOutManager::I()->StartTutorialFromWindow(TutorialStep::Tul_3));
        // A new capture for each round keeps an earlier round's error from satisfying the check.
        TestSupport::LogCapture log;
        // The target goes in as a std::string here, where the tree and manager operations pass an
        // integer id.
        TutorialEvent::Trigger(c.op, c.area, std::string(c.sub));
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "the step ends here"));
        EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_3)) << "marked done";
        EXPECT_TRUE(UIOutManager::I()->TarAreaDic.empty());
        EXPECT_EQ(GameManager::I()->TutorialWindow(), nullptr) << "the overlay closes";
        EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());
        EXPECT_TRUE(GesturesOn());
        EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
        Step();
    }
}

TEST_F(TutorialControlTest, ATrainCarThatStopsDuringTheCameraMoveIsReportedAtOnce) {
    Boot(3);
    auto* station = MapObject("trainArea_01");
    ASSERT_NE(station, nullptr);
    TrainCar* car = GameControl::instance->GetGamePrefabs()->GetTrainCar(
        GameControl::instance->transform(), "trainArea_01", station->transform()->position());
    ASSERT_NE(car, nullptr);
    const Engine::Vector3 start = car->transform()->position();
    // The goal is 400 units off so that the car is still running when the operation starts and all
    // through the first wait.
    car->MoveToPosition({start.x + 400.0f, start.y, start.z}, {});
    Step();
    ASSERT_TRUE(car->IsRunning());
    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T21_2, "trainArea_01");
    // At 2.4 s the delay of 2 s is over and the 1 s camera move is 0.4 s under way.
    Wait(2.4f);  // the camera move starts after 2 s
    EXPECT_FALSE(GesturesOn());
    const Engine::Vector3 here = car->transform()->position();
    // A new goal only 0.01 ahead makes the car arrive almost at once, before the camera does.
    car->MoveToPosition({here.x + 0.01f, here.y, here.z}, {});  // the car stops within the 1 s move
    Wait(0.3f);
    ASSERT_FALSE(car->IsRunning());
    EXPECT_FALSE(overlay->gameActionOver);
    // The waits now add up to 3.2 s, past the end of the move at 3 s; the check before it was made
    // at 2.7 s, with the car already standing and the move still going.
    Wait(0.5f);
    EXPECT_TRUE(overlay->gameActionOver) << "the move's end finds the car standing and reports";
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    EXPECT_TRUE(GesturesOn());
}

// The opening's truck: taken from the pool at an entry of the yard, followed to the first slot's wait
// point, where a lumberjack steps off; the report comes 1 s after it parked, and the truck then drives
// out and goes back to the pool.
TEST_F(TutorialControlTest, TheOpeningTruckParksReportsASecondLaterAndGoesBackToThePool) {
    Boot(1);
    auto* yard = dynamic_cast<TransportArea*>(MapObject("transportArea_01"));
    ASSERT_NE(yard, nullptr);
    ASSERT_FALSE(yard->GetTruckInfos().empty());
    // Read from the first slot before the trigger, so the truck is compared with the yard's own
    // data.
    const Engine::Vector3 park = yard->GetTruckInfos().front().GetWaitGuestPos();
    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T1);
    EXPECT_FALSE(GesturesOn());
    Wait(1.1f);
    // The focus is also how the test gets hold of the truck, which the operation picked by itself.
    Engine::Transform* focus = BaseControl::m_Camera_focus.Get();
    ASSERT_NE(focus, nullptr) << "the camera follows the truck once it is over it";
    Truck* truck = focus->gameObject()->GetComponent<Truck>();
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->IsEmpty());
    // The counter ends the loop after 1800 frames, a minute of game time, so a truck that never
    // parks fails the next check instead of hanging the run.
    int frames = 0;
    while (truck->IsRunning() && frames++ < 30 * 60) Step();
    ASSERT_FALSE(truck->IsRunning()) << "parked within a minute";
    EXPECT_NEAR(truck->transform()->position().x, park.x, 0.05f);
    EXPECT_NEAR(truck->transform()->position().y, park.y, 0.05f);
    Worker* lumberjack = nullptr;
    // The lumberjack is recognised by the hut it belongs to, as its id is not known here.
    for (const auto& [id, worker] : GameControl::instance->GetGamePresenter()->GetWorkerMap())
        if (worker && worker->areaId == "workerHostel_01") {
            lumberjack = worker;
            break;
        }
    ASSERT_NE(lumberjack, nullptr);
    // The place to step off is asked for separately from the wait point where the truck parks.
    const Engine::Vector3 off = yard->GetTruckInfos().front().GetGoOnPos();
    EXPECT_NEAR(lumberjack->transform()->position().x, off.x, 1e-3f)
        << "the lumberjack steps off at the slot";
    EXPECT_FALSE(overlay->gameActionOver);
    // 27 frames after parking there must be no report, and after 33 there must be one, which
    // brackets the one second.
    Wait(0.9f);
    EXPECT_FALSE(overlay->gameActionOver);
    Wait(0.2f);
    EXPECT_TRUE(overlay->gameActionOver) << "1 s after parking";
    EXPECT_TRUE(GesturesOn());
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    // The camera has let go of the truck by the time it reports, so the drive to the exit happens
    // without the camera following.
    EXPECT_EQ(BaseControl::m_Camera_focus.Get(), nullptr);
    EXPECT_TRUE(truck->IsRunning()) << "off to an exit";
    // Started again from zero, so that driving out gets a full minute of its own.
    frames = 0;
    while (truck->gameObject()->activeSelf() && frames++ < 30 * 60) Step();
    EXPECT_FALSE(truck->gameObject()->activeSelf()) << "back in the pool once out";
}

// The cave's guided tap: the waiting sign goes when the operation starts, so the tap opens the cave's
// window instead of unlocking the cave on the spot, and it reports to the step.
TEST_F(TutorialControlTest, TheGuidedCaveTapOpensItsWindowWithTheWaitingSignGone) {
    Boot(3);
    Brenlow::UI::MineralCaveInfoSet* caves = Brenlow::UI::SaveInfoManager::I()->MineralCaveInfo_Save();
    ASSERT_TRUE(caves && !caves->empty());
    const std::string id = caves->front().areaID;
    auto* cave = dynamic_cast<MineArea*>(MapObject(id));
    ASSERT_NE(cave, nullptr);
    // The boot may leave the cave in another state; the rest of the test needs it unlocked.
    if (caves->front().state != Brenlow::UI::UIBuildingState::Unlock)
        Brenlow::UI::MineralCaveHelper::UnlockCave(id, false);
    Step(2);
    // Puts the waiting sign up by hand, as the operation must have something to take down.
    cave->FixWaitUnLockState(true);
    ASSERT_TRUE(cave->IsWaitUnLockState());
    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T21_1, id);
    // Checked before any frame has run: the sign has to go with the trigger itself, since a tap
    // made while it is up would be handled as an unlock.
    EXPECT_FALSE(cave->IsWaitUnLockState());
    EXPECT_FALSE(cave->waitSign()->activeSelf());
    EXPECT_FALSE(GesturesOn());
    Wait(1.2f);
    ASSERT_NE(control->guideHand(), nullptr);
    EXPECT_TRUE(control->guideHand()->gameObject()->activeSelf());
    EXPECT_NEAR(control->guideHand()->transform()->position().x, cave->transform()->position().x, 1e-3f);
    EXPECT_FALSE(overlay->gameActionOver) << "reported on the tap";

    MineControl* mines = ControlOf<MineControl>();
    ASSERT_NE(mines, nullptr);
    // The window throttle reads the wall clock: held still and moved past the boot's last opening.
    FixedWallClock clock;
    // The cave is handed over as the target directly, and the tapped point is left at its default.
    EXPECT_TRUE(mines->OnClickTarget(cave, {}));
    EXPECT_TRUE(overlay->gameActionOver);
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    EXPECT_TRUE(GesturesOn());
    EXPECT_FALSE(control->guideHand()->gameObject()->activeSelf());
    EXPECT_EQ(caves->front().state, Brenlow::UI::UIBuildingState::Unlock);
    // The window may need some frames to show, so the test looks for up to 30 of them before the
    // final check.
    for (int i = 0; i < 30 && !Brenlow::UI::UIManager::I()->IsWindowShown(WindowID::WindowID_MineralCave);
         ++i)
        Step();
    EXPECT_TRUE(Brenlow::UI::UIManager::I()->IsWindowShown(WindowID::WindowID_MineralCave));
}

// The first order's customer: stood idle at the door while the step talks (its walk, whose end would
// report the order uncompleted, dropped), then pointed at where it stands and followed. A tap on another
// customer changes nothing; two taps take its order, and the report comes once that order counts down at
// its place in the queue.
TEST_F(TutorialControlTest, TheFirstCustomerStandsAtTheDoorThenIsPointedAtUntilItsOrderCountsDown) {
    Boot(2);
    auto* desk = dynamic_cast<Reception*>(MapObject("reception_01"));
    ASSERT_NE(desk, nullptr);
    // Orders ask for what the built saws make: the first one's construction finished.
    auto& saw = *Brenlow::UI::SaveInfoManager::I()->CuttingInfo_Save()->TryGet("cut_h_01");
    // Level and state are written into the save by reference before UnlockCutting runs, so that
    // the saw already counts as built when orders are drawn up.
    saw.level = 1;
    saw.state = Brenlow::UI::UIBuildingState::Build;
    Brenlow::UI::ProfitManager::I()->UnlockCutting("cut_h_01", true);
    FixedWallClock clock;  // the order timer runs on it
    std::string id;
    // Waits up to 3600 frames, two minutes, for a customer, and stops as soon as an order id is
    // found.
    for (int i = 0; i < 30 * 120 && id.empty(); ++i) {
        // Step does not move the fixed wall clock, so it is advanced by 33 ms for each frame,
        // about a thirtieth of a second.
        Engine::WallClock::Advance(33);
        Step();
        // The guests are keyed by order id. A fit customer is still free, has its actor and
        // carries an order, because the operation needs all three.
        for (const auto& [order, data] : desk->guests())
            if (data.guestState == GuestState::Free && data.guest && data.guest->orderInfo) id = order;
    }
    ASSERT_FALSE(id.empty()) << "a customer walks in with an order";
    Guest* guest = desk->GetGuest(id);
    ASSERT_NE(guest, nullptr);

    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T8_1, "reception_01", id);
    EXPECT_FALSE(guest->IsRunning());
    const Engine::Vector3 door = desk->GetDoorPosition();
    EXPECT_NEAR(guest->transform()->position().x, door.x, 1e-3f);
    EXPECT_NEAR(guest->transform()->position().y, door.y, 1e-3f);
    Wait(1.1f);
    EXPECT_TRUE(overlay->gameActionOver);
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    // The operation is over but the gestures stay off, as the step goes on to the next operation
    // with the same customer.
    EXPECT_FALSE(GesturesOn());
    // Five more seconds show that the dropped walk is not taken up again once the first operation
    // has ended.
    Wait(5.0f);
    EXPECT_NEAR(guest->transform()->position().x, door.x, 1e-3f)
        << "it waits at the door while the step talks";
    ASSERT_NE(desk->GetGuest(id), nullptr) << "its order is still offered";

    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T8_2, "reception_01", id);
    ASSERT_NE(control->guideHand(), nullptr);
    EXPECT_NEAR(control->guideHand()->transform()->position().y, guest->transform()->position().y + 2.0f,
                1e-3f);
    EXPECT_EQ(BaseControl::m_Camera_focus.Get(), guest->transform());
    ReceptionControl* reception = ControlOf<ReceptionControl>();
    ASSERT_NE(reception, nullptr);
    Guest* other = nullptr;  // another customer on its way in, if one came
    // Looks for anyone else who carries an order; a customer without one could not show that its
    // order was left alone.
    for (const auto& [order, data] : desk->guests())
        if (order != id && data.guest && data.guest->orderInfo) other = data.guest.Get();
    // Whether a second customer has come by now is not certain, so this part runs only if there is
    // one. It gets the same two taps that would take an order from the guided customer.
    if (other) {
        EXPECT_TRUE(reception->OnClickTarget(other, {}));
        EXPECT_TRUE(reception->OnClickTarget(other, {}));
        EXPECT_NE(other->orderInfo, nullptr) << "taps on another customer are taken and ignored";
    }
    // The flag is checked before each tap, so the first tap alone must not bring the report.
    for (int tap = 0; tap < 2; ++tap) {  // two quick taps fill the click bar
        EXPECT_FALSE(overlay->gameActionOver);
        EXPECT_TRUE(reception->OnClickTarget(guest, {}));
    }
    // The customer still has to walk to its place, so up to 900 frames are allowed, with the wall
    // clock kept in step for the order's timer.
    for (int i = 0; i < 30 * 30 && !overlay->gameActionOver; ++i) {
        Engine::WallClock::Advance(33);
        Step();
    }
    EXPECT_TRUE(overlay->gameActionOver) << "the order counts down at its place";
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    EXPECT_TRUE(GesturesOn());
    EXPECT_EQ(BaseControl::m_Camera_focus.Get(), nullptr);
    // Taking the order has moved it under the same id into the save's orders in the making.
    EXPECT_NE(Brenlow::UI::SaveInfoManager::I()->MakingOrderInfo_Save()->TryGet(id), nullptr);
}

// The coin pile: the hand and the camera on it, and the report only with the guided tap on it.
TEST_F(TutorialControlTest, TheCoinPileIsReportedOnTheGuidedTap) {
    Boot(2);
    auto* desk = dynamic_cast<Reception*>(MapObject("reception_01"));
    ASSERT_NE(desk, nullptr);
    ReceptionGoldArea* pile = desk->GetGoldArea();
    ASSERT_NE(pile, nullptr);
    overlay->gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T11_2, "reception_01");
    EXPECT_FALSE(GesturesOn());
    Wait(1.2f);
    // The hand is up and the camera has arrived by now, and still nothing is reported: this
    // operation stays current until the pile is tapped.
    EXPECT_FALSE(overlay->gameActionOver);
    ASSERT_NE(control->guideHand(), nullptr);
    EXPECT_NEAR(control->guideHand()->transform()->position().x, pile->transform()->position().x, 1e-3f);
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::Opt_T11_2);
    // Taps on the pile go through ClickControl, so ending the operation, freeing the gestures and
    // hiding the hand must all work from there.
    EXPECT_TRUE(ControlOf<ClickControl>()->OnClickTarget(pile, {}));
    EXPECT_TRUE(overlay->gameActionOver);
    EXPECT_EQ(BaseControl::m_curTutorialID, Op::None);
    EXPECT_TRUE(GesturesOn());
    EXPECT_FALSE(control->guideHand()->gameObject()->activeSelf());
}

}  // namespace
