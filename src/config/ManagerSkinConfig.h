#pragma once

#include <string>
#include <vector>

#include "config/ConfigTypes.h"

namespace Brenlow::UI {

// One manager skin with its price and bonuses (asset "ManagerSkin").
struct ManagerSkinConfig {
    int id = 0;
    std::string nameKey;
    std::string resChara;
    int managerId = 0;
    int priceType = 0;
    std::string priceValue;
    std::vector<TypeValue> buffs;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("nameKey", nameKey);
        v("resChara", resChara);
        v("managerId", managerId);
        v("priceType", priceType);
        v("priceValue", priceValue);
        v("buffs", buffs);
    }
};

}  // namespace Brenlow::UI
