#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/AnimStartEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/OrderInfo.h"
#include "support/SimTest.h"

namespace TestSupport {

// A reception with its order sets, a plank and a strip storage, the truck yard and the trade route with
// `forklifts` free forklifts of load 1, at progression level 2 with planks and strips that can be made.
// Every animation request is heard.
//
//   class OrdersTest : public TestSupport::ReceptionTest {};
//   TEST_F(OrdersTest, ...) { OrderInfo& o = AddMaking("1", UIOrderState::Producing, 101003, 10); ... }
class ReceptionTest : public SimTest {
protected:
    static constexpr const char* ReceptionID = "reception_01";
    static constexpr const char* PlankStorage = "s2010";
    static constexpr const char* StripStorage = "s2011";
    static constexpr const char* TruckYard = "s2012";
    static constexpr const char* TradeRoute = "porterArea_06";
    static constexpr int Plank = 101003;
    static constexpr int Strip = 101004;

    void SetUp() override;
    void TearDown() override;

    void BuildReception(int forklifts = 2);
    void SetProgressionLevel(int level);
    // The reception row of every level: seats, guest cap, guests per creation, cool-down.
    void SetReceptionRow(int lineCap, int guestCap, int guestPer, int cooldown);
    void SetGlobal(int id, const std::string& value);

    Brenlow::UI::OrderInfo MakeOrder(const std::string& id, Brenlow::UI::UIOrderState state, int propID,
                                     int total);
    Brenlow::UI::OrderInfo& AddWaiting(const std::string& id, Brenlow::UI::UIOrderState state,
                                       int propID = Plank, int total = 10);
    Brenlow::UI::OrderInfo& AddMaking(const std::string& id, Brenlow::UI::UIOrderState state,
                                      int propID = Plank, int total = 10);
    Brenlow::UI::OrderInfo& AddAuto(const std::string& id, int propID, int total);

    // Reads the four order kinds back from their files, as a new run would.
    void ReloadOrders();

    Brenlow::UI::StorageProp& Stock(const std::string& storageID);
    Brenlow::UI::PorterDetailInfo& Route();

    Brenlow::UI::OrderInfoSet& Waiting() { return *save().WaitingOrderInfo_Save(); }
    Brenlow::UI::OrderInfoSet& Making() { return *save().MakingOrderInfo_Save(); }
    Brenlow::UI::OrderInfoSet& Completed() { return *save().CompleteOrderInfo_Save(); }
    Brenlow::UI::AutoOrderInfoSet& Autos() { return *save().AutoOrderInfo_Save(); }

    // The reception requests heard so far, and their steps.
    std::vector<ReceptionAnimContext*> ReceptionRequests() const;
    std::vector<ReceptionAnimType> ReceptionSteps() const;
    void ClearHeard() { heard->all.clear(); }

    std::unique_ptr<Heard<AnimStartEvent>> heard;
};

}  // namespace TestSupport
