#pragma once

#include "engine/core/Component.h"
#include "events/MMEventListener.h"
#include "events/PurchaseEvent.h"

namespace Brenlow::UI {

// Grants the purchases the store delivers again, whatever window is open. It sits beside the native
// bridge, so it hears every store answer the bridge passes on while the game runs.
class StoreGrants : public Engine::Component, public MMEventListener<PurchaseEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnMMEvent(const PurchaseEvent& e) override;
};

}  // namespace Brenlow::UI
