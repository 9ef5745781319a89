#pragma once

#include <string>

namespace Brenlow::UI {

// Customer orders. So far only what the props and the production engine call; the order rules complete
// it.
struct OrderHelper {
    // Creates the next auto order when one is due.
    static void CheckAutoOrderCreate() {}
    static void CheckAutoReceiveOrder() {}
    static void CheckOrderCreate(bool notify) { (void)notify; }
    // A waiting customer was tapped: seat the order when there is room.
    static void CheckOrderSeat(const std::string& orderID) { (void)orderID; }
    static void GetOrderReward(const std::string& orderID) { (void)orderID; }
    // The order's truck is loaded: the order in making is complete.
    static void CompleteOrder(const std::string& orderID) { (void)orderID; }
    static void GetAllCompleteOrderReward() {}
};

}  // namespace Brenlow::UI
