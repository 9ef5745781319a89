/*
 * Walks an order through the reception from creation to payment and checks each move.
 * CheckOrderCreate fills the waiting set, CheckOrderSeat moves a record into the making set,
 * CheckAutoReceiveOrder starts production, and CompleteOrder moves it to the completed set, from
 * which the reward is paid; auto orders live in a list of their own. The tests watch this from
 * four sides: the order sets, the requests sent to the reception, the stored counters and creation
 * times, and the tips and windows recorded by the door. Counters and creation times carry over
 * from one call to the next, so a test that creates or seats repeatedly resets them or reads them
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "events/RedDotEvent.h"
#include "platform/TimeUtility.h"
#include "sim/OrderComparer.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/LogCapture.h"
#include "support/ReceptionTest.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;
using S = UIOrderState;
using TestSupport::Heard;
using TestSupport::LogCapture;

// Adds shortcuts for the clock, the stored counters and the double-reward tables to the reception
// fixture. The helpers that write do so straight into the preferences and the config tables, so a
// test can start at, say, the eleventh order without seating ten.
class OrderHelperTest : public TestSupport::ReceptionTest {
protected:
    // The base fixture is set up first, and the texts are added on top of it. They are spelled out
    // here because tests compare the finished tip wording.
    void SetUp() override {
        ReceptionTest::SetUp();
        // The English texts of the HUD tips of paid orders.
        door.texts = {{"stats_label_orders", "Finish Order"},
                      {"GE_tip_autoorder_finish", "Complete automatic order: "}};
    }
    // Expected times are compared exactly, for example a next creation at Now() + 30, so the clock
    // must stand still between the call under test and the check. Tests move it with
    // AdvanceSeconds.
    static int64_t Now() { return TimeUtility::GetCurrentTimestamp(); }
    static int64_t NextCreate() {
        return OrderHelper::GetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime);
    }
    static int Counter(const char* key) { return PlayerHelper::GetTarDataCount(key, 0); }
    static void SetCounter(const char* key, int v) { Engine::PlayerPrefs::SetInt(key, v); }

    std::vector<WindowID> Windows() const { return door.OpenedIDs(); }

    // Orders in the waiting set after one creation from an empty reception (fresh state each time).
    std::vector<OrderInfo> CreateOnce() {
        // Both resets are needed: guests left waiting would reduce the room for new ones, and the
        // time stored by the previous creation would hold this one back until its cool-down had
        // passed.
        Waiting().clear();
        OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, 0);
        OrderHelper::CheckOrderCreate(true);
        std::vector<OrderInfo> out;
        // The orders are copied, so the result stays valid when the next call clears the waiting
        // set.
        for (const auto& [id, o] : Waiting()) out.push_back(o);
        return out;
    }

    // Replaces both tables whole, so rows loaded with the configuration cannot decide a draw. An
    // empty list leaves that table without a row to find.
    static void SetDoubleTables(std::vector<OrderMultipleConfig> oneTime,
                                std::vector<OrderMultipleConfig> loop) {
        ConfigManager::I()->OrderMultipleOneTime_Configs = std::move(oneTime);
        ConfigManager::I()->OrderMultipleLoop_Configs = std::move(loop);
    }
};

// ---- Creation ----

TEST_F(OrderHelperTest, CreatesWalkingOrdersFromGroupTwoRows) {
    // The arguments are the level, the most guests waiting, the guests per creation and the
    // cool-down in seconds.
    SetReceptionRow(2, 5, 3, 30);
    // Read before the creation, because the ids, the creation time of each order and the next
    // creation time are all checked against this one moment.
    const int64_t now = Now();
    OrderHelper::CheckOrderCreate(true);  // nothing stored: creates at once

    ASSERT_FALSE(Waiting().empty());
    int index = 0;
    for (const auto& [id, o] : Waiting()) {
        // The number added to the time keeps orders of the same second apart. At time 1700000000
        // the first two ids are 17000000000 and 17000000001. The check also relies on the set
        // being walked in the order of insertion.
        EXPECT_EQ(id, std::to_string(now) + std::to_string(index++))
            << "time, then the count waiting before it";
        EXPECT_EQ(o.state, S::WalkingOrder);
        const OrderRandomConfig* row = config().GetOrderRandomConfig(o.orderID);
        ASSERT_EQ(row->id, o.orderID);
        EXPECT_EQ(row->progressionLimit, 2);
        const CharacterConfig* look = config().GetCharacterConfigByID(o.characterID);
        ASSERT_NE(look, nullptr);
        EXPECT_GE(look->level, row->charLevelRange[0]);
        EXPECT_LE(look->level, row->charLevelRange[1]);
        ASSERT_EQ(o.productList.size(), 1u);
        const ProductInfo& line = o.productList[0];
        EXPECT_TRUE(line.id == Plank || line.id == Strip);
        // An order line counts single pieces, while the row's range counts whole products. With 4
        // pieces to a product, a total of 12 means 3 products, and it is the 3 that must lie in
        // the range.
        const int pieces = config().PropIDtoNumDic.at(line.id);
        EXPECT_EQ(line.total % pieces, 0);
        EXPECT_GE(line.total / pieces, row->brenlowNumRange[0]);
        EXPECT_LE(line.total / pieces, row->brenlowNumRange[1]);
        EXPECT_EQ(line.completeNum, 0);
        // The price is per piece, so it is multiplied by the piece total and not by the number of
        // products.
        EXPECT_EQ(o.totalAmount, save().GetCuttingPropPrice(line.id) * line.total);
        EXPECT_EQ(o.fame, row->rewardFame);
        EXPECT_EQ(o.multiple, 1.0);
        EXPECT_EQ(o.createTime, now);
        EXPECT_EQ(o.deadLine, 0);
    }
    EXPECT_EQ(NextCreate(), now + 30);
    // The counter goes up once per creation, however many guests that creation brought.
    EXPECT_EQ(Counter(PlayerHelper::Add_OrderRefresh_SaveKey), 1);
    // One CreateOrder request per order, pointing at the stored record.
    const auto requests = ReceptionRequests();
    ASSERT_EQ(requests.size(), Waiting().size());
    for (ReceptionAnimContext* r : requests) {
        EXPECT_EQ(r->type, RT::CreateOrder);
        EXPECT_EQ(r->areaID, ReceptionID);
        // The request carries a pointer, so it must lead to the record held in the set and not to
        // a copy; FindLiveOrder gives back the same address while the order still exists.
        EXPECT_EQ(OrderHelper::FindLiveOrder(r->order), r->order);
    }

    // Until the cool-down has passed nothing more comes.
    ClearHeard();
    // One second short of the 30-second cool-down, the last moment at which a creation must still
    // be refused.
    AdvanceSeconds(29);
    const size_t before = Waiting().size();
    OrderHelper::CheckOrderCreate(true);
    EXPECT_EQ(Waiting().size(), before);
    EXPECT_TRUE(ReceptionRequests().empty());
}

TEST_F(OrderHelperTest, CreationCountsFollowGuestsPerCreationAndCap) {
    // guestPer 3, guestCap 5: from an empty reception 1 or 2 guests; with 2 waiting 0, 1 or 2.
    SetReceptionRow(2, 5, 3, 30);
    // Comparing sets fails in both directions: on a count that should not occur and on one that
    // never turned up. The 30 rounds give each possible count ample chance to appear.
    std::set<size_t> fromEmpty;
    for (int i = 0; i < 30; ++i) fromEmpty.insert(CreateOnce().size());
    EXPECT_EQ(fromEmpty, (std::set<size_t>{1, 2}));

    ClearHeard();
    std::set<int> madeWithTwo;
    bool sawZero = false;
    for (int i = 0; i < 30; ++i) {
        Waiting().clear();
        AddWaiting("a", S::WalkingOrder);
        AddWaiting("b", S::WalkingOrder);
        // The 7 does two jobs. It lies far in the past, so a creation is due, and it is easy to
        // recognise afterwards: a draw of 0 must leave it in place, whereas a creation that made
        // guests would overwrite it.
        OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, 7);
        OrderHelper::CheckOrderCreate(false);
        const int made = static_cast<int>(Waiting().size()) - 2;
        madeWithTwo.insert(made);
        if (made == 0) {
            sawZero = true;
            EXPECT_EQ(NextCreate(), 7) << "a draw of 0 stores nothing";
        }
    }
    EXPECT_EQ(madeWithTwo, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(ReceptionRequests().empty()) << "notify off";

    // At the cap nothing is made; guestPer 1 with nobody waiting makes exactly one.
    Waiting().clear();
    // Five waiting guests equal the cap of 5, so the room is 0 although the stored time allows a
    // creation.
    for (const char* id : {"a", "b", "c", "d", "e"}) AddWaiting(id, S::WalkingOrder);
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, 0);
    OrderHelper::CheckOrderCreate(true);
    EXPECT_EQ(Waiting().size(), 5u);
    SetReceptionRow(2, 5, 1, 30);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(CreateOnce().size(), 1u);
}

// Two separate conditions stop creation: an empty product list and a missing reception. The
// product list is filled again before the reception is removed, so the second check depends on the
// reception alone.
TEST_F(OrderHelperTest, NoOrdersWhileNothingCanBeMadeOrWithoutReception) {
    ProfitManager::I()->availableProductList.clear();
    OrderHelper::CheckOrderCreate(true);
    EXPECT_TRUE(Waiting().empty());
    // A creation turned away for lack of products does not count as a refresh.
    EXPECT_EQ(Counter(PlayerHelper::Add_OrderRefresh_SaveKey), 0);

    ProfitManager::I()->availableProductList = {Plank};
    save().ReceptionInfo_Save(ReceptionInfoSet{});
    OrderHelper::CheckOrderCreate(true);
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(OrderHelperTest, LevelOneGuestsBringEmptyOrders) {
    SetProgressionLevel(1);
    SetReceptionRow(1, 3, 2, 15);  // room 2: 0 or 1 empty order
    std::set<size_t> counts;
    for (int i = 0; i < 40; ++i) {
        Waiting().clear();
        OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, 0);
        // The counter keeps growing over the 40 rounds, so each round compares with the value read
        // just before its own call.
        const int refreshes = Counter(PlayerHelper::Add_OrderRefresh_SaveKey);
        OrderHelper::CheckOrderCreate(true);
        counts.insert(Waiting().size());
        // Even a draw of 0 sets the next time and counts a refresh.
        EXPECT_EQ(NextCreate(), Now() + 15);
        EXPECT_EQ(Counter(PlayerHelper::Add_OrderRefresh_SaveKey), refreshes + 1);
        for (const auto& [id, o] : Waiting()) {
            EXPECT_EQ(o.state, S::EmptyOrder);
            EXPECT_EQ(o.orderID, 0);
            EXPECT_TRUE(o.productList.empty());
            EXPECT_EQ(o.totalAmount, BigNum(0, 0));
            EXPECT_LE(config().GetCharacterConfigByID(o.characterID)->level, 9);
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{0, 1}));

    // A guest without an order meets a locked reception.
    ClearHeard();
    // The returned reference is the record in the waiting set. The request must point at this
    // record, which stays where it is, as the making set remains empty.
    OrderInfo& empty = AddWaiting("e", S::EmptyOrder);
    OrderHelper::CheckOrderSeat("e");
    EXPECT_EQ(ReceptionSteps(), (std::vector<RT>{RT::LockedReception}));
    EXPECT_EQ(ReceptionRequests()[0]->order, &empty);
    EXPECT_TRUE(Making().empty());
}

TEST_F(OrderHelperTest, BadOrderDataSkipsTheCreationAndKeepsTheTimer) {
    SetReceptionRow(2, 5, 3, 30);
    // With a weight of 0 on each row of the group, the draw has nothing to pick from.
    for (OrderRandomConfig& row : config().OrderRandom_Configs)
        if (row.progressionLimit == 2) row.weight = 0;
    {
        // Each creation gets a capture in its own scope, so a message from the first cannot
        // satisfy the check on the second.
        LogCapture logs;
        OrderHelper::CheckOrderCreate(true);
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "no order row of group 2"));
    }
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(NextCreate(), Now() + 30) << "tried again after the cool-down";

    // Rows with weight again, but no guest look in their level range: each such order is skipped.
    for (OrderRandomConfig& row : config().OrderRandom_Configs) {
        row.weight = 1;
        row.charLevelRange = {50, 60};
    }
    // The failed creation above already stored a time 30 seconds ahead. Without this reset the
    // next call would be held back by the timer and never reach the search for a guest look.
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, 0);
    {
        LogCapture logs;
        OrderHelper::CheckOrderCreate(true);
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "no guest look of level 50 to 60"));
    }
    EXPECT_TRUE(Waiting().empty());
    EXPECT_TRUE(ReceptionRequests().empty());
    EXPECT_EQ(NextCreate(), Now() + 30);
}

// ---- Seating ----

TEST_F(OrderHelperTest, SeatsGuestsUpToTheSeatsAndOpensTheRateWindowAtTheThird) {
    SetReceptionRow(2, 5, 3, 30);
    // With both tables empty no seated order is doubled, so chance plays no part in this test.
    SetDoubleTables({}, {});
    // Created before the first seating, so that it hears the events of both.
    Heard<RedDotEvent> dots;
    // The references are kept to compare addresses after the move between sets. Each is valid only
    // until its record is erased, so a and b must not be used after the erase of their id below.
    OrderInfo& a = AddWaiting("a", S::WalkingOrder);
    OrderInfo& b = AddWaiting("b", S::WalkingOrder);
    OrderInfo& c = AddWaiting("c", S::WalkingOrder);

    // The reception has two seats here: a and b take them, and c has to wait until one is free.
    OrderHelper::CheckOrderSeat("a");
    OrderHelper::CheckOrderSeat("b");
    ASSERT_EQ(Making().size(), 2u);
    EXPECT_EQ(Making().TryGet("a"), &a) << "the record moves with its address";
    EXPECT_EQ(Making().TryGet("b"), &b);
    EXPECT_EQ(a.state, S::Wait);
    EXPECT_EQ(Waiting().size(), 1u);
    // Counts orders ever seated. Erasing one later frees its seat but does not lower this number,
    // which is why the next seating is the third although only two orders then sit.
    EXPECT_EQ(Counter(PlayerHelper::Add_ReceiveOrder_SaveKey), 2);
    ASSERT_EQ(dots.all.size(), 2u);
    EXPECT_EQ(dots.all[0].type, RedDotType::Order);
    EXPECT_FALSE(dots.all[0].show);

    // No seat: a tip, MaxOrderSeat, the guest keeps waiting.
    OrderHelper::CheckOrderSeat("c");
    EXPECT_EQ(Waiting().TryGet("c"), &c);
    EXPECT_EQ(c.state, S::WalkingOrder);
    EXPECT_EQ(ReceptionSteps(), (std::vector<RT>{RT::EnterSeat, RT::EnterSeat, RT::MaxOrderSeat}));
    EXPECT_EQ(door.tips, (std::vector<std::string>{"GE_tip_norecruit"}));  // "Order quota is full"
    EXPECT_TRUE(Windows().empty());

    // A seat comes free: the third order ever seated opens the rate window, the fourth does not.
    Making().erase("a");
    OrderHelper::CheckOrderSeat("c");
    EXPECT_EQ(Making().TryGet("c"), &c);
    EXPECT_EQ(Windows().back(), WindowID::WindowID_Rate);
    Making().erase("b");
    AddWaiting("d", S::WalkingOrder);
    OrderHelper::CheckOrderSeat("d");
    EXPECT_EQ(Counter(PlayerHelper::Add_ReceiveOrder_SaveKey), 4);
    // The last window alone would not tell whether the fourth seating opened the rate window
    // again, so its openings are counted over the whole list.
    const std::vector<WindowID> windows = Windows();
    EXPECT_EQ(std::count(windows.begin(), windows.end(), WindowID::WindowID_Rate), 1);

    // Seated orders were written: a reload has them in their seating order.
    ReloadOrders();
    // The ids are collected in the order of the set, since the seating order must survive saving
    // and loading, not just the membership.
    std::vector<std::string> ids;
    for (const auto& [id, o] : Making()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "d"}));
}

TEST_F(OrderHelperTest, SeatCheckOfAnUnknownOrderIsAnError) {
    LogCapture logs;
    OrderHelper::CheckOrderSeat("nobody");
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "not a waiting order"));
    EXPECT_TRUE(ReceptionRequests().empty());
}

TEST_F(OrderHelperTest, DoubleRewardRowOfTheOrderBeingSeated) {
    // One-time ids 1 to 10, looping ids 1 to 4; only the row under test always doubles.
    auto tables = [](int oneTimeHit, int loopHit) {
        std::vector<OrderMultipleConfig> oneTime, loop;
        // The second value is the chance in ten-thousandths: 10000 always doubles, 5000 does so
        // half the time and 0 never does.
        for (int id = 1; id <= 10; ++id) oneTime.push_back({id, id == oneTimeHit ? 10000 : 0});
        for (int id = 1; id <= 4; ++id) loop.push_back({id, id == loopHit ? 10000 : 0});
        SetDoubleTables(oneTime, loop);
    };
    struct Case {
        int seatedBefore;  // "Add_ReceiveOrder_SaveKey"
        int oneTimeRow;    // the row that must be used (0: none of that table)
        int loopRow;
    };
    // The order being seated has the number seatedBefore + 1. Numbers 1 to 10 use the one-time row
    // of that id. Later ones use the looping row seatedBefore % 4 + 1, the 4 being the length of
    // the table: with 10 seated before, 10 % 4 + 1 gives row 3, and with 12 it gives row 1.
    const Case cases[] = {
        {0, 1, 0}, {9, 10, 0}, {10, 0, 3}, {11, 0, 4}, {12, 0, 1}, {14, 0, 3},
    };
    for (const Case& c : cases) {
        SetCounter(PlayerHelper::Add_ReceiveOrder_SaveKey, c.seatedBefore);
        const int hit = c.oneTimeRow ? c.oneTimeRow : c.loopRow;
        tables(c.oneTimeRow ? hit : 0, c.loopRow ? hit : 0);
        EXPECT_TRUE(OrderHelper::IsMultipleOrder()) << "order " << c.seatedBefore + 1;
        // Any other row would not double.
        tables(c.oneTimeRow ? 0 : -1, c.loopRow ? 0 : -1);
        // Neither 0 nor -1 is the id of a row, so both tables now hold nothing but chances of 0.
        EXPECT_FALSE(OrderHelper::IsMultipleOrder()) << "order " << c.seatedBefore + 1;
    }

    // A 50 % row doubles about half the time; a seated order carries the result.
    SetDoubleTables({{1, 5000}}, {{1, 5000}});
    // Of 400 draws about 200 should double, with a standard deviation of 10, so the bounds lie
    // five deviations out and a correct draw practically never crosses them. Both tables hold the
    // same chance, so it does not matter which one the counter left by the cases selects.
    int doubled = 0;
    for (int i = 0; i < 400; ++i) doubled += OrderHelper::IsMultipleOrder();
    EXPECT_GT(doubled, 150);
    EXPECT_LT(doubled, 250);
    SetDoubleTables({{1, 10000}}, {});
    // Back to 0, so that the order seated next is number 1 and meets the row that always doubles.
    SetCounter(PlayerHelper::Add_ReceiveOrder_SaveKey, 0);
    AddWaiting("x", S::WalkingOrder);
    OrderHelper::CheckOrderSeat("x");
    EXPECT_EQ(Making().TryGet("x")->multiple, 2.0);
    // Past both tables there is no row: never doubled.
    SetDoubleTables({}, {});
    EXPECT_FALSE(OrderHelper::IsMultipleOrder());
}

// ---- Production ----

TEST_F(OrderHelperTest, ProducesOneSeatedOrderAtATime) {
    // Two lines of 6 and 4 pieces show that the request gives the sum over the order's lines: 0
    // made of 10.
    OrderInfo& first = AddMaking("1", S::Wait, Plank, 6);
    first.productList.push_back(ProductInfo{Strip, 4, 0});
    OrderInfo& second = AddMaking("2", S::Wait);

    OrderHelper::CheckAutoReceiveOrder();
    // The second call finds the first order still in production and must neither start another nor
    // send a second request.
    OrderHelper::CheckAutoReceiveOrder();
    EXPECT_EQ(first.state, S::Producing);
    EXPECT_EQ(second.state, S::Wait);
    ASSERT_EQ(ReceptionSteps(), (std::vector<RT>{RT::Producing}));
    EXPECT_EQ(ReceptionRequests()[0]->order, &first);
    EXPECT_EQ(ReceptionRequests()[0]->currentNum, 0);
    EXPECT_EQ(ReceptionRequests()[0]->totalNum, 10);

    // Moved to the front, the first no longer counts as in production: the second starts.
    first.state = S::Priority;
    OrderHelper::CheckAutoReceiveOrder();
    EXPECT_EQ(second.state, S::Producing);
}

// ---- Finishing and paying ----

TEST_F(OrderHelperTest, CompletedOrdersWaitForTheirRewardUntilTheSetIsFull) {
    // Global value 9 is the number of finished orders at which the whole set is paid. With 5, four
    // can wait for their reward and the fifth triggers the payment.
    SetGlobal(9, "5");
    for (int i = 0; i < 4; ++i) {
        OrderInfo& o = AddMaking(std::to_string(i), S::Producing);
        OrderHelper::CompleteOrder(o.id);
        // The record keeps its address when it moves from making to completed, so pointers held in
        // earlier requests still lead to it.
        EXPECT_EQ(Completed().TryGet(std::to_string(i)), &o);
        EXPECT_EQ(o.state, S::Complete);
    }
    EXPECT_EQ(ReceptionSteps(), std::vector<RT>(4, RT::Complete));
    EXPECT_TRUE(Making().empty());

    // The fifth fills the set: all five are paid at once, with no Complete step for it.
    ClearHeard();
    const BigNum gold = PropsHelper::GetGoldNum();
    AddMaking("4", S::Producing).multiple = 2.0;
    OrderHelper::CompleteOrder("4");
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(ReceptionSteps(), (std::vector<RT>{RT::GetAllReward}));
    // Four orders worth 100 each plus one of 100 at multiple 2 make 400 + 200 = 600. Fame is
    // doubled in the same way: 4 + 2 = 6.
    EXPECT_EQ(ReceptionRequests()[0]->total, BigNum(600));
    EXPECT_EQ(PropsHelper::GetGoldNum(), gold + BigNum(600));
    EXPECT_EQ(PropsHelper::GetFame(), 6);
    EXPECT_EQ(Counter(PlayerHelper::Add_OrderComplete_SaveKey), 5);
    ASSERT_EQ(door.menuTips.size(), 1u);
    // The colon is added to the order text, which has none of its own. The text for auto orders
    // already ends in a colon and a space and is shown unchanged.
    EXPECT_EQ(door.menuTips[0].desc, "Finish Order:");
    EXPECT_EQ(door.menuTips[0].amount, "600");

    LogCapture logs;
    OrderHelper::CompleteOrder("4");
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "not an order in making"));
}

TEST_F(OrderHelperTest, OneRewardIsDoubledButLoggedAsStored) {
    OrderInfo o = MakeOrder("7", S::Complete, Plank, 10);
    o.totalAmount = BigNum("1500");
    o.fame = 3;
    o.multiple = 2.0;
    Completed().try_emplace("7", o);
    Engine::PlayerPrefs::SetInt("Add_OrderComplete_SaveKey", 4);
    Debuger::EnableDebug(true);
    LogCapture logs;
    OrderHelper::GetOrderReward("7");
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum("3000"));
    EXPECT_EQ(PropsHelper::GetFame(), 6);
    // The message gives the gold and fame of the collected order as stored, 1.5K and 3, while 3000
    // and 6 are paid. The texts are matched literally, including the two spaces before the fame.
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, "领取该订单奖励金币:1.5K  名声:3"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, "记录 已获取记录key:Add_OrderComplete_SaveKey count:4"));
    // The record message above reports the count read before the payment, 4; this one reports the
    // number of manually completed orders including this one, 5.
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, "DK埋点 手动订单完成次数5"));
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(Counter(PlayerHelper::Add_OrderComplete_SaveKey), 5);

    // The order left the completed set when it was paid, so a second collection finds nothing and
    // the gold stays at 3000.
    OrderHelper::GetOrderReward("7");
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "not a finished order"));
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum("3000"));
}

TEST_F(OrderHelperTest, CollectingNothingStillQueuesTheTip) {
    OrderHelper::GetAllCompleteOrderReward(false);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0, 0));
    EXPECT_EQ(PropsHelper::GetFame(), 0);
    EXPECT_TRUE(ReceptionRequests().empty());
    // A queued tip is therefore no proof that something was paid: it appears even for a sum of 0.
    ASSERT_EQ(door.menuTips.size(), 1u);
    EXPECT_EQ(door.menuTips[0].amount, "0");
}

TEST_F(OrderHelperTest, ClearMakingDropsOnlySeatedOrders) {
    AddMaking("w", S::Wait);
    AddMaking("p", S::Producing);
    AddMaking("f", S::Priority);
    // Orders in state Wait are dropped; those in production or moved to the front stay, in their
    // old order.
    OrderHelper::ClearMakingOrderList();
    std::vector<std::string> ids;
    for (const auto& [id, o] : Making()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"p", "f"}));
}

// ---- Auto orders ----

TEST_F(OrderHelperTest, AutoOrderAsksForAShareOfTheFullestProductStorage) {
    // Global value 23 is the share of the storage capacity to ask for, in percent; 22 is the
    // factor on the price, 24 the fame and 20 the cool-down in seconds.
    SetGlobal(23, "10");
    SetGlobal(22, "1.5");
    SetGlobal(24, "4");
    SetGlobal(20, "60");
    Stock(PlankStorage) = {Plank, 30, 100, 0, 0};
    // Fullness is stock over capacity, not the number of pieces: 60 of 200 equals 30 of 100, a tie
    // at 0.3, even though there are twice as many strips.
    Stock(StripStorage) = {Strip, 60, 200, 0, 0};

    OrderHelper::CheckAutoOrderCreate();
    EXPECT_TRUE(Autos().empty()) << "the manager is not owned";

    // Granting the manager makes the first auto order at once.
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, false);
    ASSERT_EQ(Autos().size(), 1u);
    OrderInfo& order = Autos()[0];
    // The time is followed by a fixed 99 where a guest order carries the number waiting before it.
    EXPECT_EQ(order.id, std::to_string(Now()) + "99");
    EXPECT_EQ(order.state, S::Priority);
    ASSERT_EQ(order.productList.size(), 1u);
    EXPECT_EQ(order.productList[0].id, Plank) << "equal ratios: the first in region order";
    // 10 percent of the capacity of 100, not of the 30 in stock, which would give 3.
    EXPECT_EQ(order.productList[0].total, 10);
    EXPECT_EQ(order.totalAmount, save().GetCuttingPropPrice(Plank) * 10 * 1.5f);
    EXPECT_EQ(order.fame, 4);
    ASSERT_EQ(ReceptionSteps(), (std::vector<RT>{RT::CreateAutoOrder}));
    EXPECT_EQ(ReceptionRequests()[0]->order, &order);

    OrderHelper::CheckAutoOrderCreate();
    EXPECT_EQ(Autos().size(), 1u) << "one auto order at a time";

    // Paid without its multiple; the next one waits for the cool-down.
    order.multiple = 2.0;
    // Copied before the payment, because completing the order removes it from the list and leaves
    // the reference without a record.
    const BigNum value = order.totalAmount;
    const int64_t paidAt = Now();
    OrderHelper::CompleteAutoOrder(order);
    EXPECT_TRUE(Autos().empty());
    EXPECT_EQ(PropsHelper::GetGoldNum(), value);
    EXPECT_EQ(PropsHelper::GetFame(), 4);
    // The cool-down runs from the payment, not from the creation of the order.
    EXPECT_EQ(OrderHelper::GetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime), paidAt + 60);
    EXPECT_EQ(Counter(PlayerHelper::Add_AutoOrderComplete_SaveKey), 1);
    ASSERT_EQ(door.menuTips.size(), 1u);
    EXPECT_EQ(door.menuTips[0].desc, "Complete automatic order: ");

    // At 59 seconds nothing may come yet; one second later the cool-down of 60 is exactly reached,
    // and that is enough.
    AdvanceSeconds(59);
    OrderHelper::CheckAutoOrderCreate();
    EXPECT_TRUE(Autos().empty());
    AdvanceSeconds(1);
    // 90 of 200 is 0.45 against 0.3 for the planks, so the choice changes, and 10 percent of 200
    // asks for 20.
    Stock(StripStorage).num = 90;  // now the fullest
    OrderHelper::CheckAutoOrderCreate();
    ASSERT_EQ(Autos().size(), 1u);
    EXPECT_EQ(Autos()[0].productList[0].id, Strip);
    EXPECT_EQ(Autos()[0].productList[0].total, 20);

    // A temporary hire counts as owned; nothing is made while no product can be made.
    Autos().clear();
    ProfitManager::I()->availableProductList.clear();
    OrderHelper::CheckAutoOrderCreate();
    EXPECT_TRUE(Autos().empty());
}

TEST_F(OrderHelperTest, ComparerSortsByStateThenAge) {
    // The input is arranged so that neither its own order nor the ids alone give the result. The
    // states sort as Priority, Producing, Complete, Wait, which puts 5 and 9 before 3, and within
    // Wait the lower id comes first although it was listed second.
    std::vector<OrderInfo> orders = {
        MakeOrder("17100000002", S::Wait, Plank, 1), MakeOrder("17100000001", S::Wait, Plank, 1),
        MakeOrder("9", S::Producing, Plank, 1), MakeOrder("5", S::Priority, Plank, 1),
        MakeOrder("3", S::Complete, Plank, 1)};
    std::sort(orders.begin(), orders.end(),
              [](const OrderInfo& a, const OrderInfo& b) { return OrderComparer::Compare(a, b) < 0; });
    std::vector<std::string> ids;
    for (const OrderInfo& o : orders) ids.push_back(o.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"5", "9", "3", "17100000001", "17100000002"}));
    // An order must compare equal to itself: std::sort needs a comparison that is false for an
    // element against itself, and the "< 0" above gives that only with a result of 0 here.
    EXPECT_EQ(OrderComparer::Compare(orders[3], orders[3]), 0);
}

}  // namespace
