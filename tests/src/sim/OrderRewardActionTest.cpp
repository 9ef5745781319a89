#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "sim/NullWindowDoor.h"
#include "sim/OrderRewardAction.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/WindowDoor.h"
#include "support/ReceptionTest.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;

class OrderRewardActionTest : public TestSupport::ReceptionTest {
protected:
    void SetUp() override {
        ReceptionTest::SetUp();
        WindowDoor::Use(&door);
    }
    void TearDown() override {
        WindowDoor::Use(nullptr);
        ReceptionTest::TearDown();
    }
    // A finished order of that value, fame and multiple.
    OrderInfo& Finished(const std::string& id, int gold, int fame, double multiple) {
        OrderInfo o = MakeOrder(id, UIOrderState::Complete, Plank, 10);
        o.totalAmount = BigNum(gold);
        o.fame = fame;
        o.multiple = multiple;
        return Completed().insert_or_assign(id, std::move(o)).first->second;
    }
    static int Counted() { return PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0); }
    static bool Written() {
        return Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(SaveInfoType::CompleteOrder));
    }
    static void Unwrite() {
        Engine::FileSystem::Delete(SaveInfoManager::GetSavePath(SaveInfoType::CompleteOrder));
    }
    std::vector<std::string> FinishedIDs() {
        std::vector<std::string> ids;
        for (const auto& [id, o] : Completed()) ids.push_back(id);
        return ids;
    }

    NullWindowDoor door;
};

// A reward tap of each window and each count of finished orders: the query answers what the tap pays
// (the order alone while another is finished, in the full or the older window's way; all of them for the
// last one) and changes nothing; the execute pays exactly that, drops what it paid, writes the file,
// counts the manual orders paid in the full way and announces the desk's request and the HUD tip.
TEST_F(OrderRewardActionTest, TheTapPaysWhatTheQueryAnswersOnceAndAnnouncesIt) {
    const struct {
        const char* what;
        OrderPayout payout;
        bool withOther;  // a second finished order (value 40, fame 1, single) stays behind
        const char* gold;
        int fame;
        bool all;
        int counted;
    } cases[] = {
        // 100 gold, fame 3, paying double.
        {"one of two, full", OrderPayout::Full, true, "200", 6, false, 1},
        {"one of two, the value alone", OrderPayout::ValueOnly, true, "100", 0, false, 0},
        {"the last one, full", OrderPayout::Full, false, "200", 6, true, 1},
        {"the last one from the older window: all, full", OrderPayout::ValueOnly, false, "200", 6, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Completed().clear();
        ClearHeard();
        door.menuTips.clear();
        Finished("8001", 100, 3, 2.0);
        if (c.withOther) Finished("8002", 40, 1, 1.0);
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_GOLD, BigNum(1000), true);
        const int fame = PropsHelper::GetFame();
        const int counted = Counted();
        save().SaveAll();
        Unwrite();

        const OrderRewardQuote quote = OrderRewardAction::Query("8001", c.payout);
        EXPECT_TRUE(quote.CanDo());
        EXPECT_EQ(quote.collectsAll, c.all);
        EXPECT_EQ(quote.gold, BigNum(std::string_view(c.gold)));
        EXPECT_EQ(quote.fame, c.fame);
        EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(1000)) << "the query paid";
        EXPECT_EQ(Completed().size(), c.withOther ? 2u : 1u);

        ASSERT_TRUE(OrderRewardAction::Execute("8001", ReceptionID, c.payout));
        EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(1000) + BigNum(std::string_view(c.gold)));
        EXPECT_EQ(PropsHelper::GetFame(), fame + c.fame);
        EXPECT_EQ(Counted(), counted + c.counted);
        EXPECT_EQ(FinishedIDs(), c.withOther ? std::vector<std::string>{"8002"} : std::vector<std::string>{});
        const std::vector<ReceptionAnimContext*> requests = ReceptionRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]->type, c.all ? RT::GetAllReward : RT::GetReward);
        EXPECT_EQ(requests[0]->areaID, ReceptionID);
        if (!c.all) {
            // The request holds its own copy of the order that left the set.
            ASSERT_NE(requests[0]->order, nullptr);
            EXPECT_EQ(requests[0]->order, requests[0]->keptOrder.get());
            EXPECT_EQ(std::string(requests[0]->order->id), "8001");
        }
        ASSERT_EQ(door.menuTips.size(), 1u);
        EXPECT_EQ(door.menuTips[0].desc, "stats_label_orders:");
        EXPECT_EQ(door.menuTips[0].amount, BigNum(std::string_view(c.gold)).ToString());
        // What the files hold (read after the requests: a reload leaves their order pointers stale).
        save().SaveAll();
        EXPECT_TRUE(Written());
        ReloadOrders();
        EXPECT_EQ(FinishedIDs(), c.withOther ? std::vector<std::string>{"8002"} : std::vector<std::string>{});
    }
}

// An order that is not finished (still waiting, in production, or unknown) is no reward: the query says
// so and the execute pays nothing, keeps every order and writes and announces nothing.
TEST_F(OrderRewardActionTest, AnOrderNotFinishedPaysNothing) {
    AddWaiting("9001", UIOrderState::Wait);
    AddMaking("9002", UIOrderState::Producing);
    Finished("9003", 100, 3, 1.0);
    PropsHelper::SetProp_BigNum(PropsHelper::PROPID_GOLD, BigNum(1000), true);
    const int fame = PropsHelper::GetFame();
    save().SaveAll();
    for (const char* id : {"9001", "9002", "nowhere"}) {
        SCOPED_TRACE(id);
        Unwrite();
        for (OrderPayout payout : {OrderPayout::Full, OrderPayout::ValueOnly}) {
            const OrderRewardQuote quote = OrderRewardAction::Query(id, payout);
            EXPECT_EQ(quote.refusal, ActionRefusal::NotOffered);
            EXPECT_FALSE(OrderRewardAction::Execute(id, ReceptionID, payout));
        }
        save().SaveAll();
        EXPECT_FALSE(Written());
    }
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(1000));
    EXPECT_EQ(PropsHelper::GetFame(), fame);
    EXPECT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Making().size(), 1u);
    EXPECT_EQ(FinishedIDs(), std::vector<std::string>{"9003"});
    EXPECT_TRUE(ReceptionRequests().empty());
    EXPECT_TRUE(door.menuTips.empty());
}

}  // namespace
