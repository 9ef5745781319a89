#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/OrderInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/Reception.h"
#include "scene/TransportArea.h"
#include "scene/actors/Truck.h"
#include "scene/service/Guest.h"
#include "scene/service/ReceptionControl.h"
#include "scene/service/TransportControl.h"
#include "support/MachineFloor.h"

using namespace Brenlow::Game;
using Brenlow::UI::OrderInfo;
using Brenlow::UI::OrderInfoSet;
using Brenlow::UI::SaveInfoManager;
using Brenlow::UI::UIOrderState;
using T = ReceptionAnimType;

namespace {

// The shipped level-2 desk and its three-slot yard with their controls: a finished order's truck takes
// its guest on board and leaves, and an empty truck parks in its place.
class TruckHandOverTest : public TestSupport::MachineFloorTest {
protected:
    void SetUp() override {
        MachineFloorTest::SetUp();
        SaveInfoManager& save = *SaveInfoManager::I();
        save.MakingOrderInfo_Save(OrderInfoSet{});
        save.WaitingOrderInfo_Save(OrderInfoSet{});
        save.CompleteOrderInfo_Save(OrderInfoSet{});
        desk = Find<Reception>("reception_01");
        yard = Find<TransportArea>("transportArea_01");
        ASSERT_TRUE(desk && yard);
        root->Add<TransportControl>()->InitData();
        reception = root->Add<ReceptionControl>();
        reception->InitData();
        Step();
    }
    OrderInfo& Seat(const std::string& id) {
        OrderInfo& o = SaveInfoManager::I()->MakingOrderInfo_Save()->try_emplace(id).first->second;
        o.id = id;
        o.characterID = 500201;
        o.state = UIOrderState::Producing;
        Send(T::EnterSeat, &o);
        // Walked up to its spot behind the others.
        const auto& queue = desk->generalQueue();
        const auto spot = std::find(queue.begin(), queue.end(), id);
        EXPECT_NE(spot, queue.end());
        const Engine::Vector3 to = desk->GetRolePosition(static_cast<int>(spot - queue.begin()), false);
        Guest* guest = desk->GetGuest(id);
        EXPECT_TRUE(StepUntil(
            [&] {
                return !guest->IsRunning() &&
                       Engine::Vector3::Distance(guest->transform()->position(), to) < 0.01f;
            },
            600));
        // Its trade porter put the goods down in the slot, which is busy from then on.
        EXPECT_TRUE(yard->GetTargetPosition(id));
        return o;
    }
    std::shared_ptr<ReceptionAnimContext> Send(T type, OrderInfo* order) {
        auto c = std::make_shared<ReceptionAnimContext>();
        c->areaID = "reception_01";
        c->type = type;
        c->order = order;
        c->truckAreaID = "transportArea_01";
        AnimStartEvent::Trigger(UIAnimType::Reception, c);
        return c;
    }
    // The reception answers heard, with their times since the request.
    std::vector<std::pair<T, double>> Answers(double since) const {
        std::vector<std::pair<T, double>> out;
        for (const auto& e : ends.all)
            if (auto* c = dynamic_cast<const ReceptionAnimContext*>(e.context.get()))
                out.emplace_back(c->type, e.time - since);
        return out;
    }
    TruckInfo& Slot(size_t i) { return yard->GetTruckInfos()[i]; }

    Reception* desk = nullptr;
    TransportArea* yard = nullptr;
    ReceptionControl* reception = nullptr;
    TestSupport::HeardEnds ends;
};

TEST_F(TruckHandOverTest, TheGuestBoardsItsTruckWhichLeavesAndAnEmptyOneParksInItsSlot) {
    OrderInfo& order = Seat("41");
    Guest* guest = desk->GetGuest("41");
    Truck* loaded = Slot(0).truck.Get();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(Slot(0).orderId, "41");
    const double at = Now();
    Send(T::PreComplete, &order);
    // Answered at once; a slot besides this one is free, so the porter goes back to work at once too.
    ASSERT_EQ(Answers(at).size(), 2u);
    EXPECT_EQ(Answers(at)[0].first, T::PreComplete);
    EXPECT_EQ(Answers(at)[1].first, T::TradeBusBack);
    EXPECT_FALSE(Slot(0).isFree);
    EXPECT_EQ(Slot(0).orderId, "41");
    EXPECT_FALSE(loaded->IsEmpty());
    // The loaded truck waits for its guest, who walks to the boarding point and is gone.
    ASSERT_TRUE(StepUntil([&] { return !guest->gameObject()->activeSelf(); }, 900));
    EXPECT_LT(Engine::Vector3::Distance(guest->transform()->position(), Slot(0).GetGoOnPos()), 0.01f);
    EXPECT_FALSE(desk->HasOrder("41"));
    // The trucks exchange: the loaded one leaves for the pool, an empty one parks, the slot is free.
    ASSERT_TRUE(StepUntil([&] { return Slot(0).isFree; }, 1800));
    EXPECT_TRUE(StepUntil([&] { return !loaded->gameObject()->activeSelf(); }, 900))
        << "the loaded truck left";
    ASSERT_TRUE(Slot(0).truck);
    EXPECT_NE(Slot(0).truck.Get(), loaded);
    EXPECT_TRUE(Slot(0).truck->IsEmpty());
    EXPECT_TRUE(Slot(0).orderId.empty());
    EXPECT_EQ(Answers(at).size(), 2u) << "no second TradeBusBack";
}

TEST_F(TruckHandOverTest, WithNoOtherSlotFreeThePorterIsFreedOnlyOnceTheNewTruckParked) {
    OrderInfo& order = Seat("42");
    ASSERT_EQ(Slot(0).orderId, "42");
    for (size_t i = 1; i < yard->GetTruckInfos().size(); ++i) {
        Slot(i).orderId = "other" + std::to_string(i);
        Slot(i).isFree = false;
    }
    const double at = Now();
    Send(T::PreComplete, &order);
    ASSERT_EQ(Answers(at).size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Slot(0).isFree; }, 2400));
    ASSERT_EQ(Answers(at).size(), 2u);
    EXPECT_EQ(Answers(at)[1].first, T::TradeBusBack);
    EXPECT_GT(Answers(at)[1].second, 1.0);
}

TEST_F(TruckHandOverTest, AnAutoOrderExchangesTheTrucksWithoutAGuest) {
    Seat("43");  // a guest in the queue, not the auto order's
    auto kept = std::make_shared<OrderInfo>();
    kept->id = "auto";
    auto c = std::make_shared<ReceptionAnimContext>();
    c->areaID = "reception_01";
    c->type = T::CompleteAutoOrder;
    c->keptOrder = kept;
    c->order = kept.get();
    c->truckAreaID = "transportArea_01";
    ASSERT_TRUE(yard->GetTargetPosition("auto"));
    ASSERT_EQ(Slot(1).orderId, "auto");
    Truck* loaded = Slot(1).truck.Get();
    Guest* queued = desk->GetGuest("43");
    const Engine::Vector3 spot = queued->transform()->position();
    const double at = Now();
    AnimStartEvent::Trigger(UIAnimType::Reception, c);
    ASSERT_EQ(Answers(at).size(), 1u);
    EXPECT_EQ(Answers(at)[0].first, T::TradeBusBack);
    EXPECT_FALSE(loaded->IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return Slot(1).isFree; }, 1800));
    EXPECT_TRUE(Slot(1).truck->IsEmpty());
    EXPECT_TRUE(StepUntil([&] { return !loaded->gameObject()->activeSelf(); }, 900))
        << "the loaded truck left";
    // The queued guest and its own slot are untouched.
    EXPECT_TRUE(desk->HasOrder("43"));
    EXPECT_TRUE(queued->gameObject()->activeSelf());
    EXPECT_LT(Engine::Vector3::Distance(queued->transform()->position(), spot), 0.01f);
    EXPECT_EQ(Slot(0).orderId, "43");
    EXPECT_FALSE(Slot(0).isFree);
    EXPECT_EQ(Answers(at).size(), 1u);
}

}  // namespace
