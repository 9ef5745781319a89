/*
 * Sets up orders and storages by hand, calls TradePorterTransport and MakingOrders directly, and
 * checks the records they change and the animation requests they raise. A departure picks an
 * order, then a product with free stock, and writes both into a carrier; Deliver then stands in
 * for the whole trip and hands the goods to the order. No scene answers the requests here, so a
 * test makes the answering call itself, such as CompleteOrder after PreComplete or
 * SetTradePorterFree once the truck is back. Requests pile up in the order they were raised, so
 * tests call ClearHeard before a phase whose requests they index or expect to be missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "events/anim/PorterAnimContext.h"
#include "platform/TimeUtility.h"
#include "sim/MakingOrders.h"
#include "sim/OrderHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TradePorterTransport.h"
#include "support/LogCapture.h"
#include "support/ReceptionTest.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;
using S = UIOrderState;
using TestSupport::LogCapture;
using Trade = TradePorterTransport;

class TradePorterTest : public TestSupport::ReceptionTest {
protected:
    // Gives the live record in the route's list, so a state or orderID written through it is what
    // the next engine call reads.
    Stevedore& Carrier(int i) { return Route().stevedores[i]; }

    // Keeps the porter requests in the order they were raised and passes over events with another
    // context. The pointers are borrowed from the events in heard, so use them before the next
    // ClearHeard.
    std::vector<PorterAnimContext*> PorterRequests() const {
        std::vector<PorterAnimContext*> out;
        for (const AnimStartEvent& e : heard->all)
            if (auto* p = dynamic_cast<PorterAnimContext*>(e.context.get())) out.push_back(p);
        return out;
    }

    // The trade porter's trip as the porter handlers make it, ending in the delivery of what it carries.
    void Deliver(Stevedore& carrier, int amount) {
        // Copied before the call because the carrier itself is passed along too: a reference to
        // its orderID would change as soon as the carrier's field did.
        const std::string orderID = carrier.orderID;
        const int propID = carrier.propID;
        // The carrier is free and empty before the goods are handed over. A test that later finds
        // WaitForTradeback therefore knows the delivery set it, and one that finds Free knows the
        // delivery left it alone.
        carrier.state = UIStevedoreState::Free;
        carrier.num = 0;
        carrier.tarNum = 0;
        // The amount travels as an argument because the carrier's own num is already zero here.
        Trade::DeliverToOrder(Route(), carrier, orderID, amount, propID, TruckYard);
    }
};

TEST_F(TradePorterTest, ServesTheAutoOrderThenTheOrderMovedToTheFrontThenTheOneInProductionThenTheLast) {
    Stock(PlankStorage).num = 50;
    Stock(StripStorage).num = 50;
    AddMaking("w1", S::Wait, Plank, 5);
    AddMaking("w2", S::Wait, Strip, 5);
    EXPECT_EQ(Trade::OrderToServe(), Making().TryGet("w2")) << "nothing in production: the last";
    Making().TryGet("w1")->state = S::Producing;
    EXPECT_EQ(Trade::OrderToServe(), Making().TryGet("w1"));
    // An order the player paid to move to the front comes before the one in production.
    AddMaking("p1", S::Priority, Plank, 5);
    // Seated after p1, so w3 is now the last order. The answer p1 shows that priority beats both
    // the last place and w1, which is in production.
    AddMaking("w3", S::Wait, Strip, 5);
    EXPECT_EQ(Trade::OrderToServe(), Making().TryGet("p1"));
    // With p1 and w3 gone, w1 is still producing, so the auto order has to win against an order in
    // production.
    Making().erase("p1");
    Making().erase("w3");
    OrderInfo& autoOrder = AddAuto("a99", Strip, 3);
    EXPECT_EQ(Trade::OrderToServe(), &autoOrder);

    Trade::StartTradePorterMoveToResAnim(true);
    Stevedore& c = Carrier(0);
    EXPECT_EQ(c.state, UIStevedoreState::MoveToRes);
    EXPECT_EQ(c.orderID, "a99");
    EXPECT_EQ(c.propID, Strip);
    EXPECT_EQ(c.tarAreaID, StripStorage);
    EXPECT_EQ(c.fromAreaID, PlankStorage) << "where it was";
    // The storage holds 50 strips, so the order's need of 3 sets the target, not the stock.
    EXPECT_EQ(c.tarNum, 3) << "no more than the order needs";
    ASSERT_EQ(PorterRequests().size(), 2u) << "every free carrier may leave in one pass";
    EXPECT_EQ(PorterRequests()[0]->type, PorterAnimType::MoveStevedoreToRes);
    EXPECT_EQ(PorterRequests()[0]->stevedore, &c);
    EXPECT_EQ(PorterRequests()[0]->areaID, TradeRoute);
}

TEST_F(TradePorterTest, CarriersLeaveTogetherForTheSameNeedAndMayDeliverPastIt) {
    BuildReception(2);
    // One unit of max and no manager capacity make a load exactly one unit size, which keeps the
    // sums below simple.
    for (Stevedore& c : Route().stevedores) c.max = 1;
    Route().managerCapacity = 0;
    const int unit = config().PropIDtoNumDic.at(Plank);
    const int load = unit;  // unit size x (max 1 + capacity 0)
    // Three loads in stock let both carriers reserve a full one, so stock never limits what they
    // ask for.
    Stock(PlankStorage) = {Plank, 3 * load, 100, 0, 0};
    // One and a half loads: one delivery leaves the order open and two overshoot it. If a unit
    // were 10, the total would be 15, both carriers would ask for 10, and the count would end at
    // 20.
    OrderInfo& order = AddMaking("1", S::Producing, Plank, load + load / 2);

    Trade::StartTradePorterMoveToResAnim(true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Carrier(i).state, UIStevedoreState::MoveToRes);
        EXPECT_EQ(Carrier(i).tarNum, load) << "each asked for the same remaining need";
    }
    // Each departure reserves its load in the storage, even though neither carrier's target lowers
    // the need the other one sees.
    EXPECT_EQ(Stock(PlankStorage).preMinusNum, 2 * load);

    Deliver(Carrier(0), load);
    EXPECT_EQ(order.productList[0].completeNum, load);
    // The order is still half a load short, so the delivery ends in GetRes and asks for no truck.
    EXPECT_EQ(ReceptionSteps(), (std::vector<RT>{RT::RefreshOrderProcess, RT::GetRes}));
    EXPECT_EQ(ReceptionRequests()[0]->currentNum, load);
    EXPECT_EQ(ReceptionRequests()[0]->totalNum, load + load / 2);
    EXPECT_EQ(Carrier(0).state, UIStevedoreState::Free);

    // Cleared so that index 1 below is the PreComplete of the second delivery.
    ClearHeard();
    Deliver(Carrier(1), load);
    EXPECT_EQ(order.productList[0].completeNum, 2 * load) << "past its total";
    ASSERT_EQ(ReceptionSteps(), (std::vector<RT>{RT::RefreshOrderProcess, RT::PreComplete}));
    EXPECT_EQ(ReceptionRequests()[1]->order, &order);
    EXPECT_EQ(ReceptionRequests()[1]->truckAreaID, TruckYard);
    // Only the carrier whose load completes the order waits for the truck; the first one was left
    // free.
    EXPECT_EQ(Carrier(1).state, UIStevedoreState::WaitForTradeback);
    EXPECT_EQ(Making().TryGet("1"), &order) << "completed by the reception's answer";

    // The truck is back: its carriers are free.
    Trade::SetTradePorterFree();
    EXPECT_EQ(Carrier(1).state, UIStevedoreState::Free);

    // The complete order asks nothing more.
    ClearHeard();
    // Both carriers are free again, so the missing requests come from the order's filled need and
    // not from a lack of carriers.
    Trade::StartTradePorterMoveToResAnim(true);
    EXPECT_TRUE(PorterRequests().empty());
}

TEST_F(TradePorterTest, SkipsAProductWhoseFirstStorageHasNoFreeStock) {
    // 5 in stock less 5 promised leaves 0 to take, although num alone looks sufficient.
    Stock(PlankStorage) = {Plank, 5, 100, 5, 0};  // all promised
    Stock(StripStorage) = {Strip, 50, 100, 0, 0};
    OrderInfo& order = AddMaking("1", S::Producing, Plank, 5);
    // Plank stays the first line and is still needed, so choosing Strip means the search went on
    // to the next product of the same order.
    order.productList.push_back(ProductInfo{Strip, 2, 0});
    Trade::StartTradePorterMoveToResAnim(true);
    EXPECT_EQ(Carrier(0).propID, Strip);
    EXPECT_EQ(Carrier(1).propID, Strip);
    EXPECT_EQ(Carrier(1).tarAreaID, StripStorage);
}

TEST_F(TradePorterTest, IdleWithoutOrdersDuringTheTutorialOrOnALockedRoute) {
    // Stock is there from the start, so the missing order is the only thing holding the carriers
    // back.
    Stock(PlankStorage).num = 50;
    Trade::StartTradePorterMoveToResAnim(true);
    EXPECT_TRUE(PorterRequests().empty()) << "no order";

    AddMaking("1", S::Producing, Plank, 5);
    Engine::PlayerPrefs::DeleteKey("TutorialSaveKeyTul_8");
    Trade::StartTradePorterMoveToResAnim(true);
    EXPECT_TRUE(PorterRequests().empty()) << "tutorial step Tul_8 still to do";

    // Each step lifts the previous obstacle before setting the next, so every empty result has a
    // single cause.
    Engine::PlayerPrefs::SetString("TutorialSaveKeyTul_8", "1");
    Route().state = UIBuildingState::Build;
    Trade::StartTradePorterMoveToResAnim(true);
    EXPECT_TRUE(PorterRequests().empty()) << "route under construction";

    // The control case: the same order and stock, with nothing in the way, send both carriers off.
    Route().state = UIBuildingState::Unlock;
    Trade::StartTradePorterMoveToResAnim(true);
    EXPECT_EQ(PorterRequests().size(), 2u);
}

TEST_F(TradePorterTest, TheLastDeliveryPaysAnAutoOrderAtOnce) {
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, false);
    // Hiring the manager can create an auto order of its own; clearing the table makes a99 the
    // only one.
    Autos().clear();
    OrderInfo& order = AddAuto("a99", Plank, 4);
    order.totalAmount = BigNum(900);
    order.fame = 2;
    // If the multiple were applied, the payment would be 1800 instead of the 900 expected below.
    order.multiple = 2.0;
    Carrier(0).orderID = "a99";
    Carrier(0).propID = Plank;

    // 3 of 4 leaves the order open, so there is progress to save but nothing to pay yet.
    Deliver(Carrier(0), 3);
    EXPECT_EQ(order.productList[0].completeNum, 3);
    ClearHeard();
    // The order reference is not used after the reload; the record is read again through Autos().
    ReloadOrders();
    ASSERT_EQ(Autos().size(), 1u);
    EXPECT_EQ(Autos()[0].productList[0].completeNum, 3) << "the progress of an auto order is saved";

    Carrier(0).orderID = "a99";
    Carrier(0).propID = Plank;
    // The saved 3 plus this 1 reach the total of 4. Had the reload lost the progress, the order
    // would stay open and unpaid.
    Deliver(Carrier(0), 1);
    EXPECT_TRUE(Autos().empty());
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(900)) << "its multiple is not applied";
    EXPECT_EQ(PropsHelper::GetFame(), 2);
    ASSERT_EQ(ReceptionSteps(), (std::vector<RT>{RT::RefreshOrderProcess, RT::CompleteAutoOrder}));
    ReceptionAnimContext* done = ReceptionRequests()[1];
    ASSERT_NE(done->order, nullptr);
    // The auto table is already empty, so the request has to own the record or its order pointer
    // would dangle.
    EXPECT_EQ(done->order, done->keptOrder.get()) << "the paid order is kept by its request";
    EXPECT_EQ(done->order->id, "a99");
    EXPECT_EQ(done->truckAreaID, TruckYard);
    EXPECT_EQ(Carrier(0).state, UIStevedoreState::WaitForTradeback);
}

// A prioritised order in making used to take the auto-order completion by its state: paid at once, left in
// making and paid again after a reload. It completes through its truck like every order in making.
TEST_F(TradePorterTest, APrioritisedOrderInMakingIsCompletedByItsTruckAndPaidOnce) {
    SetGlobal(9, "5");
    OrderInfo& order = AddWaiting("p", S::WalkingOrder, Plank, 4);
    order.totalAmount = BigNum(500);
    MakingOrders::AddOrderToFirstMaking(order);
    // The same address is expected after the move from waiting to making, which is why the order
    // reference stays usable below.
    ASSERT_EQ(Making().TryGet("p"), &order);
    EXPECT_EQ(order.state, S::Priority);

    Carrier(0).orderID = "p";
    Carrier(0).propID = Plank;
    Deliver(Carrier(0), 4);
    EXPECT_EQ(ReceptionSteps().back(), RT::PreComplete);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0, 0)) << "not paid before its truck is loaded";
    EXPECT_EQ(Making().TryGet("p"), &order);

    // The reception answers PreComplete with the request's record; the gold pile is collected.
    OrderHelper::CompleteOrder(OrderHelper::FindLiveOrder(ReceptionRequests().back()->order)->id);
    EXPECT_TRUE(Making().empty());
    // Completion takes the order out of making, and this separate call collects its reward.
    OrderHelper::GetAllCompleteOrderReward(false);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(500));

    // A new run re-announces finished orders in making: there is none.
    ReloadOrders();
    ClearHeard();
    MakingOrders::CheckOrderComplete(true);
    EXPECT_TRUE(ReceptionSteps().empty());
    // A second payment of the same order would show here as 1000.
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(500));
}

// Goods for an order that is gone (paid, or complete and on its truck) used to have no outcome. They go back
// to the product storages and the carrier stays free.
TEST_F(TradePorterTest, GoodsForAnOrderNoLongerThereGoBackToStorage) {
    // Room for everything: 10 in stock plus the 6 returned give 16.
    Stock(PlankStorage) = {Plank, 10, 100, 0, 0};
    Carrier(0).orderID = "gone";
    Carrier(0).propID = Plank;
    {
        // The capture lives only in this block, so the check in the next block cannot be met by
        // this block's messages.
        LogCapture logs;
        Deliver(Carrier(0), 6);
        EXPECT_TRUE(
            logs.Has(Engine::LogType::Error, "order gone is gone; 6 of prop 101003 go back to storage"));
    }
    EXPECT_EQ(Stock(PlankStorage).num, 16);
    EXPECT_EQ(Carrier(0).state, UIStevedoreState::Free);
    EXPECT_TRUE(ReceptionSteps().empty());

    // A complete order still on its way to its truck takes nothing more; a full storage sends the rest on.
    Stock(PlankStorage) = {Plank, 98, 100, 0, 0};
    StorageDetailInfo second = *save().StorageInfo_Save()->TryGet(PlankStorage);
    second.areaID = "s2013";
    // Emptied because the copied record also brought the first storage's 98 planks.
    second.props[0].num = 0;
    save().StorageInfo_Save()->try_emplace("s2013", second);
    // The storage must be listed under its region as well as saved, so that returned goods can
    // overflow into it.
    save().RegionToAreaDic()[UIRegionType::ProductStorage_1].push_back("s2013");
    OrderInfo& done = AddMaking("done", S::Producing, Plank, 4);
    // 4 of 4 is complete, yet the order is still in making, so it can be found but must refuse the
    // goods.
    done.productList[0].completeNum = 4;
    Carrier(1).orderID = "done";
    Carrier(1).propID = Plank;
    {
        LogCapture logs;
        Deliver(Carrier(1), 5);
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "is already complete"));
    }
    EXPECT_EQ(done.productList[0].completeNum, 4);
    // Of the 5 returned, 2 fill this storage from 98 to its limit of 100 and the other 3 go to
    // s2013.
    EXPECT_EQ(Stock(PlankStorage).num, 100);
    EXPECT_EQ(Stock("s2013").num, 3);
    EXPECT_TRUE(ReceptionSteps().empty()) << "no second truck for it";
    EXPECT_EQ(Carrier(1).state, UIStevedoreState::Free);
}

TEST_F(TradePorterTest, FreesOnlyCarriersWaitingForTheTruckOfAnOpenRoute) {
    Carrier(0).state = UIStevedoreState::WaitForTradeback;
    // A carrier still on its way must keep its state, or its trip would be cut short.
    Carrier(1).state = UIStevedoreState::MoveBack;
    // Level 0 stands for a route not yet open: even the carrier waiting for the truck stays as it
    // is.
    Route().level = 0;
    Trade::SetTradePorterFree();
    EXPECT_EQ(Carrier(0).state, UIStevedoreState::WaitForTradeback);
    Route().level = 1;
    Trade::SetTradePorterFree();
    EXPECT_EQ(Carrier(0).state, UIStevedoreState::Free);
    EXPECT_EQ(Carrier(1).state, UIStevedoreState::MoveBack);
}

// ---- The engine's operations on the order tables ----

TEST_F(TradePorterTest, WaitingDisplayChangesOnlyBetweenEmptyAndNot) {
    // Collects only the flags of the countdown requests, in order, so other reception steps do not
    // disturb the comparison.
    auto shows = [&] {
        std::vector<bool> out;
        for (ReceptionAnimContext* r : ReceptionRequests())
            if (r->type == RT::ShowOrHideCountDown) out.push_back(r->showCountDown);
        return out;
    };
    ProfitManager::I()->availableProductList.clear();
    MakingOrders::CheckWaitingOrderEmpty();
    EXPECT_TRUE(shows().empty()) << "nothing while no product can be made";

    ProfitManager::I()->availableProductList = {Plank};
    MakingOrders::CheckWaitingOrderEmpty();  // first call: decides
    MakingOrders::CheckWaitingOrderEmpty();
    AddWaiting("a", S::WalkingOrder);
    MakingOrders::CheckWaitingOrderEmpty();
    AddWaiting("b", S::WalkingOrder);
    MakingOrders::CheckWaitingOrderEmpty();
    Waiting().clear();
    MakingOrders::CheckWaitingOrderEmpty();
    // The first call finds an empty list and shows the countdown, the arrival of a hides it, and
    // clearing the list shows it again. The repeated call and the arrival of b change nothing and
    // add no entry.
    EXPECT_EQ(shows(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ReceptionRequests()[0]->areaID, ReceptionID);

    ProfitManager::I()->firstTimeCheck = true;  // a non-empty list at the first call hides
    AddWaiting("c", S::WalkingOrder);
    ClearHeard();
    MakingOrders::CheckWaitingOrderEmpty();
    EXPECT_EQ(shows(), (std::vector<bool>{false}));
}

TEST_F(TradePorterTest, PriorityMovesAWaitingOrderWithItsRecord) {
    OrderInfo& order = AddWaiting("w", S::WalkingOrder);
    MakingOrders::AddOrderToFirstMaking(order);
    EXPECT_TRUE(Waiting().empty());
    // The record itself moves and keeps its address, so references held to a waiting order survive
    // the change of table.
    EXPECT_EQ(Making().TryGet("w"), &order);
    EXPECT_EQ(order.state, S::Priority);
    // The move also empties the waiting list, which is why a countdown request follows the
    // priority one.
    EXPECT_EQ(ReceptionSteps(), (std::vector<RT>{RT::Priority, RT::ShowOrHideCountDown}));
    EXPECT_EQ(ReceptionRequests()[0]->order, &order);

    // An order already in making stays where it is.
    OrderInfo& producing = AddMaking("m", S::Producing);
    MakingOrders::AddOrderToFirstMaking(producing);
    EXPECT_EQ(Making().TryGet("m"), &producing);
    EXPECT_EQ(producing.state, S::Priority);
    // One entry each for w and m: raising an order already in making changes its state and adds no
    // second record.
    EXPECT_EQ(Making().size(), 2u);
}

TEST_F(TradePorterTest, AfterALoadTheFirstFinishedOrderInMakingGoesToItsTruck) {
    AddMaking("open", S::Producing, Plank, 5);
    OrderInfo& done1 = AddMaking("done1", S::Producing, Plank, 5);
    done1.productList[0].completeNum = 5;
    OrderInfo& done2 = AddMaking("done2", S::Priority, Plank, 5);
    // 6 of 5 counts as finished too, since deliveries may pass the total. This order is still not
    // announced, because done1 comes first and only one is sent per call.
    done2.productList[0].completeNum = 6;
    // With false the call announces nothing, even though two finished orders are present.
    MakingOrders::CheckOrderComplete(false);
    EXPECT_TRUE(ReceptionSteps().empty());
    MakingOrders::CheckOrderComplete(true);
    ASSERT_EQ(ReceptionSteps(), (std::vector<RT>{RT::PreComplete}));
    EXPECT_EQ(ReceptionRequests()[0]->order, &done1);
    EXPECT_EQ(ReceptionRequests()[0]->truckAreaID, TruckYard);
    EXPECT_EQ(ReceptionRequests()[0]->areaID, ReceptionID);
}

TEST_F(TradePorterTest, DroppingWaitingOrdersKeepsCopiesForTheScene) {
    OrderInfo& late = AddWaiting("late", S::WalkingOrder);
    // A deadline of 1 is long past, while the other order's lies ahead of the current time, so
    // just one of them is dropped.
    late.deadLine = 1;
    OrderInfo& later = AddWaiting("later", S::WalkingOrder);
    later.deadLine = TimeUtility::GetCurrentTimestamp() + 100;
    MakingOrders::CheckWaitingOrderDeadLine(true);
    EXPECT_EQ(Waiting().size(), 1u);
    ASSERT_EQ(ReceptionSteps().front(), RT::Uncomplete);
    // The order has left the table by now, so its id and state are read from the request's own
    // copy; the late reference must not be used any more.
    EXPECT_EQ(ReceptionRequests()[0]->order->id, "late");
    EXPECT_EQ(ReceptionRequests()[0]->order->state, S::Uncomplete);

    ClearHeard();
    // Drops the remaining order although its deadline has not come.
    MakingOrders::ForceCancelAllWaitingOrder();
    EXPECT_TRUE(Waiting().empty());
    ASSERT_EQ(ReceptionSteps().front(), RT::Uncomplete);
    EXPECT_EQ(ReceptionRequests()[0]->order->id, "later");
}

}  // namespace
