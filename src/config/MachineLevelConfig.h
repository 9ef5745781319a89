#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One machine level and the product it unlocks (rows of `MachineConfig::infos`).
struct MachineLevelConfig {
    int level = 0;
    std::string priceValue;
    int productId = 0;
    std::string resKey;
    std::string descKey;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("priceValue", priceValue, Rule::Digits);
        v("productId", productId);
        v("resKey", resKey);
        v("descKey", descKey);
    }
};

}  // namespace Brenlow::UI
