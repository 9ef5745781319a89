#pragma once

namespace Brenlow::UI {

// Random and bubble events. So far only what the progression and the production engine call; the event
// rules complete it.
struct EventHelper {
    // The tutorial's bubble event, made once when the first peeled logs are stored.
    static void CreateTulBubbleEvent() {}
    static void MinusEventTime(int second) { (void)second; }
    static void CheckCreateOverAllEvent() {}
    static void CheckEventShow() {}
};

}  // namespace Brenlow::UI
