#pragma once

#include <vector>

#include "config/ConfigTypes.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One train order: ore needed and rewards (asset "TrainOrders").
struct MineralTrainOrderConfig {
    int id = 0;
    std::vector<IntTypeKey> needsInfos;
    std::vector<IntTypeKey> rewardInfos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("needsInfos", needsInfos, Rule::NotEmpty("asks for nothing"));
        v("rewardInfos", rewardInfos);
    }
};

}  // namespace Brenlow::UI
