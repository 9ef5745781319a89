#pragma once

#include <string>
#include <vector>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One event a random trigger can draw (rows of `EventRandomConfig::infos`).
struct EventDetail {
    std::string conditionType;
    std::vector<std::string> conditionValue;
    int eventId = 0;
    int weight = 0;

    template <class V>
    void JsonFields(V& v) {
        v("conditionType", conditionType);
        v("conditionValue", conditionValue);
        v("eventId", eventId);
        v("weight", weight, Rule::AtLeast(0));
    }
};

}  // namespace Brenlow::UI
