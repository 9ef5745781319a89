#pragma once

#include <string>
#include <vector>

#include "config/CuttingLevelConfig.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One cutting machine kind (asset "Cutting"): 230001 planks, 230002 strips.
struct CuttingConfig {
    int id = 0;
    std::string nameKey;
    int unlockTypeKey = 0;
    int unlockValue = 0;
    int buildTime = 0;
    int brenlowType = 0;
    int brenlowValue = 0;
    std::vector<CuttingLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("nameKey", nameKey, Rule::TextKey);
        v("unlockTypeKey", unlockTypeKey);
        v("unlockValue", unlockValue);
        v("buildTime", buildTime, Rule::AtLeast(0));
        v("brenlowType", brenlowType);
        v("brenlowValue", brenlowValue, Rule::Positive);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
