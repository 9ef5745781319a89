#pragma once

#include <string>
#include <vector>

#include "config/MachineLevelConfig.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One furniture machine (asset "Machine").
struct MachineConfig {
    int id = 0;
    std::string nameKey;
    int unlockTypeKey = 0;
    int unlockValue = 0;
    int buildTime = 0;
    std::vector<MachineLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("nameKey", nameKey, Rule::TextKey);
        v("unlockTypeKey", unlockTypeKey);
        v("unlockValue", unlockValue);
        v("buildTime", buildTime, Rule::AtLeast(0));
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
