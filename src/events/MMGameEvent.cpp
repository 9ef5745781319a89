#include "events/MMGameEvent.h"

#include "events/MMEventManager.h"

MMGameEvent MMGameEvent::e;

void MMGameEvent::Trigger(const std::string& newName) {
    e.EventName = newName;
    MMEventManager::TriggerEvent(e);
}
