#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "sim/AutoOrderAction.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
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

}  // namespace
