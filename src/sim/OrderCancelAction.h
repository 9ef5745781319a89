#pragma once

#include <string>

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// A waiting guest sent away from the older reception window: free, and only for an order in the
// waiting set.
struct OrderCancelAction {
    // NotOffered when no order of that id waits. Changes nothing.
    static ActionQuote Query(const std::string& orderID);
    // The order turns Cancel and leaves the waiting set, the WaitingOrder file is marked, the desk hears a
    // Cancel request holding a kept copy of it, and an emptied waiting set updates the desk's waiting
    // display. False, with nothing changed, when the query refuses.
    static bool Execute(const std::string& orderID);
};

}  // namespace Brenlow::UI
