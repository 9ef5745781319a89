#include "events/PurchaseEvent.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

PurchaseEvent PurchaseEvent::e;

void PurchaseEvent::Trigger(PurchaseEventType type, bool inApp, std::vector<PurchaseItem> products) {
    e.type = type;
    e.inApp = inApp;
    e.products = std::move(products);
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { PurchaseEvent::e = PurchaseEvent{}; });
}  // namespace
