#pragma once

namespace Brenlow::UI {

// Managers: hiring, levels and bonuses. Only what the analytics reports call so far; the simulation
// completes it.
struct ManagerHelper {
    // Fragments held of a manager: the prop count of its id, read as at least 0.
    static int GetManagerFragment(int id);
};

}  // namespace Brenlow::UI
