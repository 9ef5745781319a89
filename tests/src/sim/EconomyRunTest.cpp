#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "save/SaveInfoManager.h"
#include "sim/CuttingAnimContext.h"
#include "sim/ForestAnimContext.h"
#include "sim/OrderHelper.h"
#include "sim/PeelingAnimContext.h"
#include "sim/PlayerHelper.h"
#include "sim/PorterAnimContext.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/ReceptionAnimContext.h"
#include "support/ProductionLayout.h"
#include "support/ProductionTest.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::ProductionLayout;
using TestSupport::SceneStandIn;

// The whole economy from a new save on the shipped configuration: the small layout of levels 1 and 2 at
// progression level 2, the production engine's schedule at 10 frames a second, the scene stand-in taking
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
        LoadLayout(ProductionLayout::Build());
        profit = ProfitManager::I();
        profit->Initialize();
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

    void RunSeconds(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            for (int f = 0; f < 10; ++f) {
                Engine::WallClock::Advance(100);
                profit->OnUpdate(FrameTime, FrameTime);
                Step(1, FrameTime);
            }
            Player(++second);
        }
    }

    // Seats every guest that has reached the desk; collects the gold pile every half minute.
    void Player(int now) {
        std::vector<OrderInfo*> guests;
        for (auto& [id, order] : *save().WaitingOrderInfo_Save())
            if (order.state == UIOrderState::WalkingOrder) guests.push_back(&order);
        for (OrderInfo* guest : guests) scene->TapCustomer(guest);
        if (now % 30 == 0) scene->TapGoldPile();
    }

    // The saves are read again from their files; the answers still to come are pointed at the new records
    // (the ids they name are taken before the old records go).
    void ReloadSaves() {
        std::unordered_map<const AnimEventContext*, std::string> named;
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
        save().SaveAll();  // writes still gathered, if any
        LoadLayout(ProductionLayout::Build());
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
                if (reception->keptOrder || !reception->order) return;
                reception->order = nullptr;
                for (OrderInfoSet* set : {s.WaitingOrderInfo_Save(), s.MakingOrderInfo_Save(), s.CompleteOrderInfo_Save()})
                    if (OrderInfo* o = set->TryGet(id)) reception->order = o;
                if (!reception->order) reception->order = OrderHelper::GetAutoOrder(id);
            }
        });
    }

    Outcome Result() {
        save().SaveAll();
        Outcome o;
        for (int kind = 1; kind <= 21; ++kind) {
            const std::string path = SaveInfoManager::GetSavePath(static_cast<SaveInfoType>(kind));
            if (auto text = Engine::FileSystem::ReadAllText(path)) o.saves += std::to_string(kind) + ":" + *text + "\n";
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
    RunSeconds(600);
    const Outcome half = Result();
    RunSeconds(600);
    const Outcome end = Result();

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

}  // namespace
