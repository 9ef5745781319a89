#pragma once

#include <cstdint>
#include <optional>
#include <string>

class SpecialEventAnimContext;

namespace Brenlow::UI {

struct EventConfig;
struct EventDetailInfo;

// The production engine's side of the random events and the offline check: a bubble that waits on a
// worker starts the moment that worker would start new work; the scene's event answers start a global
// event, resolve a bubble or offer the thirsty drink; the drink makes the worker three times as fast for a
// while; the time away opens the offline-earnings window once per run. ProfitManager forwards to these.
//
//   if (!worker.eventID.empty() && !ProductionEventHelper::StartBubbleEvent(worker.eventID)) worker.eventID =
//   "";
struct ProductionEventHelper {
    static constexpr int64_t MaxOfflineTime = 3596459;  // 999 hours and 59 seconds
    static constexpr float ThirstyRatio = 3.0f;

    // True while the event runs (started now or already); false when it is not live or was dropped
    // because a manager keeps the area from pausing.
    static bool StartBubbleEvent(const std::string& eventID);
    // The scene's answer to an event request.
    static void ChangeEvent(const SpecialEventAnimContext& context);
    // The drink: the event's Effect stage, the worker released and three times as fast.
    static void StartThirstyBubbleEvent(EventDetailInfo& info, const EventConfig& config);
    // May open the offline-earnings window with the time away `timeAway` (taken: none afterwards);
    // `offlineWindowShowed` is the engine's once-per-run flag.
    static void CheckOffline(bool& offlineWindowShowed, std::optional<int64_t>& timeAway);
    // The time away now: stored enter time minus stored quit time, 0 without a quit time.
    static int64_t MeasureTimeAway();
};

}  // namespace Brenlow::UI
