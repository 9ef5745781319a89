#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One planter hut level (asset "Planter").
struct PlanterConfig {
    int level = 0;
    int stage = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int priceType = 0;
    std::string priceValue;
    std::string goldValue;
    int plantTime = 0;
    int quantity = 0;
    std::string effectTypeKey;
    int effectValue = 0;
    std::string descCurrentValue;
    std::string descNextLevel;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("stage", stage, Rule::AtLeast(1));
        v("minLevel", minLevel, Rule::AtLeast(1));
        v("maxLevel", maxLevel, Rule::AtLeast(1));
        v("priceType", priceType,
          Rule::OneOf(Rule::LevelCurrencies, "must be gold (level-ups are paid in gold)"));
        v("priceValue", priceValue, Rule::Digits);
        v("goldValue", goldValue, Rule::Digits);
        v("plantTime", plantTime, Rule::Positive);
        v("quantity", quantity, Rule::AtLeast(1));
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
        v("descCurrentValue", descCurrentValue);
        v("descNextLevel", descNextLevel);
    }
};

}  // namespace Brenlow::UI
