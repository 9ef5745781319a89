#include "events/RedDotEvent.h"

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

RedDotEvent RedDotEvent::e;

void RedDotEvent::Trigger(RedDotType type, bool show) {
    e.type = type;
    e.show = show;
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { RedDotEvent::e = RedDotEvent{}; });
}  // namespace
