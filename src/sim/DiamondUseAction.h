#pragma once

#include "core/BigNum.h"
#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// Diamonds spent on what a dialog offers for them (an order moved to the front of the queue).
struct DiamondUseAction {
    // The price against the diamonds held. Changes nothing.
    static ActionQuote Query(const BigNum& diamonds);
    // Takes the diamonds. False, with nothing taken, when they fall short.
    static bool Pay(const BigNum& diamonds);
};

}  // namespace Brenlow::UI
