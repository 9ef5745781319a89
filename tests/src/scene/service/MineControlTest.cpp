/*
 * Tests MineControl on the shipped level-3 map with its caves, ore carts, station and train car. A
 * test first writes cave and train records into the save, then calls InitData, which makes the
 * carts and replays the recorded states. From there the test plays the simulation: it hands single
 * cart or train steps to the control and collects the answers, with their times, in `ends`.
 * Distances along the map's paths give the expected durations. A few tests drive the train car or
 * a cave directly, to pin down rules the control relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "events/PropChangeEvent.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/MineArea.h"
#include "scene/MineFullBubble.h"
#include "scene/SceneComponentTypes.h"
#include "scene/TrainArea.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/TrainCar.h"
#include "scene/service/MineControl.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/TrainHelper.h"
#include "support/LogCapture.h"
#include "support/MachineFloor.h"
#include "support/ShippedActor.h"
#include "support/SimTest.h"

using namespace Brenlow::Game;
using Brenlow::UI::MineralCaveAnimState;
using Brenlow::UI::MineralCaveDetailInfo;
using Brenlow::UI::TrainAnimState;
using Brenlow::UI::TrainDetailInfo;
using Brenlow::UI::TrainOrderInfo;
using Brenlow::UI::UIBuildingState;
using Engine::Vector3;

namespace {

constexpr const char* Cave1 = "caveArea_01";  // iron, left of the station
constexpr const char* Cave2 = "caveArea_02";  // copper, right of it
constexpr const char* Station = "trainArea_01";

float Distance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}

// The shipped level-3 map under a scene root started by hand, with a save made from its areas and the mine
// control the only control on the root. The simulation does not answer: every request is the test's.
class MineFloor : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        // Done before the map template is loaded and instantiated, so that the scene's component
        // types are known by then.
        RegisterSceneComponentTypes();
        // Set before the map and the save are made, to agree with map03 loaded below.
        Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 3);
        auto map = Engine::Resources::Load<Engine::Template>("Prefabs/Map/map03.prefab");
        ASSERT_TRUE(map);
        mapObject = map->Instantiate();
        // Removed immediately, not at the end of the frame, so it is gone before the hand-started
        // root joins the same object.
        if (auto* own = mapObject->GetComponent<GameControl>()) Engine::Object::DestroyImmediate(own);
        root = mapObject->AddComponent<TestSupport::HandRoot>();
        root->m_GamePrefabs = mapObject->GetComponent<GamePrefabs>();
        bool loaded = false;
        root->GetGamePresenter()->InitMap(root->m_GamePrefabs.Get(), mapObject->transform()->Find("Floor"),
                                          [&](const Brenlow::UI::UIContextData& layout) {
                                              LoadLayout(layout);
                                              loaded = true;
                                          });
        // The save is filled inside the callback, which may come some frames later; the records
        // used by the tests exist only after that.
        for (int i = 0; i < 60 && !loaded; ++i) Step();
        ASSERT_TRUE(loaded);
        // InitData is left to the tests, because they have to write their records first.
        control = root->Add<MineControl>();
    }

    // Gives null both for an unknown key and for a map object of another type.
    MineArea* Area(const char* key) { return dynamic_cast<MineArea*>(presenter()->GetMapObject(key)); }
    TrainArea* StationArea() { return dynamic_cast<TrainArea*>(presenter()->GetMapObject(Station)); }
    GamePresenter* presenter() { return root->GetGamePresenter(); }
    GamePrefabs* prefabs() { return root->m_GamePrefabs.Get(); }
    // Null until a cart has been made for the cave, which the tests use to show that a locked cave
    // has none. The overload with a state does something else: it builds a request.
    MineCartMini* Cart(const char* key) {
        const Engine::Ref<MineCartMini>* c = prefabs()->GetMiniMineCarts().TryGet(key);
        return c ? c->Get() : nullptr;
    }
    TrainCar* Car() {
        const Engine::Ref<TrainCar>* c = prefabs()->GetMineCarts().TryGet(Station);
        return c ? c->Get() : nullptr;
    }
    MineralCaveDetailInfo& Cave(const char* key) {
        // Dereferenced unchecked, so the key must be a cave of the loaded layout.
        return *Brenlow::UI::MineralCaveHelper::GetMineralCaveInfo(key);
    }
    TrainDetailInfo& Train() { return *Brenlow::UI::TrainHelper::GetTrainInfo(Station); }

    // An unlocked cave with its cart in the state, and the ore in stock.
    void OpenCave(const char* key, MineralCaveAnimState state, int cur, int max) {
        // Changes the save only. The scene follows once InitData replays the record or an event
        // makes the control read it.
        MineralCaveDetailInfo& cave = Cave(key);
        cave.state = UIBuildingState::Unlock;
        cave.level = 1;
        cave.waitTouchUnlock = false;
        cave.animState = state;
        cave.tarTrainAreaID = Station;
        cave.mineralCapCur = cur;
        cave.mineralCapMax = max;
    }
    void OpenTrain(TrainAnimState state, std::vector<TrainOrderInfo> lines = {}) {
        TrainDetailInfo& train = Train();
        train.state = UIBuildingState::Unlock;
        train.animState = state;
        // The order is replaced, not extended, so calling without lines leaves an empty one. A
        // line such as {100005, 6, 10, {}, {}} means 6 of 10 of mineral 100005.
        train.props.clear();
        for (const TrainOrderInfo& line : lines) train.props.push_back(line);
    }
    std::shared_ptr<MineralAnimContext> Cart(const char* key, MineralCaveAnimState state) {
        // Only builds the request; the test passes it to the control itself and can keep the
        // pointer to compare it with the answer.
        auto c = std::make_shared<MineralAnimContext>();
        c->areaID = key;
        c->trainAreaID = Station;
        c->state = state;
        return c;
    }
    std::shared_ptr<TrainAnimContext> TrainStep(TrainAnimState state) {
        auto c = std::make_shared<TrainAnimContext>();
        c->areaID = Station;
        c->state = state;
        return c;
    }
    // Runs the game until an answer is heard or `seconds` pass; the seconds it took, or -1.
    double RunUntilAnswer(double seconds) {
        // Answers heard earlier do not count, only growth of the list from here. A step answered
        // within the call that requested it is therefore missed, and such tests look at `ends`
        // directly.
        const size_t before = ends.all.size();
        const double start = Engine::Time::time();
        // Time runs in steps of 0.01 s, so 0.5 s is 50 steps. An arrival is seen at a step, not
        // between two, which is why durations are compared with a tolerance.
        for (int i = 0; i < static_cast<int>(seconds * 100) && ends.all.size() == before; ++i) Step(1, 0.01f);
        return ends.all.size() > before ? ends.all.back().time - start : -1.0;
    }
    static std::string WagonClip(const MiniCarGood& good) {
        // Clip names tell what a wagon holds: tie for iron, tong for copper, lv1 to lv3 for the
        // amount, idle_kong for nothing.
        return TestSupport::CurrentClip(good.skel.Get());
    }

    Engine::GameObject* mapObject = nullptr;
    TestSupport::HandRoot* root = nullptr;
    MineControl* control = nullptr;
    // A member, so it is constructed before SetUp runs and also hears the answers given inside
    // InitData.
    TestSupport::HeardEnds ends;
};

TEST(MineRules, AmountLevelsAndMinerals) {
    // The lower bound is 0.33: 9 of 30 is 0.3 and level 1, while 33 of 100 lies on the bound and
    // is level 2. Higher up, 19 of 30 (0.63) is level 2 and 20 of 30 (0.67) level 3. A maximum of
    // 0 has to give level 3 too.
    struct Case {
        int cur, max, level;
    };
    // A third is computed in single precision: 10 / 30 is not below 0.33.
    for (const Case& c : std::vector<Case>{{0, 30, 1},
                                           {9, 30, 1},
                                           {10, 30, 2},
                                           {33, 100, 2},
                                           {19, 30, 2},
                                           {20, 30, 3},
                                           {30, 30, 3},
                                           {5, 0, 3}})
        EXPECT_EQ(MineControl::GetAmountLevel(c.cur, c.max), c.level) << c.cur << " of " << c.max;
    EXPECT_EQ(MineControl::GetMineral(100005), Mineral::IronOre);
    EXPECT_EQ(MineControl::GetMineral(100006), Mineral::CopperMine);
    // An id that is no mineral counts as copper, not as Empty.
    EXPECT_EQ(MineControl::GetMineral(0), Mineral::CopperMine);
}

TEST_F(MineFloor, RestoreReplaysCavesBeforeTrainsAndAnswersStepsThatEndWhereTheyStart) {
    OpenCave(Cave1, MineralCaveAnimState::Back, 20, 100);
    OpenTrain(TrainAnimState::WaitForback, {{100005, 6, 10, {}, {}}, {100006, 0, 10, {}, {}}});
    // Cave 2 keeps its locked state and only waits for its tap, so the restore must show the sign
    // without making a cart.
    Cave(Cave2).waitTouchUnlock = true;

    control->InitData();

    // The cart was made at its path start, so its Back is over before the set-up returns.
    ASSERT_EQ(ends.all.size(), 1u);
    // The cast gives null for a train's context, so this also proves that the one answer came from
    // the cart. The train's WaitForback adds none.
    auto* answer = dynamic_cast<MineralAnimContext*>(ends.all[0].context.get());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->areaID, Cave1);
    EXPECT_EQ(answer->state, MineralCaveAnimState::Back);
    ASSERT_TRUE(Cart(Cave1));
    EXPECT_LT(Distance(Cart(Cave1)->transform()->position(), Area(Cave1)->GetMineCarMiniPath()[0]), 1e-3f);
    EXPECT_FALSE(Cart(Cave2)) << "a locked cave gets no cart";
    // The cart's Back made the train car at the loading place; the WaitForback replay left it there.
    ASSERT_TRUE(Car());
    const auto track = StationArea()->GetMineCarTruckPath();
    EXPECT_LT(Distance(Car()->transform()->position(), track[0]), 1e-3f);
    // Only the line holding ore is loaded: 6 of 10 is level 2.
    EXPECT_EQ(Car()->goods()[0].id, "100005");
    // 6 of 10 is 0.6, above 0.33 and below the third level, hence lv2.
    EXPECT_EQ(WagonClip(Car()->goods()[0]), "idle_tielv2");
    EXPECT_TRUE(Car()->goods()[1].id.empty());
    // The looks: the open cave at level 1, the other closed and waiting for its tap.
    EXPECT_EQ(Area(Cave1)->levelText()->text(), "Lv1");
    EXPECT_TRUE(Area(Cave1)->levelText()->gameObject()->activeSelf());
    EXPECT_TRUE(Area(Cave2)->waitSign()->activeSelf());
    EXPECT_TRUE(Area(Cave2)->IsRocking());
    EXPECT_FALSE(Area(Cave1)->waitSign()->activeSelf());
}

TEST_F(MineFloor, UnlockBackIsAnsweredInTheSameCallAtTheFarPointAndFreeDrivesToTheStation) {
    OpenTrain(TrainAnimState::UnlockBack);
    control->InitData();
    // Checked before any step has run: UnlockBack puts the car at the far end of the track and is
    // over at once.
    ASSERT_EQ(ends.all.size(), 1u);
    auto* answer = dynamic_cast<TrainAnimContext*>(ends.all[0].context.get());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->state, TrainAnimState::UnlockBack);
    const auto track = StationArea()->GetMineCarTruckPath();
    ASSERT_TRUE(Car());
    EXPECT_LT(Distance(Car()->transform()->position(), track[1]), 1e-3f);

    control->OnTrainStateChange(TrainStep(TrainAnimState::Free));
    // At 20 units a second this is the length of the drive. The extra second below lets the car
    // arrive, and the negative result says that no answer came in that time.
    const double expected = Distance(track[0], track[1]) / 20.0;
    EXPECT_LT(RunUntilAnswer(expected + 1.0), 0) << "Free is not answered";
    EXPECT_LT(Distance(Car()->transform()->position(), track[0]), 1e-3f);
}

TEST_F(MineFloor, ACartTripAnswersOnArrivalAfterThePutDownAndBackHome) {
    // 10 of 30 in stock is amount level 2, which the cart has to show when it sets off.
    OpenCave(Cave1, MineralCaveAnimState::Free, 10, 30);
    OpenTrain(TrainAnimState::Free, {{100005, 4, 10, {}, {}}});
    control->InitData();
    ASSERT_TRUE(ends.all.empty()) << "a Free cart is not answered";
    MineCartMini* cart = Cart(Cave1);
    ASSERT_TRUE(cart);
    const auto path = Area(Cave1)->GetMineCarMiniPath();
    // One way at 4 units a second; a path of 8 units would take 2 s.
    const double leg = Distance(path[0], path[1]) / 4.0;

    control->OnMineralStateChange(Cart(Cave1, MineralCaveAnimState::MoveToTar));
    // Read before any time passes, so the load appears at departure and not on the way.
    EXPECT_EQ(cart->mineral(), Mineral::IronOre);
    EXPECT_EQ(cart->amountLevel(), 2);
    EXPECT_EQ(cart->skeleton()->skeleton()->skin()->name, "1");
    EXPECT_NEAR(RunUntilAnswer(leg + 1.0), leg, 0.05);
    EXPECT_LT(Distance(cart->transform()->position(), path[1]), 1e-3f);

    control->OnMineralStateChange(Cart(Cave1, MineralCaveAnimState::PutDownRes));
    // Putting down takes a fixed time whatever the amount, so the tolerance is just two steps.
    EXPECT_NEAR(RunUntilAnswer(2.0), MineControl::PutDownSeconds, 0.02);

    Train().props[0].curValue = 10;  // the simulation moved the ore into the order
    // Back makes the control load the wagons from the train's order, so the order has to be
    // changed before it: 10 of 10 turns lv2 or less into lv3.
    control->OnMineralStateChange(Cart(Cave1, MineralCaveAnimState::Back));
    // The cart is empty as soon as it turns home, before it has moved.
    EXPECT_EQ(cart->mineral(), Mineral::Empty);
    EXPECT_EQ(WagonClip(Car()->goods()[0]), "idle_tielv3");
    EXPECT_NEAR(RunUntilAnswer(leg + 1.0), leg, 0.05);
    EXPECT_LT(Distance(cart->transform()->position(), path[0]), 1e-3f);
    // The wagon's new load is a side effect of the cart's step and must not produce an answer of
    // the train's kind.
    for (const auto& end : ends.all) EXPECT_EQ(end.kind, UIAnimType::Mineral);
}

TEST_F(MineFloor, TrainStepsAnswerOnArrivalAndTheRewardIconRocksUntilTheNextStep) {
    OpenTrain(TrainAnimState::Free, {{100005, 10, 10, {}, {}}});
    control->InitData();
    TrainCar* car = Car();
    ASSERT_TRUE(car);
    const auto track = StationArea()->GetMineCarTruckPath();
    // The same duration holds for both directions, since Leave and Back cover the same track.
    const double run = Distance(track[0], track[1]) / 20.0;

    control->OnTrainStateChange(TrainStep(TrainAnimState::Leave));
    EXPECT_NEAR(RunUntilAnswer(run + 1.0), run, 0.05);
    control->OnTrainStateChange(TrainStep(TrainAnimState::WaitForback));
    // Waiting has no end of its own, so half a second passes without an answer.
    EXPECT_LT(RunUntilAnswer(0.5), 0);
    control->OnTrainStateChange(TrainStep(TrainAnimState::Back));
    // The saved order still says 10 of 10, so the emptying comes from the Back step and not from
    // the numbers.
    EXPECT_TRUE(car->goods()[0].id.empty()) << "the wagons come back empty";
    EXPECT_NEAR(RunUntilAnswer(run + 1.0), run, 0.05);
    control->OnTrainStateChange(TrainStep(TrainAnimState::Reward));
    EXPECT_TRUE(car->giveIcon()->gameObject()->activeSelf());
    EXPECT_TRUE(car->IsRocking());
    // Reward stays open like WaitForback; the icon rocks until another step takes it away.
    EXPECT_LT(RunUntilAnswer(0.5), 0);
    control->OnTrainStateChange(TrainStep(TrainAnimState::Free));
    EXPECT_FALSE(car->giveIcon()->gameObject()->activeSelf());
    EXPECT_FALSE(car->IsRocking());
}

TEST_F(MineFloor, WagonsTakeTheirLoadInSlotOrder) {
    OpenTrain(TrainAnimState::Free);
    control->InitData();
    TrainCar* car = Car();
    ASSERT_TRUE(car);
    struct Load {
        const char* id;
        Mineral mineral;
        int level;
        std::vector<std::string> wagons;  // ids after the call, left then right
        std::vector<std::string> clips;
    };
    // The rows build on each other, so their order matters. Iron takes the left wagon, a second
    // iron load finds its id there and only raises the level, and copper takes the right one.
    // 100007 then finds both taken and changes neither.
    const std::vector<Load> loads = {
        {"100005", Mineral::IronOre, 1, {"100005", ""}, {"idle_tielv1", "idle_kong"}},
        {"100005", Mineral::IronOre, 3, {"100005", ""}, {"idle_tielv3", "idle_kong"}},  // in place
        {"100006", Mineral::CopperMine, 2, {"100005", "100006"}, {"idle_tielv3", "idle_tonglv2"}},
        {"100007", Mineral::CopperMine, 1, {"100005", "100006"}, {"idle_tielv3", "idle_tonglv2"}},  // no room
    };
    for (const Load& l : loads) {
        car->AddMineralGood(l.id, l.mineral, l.level);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(car->goods()[i].id, l.wagons[i]) << l.id << " wagon " << i;
            EXPECT_EQ(WagonClip(car->goods()[i]), l.clips[i]) << l.id << " wagon " << i;
        }
    }
    // Running shows the mineral only; standing again shows the amount.
    car->SetCarRunState(true);
    EXPECT_EQ(WagonClip(car->goods()[0]), "move_tie");
    EXPECT_EQ(WagonClip(car->goods()[1]), "move_tong");
    car->SetCarRunState(false);
    // The amount survives the run: copper goes from lv2 to move_tong and back to lv2 without being
    // loaded again.
    EXPECT_EQ(WagonClip(car->goods()[1]), "idle_tonglv2");
    car->ClearGood();
    // Copper stood on the right before; that it now lands on the left shows that wagons are given
    // by order and not by mineral.
    car->AddMineralGood("100006", Mineral::CopperMine, 1);
    EXPECT_EQ(car->goods()[0].id, "100006") << "after clearing, the left wagon comes first";
    EXPECT_EQ(WagonClip(car->goods()[1]), "idle_kong");
}

TEST_F(MineFloor, ACaveChangesItsLookOnlyForANewLevelAndItsSignRocksOnce) {
    // The cave is used without InitData, so nothing but the calls below changes its look.
    MineArea* cave = Area(Cave2);
    auto shown = [&](const char* child) {
        return cave->transform()->Find(child)->gameObject()->activeSelf();
    };
    cave->SetLevelSkin(0);  // a locked cave's restore: the looks stay as the map sets them
    EXPECT_TRUE(shown("Closed"));
    EXPECT_FALSE(shown("Open"));
    EXPECT_FALSE(shown("Track"));
    cave->SetLevelSkin(1);
    EXPECT_TRUE(shown("Open"));
    EXPECT_TRUE(shown("Track"));
    EXPECT_TRUE(shown("Level"));
    EXPECT_FALSE(shown("Closed"));
    // Hidden by hand as a probe: if setting level 1 again redid the look, the child would be shown
    // again.
    cave->transform()->Find("Open")->gameObject()->SetActive(false);
    cave->SetLevelSkin(1);
    EXPECT_FALSE(shown("Open")) << "the same level changes nothing";

    // Counted as a difference, because other tweens may be running already.
    const int before = Engine::Tweens::ActiveCount();
    cave->FixWaitUnLockState(true);
    cave->FixWaitUnLockState(true);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), before + 1) << "one rocking for two calls";
    cave->FixWaitUnLockState(false);
    EXPECT_FALSE(cave->IsRocking());
    // Stopping must leave the cave able to rock again, not just clear the flag.
    cave->FixWaitUnLockState(true);
    EXPECT_TRUE(cave->IsRocking());

    // The copper cave's full bubble, and no restart for the same state.
    cave->FixFullState(true);
    auto* skel = cave->fullBubble()
                     ->transform()
                     ->Find("skel")
                     ->gameObject()
                     ->GetComponent<Engine::SkeletonAnimation>();
    // The track entry is kept to compare its identity: a restarted clip would have a new entry
    // under the same name.
    Engine::TrackEntry* playing = skel->state()->GetCurrent(0);
    EXPECT_EQ(TestSupport::CurrentClip(skel), "tong");
    cave->FixFullState(true);
    EXPECT_EQ(skel->state()->GetCurrent(0), playing);
    cave->FixFullState(false);
    EXPECT_EQ(TestSupport::CurrentClip(skel), "");
}

TEST_F(MineFloor, TheSpeedBoostHurriesNeitherTheCartsNorTheTrain) {
    OpenCave(Cave1, MineralCaveAnimState::Free, 0, 100);
    OpenTrain(TrainAnimState::Free);
    control->InitData();
    MineCartMini* cart = Cart(Cave1);
    TrainCar* car = Car();
    ASSERT_TRUE(cart && car);
    GameConfig::m_globalSpeedRatio = 3.0f;
    // The ratio was written straight into the configuration, so both are told to work out their
    // speed again before it is read.
    cart->RefreshSpeed();
    car->RefreshSpeed();
    EXPECT_FLOAT_EQ(cart->speed(), GameConfig::MINECART_MINI_BASE_SPEED);
    EXPECT_FLOAT_EQ(car->speed(), GameConfig::TRAIN_CAR_BASE_SPEED);
    cart->SetSpeedRation(2.0f);
    EXPECT_FLOAT_EQ(cart->speed(), 2.0f * GameConfig::MINECART_MINI_BASE_SPEED)
        << "its own ratio still counts";
    // The ratio is static and would carry over into later tests. The checks above are EXPECTs,
    // which do not leave the test, so this is reached even when one fails.
    GameConfig::m_globalSpeedRatio = 1.0f;
}

TEST_F(MineFloor, TheFullBubbleFollowsTheStockAndATapOnItSendsTheCart) {
    OpenCave(Cave1, MineralCaveAnimState::Free, 100, 100);
    OpenTrain(TrainAnimState::Free, {{100005, 0, 10, {}, {}}});
    control->InitData();
    MineArea* cave = Area(Cave1);
    ASSERT_TRUE(cave->IsFull());
    MineFullBubble* bubble = cave->fullBubble();
    // The bubble bears its cave's key, which lets a tap on the bubble lead to the right cave.
    EXPECT_EQ(bubble->key(), Cave1);
    auto* skel = bubble->transform()->Find("skel")->gameObject()->GetComponent<Engine::SkeletonAnimation>();
    EXPECT_EQ(TestSupport::CurrentClip(skel), "tie");

    // Changing the record alone moves nothing; the event after it makes the control compare the
    // stock again. 40 of 100 hides the bubble and 100 of 100 brings it back.
    Cave(Cave1).mineralCapCur = 40;
    PropChangeEvent::Trigger(PropChangeType::Mineral, Cave1);
    EXPECT_FALSE(cave->IsFull());
    Cave(Cave1).mineralCapCur = 100;
    PropChangeEvent::Trigger(PropChangeType::Mineral, Cave1);
    ASSERT_TRUE(cave->IsFull());

    // Has to listen before the tap, because the tap is expected to publish its request at once.
    TestSupport::Heard<AnimStartEvent> requests;
    EXPECT_TRUE(control->OnClickTarget(bubble, {}));
    const auto sent = TestSupport::Published<MineralAnimContext>(requests);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].state, MineralCaveAnimState::MoveToTar);
    EXPECT_EQ(sent[0].areaID, Cave1);
}

TEST_F(MineFloor, TapsUnlockAWaitingCaveAndATrainTapIsSwallowedUntilATrainIsUnlocked) {
    control->InitData();
    MineArea* cave = Area(Cave1);
    // No record was opened, so the train is still locked. The tap counts as handled although it
    // leads to nothing.
    EXPECT_TRUE(control->OnClickTarget(StationArea(), {})) << "taken while no train is unlocked";

    // InitData has already run, so the record and the sign are both set by hand to get a cave
    // waiting for its tap.
    Cave(Cave1).waitTouchUnlock = true;
    cave->FixWaitUnLockState(true);
    EXPECT_TRUE(control->OnClickTarget(cave, {}));
    EXPECT_FALSE(cave->waitSign()->activeSelf());
    EXPECT_EQ(Cave(Cave1).state, UIBuildingState::Unlock);
    EXPECT_EQ(Train().state, UIBuildingState::Unlock) << "the cave's train is unlocked with it";
}

TEST_F(MineFloor, RequestsForCavesOrAStationTheMapLacksAreLoggedAndStillAnswered) {
    TestSupport::LogCapture log;
    control->InitData();
    auto lost = Cart("caveArea_09", MineralCaveAnimState::MoveToTar);
    control->OnMineralStateChange(lost);
    // A stock change for an unknown cave is no step and must not add an answer; the count of two
    // below covers that.
    PropChangeEvent::Trigger(PropChangeType::Mineral, "caveArea_09");
    auto far = TrainStep(TrainAnimState::Leave);
    far->areaID = "trainArea_09";
    control->OnTrainStateChange(far);
    ASSERT_EQ(ends.all.size(), 2u);
    // The answer carries the very context that was sent, so the sender can recognise its request.
    // It comes although nothing could move, so the sender is not left waiting.
    EXPECT_EQ(ends.all[0].context, lost);
    EXPECT_EQ(ends.all[1].context, far);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "caveArea_09"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "trainArea_09"));
}

}  // namespace
