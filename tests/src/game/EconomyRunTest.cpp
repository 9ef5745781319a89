#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigManager.h"
#include "config/MinerConfig.h"
#include "config/MineralTrainOrderConfig.h"
#include "core/Debuger.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/io/WallClock.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "game/GameManager.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "sim/ManagerHelper.h"
#include "sim/MineralCaveHelper.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"
#include "sim/TrainHelper.h"
#include "support/ChildProcess.h"
#include "support/GoodsLedger.h"
#include "support/LogCapture.h"
#include "support/ProductionLayout.h"
#include "support/ProductionTest.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::ProductionLayout;
using TestSupport::SceneStandIn;

// The whole economy from a new save on the shipped configuration: the small layout of levels 1 and 2 at
// progression level 2, the game's start-up and frame loop at 10 frames a second, the scene stand-in taking
// one to two seconds per step, and a player who seats every guest and collects the gold pile now and then.
class EconomyRunTest : public TestSupport::SimTest {
protected:
    static constexpr float FrameTime = 0.1f;

    struct Outcome {
        std::string saves;  // every save file's text, in kind order
        BigNum gold;
        int fame = 0;
        int planks = 0, strips = 0, ordersMade = 0, ordersSeated = 0, ordersPaid = 0;
        int requests[11] = {};  // animation requests by kind
    };

    void StartRun() {
        TestSupport::ProductionTest::CompleteTutorial();
        PlayerHelper::ProgressionLevelUp(1);
        GameManager::I()->Initialize(ProductionLayout::Build());  // the game's start-up with this layout
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        Debuger::EnableDebugLog(false);  // twenty minutes of developer lines say nothing here
        profit = ProfitManager::I();
        profit->CheckAfterInitialize();
        scene = SceneStandIn::Create(10);
        scene->Delay(UIAnimType::Forest, 15);
        scene->Delay(UIAnimType::Reception, 20);
        startGold = PropsHelper::GetGoldNum();
    }

    // A new process on a fresh data folder: nothing of the run before is left.
    void Restart() {
        SimTest::TearDown();
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        SimTest::SetUp();
    }

    // `afterFrame`, when given, runs after every frame.
    void RunSeconds(int seconds, const std::function<void()>& afterFrame = {}) {
        for (int s = 0; s < seconds; ++s) {
            for (int f = 0; f < 10; ++f) {
                Engine::WallClock::Advance(100);
                Step(1, FrameTime);  // the game manager ticks the engine
                if (afterFrame) afterFrame();
            }
            Player(++second);
        }
    }

    // Seats every guest that has reached the desk; collects the gold pile every half minute.
    virtual void Player(int now) {
        std::vector<OrderInfo*> guests;
        for (auto& [id, order] : *save().WaitingOrderInfo_Save())
            if (order.state == UIOrderState::WalkingOrder) guests.push_back(&order);
        for (OrderInfo* guest : guests) scene->TapCustomer(guest);
        if (now % 30 == 0) scene->TapGoldPile();
    }

    // The ids of the records that the answers still to come point at, taken before the old records go.
    using Named = std::unordered_map<const AnimEventContext*, std::string>;
    Named NameWaiting() {
        Named named;
        scene->RebindWaiting([&](UIAnimType, std::shared_ptr<AnimEventContext>& context) {
            const AnimEventContext* c = context.get();
            if (auto* forest = dynamic_cast<const ForestAnimContext*>(c)) {
                if (forest->tree) named[c] = std::to_string(forest->tree->ID);
            } else if (auto* porter = dynamic_cast<const PorterAnimContext*>(c)) {
                if (porter->stevedore) named[c] = std::to_string(porter->stevedore->ID);
            } else if (auto* reception = dynamic_cast<const ReceptionAnimContext*>(c)) {
                if (reception->order && !reception->keptOrder) named[c] = reception->order->id;
            }
        });
        return named;
    }

    // Points the answers still to come at the records read again.
    void RebindWaiting(const Named& named) {
        SaveInfoManager& s = save();
        scene->RebindWaiting([&](UIAnimType, std::shared_ptr<AnimEventContext>& context) {
            AnimEventContext* c = context.get();
            auto it = named.find(c);
            const std::string id = it == named.end() ? std::string() : it->second;
            if (auto* forest = dynamic_cast<ForestAnimContext*>(c)) {
                forest->worker = nullptr;
                forest->tree = id.empty() ? nullptr : s.GetTreeByID(forest->areaID, std::stoi(id));
            } else if (auto* porter = dynamic_cast<PorterAnimContext*>(c)) {
                porter->detailInfo = s.PorterInfo_Save()->TryGet(porter->areaID);
                porter->stevedore = nullptr;
                if (porter->detailInfo && !id.empty())
                    for (Stevedore& st : porter->detailInfo->stevedores)
                        if (st.ID == std::stoi(id)) porter->stevedore = &st;
            } else if (auto* peeling = dynamic_cast<PeelingAnimContext*>(c)) {
                peeling->detailInfo = s.PeelingInfo_Save()->TryGet(peeling->areaID);
            } else if (auto* cutting = dynamic_cast<CuttingAnimContext*>(c)) {
                cutting->detailInfo = s.CuttingInfo_Save()->TryGet(cutting->areaID);
            } else if (auto* reception = dynamic_cast<ReceptionAnimContext*>(c)) {
                if (reception->keptOrder || !reception->order.Address()) return;
                reception->order = nullptr;
                for (OrderInfoSet* set :
                     {s.WaitingOrderInfo_Save(), s.MakingOrderInfo_Save(), s.CompleteOrderInfo_Save()})
                    if (OrderInfo* o = set->TryGet(id)) reception->order = o;
                if (!reception->order) reception->order = OrderHelper::GetAutoOrder(id);
            }
        });
    }

    // The saves are read again from their files, with the answers still to come pointed at the new records.
    void ReloadSaves() {
        const Named named = NameWaiting();
        save().SaveAll();  // writes still gathered, if any
        LoadLayout(ProductionLayout::Build());
        RebindWaiting(named);
    }

    Outcome Result() {
        save().SaveAll();
        Outcome o;
        for (int kind = 1; kind <= SaveInfoKinds::Count; ++kind) {
            const std::string path = SaveInfoManager::GetSavePath(static_cast<SaveInfoType>(kind));
            if (auto text = Engine::FileSystem::ReadAllText(path))
                o.saves += std::to_string(kind) + ":" + *text + "\n";
        }
        o.gold = PropsHelper::GetGoldNum();
        o.fame = PropsHelper::GetFame();
        o.planks = PlayerHelper::GetTarDataCount(PlayerHelper::Add_Plank_SaveKey, 0);
        o.strips = PlayerHelper::GetTarDataCount(PlayerHelper::Add_Strip_SaveKey, 0);
        o.ordersMade = PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderRefresh_SaveKey, 0);
        o.ordersSeated = PlayerHelper::GetTarDataCount(PlayerHelper::Add_ReceiveOrder_SaveKey, 0);
        o.ordersPaid = PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0);
        for (const auto& m : scene->Requests()) ++o.requests[static_cast<int>(m.kind)];
        return o;
    }

    ProfitManager* profit = nullptr;
    SceneStandIn* scene = nullptr;
    BigNum startGold;
    int second = 0;
};

TEST_F(EconomyRunTest, TwentyMinutesFromANewSaveEndInPaidOrders) {
    StartRun();
    TestSupport::GoodsLedger ledger;
    const auto book = [&] { ledger.Check(); };
    RunSeconds(600, book);
    const Outcome half = Result();
    RunSeconds(600, book);
    const Outcome end = Result();
    // Every unit is felled, made, used, stored, carried, delivered or sold; gold moves only with payments.
    EXPECT_EQ(ledger.Problems(), std::vector<std::string>{});
    EXPECT_GT(ledger.Felled(PropsHelper::PROPID_LOG), 0);
    EXPECT_GT(ledger.Used(PropsHelper::PROPID_LOG), 0);
    EXPECT_GT(ledger.Sold(PropsHelper::PROPID_WOOD_PLANK) + ledger.Sold(PropsHelper::PROPID_WOOD_STRIP), 0);

    EXPECT_GT(end.requests[static_cast<int>(UIAnimType::Forest)], 0) << "trees felled";
    EXPECT_GT(end.requests[static_cast<int>(UIAnimType::Peeling)], 0);
    EXPECT_GT(end.planks, 0) << "goods made";
    EXPECT_GT(end.strips, 0);
    EXPECT_GT(end.requests[static_cast<int>(UIAnimType::Porter)], 0) << "goods carried";
    EXPECT_GT(end.ordersMade, half.ordersMade) << "orders created all along";
    EXPECT_GT(end.ordersSeated, half.ordersSeated);
    EXPECT_GT(half.ordersPaid, 0) << "orders delivered and paid";
    EXPECT_GT(end.ordersPaid, half.ordersPaid);
    EXPECT_GT(half.gold, startGold) << "gold rising";
    EXPECT_GT(end.gold, half.gold);
    EXPECT_LE(end.ordersPaid, end.ordersSeated);
}

// Every change is in the save files as it happens: the saves read back from their files in the middle of the
// run, again and again with steps in flight, lead to the same end as the run that never reloads.
TEST_F(EconomyRunTest, SavesReadBackMidRunContinueLikeAnUninterruptedRun) {
    StartRun();
    RunSeconds(360);
    const Outcome straight = Result();
    ASSERT_GT(straight.ordersPaid, 0);

    Restart();
    second = 0;
    StartRun();
    size_t inFlight = 0;
    for (int t = 0; t < 360; t += 7) {
        RunSeconds(std::min(7, 360 - t));
        inFlight += scene->Waiting();
        ReloadSaves();
    }
    EXPECT_GT(inFlight, 0u) << "reloaded with steps in flight";
    const Outcome reloaded = Result();

    EXPECT_EQ(reloaded.saves, straight.saves);
    EXPECT_EQ(reloaded.gold, straight.gold);
    EXPECT_EQ(reloaded.fame, straight.fame);
    EXPECT_EQ(reloaded.ordersPaid, straight.ordersPaid);
    EXPECT_EQ(reloaded.planks, straight.planks);
}

// Thirty minutes from a new save to the mine: six minutes of the economy above at level 2, the expansion to
// level 3 with its map (the log truck, the iron cave and the train), and a player who also claims every
// finished task, opens the cave when it waits for the tap, hires and trains its first miner, sends the cart
// whenever the train wants ore and collects the train's rewards.
class LevelThreeRunTest : public EconomyRunTest {
protected:
    // A player reaches level 3 after hours, with gold put by; the run grants at the expansion what the first
    // miner's hire and four trainings cost (250 000 + 288 300) in place of those hours.
    static constexpr const char* Savings = "540000";
    static constexpr int TrainedMinerLevel = 5;  // dig power 10

    // The expansion window's confirm (the window is not built yet), then the map of the new level. The
    // level's condition and price (every porter at level 12, 250 000 gold, 40 fame, 100 planks) are far
    // beyond a six-minute business: the run confirms without them.
    void Expand() {
        PropsHelper::AddGoldNum(BigNum(std::string_view(Savings)));
        PlayerHelper::ProgressionLevelUp(1);
        PlayerHelper::InitData();
        TaskHelper::ExecuteTask(TaskType::progress, {});
        // The new map: the old scene's carriers, operators and bubbles go with it (the reset freed them);
        // its trees and the reception's trucks come back in the new scene and finish their steps.
        for (UIAnimType kind :
             {UIAnimType::Porter, UIAnimType::Peeling, UIAnimType::Cutting, UIAnimType::SpecialEvent})
            scene->Drop(kind);
        LoadMap(ProductionLayout::BuildLevel3());
    }

    // A map load as the game runs it: production held, the start-up, the scene restored, the after-load step
    // (the train-order check included) and the HUD's checks.
    void LoadMap(const UIContextData& layout) {
        profit->StopUpdate(true);
        const Named named = NameWaiting();
        GameManager::I()->Initialize(layout);
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        Debuger::EnableDebugLog(false);
        RebindWaiting(named);
        profit->CheckAfterInitialize();
        TrainHelper::CheckAllTrainOrderCreate();
        profit->StopUpdate(false);
        profit->MenuLoadOver(true);
        profit->CheckOffline();
        if (MineralCaveHelper::HasUnlockMinerCave()) MineralCaveHelper::CheckOfflineMineralProduce();
    }

    void Player(int now) override {
        EconomyRunTest::Player(now);
        ClaimTasks();
        if (PlayerHelper::GetProgressionLevel() >= 3) Mine();
    }

    // The task window: every finished task is claimed and pays its row's reward.
    void ClaimTasks() {
        std::vector<int> done;
        for (const TaskInfo& task : save().TaskInfo_Save()->infos)
            if (task.state == TaskState::Complete) done.push_back(task.id);
        for (int id : done) {
            const TaskConfig* row = config().GetTaskConfig(id);
            ASSERT_NE(row, nullptr);
            const BigNum gold = PropsHelper::GetGoldNum(), diamonds = PropsHelper::GetDiamondNum();
            ASSERT_TRUE(TaskHelper::CompleteTask(id)) << id;
            const BigNum reward{std::string_view(row->rewardValue)};
            const bool inGold = row->rewardType == 1;
            EXPECT_EQ(PropsHelper::GetGoldNum(), inGold ? gold + reward : gold) << id;
            EXPECT_EQ(PropsHelper::GetDiamondNum(), inGold ? diamonds : diamonds + reward) << id;
            ++tasksClaimed;
        }
    }

    // The cave's wait sign, the miner row's hire and level-up buttons, the cart button and the train's
    // reward button.
    void Mine() {
        MineralCaveDetailInfo* cave = MineralCaveHelper::GetMineralCaveInfo(ProductionLayout::Cave);
        ASSERT_NE(cave, nullptr);
        if (cave->waitTouchUnlock) {
            MineralCaveHelper::UnlockCave(cave->areaID, true);
            return;
        }
        if (cave->state != UIBuildingState::Unlock) return;

        MinerDetailInfo& miner = cave->workers[0];
        if (miner.level < TrainedMinerLevel) {
            const MinerLevelConfig* price =
                MineralCaveHelper::GetMinerLevelConfig(miner.id, miner.unlock ? miner.level + 1 : 1);
            ASSERT_NE(price, nullptr);
            if (PropsHelper::CheckPrice(price->priceType, price->priceValue)) {
                const BigNum gold = PropsHelper::GetGoldNum();
                PropsHelper::PayPrice(price->priceType, price->priceValue);
                EXPECT_EQ(PropsHelper::GetGoldNum(), gold - BigNum(std::string_view(price->priceValue)));
                if (miner.unlock)
                    MineralCaveHelper::LvUpMiner(cave->id, miner.id);
                else
                    MineralCaveHelper::UnlockMiner(cave->id, miner.id);
                goldAfterShopping = PropsHelper::GetGoldNum();
            }
        }
        if (cave->animState == MineralCaveAnimState::Free && cave->mineralCapCur > 0 &&
            MineralCaveHelper::CanSendMineral(cave->endRegion, cave->mineralId))
            MineralCaveHelper::SendMineral(cave->areaID);

        TrainDetailInfo* train = TrainHelper::GetTrainInfo(ProductionLayout::Train);
        ASSERT_NE(train, nullptr);
        if (train->animState != TrainAnimState::Reward) return;
        const MineralTrainOrderConfig* order = TrainHelper::GetMineralOrderConfig(train->orderID);
        ASSERT_NE(order, nullptr);
        const BigNum diamonds = PropsHelper::GetDiamondNum();
        const int tickets = ManagerHelper::GetManagerTicketNum();
        TrainHelper::GetTrainOrderReward(train->areaID, true);
        BigNum diamondReward;
        int ticketReward = 0;
        for (const IntTypeKey& reward : order->rewardInfos) {
            if (reward.type == PropsHelper::PROPID_DIAMOND)
                diamondReward = diamondReward + BigNum(reward.value);
            if (reward.type == PropsHelper::PROPID_MANAGER_TICKET) ticketReward += reward.value;
        }
        EXPECT_GT(diamondReward, BigNum(0));
        EXPECT_EQ(PropsHelper::GetDiamondNum(), diamonds + diamondReward);
        EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), tickets + ticketReward);
        EXPECT_EQ(train->animState, TrainAnimState::Free);
        EXPECT_GT(train->orderID, 0) << "the next order drawn";
        ++trainRewards;
    }

    int tasksClaimed = 0;
    int trainRewards = 0;
    BigNum goldAfterShopping;
};

TEST_F(LevelThreeRunTest, ThirtyMinutesToTheMineClaimTasksOpenTheCaveAndPayTrainOrders) {
    TestSupport::LogCapture log;
    StartRun();
    auto ledger = std::make_unique<TestSupport::GoodsLedger>();
    const auto book = [&] { ledger->Check(); };
    RunSeconds(360, book);
    EXPECT_EQ(ledger->Problems(), std::vector<std::string>{}) << "at level 2";
    const Outcome level2 = Result();
    EXPECT_GT(level2.ordersPaid, 0);
    EXPECT_GT(level2.gold, startGold);
    // The builds, logs, planks and orders of the first rows; the rows after them ask for area level-ups,
    // which the area windows make.
    EXPECT_GT(tasksClaimed, 0) << "tasks claimed";

    Expand();
    ASSERT_EQ(PlayerHelper::GetProgressionLevel(), 3);
    const MineralCaveDetailInfo& cave = *MineralCaveHelper::GetMineralCaveInfo(ProductionLayout::Cave);
    EXPECT_TRUE(cave.waitTouchUnlock) << "the after-load check found level 3 reached";
    EXPECT_EQ(save().PorterInfo_Save()->TryGet(ProductionLayout::Porters[0])->type, UIPorterType::LogTruck);
    scene->ClearRecord();
    ledger = std::make_unique<TestSupport::GoodsLedger>();  // the books of the new map
    RunSeconds(1440, book);
    const Outcome end = Result();
    EXPECT_EQ(ledger->Problems(), std::vector<std::string>{}) << "at level 3";
    EXPECT_GT(ledger->Sold(PropsHelper::PROPID_WOOD_PLANK) + ledger->Sold(PropsHelper::PROPID_WOOD_STRIP), 0);

    EXPECT_EQ(cave.state, UIBuildingState::Unlock) << "cave unlocked";
    EXPECT_EQ(MineralCaveHelper::GetDigAtk(cave), 10);
    const TrainDetailInfo& train = *TrainHelper::GetTrainInfo(ProductionLayout::Train);
    EXPECT_EQ(train.state, UIBuildingState::Unlock);
    EXPECT_GE(PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0), 1)
        << "train order full";
    EXPECT_GE(trainRewards, 1) << "and paid";

    // The level-3 floor works on: the truck carries the logs, goods are made and orders paid.
    int truckLoads = 0;
    for (const auto& m : scene->Requests(UIAnimType::Porter))
        if (auto* p = dynamic_cast<const PorterAnimContext*>(m.context.get()))
            truckLoads += p->areaID == ProductionLayout::Porters[0] && p->type == PorterAnimType::PutDown;
    EXPECT_GT(truckLoads, 0);
    EXPECT_GT(end.planks, level2.planks);
    EXPECT_GT(end.ordersPaid, level2.ordersPaid);
    EXPECT_GT(end.gold, goldAfterShopping) << "gold rising";

    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.type != Engine::LogType::Error && e.type != Engine::LogType::Exception) << e.text;
}

// The whole economy with its gathered writes, in a child process killed at a random moment: by the test at
// a random time (most often in the middle of a write) or by itself after a random frame. A second child
// then starts as the game does after a crash and reads both stores: gold, gold gained and the order
// counters from the preferences, the orders and the purchases from the save files. They always agree:
// every seated order is in making, done or paid, none paid twice; the gold of every purchase went with its
// upgrade; no file is torn and no unfinished write is left behind. Each round starts from the same saved
// moment.
class KilledRunTest : public EconomyRunTest {
protected:
    static constexpr int Price = 5;  // gold of one purchase: a skin level of the lumberjacks' hut

    // A player who also buys an upgrade every second while the gold lasts, as the hut's window does.
    void Player(int now) override {
        EconomyRunTest::Player(now);
        if (PropsHelper::GetGoldNum() < BigNum(Price)) return;
        PropsHelper::RemoveGoldNum(BigNum(Price));
        ++Hut().skinID;
        save().WriteSaveInfo(SaveInfoType::Harveset);
    }
    HarvestDetailInfo& Hut() { return save().HarvestInfo_Save()->front().second; }

    static double Value(const BigNum& n) { return n.TempValue() * std::pow(1000.0, n.Unit()); }
    // Gold now and gold gained, against the purchases in the hut's file: constant while both stores agree.
    int64_t GoldLedger() {
        const double gained = Value(PlayerHelper::GetTarBigNum(PlayerHelper::Add_Coin_SaveKey));
        return std::llround(Value(PropsHelper::GetGoldNum()) - gained + Price * Hut().skinID);
    }
    // Seated orders against those in making, done and paid.
    int64_t OrderLedger() {
        return PlayerHelper::GetTarDataCount(PlayerHelper::Add_ReceiveOrder_SaveKey, 0) -
               PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0) -
               static_cast<int64_t>(save().MakingOrderInfo_Save()->size() +
                                    save().CompleteOrderInfo_Save()->size());
    }
    static int64_t LeftOvers() {
        int64_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(PathUtilsEx::FilesDir())) {
            const std::string name = e.path().filename();
            n += name.find(".tmp-") != std::string::npos || name.find(".damaged-") != std::string::npos;
        }
        return n;
    }
};

TEST_F(KilledRunTest, StoresAgreeAfterAKillAtAnyMoment) {
    StartRun();
    RunSeconds(300);  // orders flowing
    ASSERT_TRUE(save().SaveAll());
    const int64_t gold = GoldLedger();
    const int64_t orders = OrderLedger();
    const int paidBefore = PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0);
    const int boughtBefore = Hut().skinID;
    const std::string data = Engine::FileSystem::PersistentDataPath();
    const std::string prefs = Engine::FileSystem::Combine(data, "prefs.db");
    const std::string kept = dir.Path() + "/moment";
    Engine::PlayerPrefs::Close();  // each child opens its own connection to the store
    std::filesystem::copy(data, kept, std::filesystem::copy_options::recursive);

    Engine::Random::InitState(77);
    int64_t paid = 0, bought = 0, seconds = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove_all(data);
        std::filesystem::copy(kept, data, std::filesystem::copy_options::recursive);
        const bool byItself = round % 2 == 1;
        const int lastFrame = Engine::Random::Range(1, 1500);
        TestSupport::ChildProcess run([&](const TestSupport::ChildProcess::Report& report) {
            Engine::Log::SetEchoToStderr(false);
            if (!Engine::PlayerPrefs::Open(prefs)) return 2;
            int frames = 0;
            for (int64_t s = 0;; ++s) {
                RunSeconds(1, [&] {
                    if (byItself && ++frames == lastFrame) std::raise(SIGKILL);
                });
                report(s);
            }
        });
        ASSERT_TRUE(run.Started());
        ASSERT_TRUE(run.WaitForReport(20000) || byItself);
        if (!byItself) {
            run.ReadFor(Engine::Random::Range(0, 300));
            run.Kill();
        } else {
            EXPECT_EQ(run.Wait(), -1);
        }
        seconds += run.ReportCount();

        // The game started again after the crash, and what it finds.
        TestSupport::ChildProcess restart([&](const TestSupport::ChildProcess::Report& report) {
            Engine::Log::SetEchoToStderr(false);
            TestSupport::LogCapture log;
            if (!Engine::PlayerPrefs::Open(prefs)) return 2;
            LoadLayout(ProductionLayout::Build());
            if (!save().InitializeOver()) return 3;
            report(log.Has(Engine::LogType::Error, "cannot be loaded"));
            report(LeftOvers());
            report(GoldLedger());
            report(OrderLedger());
            report(PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0));
            report(Hut().skinID);
            return 0;
        });
        ASSERT_TRUE(restart.Started());
        ASSERT_EQ(restart.Wait(), 0);
        const std::vector<int64_t>& found = restart.Reports();
        ASSERT_EQ(found.size(), 6u);
        EXPECT_EQ(found[0], 0) << "a torn save file";
        EXPECT_EQ(found[1], 0) << "an unfinished write left behind";
        EXPECT_EQ(found[2], gold) << "gold of a purchase without its upgrade, or an upgrade without its gold";
        EXPECT_EQ(found[3], orders) << "an order paid twice, or lost";
        paid = std::max<int64_t>(paid, found[4] - paidBefore);
        bought = std::max<int64_t>(bought, found[5] - boughtBefore);
    }
    EXPECT_GT(seconds, 200) << "the children played";
    EXPECT_GT(paid, 0) << "orders paid after the saved moment";
    EXPECT_GT(bought, 0) << "upgrades bought after the saved moment";
    std::filesystem::remove_all(data);
    std::filesystem::copy(kept, data, std::filesystem::copy_options::recursive);
    Engine::PlayerPrefs::Open(prefs);
}

}  // namespace
