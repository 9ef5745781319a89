#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One peeling machine level (asset "Peeling").
struct PeelingConfig {
    int level = 0;
    int stage = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int priceType = 0;
    std::string priceValue;
    int buildTime = 0;
    double speedRatio = 0.0;
    double peelSpeed = 0.0;
    std::string goldValue;
    std::string effectTypeKey;
    int effectValue = 0;
    std::string descCurrentValueKey;
    std::string descNextLevelKey;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("stage", stage, Rule::AtLeast(1));
        v("minLevel", minLevel, Rule::AtLeast(1));
        v("maxLevel", maxLevel, Rule::AtLeast(1));
        v("priceType", priceType,
          Rule::OneOf(Rule::LevelCurrencies, "must be gold (level-ups are paid in gold)"));
        v("priceValue", priceValue, Rule::Digits);
        v("buildTime", buildTime, Rule::AtLeast(0));
        v("speedRatio", speedRatio, Rule::Positive);
        v("peelSpeed", peelSpeed, Rule::Positive);
        v("goldValue", goldValue, Rule::Digits);
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
        v("descCurrentValueKey", descCurrentValueKey);
        v("descNextLevelKey", descNextLevelKey);
    }
};

}  // namespace Brenlow::UI
