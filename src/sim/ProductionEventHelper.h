#pragma once

#include <string>

class SpecialEventAnimContext;

namespace Brenlow::UI {

struct EventConfig;
struct EventDetailInfo;

// The production engine's side of the random events: a bubble that waits on a worker starts the moment
// that worker would start new work; the scene's event answers start a global event, resolve a bubble or
// offer the thirsty drink; the drink makes the worker three times as fast for a while. ProfitManager
// forwards to these (the time away is OfflineTime's).
//
//   if (!worker.eventID.empty() && !ProductionEventHelper::StartBubbleEvent(worker.eventID)) worker.eventID =
//   "";
struct ProductionEventHelper {
    static constexpr float ThirstyRatio = 3.0f;

    // True while the event runs (started now or already); false when it is not live or was dropped
    // because a manager keeps the area from pausing.
    static bool StartBubbleEvent(const std::string& eventID);
    // The scene's answer to an event request.
    static void ChangeEvent(const SpecialEventAnimContext& context);
    // The drink: the event's Effect stage, the worker released and three times as fast.
    static void StartThirstyBubbleEvent(EventDetailInfo& info, const EventConfig& config);
};

}  // namespace Brenlow::UI
