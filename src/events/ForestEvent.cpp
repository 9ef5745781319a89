#include "events/ForestEvent.h"

#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

ForestEvent ForestEvent::e;

void ForestEvent::Trigger(const std::string& areaID, Brenlow::UI::Tree* tree, Brenlow::UI::Worker* worker,
                          bool hasWorker) {
    e.areaID = areaID;
    e.tree = tree;
    e.worker = worker;
    e.hasWorker = hasWorker;
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { ForestEvent::e = ForestEvent{}; });
}  // namespace
