/*
 * Publishes amount changes through one reused record, which each overload fills in part before a
 * synchronous delivery; the fields it does not write keep their earlier values.
 */
#include "events/PropChangeEvent.h"

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

PropChangeEvent PropChangeEvent::e;

void PropChangeEvent::Trigger(PropChangeType eventType) {
    e.EventType = eventType;
    MMEventManager::TriggerEvent(e);
}

void PropChangeEvent::Trigger(PropChangeType eventType, const std::string& areaID) {
    e.EventType = eventType;
    e.areaID = areaID;
    MMEventManager::TriggerEvent(e);
}

// A BigNum amount goes to changeBigNum and leaves changeNum as it was.
void PropChangeEvent::Trigger(PropChangeType eventType, bool added, const BigNum& changeBigNum) {
    e.EventType = eventType;
    e.added = added;
    e.changeBigNum = changeBigNum;
    MMEventManager::TriggerEvent(e);
}

// An int amount selects this overload by exact match and goes to changeNum alone.
void PropChangeEvent::Trigger(PropChangeType eventType, bool added, int changeNum) {
    e.EventType = eventType;
    e.added = added;
    e.changeNum = changeNum;
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { PropChangeEvent::e = PropChangeEvent{}; });
}  // namespace
