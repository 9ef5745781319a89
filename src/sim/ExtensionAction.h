#pragma once

#include <functional>

namespace Brenlow::UI {

struct ProgressionConfig;

// The expansion to the next progression level: its query and its execute.
struct ExtensionAction {
    struct Quote {
        const ProgressionConfig* next = nullptr;  // the next level's row; none at the top level
        bool conditionMet = false;                // the carriers have the level the row asks
        bool costCovered = false;                 // every price of the row is held

        bool CanDo() const { return next && conditionMet && costCovered; }
    };

    // What the next level asks and whether it is met; changes nothing.
    static Quote Query();
    // Raises the level, pays the row's price, starts the new level's data and counts the task; then
    // `beforeMapSwitch` runs with the new level (the windows' part), and the expansion is announced (the
    // red dot goes, the map switches). False, with nothing changed, when the query refuses.
    static bool Execute(const std::function<void(int level)>& beforeMapSwitch);
};

}  // namespace Brenlow::UI
