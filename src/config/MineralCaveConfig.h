#pragma once

#include <string>
#include <vector>

#include "config/ConfigTypes.h"
#include "config/MineralCaveLevelConfig.h"

namespace Brenlow::UI {

// One mineral cave (asset "Caves").
struct MineralCaveConfig {
    int id = 0;
    std::string nameKey;
    std::vector<StringKeyValue> unlockPrice;
    int mineralId = 0;
    std::vector<int> minerGroup;
    std::vector<MineralCaveLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("nameKey", nameKey);
        v("unlockPrice", unlockPrice);
        v("mineralId", mineralId);
        v("minerGroup", minerGroup);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
