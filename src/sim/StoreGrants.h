#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "events/MMEventListener.h"
#include "events/PurchaseEvent.h"

namespace Brenlow::UI {

// The one door of every store purchase: the successes (the shop's diamond packs and offline manager,
// the offline window's subscription of the same manager), the owned purchases of the history and the
// purchases the store delivers again are granted here, each once, whatever window is open or none.
// It sits beside the native bridge, so it hears every store answer the bridge passes on while the game
// runs; it announces what it granted (StoreGrantEvent), and the windows only show it.
class StoreGrants : public Engine::Component, public MMEventListener<PurchaseEvent> {
public:
    struct Granted {
        std::vector<int> packs;
        bool offlineManager = false;

        bool Any() const { return offlineManager || !packs.empty(); }
    };

    // Grants what the answer brings that was not granted before, and announces it when anything was.
    // Price lists grant nothing.
    static Granted Grant(const PurchaseEvent& answer);

    void OnEnable() override;
    void OnDisable() override;
    void OnMMEvent(const PurchaseEvent& e) override;
};

}  // namespace Brenlow::UI
