#pragma once

#include <string>

namespace Brenlow::UI {

struct OrderInfo;
struct PorterDetailInfo;
struct Stevedore;

// The trade route: forklifts that carry finished goods from the product storages to the truck yard for the
// order being served. Once sent out they move with the porter handlers; at the truck yard their goods count
// toward the order's product lines, and the delivery that completes an order hands it to its truck.
//
//   TradePorterTransport::StartTradePorterMoveToResAnim(true);   // once a second
//   TradePorterTransport::DeliverToOrder(area, carrier, orderID, 8, PropsHelper::PROPID_WOOD_PLANK, "s2012");
struct TradePorterTransport {
    // Sends every free trade porter to the first product storage holding goods the served order still needs.
    static void StartTradePorterMoveToResAnim(bool autoSave);
    // Trade porters waiting for the delivery truck become free.
    static void SetTradePorterFree();
    // A trade porter has unloaded `amount` of `propID` at the truck yard for order `orderID`. The order may
    // already be gone, or complete and on its truck: the goods then go back to the product storages and the
    // carrier stays free.
    static void DeliverToOrder(PorterDetailInfo& area, Stevedore& carrier, const std::string& orderID,
                               int amount, int propID, const std::string& truckAreaID);
    // The order the trade porters serve: the auto order when there is one, else the first order moved to
    // the front (Priority), else the first order in production, else the last order in making; null when
    // there is none.
    static OrderInfo* OrderToServe();
    // The trade route's record (the first area of the TradePorter region), or null.
    static PorterDetailInfo* TradeArea();
};

}  // namespace Brenlow::UI
