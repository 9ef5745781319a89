/*
 * Ties a trigger to the list of events it can draw.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/EventDetail.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One random event trigger (asset "EventRandom"): "overall" or "bubbleall".
struct EventRandomConfig {
    // OneOfNames keeps a span over this array, not a copy, so the array must have static lifetime.
    static constexpr std::string_view TriggerKinds[] = {"overall", "bubbleall"};

    int id = 0;
    std::string triggerType;
    std::vector<std::string> triggerValue;
    int eventNum = 0;
    std::vector<EventDetail> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        // The match is exact, so "Overall" fails.
        v("triggerType", triggerType, Rule::OneOfNames(TriggerKinds, "a trigger kind"));
        v("triggerValue", triggerValue);
        v("eventNum", eventNum);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
