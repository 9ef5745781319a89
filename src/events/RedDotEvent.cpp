#include "events/RedDotEvent.h"

#include "events/MMEventManager.h"

RedDotEvent RedDotEvent::e;

void RedDotEvent::Trigger(RedDotType type, bool show) {
    e.type = type;
    e.show = show;
    MMEventManager::TriggerEvent(e);
}
