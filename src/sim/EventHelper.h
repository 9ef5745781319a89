#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "save/EventDetailInfo.h"

namespace Brenlow::UI {

struct EventConfig;

// Kinds of "EventRandom" row, by their `triggerType` name.
enum class UIEventRandomType {
    overall = 0,    // global events: visitors and offers
    bubbleall = 1,  // mood bubbles over workers, porters and machine operators
};

// The life of every random event: creation from the "EventRandom" rows under their conditions and
// intervals, the choice of the worker that gets a bubble, the per-second countdown, the start and reward
// of a global event, removal with the release of the target, the display after a load and the one
// tutorial bubble. Live events are the saved list EventDetailInfo_Save; every change of it rewrites the
// events file at once.
//
//   EventHelper::CheckCreateOverAllEvent();   // once per second once the HUD is up
//   EventHelper::MinusEventTime(1);           // once per second
//   EventHelper::RemoveEvent(id, UIEventState::Complete);
struct EventHelper {
    static constexpr const char* OverAllEventCheckLastTime = "OverAllEventCheckLastTime";  // + row id
    static constexpr int TutorialBubbleEventID = 610015;
    static constexpr int BubbleRandomID = 2;  // the row HasStartedBubbleEvent looks at
    // Seconds a new bubble waits for its bearer to start new work before it starts anyway.
    static constexpr int BubbleStartWait = 10;

    // The `areaID` and `subID` of every live bubble event, in list order (RefreshBubbleAreaList).
    static inline std::vector<std::string> bubbleAreaIDList;
    static inline std::vector<std::string> bubbleSubIDList;

    // One creation pass over every "EventRandom" row in table order.
    static void CheckCreateOverAllEvent();
    // Stores now + interval as the row's next check time.
    static void SetOverAllEventCheckNextTime(int id, int interval);
    // Whether now has reached the row's next check time (none stored: at once). A stored time further
    // ahead than the row's interval was set under a clock that was ahead: it is due now.
    static bool CanCreateOverAllEvent(int id);
    // Live events created by that row.
    static int GetTarEventRandomTypeCount(int randomID);
    // Whether "Event" row `id` may be created now; `subCondition` is a global event's threshold.
    static bool EventCanShow(int id, int subCondition);
    static void RefreshBubbleAreaList();
    // A free target for a bubble of that row, drawn at random: the worker's or porter's id as text (empty
    // for a machine operator), with its area in `areaID`. Empty `areaID` when there is none.
    static std::string GetBubbleEventTarID(const EventConfig& config, std::string& areaID);
    // Marks the event's target with the event's id and rewrites the target area's file.
    static void SetBubbleEventToTar(const EventDetailInfo& data);
    // A global event whose visitor arrived: Start, counted down from now.
    static void StartEvent(const std::string& id);
    // Counts every running event down by `sec` seconds and ends those whose time ran out, or whose end lies
    // further ahead than their duration (stored under a clock that was ahead). A bubble still waiting for
    // its bearer starts once it has waited BubbleStartWait seconds.
    static void MinusEventTime(int sec);
    // Ends a live event with the given end state. A bubble event's target is released.
    static void RemoveEvent(const std::string& id, UIEventState state);
    // Clears the event from its target and lets a resting target work again.
    static void ReleaseWorker(const EventDetailInfo& info);
    // At load: workers, porters and operators marked with an event that no longer exists (its file was set
    // aside, or lost the record) are freed, each with a log line; the kinds changed are written.
    static void ReleaseActorsOfGoneEvents();
    // Whether a bubble of row 2 is showing (state Start).
    static bool HasStartedBubbleEvent();
    // The display requests of the live events after a load.
    static void CheckEventShow();
    // The gold a global event of that "Event" row pays.
    static BigNum GetEventReward(int eventID);
    // Where the camera looks for the instant growth: the first growing tree over the forests in order, else
    // the first tree of a forest drawn at random. False, logged, when there is no forest or the forest drawn
    // has no tree.
    static bool GetInstantGrowFocus(std::string& areaID, std::string& treeKey);
    // The tutorial's bubble, made only while no event lives.
    static void CreateTulBubbleEvent();

    // Names of the kinds and states, as rows and logs spell them.
    static bool TryParseEventType(const std::string& name, UIEventType& type);
    static bool TryParseRandomType(const std::string& name, UIEventRandomType& type);
    static bool IsBubbleKind(UIEventType type) {
        return type >= UIEventType::rest && type <= UIEventType::daydream;
    }
    static bool IsGlobalKind(UIEventType type) {
        return type >= UIEventType::richsponsor && type <= UIEventType::instantgrow;
    }
    // The live event with that id (the first one), or null.
    static EventDetailInfo* FindEvent(const std::string& id);
};

}  // namespace Brenlow::UI
