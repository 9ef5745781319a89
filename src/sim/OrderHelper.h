#pragma once

namespace Brenlow::UI {

// Customer orders. So far only what the props and the production schedule call; the order rules
// complete it.
struct OrderHelper {
    // Creates the next auto order when one is due.
    static void CheckAutoOrderCreate() {}
};

}  // namespace Brenlow::UI
