#pragma once

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

struct ManagerSkinConfig;

// A manager's skin bought for gold, diamonds or manager tickets.
struct ManagerSkinAction {
    static bool Owns(int managerID, int skinID);
    // The skin's price and whether it can be paid; Owned when the manager has it already, NotOffered for
    // a manager not hired or a price in what cannot be charged. Changes nothing.
    static ActionQuote Query(int managerID, const ManagerSkinConfig& skin);
    // Pays and reports the price, adds the skin to the manager and puts it on. False, with nothing
    // changed, when the query refuses.
    static bool Buy(int managerID, const ManagerSkinConfig& skin);
};

}  // namespace Brenlow::UI
