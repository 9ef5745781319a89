#include "events/StoreGrantEvent.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

StoreGrantEvent StoreGrantEvent::e;

void StoreGrantEvent::Trigger(std::vector<int> packs, bool offlineManager) {
    e.packs = std::move(packs);
    e.offlineManager = offlineManager;
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { StoreGrantEvent::e = StoreGrantEvent{}; });
}  // namespace
