#pragma once

#include <string>

namespace Brenlow::UI {

// One lumberjack hut level (asset "Harvest").
struct HarvestConfig {
    int level = 0;
    int stage = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int priceType = 0;
    std::string priceValue;
    std::string goldValue;
    int attackDamage = 0;
    double attackSpeed = 0.0;
    int quantity = 0;
    std::string effectTypeKey;
    int effectValue = 0;
    std::string descCurrentValue;
    std::string descNextLevel;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("stage", stage);
        v("minLevel", minLevel);
        v("maxLevel", maxLevel);
        v("priceType", priceType);
        v("priceValue", priceValue);
        v("goldValue", goldValue);
        v("attackDamage", attackDamage);
        v("attackSpeed", attackSpeed);
        v("quantity", quantity);
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
        v("descCurrentValue", descCurrentValue);
        v("descNextLevel", descNextLevel);
    }
};

}  // namespace Brenlow::UI
