#include <gtest/gtest.h>

#include "sim/DiamondUseAction.h"
#include "support/Diamonds.h"
#include "support/SimTest.h"

using namespace Brenlow::UI;

namespace {

class DiamondUseActionTest : public TestSupport::SimTest {};

// A price held exactly, one short, and none: the query changes nothing and the payment takes only what
// it allowed.
TEST_F(DiamondUseActionTest, OnlyAPriceTheDiamondsCoverIsTaken) {
    const struct {
        int held, price;
        ActionRefusal refusal;
        int after;
    } cases[] = {
        {250, 250, ActionRefusal::None, 0},
        {249, 250, ActionRefusal::ShortOfDiamonds, 249},
        {5, 0, ActionRefusal::None, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        TestSupport::SetDiamondsHeld(c.held);
        const ActionQuote quote = DiamondUseAction::Query(BigNum(c.price));
        EXPECT_EQ(quote.refusal, c.refusal);
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.held);
        EXPECT_EQ(DiamondUseAction::Pay(BigNum(c.price)), quote.CanDo());
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.after);
    }
}

}  // namespace
