/*
 * Describes one event as a flat row whose id is the single field with a rule.
 */
#pragma once

#include <string>
#include <vector>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One event (asset "Event").
struct EventConfig {
    int id = 0;
    std::string eventType;
    std::vector<std::string> eventInfos;
    int duration = 0;
    int isPause = 0;

    template <class V>
    void JsonFields(V& v) {
        // An id left at 0 is reported as "the row has no id".
        v("id", id, Rule::Id);
        v("eventType", eventType);
        v("eventInfos", eventInfos);
        v("duration", duration);
        v("isPause", isPause);
    }
};

}  // namespace Brenlow::UI
