#include "events/ForestEvent.h"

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
