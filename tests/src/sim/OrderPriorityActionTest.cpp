#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "sim/OrderPriorityAction.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/ReceptionTest.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;
using TestSupport::DiamondsHeld;
using TestSupport::SetDiamondsHeld;

// Global value 8 of the shipped table: "diamond price of serving an order first".
constexpr int Price = 5;

class OrderPriorityActionTest : public TestSupport::ReceptionTest {
protected:
    static bool Written(SaveInfoType kind) {
        return Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(kind));
    }
    static void Unwrite() {
        for (SaveInfoType kind : {SaveInfoType::WaitingOrder, SaveInfoType::MakingOrder})
            Engine::FileSystem::Delete(SaveInfoManager::GetSavePath(kind));
    }
};

// Serving a waiting guest first: priced at the table's row, refused (nothing taken, nothing moved, nothing
// written or announced) when the diamonds fall short, the order does not wait, or another order is
// served first already; allowed, it takes the price once and moves that very record to the front of
// production.
TEST_F(OrderPriorityActionTest, AWaitingGuestIsServedFirstForTheRowsPriceOnlyWhenAllowed) {
    ASSERT_EQ(*config().GetGlobalValue(8), std::to_string(Price));
    const struct {
        const char* what;
        const char* order;
        int diamonds;
        bool servedFirst;  // an order in making is served first already
        ActionRefusal refusal;
    } cases[] = {
        {"the price held exactly", "7001", Price, false, ActionRefusal::None},
        {"one short", "7001", Price - 1, false, ActionRefusal::ShortOfDiamonds},
        {"an order in production, not waiting", "7002", Price * 2, false, ActionRefusal::NotOffered},
        {"a guest who left", "gone", Price * 2, false, ActionRefusal::NotOffered},
        {"another order served first", "7001", Price * 2, true, ActionRefusal::NotOffered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Waiting().clear();
        Making().clear();
        OrderInfo& seated = AddWaiting("7001", UIOrderState::Wait);
        AddMaking("7002", UIOrderState::Producing);
        if (c.servedFirst) AddMaking("7003", UIOrderState::Priority);
        SetDiamondsHeld(c.diamonds);
        save().SaveAll();
        Unwrite();
        ClearHeard();

        const ActionQuote quote = OrderPriorityAction::Query(c.order);
        EXPECT_EQ(quote.propID, PropsHelper::PROPID_DIAMOND);
        EXPECT_EQ(quote.price, BigNum(Price));
        EXPECT_EQ(quote.refusal, c.refusal);
        EXPECT_EQ(DiamondsHeld(), c.diamonds) << "the query paid";

        EXPECT_EQ(OrderPriorityAction::Execute(c.order), quote.CanDo());
        save().SaveAll();
        if (!quote.CanDo()) {
            EXPECT_EQ(DiamondsHeld(), c.diamonds);
            EXPECT_EQ(Waiting().TryGet("7001"), &seated);
            EXPECT_EQ(seated.state, UIOrderState::Wait);
            EXPECT_EQ(Making().TryGet("7002")->state, UIOrderState::Producing);
            EXPECT_FALSE(Written(SaveInfoType::WaitingOrder));
            EXPECT_FALSE(Written(SaveInfoType::MakingOrder));
            EXPECT_TRUE(ReceptionRequests().empty());
            continue;
        }
        EXPECT_EQ(DiamondsHeld(), 0);
        EXPECT_EQ(Waiting().TryGet("7001"), nullptr);
        EXPECT_EQ(Making().TryGet("7001"), &seated) << "the record itself moved";
        EXPECT_EQ(seated.state, UIOrderState::Priority);
        EXPECT_TRUE(Written(SaveInfoType::WaitingOrder));
        EXPECT_TRUE(Written(SaveInfoType::MakingOrder));
        ReloadOrders();
        ASSERT_NE(Making().TryGet("7001"), nullptr);
        EXPECT_EQ(Making().TryGet("7001")->state, UIOrderState::Priority);
        EXPECT_EQ(Waiting().TryGet("7001"), nullptr);
        ASSERT_FALSE(ReceptionSteps().empty());
        EXPECT_EQ(ReceptionSteps().front(), RT::Priority);
        // Served first now: a second tap is refused and takes nothing.
        SetDiamondsHeld(Price);
        EXPECT_FALSE(OrderPriorityAction::Execute("7001"));
        EXPECT_EQ(DiamondsHeld(), Price);
    }
}

}  // namespace
