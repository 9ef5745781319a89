#include "events/AnimEndEvent.h"

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

AnimEndEvent AnimEndEvent::e;

void AnimEndEvent::Trigger(UIAnimType animType, std::shared_ptr<AnimEventContext> context) {
    e.animType = animType;
    e.context = std::move(context);
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { AnimEndEvent::e = AnimEndEvent{}; });
}  // namespace
