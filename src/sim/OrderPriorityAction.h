#pragma once

#include <string>

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// A waiting guest served first, for the diamonds of global value 8 (the older reception window's
// priority button).
struct OrderPriorityAction {
    // The price; NotOffered when no order of that id waits or another order is served first already,
    // ShortOfDiamonds when the diamonds fall short. Changes nothing.
    static ActionQuote Query(const std::string& orderID);
    // Takes the diamonds and moves the order to the front of production (MakingOrders::
    // AddOrderToFirstMaking, which marks the files and announces it). False, with nothing changed, when
    // the query refuses.
    static bool Execute(const std::string& orderID);
};

}  // namespace Brenlow::UI
