#pragma once

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// The auto-order (market) manager hired at the reception: for good for diamonds (global value 21), or
// rented for an hour after a rewarded video; and the video that brings his next order at once.
struct AutoOrderAction {
    // The price, and Owned while the manager is hired or rented. Changes nothing.
    static ActionQuote QueryBuy();
    // Takes the diamonds and hires the manager for good. False, with nothing changed, when refused.
    static bool Buy();
    // Rents the manager for an hour.
    static void Rent();
    // The video that skips the wait for the next auto order: NotOffered unless the manager is hired or
    // rented and no auto order runs. Changes nothing.
    static ActionQuote QuerySkipWait();
    // Makes the next auto order due now ("NextAutoOrder_CreateTime") and creates it when some product can
    // be made (OrderHelper::CheckAutoOrderCreate). False, with nothing changed, when refused.
    static bool SkipWait();
};

}  // namespace Brenlow::UI
