/*
 * Drives the reception with requests and taps on simulated time, and reads the results from the
 * desk's guests and spots, the Waiting and Making orders and the recorded answers. A test
 * typically adds an order, sends a request for it, plays some seconds with Run and compares. One
 * fixture makes the control before a test adds orders, so guests come from requests; the other
 * leaves MakeControl to the test, so orders added earlier are restored by it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "save/OrderInfo.h"
#include "scene/Reception.h"
#include "scene/TimeDown.h"
#include "scene/TransportArea.h"
#include "scene/service/Guest.h"
#include "scene/service/ReceptionControl.h"
#include "support/LogCapture.h"
#include "support/ReceptionFloor.h"

using namespace Brenlow::Game;
using Brenlow::UI::OrderInfo;
using Brenlow::UI::OrderInfoSet;
using Brenlow::UI::UIOrderState;
using T = ReceptionAnimType;

namespace {

class ReceptionControlTest : public TestSupport::ReceptionFloor {
protected:
    void SetUp() override {
        ReceptionFloor::SetUp();
        MakeControl();
    }
};

// Requires the ring to be active as well, so a hidden ring that still holds the right fraction
// doesn't pass.
bool RingShows(const Guest* guest, float fraction) {
    TimeDown* ring = guest->progressRing();
    return ring->gameObject()->activeSelf() && std::abs(ring->fraction() - fraction) < 1e-4f;
}

// The cases share one desk without a reset, so guests seated by an earlier case are still there.
// The seated case expects spot 1, the first behind the counter, and therefore has to come before
// cases that leave a guest queued.
TEST_F(ReceptionControlTest, EachRequestIsPlayedAndOnlyTheAwaitedOnesAreAnswered) {
    struct Case {
        const char* what;
        T type;
        std::function<OrderInfo*()> order;         // made before the request
        float run;                                 // seconds played after it
        std::vector<std::pair<T, bool>> expected;  // answers, and whether each came at once
        std::function<void(const std::string&)> check;
    };
    int n = 0;
    // Reads n when called, which is why the cases hold functions and not ready orders: the first
    // case gets id 101, the second 102.
    auto id = [&] { return std::to_string(100 + n); };
    const std::vector<Case> cases = {
        {"a new walking order walks across and, untouched, is dropped at the end",
         T::CreateOrder,
         [&] { return &Walker(id()); },
         CrossSeconds,
         {{T::Uncomplete, false}},
         [&](const std::string& o) {
             EXPECT_FALSE(desk->HasOrder(o));
             EXPECT_FALSE(Waiting().contains(o)) << "the rules dropped it";
         }},
        {"an empty order walks across untappable",
         T::CreateOrder,
         [&] { return &Walker(id(), UIOrderState::EmptyOrder); },
         0.5f,
         {},
         [&](const std::string& o) {
             EXPECT_TRUE(GuestOf(o)->IsSilhouetteShown());
             EXPECT_FALSE(GuestOf(o)->orderInfo);
         }},
        {"a seated order queues behind the last",
         T::EnterSeat,
         [&] { return &Seated(id()); },
         3,
         {},
         [&](const std::string& o) {
             EXPECT_EQ(SpotOf(o), 1);
             EXPECT_FALSE(GuestOf(o)->progressRing()->gameObject()->activeSelf());
         }},
        {"production moves the guest to the counter with its progress",
         T::Producing,
         [&] { return &Seated(id(), UIOrderState::Producing); },
         3,
         {},
         [&](const std::string& o) {
             EXPECT_EQ(SpotOf(o), 0);
             EXPECT_TRUE(RingShows(GuestOf(o), 0.25f));
         }},
        {"progress advances the ring",
         T::RefreshOrderProcess,
         [&] { return &Seated(id(), UIOrderState::Producing); },
         0.1f,
         {},
         [&](const std::string& o) { EXPECT_TRUE(RingShows(GuestOf(o), 0.25f)); }},
        {"a dropped queued order walks off and frees its spot",
         T::Uncomplete,
         [&] { return &Seated(id()); },
         4,
         {},
         [&](const std::string& o) {
             EXPECT_FALSE(desk->HasOrder(o));
             EXPECT_EQ(SpotOf(o), -1);
         }},
        {"a completed order's guest leaves, the porter is freed",
         T::PreComplete,
         [&] { return &Seated(id(), UIOrderState::Producing); },
         4,
         {{T::PreComplete, true}, {T::TradeBusBack, true}},
         [&](const std::string& o) { EXPECT_FALSE(desk->HasOrder(o)); }},
        {"an auto order frees the porter",
         T::CompleteAutoOrder,
         [&] { return &AddAuto(id(), Plank, 2); },
         1,
         {{T::TradeBusBack, true}},
         {}},
        {"a coin for a complete order", T::Complete, [&] { return &Seated(id()); }, 1, {}, {}},
        {"nothing for a priority step", T::Priority, [&] { return &Seated(id()); }, 1, {}, {}},
        {"nothing for a refused seat", T::MaxOrderSeat, [&] { return &Walker(id()); }, 1, {}, {}},
        {"nothing for a locked reception", T::LockedReception, [&] { return &Walker(id()); }, 1, {}, {}},
    };
    for (const Case& c : cases) {
        ++n;
        OrderInfo* order = c.order();
        // Copied, since the rules may drop the order while the request plays, as in the first
        // case, and the checks still need its id.
        const std::string o = order->id;
        // Queued orders stand in the queue first, as after their seat.
        if (Making().contains(o) && c.type != T::EnterSeat) {
            Send(Request(T::EnterSeat, order));
            Run(CrossSeconds);
        }
        // Seating may have brought answers of its own; without them, expected lists those to the
        // tested request alone.
        ClearAnswers();
        auto request = Request(c.type, order);
        // 1 of 4 is the 0.25 that the ring checks of the Producing and RefreshOrderProcess cases
        // expect.
        request->currentNum = 1;
        request->totalNum = 4;
        Send(request);
        Run(c.run);
        ASSERT_EQ(AnswerTypes().size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(answers[i].type, c.expected[i].first) << c.what;
            // An answer at 0 came before any time was played. PreComplete expects two of these,
            // its own type and then TradeBusBack, while the untouched walker's Uncomplete comes
            // during Run and has the flag false.
            EXPECT_EQ(answers[i].at == 0.0f, c.expected[i].second) << c.what << ": answer " << i;
            if (answers[i].type == c.type) {
                EXPECT_EQ(answers[i].context, request) << c.what << ": the record itself";
            }
        }
        if (c.check) c.check(o);
    }
}

TEST_F(ReceptionControlTest, RequestsWithoutAreaOrOrderOrForAnotherKindOfAreaChangeNothing) {
    TestSupport::LogCapture log;
    OrderInfo& walker = Walker("1");
    // Each of the three requests lacks one thing: an area id, an order, an area that can be found.
    // The log check below is for the last.
    Send(Request(T::CreateOrder, &walker, ""));
    Send(Request(T::CreateOrder, nullptr));
    Send(Request(T::Producing, &walker, "no_such_area"));
    Run(1);
    EXPECT_FALSE(desk->HasOrder("1"));
    EXPECT_TRUE(desk->idleGuests().empty()) << "no guest was made";
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, "OnReceptionState: baseVarRes is null,  areaID: no_such_area"));
}

TEST_F(ReceptionControlTest, TwoTapsInOneFrameTakeTheOrderAndTheGuestQueuesOnceItHasEmerged) {
    OrderInfo& order = Walker("7");
    Send(Request(T::CreateOrder, &order));
    Run(0.5f);
    Guest* guest = GuestOf("7");
    ASSERT_TRUE(guest->IsRunning());
    // Two taps spread over two frames don't add up to the two that take the order.
    Tap(guest);
    Run(Frame);
    Tap(guest);  // a frame later: not yet
    EXPECT_TRUE(guest->orderInfo);
    // Enough time for the single taps to lose their effect, so the next two must take the order by
    // themselves.
    Run(2.2f);
    EXPECT_TRUE(guest->IsRunning()) << "the meter ran out";
    Tap(guest, 2);
    EXPECT_FALSE(guest->orderInfo) << "taken";
    EXPECT_FALSE(guest->IsRunning());
    EXPECT_TRUE(answers.empty()) << "the answer waits for the emerge clip";
    // Taking and answering are separate steps. The second tap clears orderInfo and stops the walk;
    // the answer comes during this run, and the order is then in Making.
    Run(2);
    ASSERT_EQ(AnswerTypes(), std::vector<T>{T::CreateOrder});
    EXPECT_TRUE(guest->IsCharacterShown());
    EXPECT_TRUE(Making().contains("7")) << "seated";
    Run(3);
    EXPECT_EQ(SpotOf("7"), 1);
    Tap(guest, 2);  // a queued guest offers nothing
    Run(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ReceptionControlTest, ATapWithEverySeatTakenIsAnsweredAtOnceAndTheGuestWalksOn) {
    Seated("1");
    Seated("2");  // the level's two seats
    OrderInfo& order = Walker("3");
    Send(Request(T::CreateOrder, &order));
    Run(0.5f);
    Guest* guest = GuestOf("3");
    // With the seats already full, one tap is answered without any time played and orderInfo stays
    // set. The second tap below is answered as well, which brings the count to 2.
    Tap(guest);
    ASSERT_EQ(AnswerTypes(), std::vector<T>{T::CreateOrder});
    EXPECT_EQ(answers[0].orderID, "3");
    EXPECT_TRUE(guest->IsRunning());
    EXPECT_TRUE(guest->orderInfo) << "it can be tapped again";
    EXPECT_TRUE(Waiting().contains("3")) << "the seat check refused it";
    Tap(guest);
    EXPECT_EQ(answers.size(), 2u);
}

// The seats fill up while the guest emerges: the seat check refuses, and the guest offers its order again
// and walks on, to be dropped at the end of its walk like an untouched one.
TEST_F(ReceptionControlTest, AGuestRefusedAfterEmergingWalksOnOfferingItsOrder) {
    OrderInfo& order = Walker("7");
    Send(Request(T::CreateOrder, &order));
    Run(0.5f);
    Guest* guest = GuestOf("7");
    // The taps must come before the seats fill. The other way round, the first tap would be
    // answered at once and the guest would just walk on, as in the test above.
    Tap(guest, 2);
    Seated("1");
    Seated("2");
    Run(1.5f);
    ASSERT_EQ(AnswerTypes(), std::vector<T>{T::CreateOrder});
    EXPECT_FALSE(Making().contains("7"));
    EXPECT_TRUE(guest->IsRunning());
    EXPECT_TRUE(guest->orderInfo);
    EXPECT_TRUE(guest->IsSilhouetteShown());
    Run(CrossSeconds);
    ASSERT_EQ(AnswerTypes(), (std::vector<T>{T::CreateOrder, T::Uncomplete}));
    EXPECT_FALSE(Waiting().contains("7"));
    EXPECT_FALSE(desk->HasOrder("7"));
}

TEST_F(ReceptionControlTest, ACompletedOrderWithoutYardOrSlotStillFreesThePorterAndItsGuestLeaves) {
    struct Case {
        const char* what;
        const char* yard;
    };
    // Has to come before the loop: the second case uses this yard and needs its slot gone, while
    // the first names a different yard.
    yard->GetTruck("another order");  // its only slot
    for (const Case c : {Case{"no yard", "no_yard"}, Case{"a yard without a free slot", TruckYard}}) {
        TestSupport::LogCapture log;
        ClearAnswers();
        OrderInfo& order = Seated(c.what, UIOrderState::Producing);
        Send(Request(T::EnterSeat, &order));
        Run(3);
        auto request = Request(T::PreComplete, &order);
        request->truckAreaID = c.yard;
        Send(request);
        auto autoRequest = Request(T::CompleteAutoOrder, &AddAuto(std::string(c.what) + " auto", Plank, 1));
        autoRequest->truckAreaID = c.yard;
        Send(autoRequest);
        // No time has passed since the PreComplete request. Its order gives PreComplete and
        // TradeBusBack, the auto order a lone TradeBusBack. The list starts at ClearAnswers, so
        // seating the guest must add nothing to it.
        EXPECT_EQ(AnswerTypes(), (std::vector<T>{T::PreComplete, T::TradeBusBack, T::TradeBusBack}))
            << c.what;
        Run(CrossSeconds);
        EXPECT_FALSE(desk->HasOrder(c.what)) << c.what;
        EXPECT_EQ(SpotOf(c.what), -1) << c.what;
    }
}

class ReceptionRestoreTest : public TestSupport::ReceptionFloor {};

TEST_F(ReceptionRestoreTest, RestorePlacesTheQueueByIdValueAndWalksTheWalkers) {
    // Ids compare as 64-bit numbers, not as texts.
    Seated("30", UIOrderState::Producing).productList[0].completeNum = 5;
    Seated("4");
    Seated("200");
    Walker("10000000000");
    Walker("9000000000", UIOrderState::EmptyOrder);
    MakeControl();
    // Being in production puts 30 on the counter although 4 is the smaller id, and its completeNum
    // of 5 shows as half a ring. The waiting two follow by value, 4 and then 200; as texts, 200
    // would come first.
    EXPECT_EQ(SpotOf("30"), 0);
    EXPECT_TRUE(RingShows(GuestOf("30"), 0.5f));
    EXPECT_EQ(SpotOf("4"), 1);
    EXPECT_EQ(SpotOf("200"), 2);
    for (const char* id : {"30", "4", "200"}) {
        EXPECT_FALSE(GuestOf(id)->IsRunning()) << id << " was placed, not walked";
        EXPECT_NEAR(Engine::Vector3::Distance(GuestOf(id)->transform()->position(), SpotPoint(SpotOf(id))),
                    0.0f, 1e-4f);
    }
    Guest* walker = GuestOf("10000000000");
    EXPECT_TRUE(walker->orderInfo) << "a walking order can be taken";
    EXPECT_FALSE(GuestOf("9000000000")->orderInfo);
    Run(0.5f);
    EXPECT_TRUE(walker->IsRunning());
    EXPECT_TRUE(answers.empty()) << "answered only when the walk ends";
    Run(CrossSeconds);
    // The walker with the empty order, which can't be taken, ends with Uncomplete just like the
    // other.
    EXPECT_EQ(AnswerTypes(), (std::vector<T>{T::Uncomplete, T::Uncomplete}));
}

TEST_F(ReceptionRestoreTest, OrdersSortStrictlyByTheirNumericIds) {
    struct Case {
        std::vector<std::string> ids;     // saved order
        std::vector<std::string> sorted;  // by value, equal values in saved order, non-numbers last
    };
    // 9000000000 doesn't fit in 32 bits, and as text 10000000000 would sort before it. 7, 007 and
    // 07 all have the value 7 and so keep their saved order, where a text sort would put 007
    // first.
    const Case cases[] = {
        {{"30", "4", "200"}, {"4", "30", "200"}},
        {{"10000000000", "9000000000", "-1"}, {"-1", "9000000000", "10000000000"}},
        {{"7", "007", "07", "3"}, {"3", "7", "007", "07"}},
        {{"x", "5", ""}, {"5", "x", ""}},
    };
    for (const Case& c : cases) {
        OrderInfoSet set;
        // try_emplace leaves an existing key as it is, so the ids of a case must differ as texts,
        // as 7 and 007 do.
        for (const std::string& i : c.ids) set.try_emplace(i, MakeOrder(i, UIOrderState::Wait, Plank, 1));
        std::vector<std::string> got;
        for (const OrderInfo* o : ReceptionControl::SortById(set)) got.push_back(o->id);
        EXPECT_EQ(got, c.sorted);
    }
}

}  // namespace
