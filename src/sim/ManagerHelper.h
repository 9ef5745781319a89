#pragma once

#include "save/NullableString.h"

namespace Brenlow::UI {

// Managers: hiring, levels and bonuses. So far the fragments and tickets the props and reports use, and
// the outfit that new area records take over; the manager rules complete it.
struct ManagerHelper {
    // Fragments held of a manager: the prop count of its id, read as at least 0.
    static int GetManagerFragment(int id);
    // Manager tickets held: the prop count of 100004, read as at least 0.
    static int GetManagerTicketNum();
    // Adds num tickets, or with force sets the count to max(num, 0); publishes the ticket change.
    static int ChangeManagerTicketNum(int num, bool force);
    // The outfit worn in the area: the first `outfit` bonus of the skin worn by the first owned manager
    // serving it; null when there is no such manager, skin or bonus.
    static NullableString GetManagerOutfitSkin(const std::string& areaID);
};

}  // namespace Brenlow::UI
