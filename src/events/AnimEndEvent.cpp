#include "events/AnimEndEvent.h"

#include "events/MMEventManager.h"

AnimEndEvent AnimEndEvent::e;

void AnimEndEvent::Trigger(UIAnimType animType, std::shared_ptr<AnimEventContext> context) {
    e.animType = animType;
    e.context = std::move(context);
    MMEventManager::TriggerEvent(e);
}
