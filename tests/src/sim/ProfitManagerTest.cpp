/*
 * Traces the production engine's work by name and compares it with exact lists. Time comes in
 * through OnUpdate, which feeds a plain and an accelerated second; the plain one starts a cycle
 * that runs one slot of work per frame. Answers come in through AnimEndEvent and are routed by
 * kind, step and record to one handler, or dropped with an error. The fixture loads the standard
 * layout before it initializes the engine, and each test reads the trace that the engine's hook
 * fills. Scene answers arrive frames after their requests, so some tests replace the records in
 * between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/ManagerAnimContext.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "events/anim/StorageAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/SaveHelper.h"
#include "support/JournalLines.h"
#include "support/LogCapture.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::StandardLayout;

// The production engine on the standard layout, its work traced frame by frame.
class ProfitTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // The layout must be loaded before Initialize, which builds the engine's tables from the
        // saves. The hook is set last, so the trace starts empty and holds nothing from the
        // initialization.
        LoadLayout(StandardLayout::Build());
        profit = ProfitManager::I();
        profit->Initialize();
        profit->workTrace = [this](const std::string& w) { trace.push_back(w); };
    }
    // One frame of plain time dt (accelerated time the same); the work it ran.
    std::vector<std::string> Frame(float dt) { return Frame(dt, dt); }
    // The first argument is accelerated time and the second plain time, in the order of OnUpdate.
    // Passing 0 for one of them holds that timer still while the slots of a running cycle move on.
    std::vector<std::string> Frame(float at, float pt) {
        trace.clear();
        profit->OnUpdate(at, pt);
        return trace;
    }
    // Work run by an answer of that kind and context.
    std::vector<std::string> Answer(UIAnimType kind, std::shared_ptr<AnimEventContext> context) {
        // Cleared first, so the result is the work of this one answer. The answer is handled
        // before Trigger returns, which is why the trace can be read at once.
        trace.clear();
        AnimEndEvent::Trigger(kind, std::move(context));
        return trace;
    }

    ProfitManager* profit = nullptr;
    // Holds the work since the last clear. Frame and Answer clear it themselves; a test that uses
    // Step or calls the engine directly must clear it where earlier work could be in it.
    std::vector<std::string> trace;
};

TEST_F(ProfitTest, InitializeFromTheSaves) {
    EXPECT_TRUE(profit->InitializeOver());
    EXPECT_EQ(profit->storagePutDownDic.size(), 20u);
    EXPECT_EQ(*profit->storagePutDownDic.TryGet("s2005"), 0);
    EXPECT_THAT(profit->LogTruckSequence,
                ElementsAre("tree_logArea_03", "tree_logArea_02", "tree_logArea_01"));
    EXPECT_TRUE(profit->storagePreLoad.empty());
    EXPECT_FALSE(profit->SpeedUp());
    // The speed-up is started in the save and then switched off in the engine alone. Initialize
    // has to switch it on again, which shows that the save decides and not the flag left in
    // memory.
    SaveHelper::StartSpeedUp();
    profit->SpeedUp(false);
    profit->Initialize();
    EXPECT_TRUE(profit->SpeedUp());  // the saved speed-up still runs
}

// The second completes 0.3 s after ticking starts; its slots run in that frame and the seven after it,
// the ninth frame ends the cycle, and nothing runs again until the next second.
TEST_F(ProfitTest, TheSlotsOfAPlainSecond) {
    // One inner list is one frame, in running order. Slot 6 is empty because no speed-up runs and
    // the HUD is not up; the test after this one switches both on and finds work there.
    const std::vector<std::vector<std::string>> slots = {
        {"second", "StartCutTreeAnim", "StartPorterMoveToResAnim", "StartLogTruckMoveToResAnim",
         "StartGetResForPeelingAnim"},
        {"StartPlantTreeAnim", "StartStevedorePutDownAnim", "StartGetResForCuttingAnim"},
        {"StarCuttingDownTreeAnim", "StartPeelingPutInStorageAnim"},
        {"StartGrowingAnim", "StartCuttingPutInStorageAnim", "OrderHelper.CheckAutoReceiveOrder"},
        {"StartEndGrowingAnim", "OrderHelper.CheckOrderCreate", "OrderHelper.CheckAutoOrderCreate"},
        {"StartTradePorterMoveToResAnim", "CheckCuttingUnlock", "CheckPeelingUnlock",
         "EventHelper.MinusEventTime"},
        {},
        {"TrainHelper.CheckAllTrainBack", "TrainHelper.CheckAllTrainOrderComplete"},
        {},  // the ninth frame only ends the cycle
    };
    // At 50 frames per second (no accelerated time, so only the plain cycle runs).
    std::vector<std::vector<std::string>> frames;
    int first = -1;
    // 120 frames of 0.02 s make 2.4 s, enough for the seconds at 0.3, 1.3 and 2.3 s.
    for (int i = 0; i < 120; ++i) {
        frames.push_back(Frame(0.0f, 0.02f));
        if (first < 0 && !frames.back().empty()) first = i;
    }
    // 0.3 / 0.02 is 15 frames, so index 14 is expected; the range leaves room for rounding in the
    // summed floats. Stopping here also keeps the indexing below inside the 120 frames.
    ASSERT_GE(first, 14);  // about 0.3 s after ticking starts
    ASSERT_LE(first, 16);
    // The empty slots are compared as well, so work that slips by a frame is caught even when its
    // names are right.
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(frames[first + i], slots[i]) << "slot " << i;
    // Nothing more until the next second, about 50 frames later, starts the next cycle.
    int next = -1;
    // The search begins after the ninth frame of the cycle, so the first frame with work is the
    // start of the next second.
    for (size_t i = first + slots.size(); i < frames.size() && next < 0; ++i)
        if (!frames[i].empty()) next = static_cast<int>(i);
    ASSERT_GT(next, 0);
    EXPECT_NEAR(next - first, 50, 1);
    EXPECT_EQ(frames[next], slots[0]);
    EXPECT_EQ(PlayerHelper::GetTotalGameTime(), 3);  // seconds at about 0.3, 1.3 and 2.3 s
}

TEST_F(ProfitTest, SlotsThatDependOnTheEngineAndTheManager) {
    // Each of these four settings changes one slot: the speed-up and the loaded HUD fill slot 6,
    // the stopped countdown takes MinusEventTime out of slot 5, and the order manager adds the
    // over-time check to slot 4.
    profit->SpeedUp(true);
    profit->MenuLoadOver(true);
    profit->StopEventCountDown(true);
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, true);
    std::vector<std::vector<std::string>> frames;
    // A single frame of 0.3 s completes the first second and runs slot 0. The seven frames of no
    // time then run slots 1 to 7, since slots advance by frame and not by time, so frames[n] is
    // slot n.
    frames.push_back(Frame(0.0f, 0.3f));
    for (int i = 0; i < 7; ++i) frames.push_back(Frame(0.0f, 0.0f));
    EXPECT_THAT(frames[4],
                ElementsAre("StartEndGrowingAnim", "OrderHelper.CheckOrderCreate",
                            "PropsHelper.IsTempGlobalManagerOverTime", "OrderHelper.CheckAutoOrderCreate"));
    EXPECT_THAT(frames[5],
                ElementsAre("StartTradePorterMoveToResAnim", "CheckCuttingUnlock", "CheckPeelingUnlock"));
    EXPECT_THAT(frames[6], ElementsAre("SaveHelper.MinusSpeedUpTime", "EventHelper.CheckCreateOverAllEvent"));
}

TEST_F(ProfitTest, ALongFrameGivesOneSecond) {
    // 1.5 s on top of the head start would cover two seconds, yet one is counted. A long stall
    // therefore cannot set off a burst of cycles.
    EXPECT_EQ(Frame(0.0f, 1.5f).front(), "second");
    EXPECT_EQ(PlayerHelper::GetTotalGameTime(), 1);
    // The half second over was dropped: the next second needs a whole second more.
    for (int i = 0; i < 8; ++i) Frame(0.0f, 0.0f);  // finish the cycle
    // Three quarters of a second bring nothing and the fourth quarter completes it. The value 0.25
    // adds up exactly in binary, so the boundary is sharp.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(Frame(0.0f, 0.25f), IsEmpty()) << i;
    EXPECT_EQ(Frame(0.0f, 0.25f).front(), "second");
    EXPECT_EQ(PlayerHelper::GetTotalGameTime(), 2);
}

TEST_F(ProfitTest, ASecondThatComesMidCycleOnlyRepeatsTheOncePerSecondWork) {
    EXPECT_EQ(Frame(0.0f, 0.3f).size(), 5u);  // second + slot 0
    Frame(0.0f, 0.5f);                        // slot 1
    // The two half seconds complete the next second while the cycle is only at slot 2. The
    // once-per-second work runs, but the cycle keeps its place; starting over would skip the later
    // slots whenever frames are slow.
    std::vector<std::string> third = Frame(0.0f, 0.5f);
    EXPECT_EQ(third.front(), "second");
    EXPECT_EQ(third[1], "StarCuttingDownTreeAnim");  // slot 2 goes on, no second slot 0
    EXPECT_EQ(PlayerHelper::GetTotalGameTime(), 2);
}

TEST_F(ProfitTest, TheAcceleratedSecond) {
    // Twice the plain time: the accelerated second comes first.
    EXPECT_THAT(Frame(0.5f, 0.25f), IsEmpty());
    // Accelerated time reaches 0.5 + 0.5 = 1.0 while plain time stands at 0.25, just short of its
    // first second at 0.3. This timer has no head start: the first half second brought nothing.
    EXPECT_THAT(Frame(0.5f, 0.0f), ElementsAre("MinusPlantingTime"));
    EXPECT_THAT(Frame(0.0f, 0.0f), IsEmpty());  // no cave unlocked
    // Runs out the rest of the accelerated cycle, so the next second starts from a clean state.
    for (int i = 0; i < 5; ++i) EXPECT_THAT(Frame(0.0f, 0.0f), IsEmpty());
    // With an unlocked cave, the frame after the planting countdown counts the cave down.
    save().MineralCaveInfo_Save()->front().state = UIBuildingState::Unlock;
    EXPECT_THAT(Frame(1.0f, 0.0f), ElementsAre("MinusPlantingTime"));
    EXPECT_THAT(Frame(0.0f, 0.0f), ElementsAre("MineralCaveHelper.MinuesMineralProduceTime",
                                               "MineralCaveHelper.CheckMineralProduce"));
}

TEST_F(ProfitTest, StopUpdateFreezesEveryTimer) {
    // Leaves the cycle halfway, with slot 2 next, so the resume below can show that the position
    // was kept.
    Frame(0.0f, 0.3f);  // slot 0 of the first second
    Frame(0.0f, 0.0f);  // slot 1
    profit->StopUpdate(true);
    for (int i = 0; i < 100; ++i) EXPECT_THAT(Frame(0.1f, 0.1f), IsEmpty());  // 10 s held
    EXPECT_EQ(PlayerHelper::GetTotalGameTime(), 1);
    profit->StopUpdate(false);
    // A frame of no time runs slot 2 at once: holding neither restarted the cycle nor lost a slot.
    EXPECT_THAT(Frame(0.0f, 0.0f), ElementsAre("StarCuttingDownTreeAnim", "StartPeelingPutInStorageAnim"));
    // The analytics timer did not run either: its first batch still needs 10 s of play.
    int batches = 0;
    // 96 frames of 0.1 s plus the 0.3 s before the hold make 9.9 s of play, just under the 10 s of
    // the first batch. Had the 10 held seconds counted, a batch would have gone out here.
    for (int i = 0; i < 96; ++i)
        for (const std::string& w : Frame(0.0f, 0.1f)) batches += w == "SendUserProperties";
    EXPECT_EQ(batches, 0);
}

// Picks the user property calls out of the journal and keeps their order, which the key check
// relies on. A line without "call" reads as empty and is passed over.
std::vector<Engine::Json::Value> UserProperties() {
    std::vector<Engine::Json::Value> out;
    for (Engine::Json::Value& v : TestSupport::JournalLines())
        if (v.value("call", "") == "setUserProperty") out.push_back(std::move(v));
    return out;
}

TEST_F(ProfitTest, TheAnalyticsBatchAtTenSecondsThenEvery180) {
    // The amounts are chosen to be recognized in the batch: 2500 coins are reported in short form
    // as "2.5K", and the 7 planks as the wood total, the seventh property.
    PropsHelper::AddGoldNum(BigNum(2500));
    PlayerHelper::AddTarDataCount(PlayerHelper::Add_Plank_SaveKey, 7);
    std::vector<int> at;
    // Each frame is one whole second, so s is the second in which a batch goes out. The first
    // comes at 10 and the others 180 apart; the next would be at 550, past the end of the loop.
    for (int s = 1; s <= 400; ++s)
        for (const std::string& w : Frame(0.0f, 1.0f))
            if (w == "SendUserProperties") at.push_back(s);
    EXPECT_THAT(at, ElementsAre(10, 190, 370));

    const std::vector<Engine::Json::Value> props = UserProperties();
    // Three batches of 11 properties. The test stops here on another count, as the loop below
    // indexes the first 11.
    ASSERT_EQ(props.size(), 33u);
    std::vector<std::string> keys;
    for (size_t i = 0; i < 11; ++i) keys.push_back(props[i].value("key", ""));
    EXPECT_THAT(keys, ElementsAre("latest_current_coins", "latest_current_fame", "latest_sum_coins",
                                  "latest_current_diamond", "latest_sum_diamond", "latest_current_wood",
                                  "latest_sum_wood", "latest_current_batten", "latest_sum_batten",
                                  "latest_current_exchangecard", "latest_current_managercards"));
    EXPECT_EQ(props[0].value("value", ""), "2.5K");
    // The default is the opposite of what is expected, so a line that lacks "once" fails instead
    // of passing unnoticed.
    EXPECT_EQ(props[0].value("once", true), false);
    EXPECT_EQ(props[6].value("value", ""), "7");
}

// ---- Answers ----

struct Route {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    UIAnimType kind;
    // A function and not a finished context, because the table is built before any save is loaded.
    // The test calls it with the loaded saves, and the records it points to are then the live
    // ones.
    std::function<std::shared_ptr<AnimEventContext>(SaveInfoManager&)> context;
    // The exact trace expected. An empty list means the step is accepted and causes no work, which
    // is not the same as being refused.
    std::vector<std::string> work;
};

// GoogleTest calls this to show the parameter; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const Route& c, std::ostream* os) {
    *os << c.name;
}

template <class T, class F>
std::shared_ptr<AnimEventContext> Ctx(const char* areaID, F&& fill) {
    // The context is filled while its own type is still known, so fill can set the fields of that
    // type. After the return only the base type is visible.
    auto c = std::make_shared<T>();
    c->areaID = areaID;
    fill(*c);
    return c;
}

auto ForestStep(ForestAnimType t) {
    // Only the area, the tree and the step: what the scene may send.
    return [t](SaveInfoManager& s) {
        // A tree in a forest step has its lumberjack.
        Tree* tree = s.GetTreeByID("f1002", 1003);
        // The first harvest worker is entered on the tree, as a tree without one would not be in a
        // state where these steps occur.
        tree->workerID = s.HarvestInfo_Save()->front().second.workers[0].ID;
        return Ctx<ForestAnimContext>("f1002", [&](auto& c) { c.type = t, c.tree = tree; });
    };
}
auto PorterStep(PorterAnimType t) {
    return [t](SaveInfoManager& s) {
        return Ctx<PorterAnimContext>("porterArea_02", [&](auto& c) {
            // Uses the first porter of the area, whose id 302000 appears in the expected traces.
            // An unknown area would make at() throw instead of giving a null record.
            c.type = t, c.stevedore = &s.PorterInfo_Save()->at("porterArea_02").stevedores[0];
        });
    };
}
template <class T>
auto MachineStep(const char* area, FactoryAnimType t) {
    // A machine is named by its area alone, so the saves are not needed here. The context type T
    // decides between peeling and cutting, which share the same steps.
    return [area, t](SaveInfoManager&) { return Ctx<T>(area, [&](auto& c) { c.type = t; }); };
}
auto ReceptionStep(ReceptionAnimType t) {
    return [t](SaveInfoManager& s) {
        // The order lives where the step expects it: finished for its reward, in making for its truck.
        OrderInfoSet* set = t == ReceptionAnimType::GetReward     ? s.CompleteOrderInfo_Save()
                            : t == ReceptionAnimType::PreComplete ? s.MakingOrderInfo_Save()
                                                                  : s.WaitingOrderInfo_Save();
        // Finds an "o1" that is already there or adds one, without replacing it. The context
        // points into the set, so the order has to stay there until the answer has been handled.
        OrderInfo& order = set->try_emplace("o1").first->second;
        order.id = "o1";
        return Ctx<ReceptionAnimContext>("reception_01", [&](auto& c) { c.type = t, c.order = &order; });
    };
}
auto CartState(MineralCaveAnimState state) {
    return [state](SaveInfoManager&) {
        // The train's area is filled in for each cart state, though only the unloading step shows
        // it in its trace: the cart must know which train takes the load.
        return Ctx<MineralAnimContext>("caveArea_01",
                                       [&](auto& c) { c.state = state, c.trainAreaID = "mineralTrain"; });
    };
}
auto TrainState(TrainAnimState state) {
    return [state](SaveInfoManager&) {
        return Ctx<TrainAnimContext>("mineralTrain", [&](auto& c) { c.state = state; });
    };
}

using F = ForestAnimType;
using P = PorterAnimType;
using A = FactoryAnimType;
using R = ReceptionAnimType;
using K = UIAnimType;

// Each row pairs a kind and step with the work it must cause, including the record's id, so a
// handler called for the wrong record fails too. TrainUnlocked has two entries, and their order
// counts: the train is set free before its order is created.
const Route kRoutes[] = {
    {"ForestCut", K::Forest, ForestStep(F::CuttingTree), {"CutTree f1002 1003"}},
    {"ForestDown", K::Forest, ForestStep(F::CuttingDownTree), {"CuttingDownTree f1002 1003"}},
    {"ForestPlant", K::Forest, ForestStep(F::StartPlanting), {"PlantingTree f1002 1003"}},
    {"ForestWaitCutting", K::Forest, ForestStep(F::WaitCutting), {}},
    {"ForestGrowing", K::Forest, ForestStep(F::StartGrowing), {}},
    {"PorterToRes",
     K::Porter,
     PorterStep(P::MoveStevedoreToRes),
     {"EndMovePorterToResAnim porterArea_02 302000"}},
    {"PorterGetRes", K::Porter, PorterStep(P::GetRes), {"EndStevedoreGetResAnim porterArea_02 302000"}},
    {"PorterToTar",
     K::Porter,
     PorterStep(P::MoveStevedoreToTar),
     {"EndMoveStevedoreToTarAnim porterArea_02 302000"}},
    {"PorterPutDown", K::Porter, PorterStep(P::PutDown), {"EndStevedorePutDownAnim porterArea_02 302000"}},
    {"PorterWaitPutDown", K::Porter, PorterStep(P::WaitPutDown), {}},
    {"PorterToWaitPlace",
     K::Porter,
     PorterStep(P::WalkToWaitPlace),
     {"SetPorterToFree porterArea_02 302000"}},
    {"PorterRefresh",
     K::Porter,
     PorterStep(P::GetResRefreshStorage),
     {"PorterRefreshStorageAnim porterArea_02 302000"}},
    {"PorterStopMove", K::Porter, PorterStep(P::StopMove), {}},
    {"PeelingGetRes",
     K::Peeling,
     MachineStep<PeelingAnimContext>("woodPeel_01", A::MoveToGetRes),
     {"EndPeelingMoveToGetResAnim woodPeel_01"}},
    {"PeelingBack",
     K::Peeling,
     MachineStep<PeelingAnimContext>("woodPeel_01", A::MoveBackToProduce),
     {"EndPeelingMoveBackToProduceAnim woodPeel_01"}},
    {"PeelingProduce",
     K::Peeling,
     MachineStep<PeelingAnimContext>("woodPeel_01", A::Producing),
     {"EndPeelingProducingAnim woodPeel_01"}},
    {"PeelingToStorage",
     K::Peeling,
     MachineStep<PeelingAnimContext>("woodPeel_01", A::MoveToStorage),
     {"EndPeelingMoveToStorage woodPeel_01"}},
    {"PeelingPutIn",
     K::Peeling,
     MachineStep<PeelingAnimContext>("woodPeel_01", A::PutInStorage),
     {"EndPeelingPutInStorage woodPeel_01"}},
    {"PeelingWaitPutIn", K::Peeling, MachineStep<PeelingAnimContext>("woodPeel_01", A::WaitPutInStorage), {}},
    {"CuttingGetRes",
     K::Cutting,
     MachineStep<CuttingAnimContext>("cut_v_01", A::MoveToGetRes),
     {"EndCuttingMoveToGetResAnim cut_v_01"}},
    {"CuttingBack",
     K::Cutting,
     MachineStep<CuttingAnimContext>("cut_v_01", A::MoveBackToProduce),
     {"EndCuttingMoveBackToProduceAnim cut_v_01"}},
    {"CuttingProduce",
     K::Cutting,
     MachineStep<CuttingAnimContext>("cut_v_01", A::Producing),
     {"EndCuttingProducingAnim cut_v_01"}},
    {"CuttingToStorage",
     K::Cutting,
     MachineStep<CuttingAnimContext>("cut_v_01", A::MoveToStorage),
     {"EndCuttingMoveToStorage cut_v_01"}},
    {"CuttingPutIn",
     K::Cutting,
     MachineStep<CuttingAnimContext>("cut_v_01", A::PutInStorage),
     {"EndCuttingPutInStorage cut_v_01"}},
    {"ReceptionSeat", K::Reception, ReceptionStep(R::CreateOrder), {"OrderHelper.CheckOrderSeat o1"}},
    {"ReceptionLeave", K::Reception, ReceptionStep(R::Uncomplete), {"RemoveWaitingOrder o1"}},
    {"ReceptionCancel", K::Reception, ReceptionStep(R::Cancel), {"RemoveWaitingOrder o1"}},
    {"ReceptionReward", K::Reception, ReceptionStep(R::GetReward), {"OrderHelper.GetOrderReward o1"}},
    {"ReceptionPreComplete", K::Reception, ReceptionStep(R::PreComplete), {"OrderHelper.CompleteOrder o1"}},
    {"ReceptionCollectAll",
     K::Reception,
     ReceptionStep(R::GetAllReward),
     {"OrderHelper.GetAllCompleteOrderReward"}},
    {"ReceptionTruckBack", K::Reception, ReceptionStep(R::TradeBusBack), {"SetTradePorterFree"}},
    {"ReceptionComplete", K::Reception, ReceptionStep(R::Complete), {}},
    {"CartAtTrain",
     K::Mineral,
     CartState(MineralCaveAnimState::MoveToTar),
     {"MineralCaveHelper.StarPutDown caveArea_01"}},
    {"CartUnloaded",
     K::Mineral,
     CartState(MineralCaveAnimState::PutDownRes),
     {"MineralCaveHelper.PutDownMineral caveArea_01 mineralTrain"}},
    {"CartBack",
     K::Mineral,
     CartState(MineralCaveAnimState::Back),
     {"MineralCaveHelper.FreeMineralCave caveArea_01"}},
    {"CartFree", K::Mineral, CartState(MineralCaveAnimState::Free), {}},
    {"TrainLeft",
     K::Train,
     TrainState(TrainAnimState::Leave),
     {"TrainHelper.ChangeTrainState mineralTrain WaitForback"}},
    {"TrainBack",
     K::Train,
     TrainState(TrainAnimState::Back),
     {"TrainHelper.ChangeTrainState mineralTrain Reward"}},
    {"TrainUnlocked",
     K::Train,
     TrainState(TrainAnimState::UnlockBack),
     {"TrainHelper.ChangeTrainState mineralTrain Free", "TrainHelper.CreateTrainOrder mineralTrain"}},
    {"TrainReward", K::Train, TrainState(TrainAnimState::Reward), {}},
    {"Storage",
     K::Storage,
     [](SaveInfoManager&) { return Ctx<StorageAnimContext>("s2002", [](auto&) {}); },
     {}},
    {"SpeedUp", K::SpeedUp, [](SaveInfoManager&) { return Ctx<SpeedUpAnimContext>("", [](auto&) {}); }, {}},
};

// Joins the engine fixture with the table, so every route runs on a freshly set up engine and no
// answer sees the effects of another.
class ProfitAnswers : public ProfitTest, public ::testing::WithParamInterface<Route> {};

TEST_P(ProfitAnswers, GoToTheirHandler) {
    const Route& r = GetParam();
    // An order "o1" is waiting in each run. For the steps that take a waiting order, ReceptionStep
    // then finds this entry; for finished or in-making ones it adds its own to the other set.
    OrderInfo& order = save().WaitingOrderInfo_Save()->try_emplace("o1").first->second;
    order.id = "o1";
    TestSupport::LogCapture logs;
    // The context is built as an argument, thus before Answer clears the trace, so nothing done
    // while building it can be mistaken for the handler's work.
    EXPECT_EQ(Answer(r.kind, r.context(save())), r.work);
    // Needed for the routes with an empty list: a dropped answer causes no work either, and the
    // error log is what tells the two apart.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

// Uses the route's name in place of an index, so a failing test names the step.
INSTANTIATE_TEST_SUITE_P(Dispatch, ProfitAnswers, ::testing::ValuesIn(kRoutes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ProfitTest, ALeavingCustomerRewritesOnlyTheWaitingOrders) {
    save().WaitingOrderInfo_Save()->try_emplace("o1").first->second.id = "o1";
    save().WaitingOrderInfo_Save()->try_emplace("o2").first->second.id = "o2";
    const std::string forests =
        Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(SaveInfoType::Forest)).value();
    // The deleted file serves as a marker. If the answer saved everything, the storage file would
    // be back at the end; it must still be missing.
    Engine::FileSystem::Delete(SaveInfoManager::GetSavePath(SaveInfoType::Storage));
    Answer(UIAnimType::Reception, ReceptionStep(ReceptionAnimType::Cancel)(save()));
    EXPECT_EQ(save().WaitingOrderInfo_Save()->size(), 1u);
    const std::string waiting =
        Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(SaveInfoType::WaitingOrder)).value();
    // The names are searched with their quotes, so a longer name that contains o1 could not match.
    EXPECT_EQ(waiting.find("\"o1\""), std::string::npos);
    EXPECT_NE(waiting.find("\"o2\""), std::string::npos);
    EXPECT_FALSE(Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(SaveInfoType::Storage)));
}

TEST_F(ProfitTest, SpecialEventAnswersFollowTheEventsRandomID) {
    // Four events that differ in id and randomID. The answers below carry just the id, so the
    // engine has to look the event up in the save to learn its randomID.
    for (auto [id, randomID] : {std::pair{"e0", 0}, {"e1", 1}, {"e2", 2}, {"e3", 3}}) {
        EventDetailInfo& e = save().EventDetailInfo_Save()->emplace_back();
        e.id = id;
        e.randomID = randomID;
    }
    auto tap = [&](const char* id) {
        return Answer(UIAnimType::SpecialEvent,
                      Ctx<SpecialEventAnimContext>("reception_01", [&](auto& c) { c.id = id; }));
    };
    EXPECT_THAT(tap("e0"), IsEmpty());
    EXPECT_THAT(tap("e1"), ElementsAre("ChangeEvent e1"));
    EXPECT_THAT(tap("e2"), ElementsAre("ChangeEvent e2"));
    EXPECT_THAT(tap("e3"), IsEmpty());
    // With a window open, row 1 still gets through and row 2 is held back until forceEnter is set,
    // so the two filters are seen one after the other on the same events.
    door.anyWindowShowed = true;
    EXPECT_THAT(tap("e1"), ElementsAre("ChangeEvent e1"));
    EXPECT_THAT(tap("e2"), IsEmpty());  // a window is open
    profit->forceEnter = true;
    EXPECT_THAT(tap("e2"), ElementsAre("ChangeEvent e2"));

    TestSupport::LogCapture logs;
    // An id that is not in the save does nothing and logs one error, so an answer for an event
    // that has already ended cannot reach a handler.
    EXPECT_THAT(tap("gone"), IsEmpty());
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
}

TEST_F(ProfitTest, AnswersOfNoHandlerAndOfTheWrongRecordAreDroppedWithAnError) {
    struct Bad {
        UIAnimType kind;
        std::shared_ptr<AnimEventContext> context;
        const char* error;
    };
    auto manager = std::make_shared<ManagerAnimContext>();
    // A real tree goes into the porter answer with the wrong context, so its rejection is due to
    // the context's type and not to an empty field.
    Tree* tree = save().GetTreeByID("f1002", 1003);
    // Three stages of checking, each with its own message: a kind without a handler, a context
    // that is missing or of another type, and a context of the right type without its record. The
    // number 42 stands for a kind outside the handled ones.
    const Bad bad[] = {
        {UIAnimType::Manager, manager, "未对应的事件类型！"},
        {static_cast<UIAnimType>(42), manager, "未对应的事件类型！"},
        {UIAnimType::Forest, Ctx<PorterAnimContext>("f1002", [](auto&) {}),
         "answer of kind Forest carries a context of another kind"},
        {UIAnimType::Porter, Ctx<ForestAnimContext>("porterArea_02", [&](auto& c) { c.tree = tree; }),
         "answer of kind Porter carries a context of another kind"},
        {UIAnimType::Train, nullptr, "answer of kind Train carries no context"},
        {UIAnimType::Forest, Ctx<ForestAnimContext>("f1002", [](auto&) {}),
         "forest answer CutTree of f1002 names no tree"},
        {UIAnimType::Porter, Ctx<PorterAnimContext>("porterArea_02", [](auto&) {}), "names no porter"},
        {UIAnimType::Reception,
         Ctx<ReceptionAnimContext>("reception_01", [](auto& c) { c.type = ReceptionAnimType::PreComplete; }),
         "names no order"},
    };
    for (const Bad& b : bad) {
        // A new capture for each case, so that the count of one error belongs to this answer
        // alone.
        TestSupport::LogCapture logs;
        EXPECT_THAT(Answer(b.kind, b.context), IsEmpty()) << b.error;
        EXPECT_EQ(logs.Count(Engine::LogType::Error), 1) << b.error;
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, b.error)) << b.error;
    }
}

// A map load replaces every saved record: answers to requests made before it name records that are gone,
// and are dropped with an error instead of reading them.
TEST_F(ProfitTest, AnswersThatOutliveTheirRecordsAreDropped) {
    // Answers come three frames after their requests, which leaves time to load the layout while
    // they are under way.
    TestSupport::SceneStandIn* scene = TestSupport::SceneStandIn::Create(3);
    PorterDetailInfo& route = save().PorterInfo_Save()->at(StandardLayout::Porters[0]);
    auto porter = std::make_shared<PorterAnimContext>();
    porter->areaID = route.areaID;
    porter->type = PorterAnimType::MoveStevedoreToRes;
    porter->detailInfo = &route;
    // Raw pointers into the saved records. They are good until the load below, and after it the
    // engine must notice their age without following them.
    porter->stevedore = &route.stevedores[0];
    auto forest = std::make_shared<ForestAnimContext>();
    forest->areaID = StandardLayout::Forest1;
    forest->type = ForestAnimType::CuttingTree;
    forest->tree = &save().ForestInfo_Save()->at(StandardLayout::Forest1).trees[0];
    OrderInfo& order = (*save().MakingOrderInfo_Save())["o1"];
    order.id = "o1";
    auto reception = std::make_shared<ReceptionAnimContext>();
    reception->type = ReceptionAnimType::PreComplete;
    reception->order = &order;
    AnimStartEvent::Trigger(UIAnimType::Porter, porter);
    AnimStartEvent::Trigger(UIAnimType::Forest, forest);
    // Held apart from the other two, so this answer arrives later still, after Release and Flush,
    // and the check is seen to work for a long delay as well.
    scene->Hold(UIAnimType::Reception);
    AnimStartEvent::Trigger(UIAnimType::Reception, reception);

    // Replaces the records between request and answer. The same areas and ids exist again
    // afterwards, so comparing names would not reveal that the pointers are old.
    LoadLayout(StandardLayout::Build());
    TestSupport::LogCapture logs;
    trace.clear();
    Step(3);
    scene->Release(UIAnimType::Reception);
    scene->Flush();
    EXPECT_THAT(trace, ElementsAre("SetTradePorterFree"));  // the truck's return names no record
    EXPECT_TRUE(logs.Has(Engine::LogType::Error,
                         "porter answer EndMovePorterToResAnim of porterArea_01 names a "
                         "porter of records since reloaded; dropped"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error,
                         "forest answer CutTree of f1002 names a tree of records since "
                         "reloaded; dropped"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error,
                         "reception answer PreComplete names an order of records since "
                         "reloaded; dropped"));
    // One error for each of the three stale answers, and none for the truck's return, which
    // carries no record to go stale.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 3);

    // Requests made after the load are answered as usual.
    PorterDetailInfo& again = save().PorterInfo_Save()->at(StandardLayout::Porters[0]);
    // Only the two pointers are renewed; area and step are plain values and stay right. The answer
    // is accepted again, so the load does not shut out later requests.
    porter->detailInfo = &again;
    porter->stevedore = &again.stevedores[0];
    AnimStartEvent::Trigger(UIAnimType::Porter, porter);
    trace.clear();
    Step(3);
    EXPECT_THAT(trace, ElementsAre("EndMovePorterToResAnim porterArea_01 301000"));
}

TEST_F(ProfitTest, CheckAfterInitialize) {
    profit->CheckAfterInitialize();
    // The trace needs no clearing first: it was hooked up after Initialize and no frame has run
    // since. The order of the three entries is part of the check.
    EXPECT_THAT(trace, ElementsAre("CheckOrderComplete", "EventHelper.CheckEventShow",
                                   "MineralCaveHelper.CheckCaveUnlock"));
}

// The scene stand-in answers a request and the engine routes the answer, frames later.
TEST_F(ProfitTest, AnswersFromTheScene) {
    TestSupport::SceneStandIn* scene = TestSupport::SceneStandIn::Create(3);
    PorterDetailInfo& route = save().PorterInfo_Save()->at(StandardLayout::Porters[0]);
    auto request = std::make_shared<PorterAnimContext>();
    request->areaID = route.areaID;
    request->type = PorterAnimType::GetRes;
    request->detailInfo = &route;
    request->stevedore = &route.stevedores[0];
    AnimStartEvent::Trigger(UIAnimType::Porter, request);
    trace.clear();
    // Two of the three frames of delay, after which nothing may have been routed. The third brings
    // the answers.
    Step(2);
    EXPECT_THAT(trace, IsEmpty());
    Step(1);
    // One request for GetRes brings two answers in the same frame: the storage refresh first, then
    // the end of the pick-up. Both name the porter 301000 of the request.
    EXPECT_THAT(trace, ElementsAre("PorterRefreshStorageAnim porterArea_01 301000",
                                   "EndStevedoreGetResAnim porterArea_01 301000"));
    EXPECT_EQ(scene->Answers().size(), 2u);
}

}  // namespace
