#pragma once

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// The auto-order (market) manager hired at the reception: for good for diamonds (global value 21), or
// rented for an hour after a rewarded video.
struct AutoOrderAction {
    // The price, and Owned while the manager is hired or rented. Changes nothing.
    static ActionQuote QueryBuy();
    // Takes the diamonds and hires the manager for good. False, with nothing changed, when refused.
    static bool Buy();
    // Rents the manager for an hour.
    static void Rent();
};

}  // namespace Brenlow::UI
