#pragma once

#include <string>
#include <vector>

#include "config/ConfigTypes.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One manager level for one area sub id (rows of `ManagerConfig::infos`).
struct ManagerLevelConfig {
    int areaSubId = 0;
    int level = 0;
    std::string cardValue;
    std::string tokenValue;
    std::vector<TypeValue> buffs;

    template <class V>
    void JsonFields(V& v) {
        v("areaSubId", areaSubId);
        v("level", level);
        v("cardValue", cardValue, Rule::Digits);
        v("tokenValue", tokenValue, Rule::Digits);
        v("buffs", buffs);
    }
};

}  // namespace Brenlow::UI
