/*
 * Puts a bubble's offer through its query and then its payment for a table of prices, balances and
 * bubble states, and ends with the video route to the same kind of offer. Each row sets its own
 * diamond balance, while reports are read from the journal as a difference from a count taken just
 * before the call, since earlier rows may have left entries there.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/AdjustHelper.h"
#include "sim/BubbleEventAction.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/JournalLines.h"
#include "support/SimTest.h"

using namespace Brenlow::UI;
using Brenlow::NativeBridge::AdjustHelper;
using P = PropsHelper;

namespace {

class BubbleEventActionTest : public TestSupport::SimTest {
protected:
    static int Adjusts(const char* token) {
        int n = 0;
        // Each comparison adds 0 or 1; an entry without a "call" key reads as an empty string and
        // so adds nothing.
        for (const auto& v : TestSupport::JournalLines())
            n += v.value("call", "") == "adjust" && v.value("token", "") == token;
        return n;
    }
};

// The price of a bubble's offer against the diamonds held and the bubble's life: the query changes
// nothing, the payment charges the diamonds and runs the offer once, or neither.
TEST_F(BubbleEventActionTest, ThePriceIsCheckedThenTakenThenTheOfferRuns) {
    const struct {
        const char* name;
        int propID;
        const char* price;
        int diamonds;
        bool live;
        ActionRefusal refusal;
        // A paid diamond row drops by its price, 12 - 10 = 2; a refused row and the gold row keep
        // their balance.
        int diamondsAfter;
    } cases[] = {
        {"diamonds held", P::PROPID_DIAMOND, "10", 12, true, ActionRefusal::None, 2},
        {"diamonds short", P::PROPID_DIAMOND, "10", 9, true, ActionRefusal::ShortOfDiamonds, 9},
        {"the bubble is over", P::PROPID_DIAMOND, "10", 12, false, ActionRefusal::NotOffered, 12},
        {"short and over: the shortfall is told", P::PROPID_DIAMOND, "10", 9, false,
         ActionRefusal::ShortOfDiamonds, 9},
        {"a price in gold is the offer's own", P::PROPID_GOLD, "500", 3, true, ActionRefusal::None, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::SetDiamondsHeld(c.diamonds);
        const bool live = c.live;
        // Query and payment get the same fixed answer, so the bubble cannot end between them here.
        const auto isLive = [live] { return live; };
        const ActionQuote quote = BubbleEventAction::Query(c.propID, c.price, isLive);
        EXPECT_EQ(quote.refusal, c.refusal);
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamonds) << "the query paid";
        const int reports = Adjusts(AdjustHelper::Video_Event_thirsty_diamond);
        int offers = 0;
        EXPECT_EQ(BubbleEventAction::Pay(c.propID, c.price, isLive, [&offers] { ++offers; }), quote.CanDo());
        EXPECT_EQ(offers, quote.CanDo() ? 1 : 0);
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamondsAfter);
        // The gold row is allowed and runs its offer, yet must add no diamond report.
        EXPECT_EQ(Adjusts(AdjustHelper::Video_Event_thirsty_diamond),
                  reports + (quote.CanDo() && c.propID == P::PROPID_DIAMOND ? 1 : 0));
    }
    int offers = 0;
    const int videos = Adjusts(AdjustHelper::Video_Event_thirsty);
    // The offer has to run before this call returns, as the count is checked right after it.
    BubbleEventAction::RewardVideo([&offers] { ++offers; });
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Adjusts(AdjustHelper::Video_Event_thirsty), videos + 1);
}

}  // namespace
