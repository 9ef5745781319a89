#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "sim/OrderCancelAction.h"
#include "sim/ProfitManager.h"
#include "support/ReceptionTest.h"

namespace {

using namespace Brenlow::UI;
using RT = ReceptionAnimType;

class OrderCancelActionTest : public TestSupport::ReceptionTest {
protected:
    static bool Written() {
        return Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(SaveInfoType::WaitingOrder));
    }
    static void Unwrite() {
        Engine::FileSystem::Delete(SaveInfoManager::GetSavePath(SaveInfoType::WaitingOrder));
    }
};

// Sending a guest away is free and only for an order in the waiting set. Allowed, the order turns Cancel
// and leaves the set and its file, the desk hears a Cancel request with its own copy of the order, and
// the last guest's leaving asks for the desk's waiting display; refused, nothing changes.
TEST_F(OrderCancelActionTest, OnlyAWaitingGuestIsSentAwayAndTheDeskHearsOfIt) {
    const struct {
        const char* what;
        const char* order;
        bool another;  // a second guest waits and stays
        bool allowed;
    } cases[] = {
        {"one of two guests", "6001", true, true},
        {"the last guest", "6001", false, true},
        {"an order in production", "6003", true, false},
        {"a guest who left", "gone", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Waiting().clear();
        Making().clear();
        AddWaiting("6001", UIOrderState::Wait);
        if (c.another) AddWaiting("6002", UIOrderState::WalkingOrder);
        AddMaking("6003", UIOrderState::Producing);
        ProfitManager::I()->firstTimeCheck = false;
        ProfitManager::I()->lastIsEmpty = false;
        const size_t waiting = Waiting().size();
        save().SaveAll();
        Unwrite();
        ClearHeard();

        EXPECT_EQ(OrderCancelAction::Query(c.order).refusal,
                  c.allowed ? ActionRefusal::None : ActionRefusal::NotOffered);
        EXPECT_EQ(OrderCancelAction::Query(c.order).price, BigNum(0));
        EXPECT_EQ(Waiting().size(), waiting) << "the query changed the set";

        EXPECT_EQ(OrderCancelAction::Execute(c.order), c.allowed);
        save().SaveAll();
        EXPECT_EQ(Making().size(), 1u);
        if (!c.allowed) {
            EXPECT_EQ(Waiting().size(), waiting);
            EXPECT_EQ(Waiting().TryGet("6001")->state, UIOrderState::Wait);
            EXPECT_FALSE(Written());
            EXPECT_TRUE(ReceptionRequests().empty());
            continue;
        }
        EXPECT_EQ(Waiting().TryGet("6001"), nullptr);
        EXPECT_EQ(Waiting().size(), waiting - 1);
        EXPECT_TRUE(Written());
        const auto requests = ReceptionRequests();
        ASSERT_EQ(requests.size(), c.another ? 1u : 2u);
        EXPECT_EQ(requests[0]->type, RT::Cancel);
        EXPECT_EQ(requests[0]->areaID, ReceptionID);
        ASSERT_EQ(requests[0]->order, requests[0]->keptOrder.get());
        EXPECT_EQ(std::string(requests[0]->order->id), "6001");
        EXPECT_EQ(requests[0]->order->state, UIOrderState::Cancel);
        if (!c.another) {
            EXPECT_EQ(requests[1]->type, RT::ShowOrHideCountDown);
            EXPECT_TRUE(requests[1]->showCountDown);
        }
        // What the file holds (read after the requests: a reload leaves their order pointers stale).
        ReloadOrders();
        EXPECT_EQ(Waiting().TryGet("6001"), nullptr);
        EXPECT_EQ(Waiting().size(), waiting - 1);
    }
}

}  // namespace
