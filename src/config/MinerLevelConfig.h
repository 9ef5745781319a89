#pragma once

#include <string>

namespace Brenlow::UI {

// One miner level (rows of `MinerConfig::infos`).
struct MinerLevelConfig {
    int level = 0;
    std::string digAtk;
    int priceType = 0;
    std::string priceValue;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("digAtk", digAtk);
        v("priceType", priceType);
        v("priceValue", priceValue);
    }
};

}  // namespace Brenlow::UI
