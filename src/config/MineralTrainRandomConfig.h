#pragma once

#include <vector>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One train order draw for a number of unlocked caves (asset "TrainRandom").
struct MineralTrainRandomConfig {
    int id = 0;
    int cavesLimit = 0;
    int orderSeq = 0;
    std::vector<int> needsGroup;
    int stayTime = 0;
    int elapsedTime = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("cavesLimit", cavesLimit);
        v("orderSeq", orderSeq, Rule::AtLeast(1));
        v("needsGroup", needsGroup, Rule::NotEmpty("has no train order to draw"));
        v("stayTime", stayTime, Rule::NotZero);
        v("elapsedTime", elapsedTime, Rule::AtLeast(0));
    }
};

}  // namespace Brenlow::UI
