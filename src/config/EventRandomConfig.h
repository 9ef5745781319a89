#pragma once

#include <string>
#include <vector>

#include "config/EventDetail.h"

namespace Brenlow::UI {

// One random event trigger (asset "EventRandom"): "overall" or "bubbleall".
struct EventRandomConfig {
    int id = 0;
    std::string triggerType;
    std::vector<std::string> triggerValue;
    int eventNum = 0;
    std::vector<EventDetail> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("triggerType", triggerType);
        v("triggerValue", triggerValue);
        v("eventNum", eventNum);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
