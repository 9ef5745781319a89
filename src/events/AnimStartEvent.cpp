/*
 * Fills one reused record with a step's kind and context and publishes it synchronously.
 */
#include "events/AnimStartEvent.h"

#include "events/MMEventManager.h"

AnimStartEvent AnimStartEvent::e;

void AnimStartEvent::Trigger(UIAnimType animType, std::shared_ptr<AnimEventContext> context) {
    e.animType = animType;
    e.context = std::move(context);
    MMEventManager::TriggerEvent(e);
}
