#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "platform/TimeUtility.h"
#include "sim/AutoOrderAction.h"
#include "sim/OrderHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/ReceptionTest.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using P = PropsHelper;

namespace {

class AutoOrderActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
};

// The reception's hire for good: priced at global value 21, refused while the manager is hired or
// rented, and paid only when allowed; the rental needs no diamonds.
TEST_F(AutoOrderActionTest, TheHireIsPricedRefusedWhileHeldAndPaidOnlyWhenAllowed) {
    const int price = config().GetGlobalInt(21);
    ASSERT_GT(price, 0);
    const struct {
        const char* name;
        int diamonds;
        bool rentedBefore, ownedBefore;
        ActionRefusal refusal;
    } cases[] = {
        {"can pay", price, false, false, ActionRefusal::None},
        {"cannot pay", price - 1, false, false, ActionRefusal::ShortOfDiamonds},
        {"rented", price, true, false, ActionRefusal::Owned},
        {"already owned", price * 2, false, true, ActionRefusal::Owned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111112");
        if (c.rentedBefore) AutoOrderAction::Rent();
        if (c.ownedBefore) P::AddGlobalManager(P::MID_AutoOrder, false);
        TestSupport::SetDiamondsHeld(c.diamonds);
        const ActionQuote quote = AutoOrderAction::QueryBuy();
        EXPECT_EQ(quote.price, BigNum(price));
        EXPECT_EQ(quote.refusal, c.refusal);
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamonds) << "the query paid";
        EXPECT_EQ(AutoOrderAction::Buy(), quote.CanDo());
        EXPECT_EQ(TestSupport::DiamondsHeld(), quote.CanDo() ? c.diamonds - price : c.diamonds);
        EXPECT_EQ(P::HasGlobalManager(P::MID_AutoOrder), quote.CanDo() || c.rentedBefore || c.ownedBefore);
        EXPECT_EQ(P::IsTempGlobalManager(P::MID_AutoOrder), c.rentedBefore);
    }
}

class AutoOrderSkipWaitTest : public TestSupport::ReceptionTest {};

// The video that skips the wait for the next auto order: offered only while the manager is hired or
// rented and no auto order runs. Allowed, it makes the order due and creates it when some good can be
// made (else only the timer is due); refused, the timer and the orders stay. The guests' timer is never
// touched.
TEST_F(AutoOrderSkipWaitTest, TheSkipIsOfferedOnlyWhileTheManagerWaitsForHisNextOrder) {
    const struct {
        const char* name;
        bool hired, rented, running, goods;
        bool allowed;
    } cases[] = {
        {"hired, waiting", true, false, false, true, true},
        {"rented, waiting", false, true, false, true, true},
        {"hired, nothing can be made", true, false, false, false, true},
        {"not hired", false, false, false, true, false},
        {"an auto order runs", true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111112");
        Autos().clear();
        // The timers first: a hire makes the manager's first order at once when it is due.
        const int64_t now = TimeUtility::GetCurrentTimestamp();
        OrderHelper::SetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime, now + 90);
        OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, now + 300);
        ProfitManager::I()->availableProductList =
            c.goods ? std::vector<int>{Plank, Strip} : std::vector<int>{};
        if (c.hired) P::AddGlobalManager(P::MID_AutoOrder, false);
        if (c.rented) AutoOrderAction::Rent();
        if (c.running) AddAuto("a1", Plank, 5);
        const size_t autos = Autos().size();

        const ActionQuote quote = AutoOrderAction::QuerySkipWait();
        EXPECT_EQ(quote.refusal, c.allowed ? ActionRefusal::None : ActionRefusal::NotOffered);
        EXPECT_EQ(quote.price, BigNum(0));
        EXPECT_EQ(OrderHelper::GetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime), now + 90);

        EXPECT_EQ(AutoOrderAction::SkipWait(), c.allowed);
        EXPECT_EQ(OrderHelper::GetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime), now + 300);
        EXPECT_EQ(OrderHelper::GetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime),
                  c.allowed ? now - 1 : now + 90);
        EXPECT_EQ(Autos().size(), autos + (c.allowed && c.goods ? 1 : 0));
    }
}

}  // namespace
