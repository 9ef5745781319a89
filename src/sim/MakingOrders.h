#pragma once

namespace Brenlow::UI {

struct OrderInfo;

// The production engine's small operations on the order tables: the re-announcement of a finished order
// after loading, the reception's waiting-for-customers display (its state is the engine's firstTimeCheck
// and lastIsEmpty), giving an order priority, and dropping waiting orders. The engine forwards to these.
//
//   MakingOrders::CheckOrderComplete(true);   // after a load: the first finished order goes to its truck
//   MakingOrders::AddOrderToFirstMaking(*order);
struct MakingOrders {
    // Announces the first order in making whose goods are all delivered (PreComplete).
    static void CheckOrderComplete(bool notify);
    // Shows the waiting display when the waiting list turns empty, hides it when it fills, and decides on
    // the first call; nothing while no product can be made.
    static void CheckWaitingOrderEmpty();
    // Moves a waiting order (or marks an order in making) to the front: state Priority, in making.
    static void AddOrderToFirstMaking(OrderInfo& order);
    // Drops the waiting orders whose deadline has passed.
    static void CheckWaitingOrderDeadLine(bool notify);
    static void ForceCancelAllWaitingOrder();
};

}  // namespace Brenlow::UI
