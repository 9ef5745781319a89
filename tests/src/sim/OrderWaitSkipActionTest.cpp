#include <gtest/gtest.h>

#include "platform/TimeUtility.h"
#include "sim/OrderHelper.h"
#include "sim/OrderWaitSkipAction.h"
#include "sim/ProfitManager.h"
#include "support/ReceptionTest.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;

class OrderWaitSkipActionTest : public TestSupport::ReceptionTest {
protected:
    static int64_t Now() { return TimeUtility::GetCurrentTimestamp(); }
    static int64_t NextGuests() {
        return OrderHelper::GetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime);
    }
};

// The guests' video: with a reception the next guests are due at once and come (with their desk
// requests) when there is room, and the auto-order timer is not touched; when the reception is full the
// timer is still reset but no one comes; without a reception nothing is offered and nothing changes.
TEST_F(OrderWaitSkipActionTest, TheVideoBringsTheNextGuestsAtOnce) {
    const struct {
        const char* what;
        bool reception;
        int guestCap;
        bool allowed;
        bool guestsCome;
    } cases[] = {
        {"room for guests", true, 5, true, true},
        {"the waiting line full", true, 1, true, false},
        {"no reception", false, 5, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildReception();
        SetReceptionRow(2, c.guestCap, 3, 30);
        // A guest waits where no one can come; with room nobody waits, so at least one comes.
        if (!c.guestsCome) AddWaiting("5001", UIOrderState::Wait);
        const size_t before = Waiting().size();
        if (!c.reception) save().ReceptionInfo_Save(ReceptionInfoSet{});
        const int64_t later = Now() + 300;
        OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, later);
        OrderHelper::SetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime, later);
        ClearHeard();

        EXPECT_EQ(OrderWaitSkipAction::Query().refusal,
                  c.allowed ? ActionRefusal::None : ActionRefusal::NotOffered);
        EXPECT_EQ(NextGuests(), later) << "the query moved the timer";

        EXPECT_EQ(OrderWaitSkipAction::Execute(), c.allowed);
        EXPECT_EQ(OrderHelper::GetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime), later);
        if (!c.allowed) {
            EXPECT_EQ(NextGuests(), later);
            EXPECT_EQ(Waiting().size(), before);
            EXPECT_TRUE(ReceptionRequests().empty());
            continue;
        }
        if (c.guestsCome) {
            EXPECT_GT(Waiting().size(), before);
            // The creation's own cool-down follows.
            EXPECT_EQ(NextGuests(), Now() + 30);
            int created = 0;
            for (RT step : ReceptionSteps()) created += step == RT::CreateOrder;
            EXPECT_EQ(created, static_cast<int>(Waiting().size()));
        } else {
            EXPECT_EQ(Waiting().size(), before);
            EXPECT_EQ(NextGuests(), Now());
        }
    }
}

}  // namespace
