#pragma once

#include <vector>

// What one store answer granted, for the windows that show it (the grant itself is the rules').
struct StoreGrantEvent {
    // The diamond packs a purchase just made granted (indexes 0 to 4), in the answer's order.
    std::vector<int> packs;
    // The offline manager was granted by this answer.
    bool offlineManager = false;

    static StoreGrantEvent e;
    static void Trigger(std::vector<int> packs, bool offlineManager);
};
