#include "events/TaskEvent.h"

#include "events/MMEventManager.h"

TaskEvent TaskEvent::e;

void TaskEvent::Trigger(TaskEventType type, int id) {
    e.type = type;
    e.id = id;
    MMEventManager::TriggerEvent(e);
}
