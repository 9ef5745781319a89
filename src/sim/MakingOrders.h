#pragma once

namespace Brenlow::UI {

struct OrderInfo;

// The production engine's small operations on the order tables: the re-announcement of a finished order
// after loading, the reception's waiting-for-customers display, giving an order priority, and dropping
// waiting orders. The engine owns one instance; its flags are the display's state.
//
//   makingOrders.CheckOrderComplete(true);   // after a load: the first finished order goes to its truck
//   makingOrders.AddOrderToFirstMaking(*order);
class MakingOrders {
public:
    // Announces the first order in making whose goods are all delivered (PreComplete).
    void CheckOrderComplete(bool notify);
    // Shows the waiting display when the waiting list turns empty, hides it when it fills, and decides on
    // the first call; nothing while no product can be made.
    void CheckWaitingOrderEmpty();
    // Moves a waiting order (or marks an order in making) to the front: state Priority, in making.
    void AddOrderToFirstMaking(OrderInfo& order);
    // Drops the waiting orders whose deadline has passed.
    void CheckWaitingOrderDeadLine(bool notify);
    void ForceCancelAllWaitingOrder();

    bool firstTimeCheck = true;  // the display has not been decided yet
    bool lastIsEmpty = false;    // the display shows the waiting countdown
};

}  // namespace Brenlow::UI
