#pragma once

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// The rewarded video of the skip-order-wait window: the next guests are due now instead of at the stored
// time ("NextOrder_CreateTime"), and come at once when the reception has room.
struct OrderWaitSkipAction {
    // NotOffered without a reception on the map. Changes nothing.
    static ActionQuote Query();
    // Stores now as the next guests' time, creates their orders (OrderHelper::CheckOrderCreate, with the
    // desk's requests), updates the desk's waiting display and reports the reward. False, with nothing
    // changed, when the query refuses.
    static bool Execute();
};

}  // namespace Brenlow::UI
