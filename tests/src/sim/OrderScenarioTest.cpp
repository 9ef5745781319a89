#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/AnimEndEvent.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TradePorterTransport.h"
#include "support/LogCapture.h"
#include "support/ReceptionTest.h"
#include "support/SceneStandIn.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;
using S = UIOrderState;
using TestSupport::LogCapture;
using TestSupport::SceneStandIn;

// The reception driven by the production engine's schedule, answered by the scene stand-in.
class OrderScenarioTest : public TestSupport::ReceptionTest {
protected:
    void SetUp() override {
        ReceptionTest::SetUp();
        SetGlobal(9, "5");
        profit = ProfitManager::I();
        profit->Initialize();
        profit->availableProductList = {Plank, Strip};
        scene = SceneStandIn::Create(2);
    }

    // Frames of 1/30 s: the engine's tick, then the scene's answers due in that frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            profit->OnUpdate(1.0f / 30.0f, 1.0f / 30.0f);
            Step(1);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f)); }

    std::vector<OrderInfo*> WaitingOrders() {
        std::vector<OrderInfo*> out;
        for (auto& [id, o] : Waiting()) out.push_back(&o);
        return out;
    }

    ProfitManager* profit = nullptr;
    SceneStandIn* scene = nullptr;
};

TEST_F(OrderScenarioTest, GuestsAreSeatedProducedFinishedAndPaid) {
    SetReceptionRow(2, 4, 2, 20);
    config().OrderMultipleOneTime_Configs.clear();  // never doubled
    config().OrderMultipleLoop_Configs.clear();
    Seconds(2);
    ASSERT_FALSE(Waiting().empty()) << "the first check creates at once";
    const size_t created = Waiting().size();
    EXPECT_EQ(ReceptionSteps(), std::vector<RT>(created, RT::CreateOrder));

    // While guests wait, a creation makes at most one guest fewer than the room left: with a cap of 4 the
    // fourth never comes. Two seats. The player taps every guest.
    for (int i = 0; i < 30 && Waiting().size() < 3; ++i) {
        AdvanceSeconds(20);
        Seconds(1);
    }
    for (int i = 0; i < 5; ++i) {
        AdvanceSeconds(20);
        Seconds(1);
    }
    ASSERT_EQ(Waiting().size(), 3u);
    for (OrderInfo* guest : WaitingOrders()) scene->TapCustomer(guest);
    EXPECT_EQ(Making().size(), 2u);
    EXPECT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Waiting().front().second.state, S::WalkingOrder) << "no seat: the guest keeps waiting";

    // One order goes into production per second's check, and only one.
    Seconds(1.1f);
    OrderInfo& first = Making().front().second;
    OrderInfo& second = Making().back().second;
    EXPECT_EQ(first.state, S::Producing);
    EXPECT_EQ(second.state, S::Wait);

    // Its goods arrive; the truck is loaded (PreComplete answered), the order waits for its reward.
    ClearHeard();
    Route().stevedores[0].orderID = first.id;
    const std::string firstID = first.id;
    TradePorterTransport::DeliverToOrder(Route(), Route().stevedores[0], first.id, first.productList[0].total,
                                         first.productList[0].id, TruckYard);
    EXPECT_EQ(ReceptionSteps(), (std::vector<RT>{RT::RefreshOrderProcess, RT::PreComplete}));
    Frames(3);
    ASSERT_NE(Completed().TryGet(firstID), nullptr);
    EXPECT_EQ(Completed().TryGet(firstID), &first) << "the record moved with its address";
    EXPECT_EQ(ReceptionSteps().back(), RT::Complete);
    EXPECT_EQ(Route().stevedores[0].state, UIStevedoreState::WaitForTradeback);
    Frames(2);
    EXPECT_EQ(Route().stevedores[0].state, UIStevedoreState::Free) << "the truck came back";

    // The next second starts the other seated order; the player collects the gold pile.
    Seconds(1.1f);
    EXPECT_EQ(second.state, S::Producing);
    const BigNum reward = first.totalAmount * first.multiple;
    scene->TapGoldPile();
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(PropsHelper::GetGoldNum(), reward);
    EXPECT_EQ(PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0), 1);
}

TEST_F(OrderScenarioTest, AnswersNamingAnOrderNoLongerKeptAreDropped) {
    AddMaking("m", S::Producing, Plank, 2);
    TradePorterTransport::DeliverToOrder(Route(), Route().stevedores[0], "m", 2, Plank, TruckYard);
    std::shared_ptr<AnimEventContext> preComplete = heard->all.back().context;
    OrderHelper::CompleteOrder("m");
    OrderHelper::GetAllCompleteOrderReward(false);  // paid: the record is gone
    const BigNum paid = PropsHelper::GetGoldNum();

    LogCapture logs;
    AnimEndEvent::Trigger(UIAnimType::Reception, preComplete);
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "names an order no longer kept; dropped"));
    EXPECT_EQ(PropsHelper::GetGoldNum(), paid);
}

}  // namespace
