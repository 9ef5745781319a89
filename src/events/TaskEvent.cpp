#include "events/TaskEvent.h"

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

TaskEvent TaskEvent::e;

void TaskEvent::Trigger(TaskEventType type, int id) {
    e.type = type;
    e.id = id;
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { TaskEvent::e = TaskEvent{}; });
}  // namespace
