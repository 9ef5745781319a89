#include "events/MMGameEvent.h"

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

MMGameEvent MMGameEvent::e;

void MMGameEvent::Trigger(const std::string& newName) {
    e.EventName = newName;
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { MMGameEvent::e = MMGameEvent{}; });
}  // namespace
