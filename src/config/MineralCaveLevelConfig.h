#pragma once

#include <string>

namespace Brenlow::UI {

// One mineral cave level (rows of `MineralCaveConfig::infos`).
struct MineralCaveLevelConfig {
    int level = 0;
    std::string mineralCap;
    int priceType = 0;
    std::string priceValue;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("mineralCap", mineralCap);
        v("priceType", priceType);
        v("priceValue", priceValue);
    }
};

}  // namespace Brenlow::UI
