#pragma once

#include "sim/ActionQuote.h"

namespace Brenlow::UI {

// A manager hired at a free desk of the hall, for the diamonds of global value 29.
struct ManagerHireAction {
    // The price; NotOffered for a manager without a row, Owned for one hired already, ShortOfDiamonds
    // when the diamonds fall short. Changes nothing.
    static ActionQuote Query(int managerID);
    // Hires the manager at level 1 (ManagerHelper::AddManager: the manager file, the hall's figure, the
    // bonuses on the served area), then takes and reports the diamonds. False, with nothing changed and
    // the refusal logged, when the query refuses.
    static bool Execute(int managerID);
};

}  // namespace Brenlow::UI
