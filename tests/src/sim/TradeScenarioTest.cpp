#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/AnimStartEvent.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "sim/MakingOrders.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TradePorterTransport.h"
#include "support/LogCapture.h"
#include "support/ProductionLayout.h"
#include "support/ProductionTest.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;
using S = UIOrderState;
using TestSupport::Heard;
using TestSupport::LogCapture;
using TestSupport::ProductionLayout;
using TestSupport::SceneStandIn;

// Orders served by the trade porters on the production layout at progression level 2, with the production
// engine's schedule and the scene stand-in answering every step. Nothing but the trade route runs: the
// other routes and the machines have nothing to work on.
class TradeScenarioTest : public TestSupport::SimTest {
protected:
    static constexpr int Plank = PropsHelper::PROPID_WOOD_PLANK;
    static constexpr int Strip = PropsHelper::PROPID_WOOD_STRIP;

    void SetUp() override {
        SimTest::SetUp();
        TestSupport::ProductionTest::CompleteTutorial();
        PlayerHelper::ProgressionLevelUp(1);
        LoadLayout(ProductionLayout::Build());
        // Only the trade route works: no lumberjack or planter, so the machines and the other routes have
        // nothing to do.
        save().HarvestInfo_Save()->TryGet(ProductionLayout::Harvest)->workers.clear();
        save().PlanterInfo_Save()->TryGet(ProductionLayout::Planter)->workers.clear();
        save().WriteSaveInfo(SaveInfoType::Harveset);
        save().WriteSaveInfo(SaveInfoType::Planter);
        config().GlobalValue[9] = "5";
        config().OrderMultipleOneTime_Configs.clear();  // never doubled
        config().OrderMultipleLoop_Configs.clear();
        profit = ProfitManager::I();
        profit->Initialize();
        scene = SceneStandIn::Create(3);
        heard = std::make_unique<Heard<AnimStartEvent>>();
        Engine::PlayerPrefs::SetString(OrderHelper::NextOrder_CreateTime, "99999999999");  // no guests
    }
    void TearDown() override {
        heard.reset();
        SimTest::TearDown();
    }

    // Frames of 1/10 s on the engine's schedule and the wall clock.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            Engine::WallClock::Advance(100);
            profit->OnUpdate(0.1f, 0.1f);
            Step(1, 0.1f);
        }
    }

    StorageProp& Stock(const char* storageID) {
        return save().StorageInfo_Save()->TryGet(storageID)->props[0];
    }
    PorterDetailInfo& Route() { return *save().PorterInfo_Save()->TryGet(ProductionLayout::Porters[5]); }
    OrderInfoSet& Making() { return *save().MakingOrderInfo_Save(); }
    OrderInfoSet& Completed() { return *save().CompleteOrderInfo_Save(); }

    // A seated order of one product line.
    OrderInfo& Seat(const std::string& id, int propID, int total, const BigNum& gold, int fame = 1) {
        OrderInfo& o = Making().try_emplace(id).first->second;
        o.id = id;
        o.state = S::Wait;
        o.productList = SaveList<ProductInfo>::Empty();
        o.productList.push_back(ProductInfo{propID, total, 0});
        o.totalAmount = gold;
        o.fame = fame;
        return o;
    }

    std::vector<RT> ReceptionSteps() const {
        std::vector<RT> out;
        for (const AnimStartEvent& e : heard->all)
            if (auto* r = dynamic_cast<ReceptionAnimContext*>(e.context.get())) out.push_back(r->type);
        return out;
    }
    int Count(RT step) const {
        int n = 0;
        for (RT s : ReceptionSteps()) n += s == step;
        return n;
    }

    ProfitManager* profit = nullptr;
    SceneStandIn* scene = nullptr;
    std::unique_ptr<Heard<AnimStartEvent>> heard;
};

TEST_F(TradeScenarioTest, TradePortersFillTheOrderInProductionUntilItsTruckTakesIt) {
    const int unit = config().PropIDtoNumDic.at(Plank);
    Stock(ProductionLayout::PlankStorage).num = 10 * unit;
    OrderInfo& order = Seat("1", Plank, 3 * unit, BigNum(700), 2);
    Seat("2", Plank, unit, BigNum(100));

    Seconds(1);
    EXPECT_EQ(order.state, S::Producing) << "the first seated";
    EXPECT_EQ(Making().TryGet("2")->state, S::Wait);
    Seconds(60);

    // Filled by the forklifts, loaded on the truck, finished: it waits for its reward.
    ASSERT_EQ(Completed().TryGet("1"), &order);
    EXPECT_EQ(order.state, S::Complete);
    EXPECT_GE(order.productList[0].completeNum, order.productList[0].total);
    EXPECT_EQ(Count(RT::PreComplete), 2) << "one truck per order";
    EXPECT_GE(Count(RT::RefreshOrderProcess), 2);
    EXPECT_EQ(Count(RT::Complete), 2) << "the second order followed";
    EXPECT_TRUE(Making().empty());
    const int taken = 10 * unit - Stock(ProductionLayout::PlankStorage).num;
    EXPECT_EQ(taken, order.productList[0].completeNum + Completed().TryGet("2")->productList[0].completeNum)
        << "every unit taken from the storage was delivered";
    EXPECT_EQ(Stock(ProductionLayout::PlankStorage).preMinusNum, 0);
    for (const Stevedore& c : Route().stevedores) EXPECT_EQ(c.state, UIStevedoreState::Free);

    // The player collects the gold pile.
    scene->TapGoldPile();
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(800));
    EXPECT_EQ(PropsHelper::GetFame(), 3);
    EXPECT_TRUE(Completed().empty());
}

TEST_F(TradeScenarioTest, TheFifthFinishedOrderPaysAllAtOnce) {
    const int unit = config().PropIDtoNumDic.at(Strip);
    Stock(ProductionLayout::StripStorage).num = 20 * unit;
    for (int i = 1; i <= 5; ++i) Seat(std::to_string(i), Strip, unit, BigNum(100 * i));
    Seconds(150);
    EXPECT_TRUE(Making().empty());
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(Count(RT::Complete), 4);
    EXPECT_EQ(Count(RT::GetAllReward), 1);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(1500));
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0), 5);
}

TEST_F(TradeScenarioTest, TheAutoOrderManagersOrderIsDeliveredPaidAndCooledDown) {
    config().GlobalValue[20] = "30";
    config().GlobalValue[23] = "10";
    Stock(ProductionLayout::StripStorage).num = Stock(ProductionLayout::StripStorage).max / 2;
    Stock(ProductionLayout::PlankStorage).num = 0;
    profit->availableProductList = {Plank, Strip};
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, true);  // a temporary hire counts
    ASSERT_EQ(save().AutoOrderInfo_Save()->size(), 1u);
    const OrderInfo first = save().AutoOrderInfo_Save()->front();
    EXPECT_EQ(first.productList[0].id, Strip) << "the fullest product storage";

    // Served before the order in making.
    Seat("m", Strip, 1, BigNum(5));
    Seconds(1.5f);
    for (const Stevedore& c : Route().stevedores) {
        if (c.state != UIStevedoreState::Free) {
            EXPECT_EQ(c.orderID, first.id);
        }
    }

    const int64_t start = Engine::WallClock::UtcNowSeconds();
    int64_t paidAt = 0;
    for (int i = 0; i < 600 && !paidAt; ++i) {
        Seconds(0.1f);
        if (save().AutoOrderInfo_Save()->empty()) paidAt = Engine::WallClock::UtcNowSeconds();
    }
    ASSERT_NE(paidAt, 0) << "delivered and paid";
    EXPECT_LT(paidAt - start, 60);
    EXPECT_EQ(Count(RT::CompleteAutoOrder), 1);
    EXPECT_GE(PropsHelper::GetGoldNum(), first.totalAmount);
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_AutoOrderComplete_SaveKey, 0), 1);
    EXPECT_EQ(OrderHelper::GetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime), paidAt + 30);

    // The next one comes with the first check after the cool-down.
    int64_t nextAt = 0;
    for (int i = 0; i < 400 && !nextAt; ++i) {
        Seconds(0.1f);
        if (!save().AutoOrderInfo_Save()->empty()) nextAt = Engine::WallClock::UtcNowSeconds();
    }
    EXPECT_GE(nextAt, paidAt + 30);
    EXPECT_LE(nextAt, paidAt + 31);
}

// A prioritised order in making is served by the trade porters, completed by its truck and paid once, and
// a new run does not announce it again.
TEST_F(TradeScenarioTest, APrioritisedOrderIsPaidOnceAcrossAReload) {
    const int unit = config().PropIDtoNumDic.at(Plank);
    Stock(ProductionLayout::PlankStorage).num = 10 * unit;
    OrderInfo& waiting = save().WaitingOrderInfo_Save()->try_emplace("p").first->second;
    waiting.id = "p";
    waiting.state = S::WalkingOrder;
    waiting.productList = SaveList<ProductInfo>::Empty();
    waiting.productList.push_back(ProductInfo{Plank, 2 * unit, 0});
    waiting.totalAmount = BigNum(400);
    profit->AddOrderToFirstMaking(waiting);
    ASSERT_EQ(Making().TryGet("p"), &waiting);

    Seconds(60);
    EXPECT_EQ(Count(RT::CompleteAutoOrder), 0);
    EXPECT_EQ(Count(RT::PreComplete), 1);
    ASSERT_EQ(Completed().TryGet("p"), &waiting);
    EXPECT_TRUE(Making().empty());
    scene->TapGoldPile();
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(400));

    // A new run: the saves and the engine start again; nothing more is paid.
    LoadLayout(ProductionLayout::Build());
    profit->Initialize();
    profit->CheckAfterInitialize();
    Seconds(30);
    scene->TapGoldPile();
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(400));
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0), 1);
}

// Forklifts sent together for the same need: the one that arrives after the order was filled brings goods
// nobody takes; they go back to the product storage and the forklift is free.
TEST_F(TradeScenarioTest, GoodsArrivingForAFilledOrderGoBackToStorage) {
    const int unit = config().PropIDtoNumDic.at(Plank);
    ASSERT_GE(Route().stevedores.size(), 1u);
    // A second forklift on the trade route.
    Stevedore extra = Route().stevedores[0];
    extra.ID += 1;
    Route().stevedores.push_back(extra);
    const int load = unit * (Route().stevedores[0].max + Route().managerCapacity);
    Stock(ProductionLayout::PlankStorage).num = 10 * load;
    OrderInfo& order = Seat("1", Plank, load, BigNum(100));

    LogCapture logs;
    Seconds(60);
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "go back to storage"));
    ASSERT_EQ(Completed().TryGet("1"), &order);
    EXPECT_EQ(order.productList[0].completeNum, load) << "the second load was not counted";
    EXPECT_EQ(Stock(ProductionLayout::PlankStorage).num, 9 * load) << "nothing lost";
    EXPECT_EQ(Count(RT::PreComplete), 1) << "one truck";
    for (const Stevedore& c : Route().stevedores) EXPECT_EQ(c.state, UIStevedoreState::Free);
}

TEST_F(TradeScenarioTest, ATradePorterHeldByABubbleRestsAndHoldsItsRoute) {
    Stock(ProductionLayout::PlankStorage).num = 100;
    Stevedore extra = Route().stevedores[0];
    extra.ID += 1;
    Route().stevedores.push_back(extra);
    Stevedore& held = Route().stevedores[0];
    held.eventID = "bubble_1";
    EventDetailInfo& e = save().EventDetailInfo_Save()->emplace_back();
    e.id = "bubble_1";
    e.eventID = 610004;
    e.state = UIEventState::Start;
    e.areaID = Route().areaID;
    e.subID = std::to_string(held.ID);
    Seat("1", Plank, 5, BigNum(100));

    TradePorterTransport::StartTradePorterMoveToResAnim(true);
    EXPECT_EQ(held.state, UIStevedoreState::Relax);
    EXPECT_EQ(Route().stevedores[1].state, UIStevedoreState::Free) << "nobody else leaves this pass";
}

}  // namespace
