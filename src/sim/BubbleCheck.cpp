/*
 * Tells whether a running event pauses work, by finding it in the saved events and then reading
 * its config row.
 */
#include "sim/BubbleCheck.h"

#include "config/ConfigManager.h"

namespace Brenlow::UI {

namespace {

// The result points into the saved set, so use it before that set changes.
const EventDetailInfo* LiveEvent(const std::string& eventID) {
    const EventDetailInfoSet* events = SaveInfoManager::I()->EventDetailInfo_Save();
    if (!events) return nullptr;
    for (const EventDetailInfo& e : *events)
        if (e.id == eventID) return &e;
    return nullptr;
}

}  // namespace

bool BubbleCheck::Pauses(const std::string& eventID) {
    const EventDetailInfo* e = LiveEvent(eventID);
    if (!e) return false;
    // Two ids are in play: `id` finds the saved event, its `eventID` finds the config row.
    const EventConfig* row = ConfigManager::I()->GetEventConfig(e->eventID);
    return row && row->isPause == 1;
}

}  // namespace Brenlow::UI
