#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One level of a carrier kind (assets "Forklift", "Carrier", "LogTruck").
struct PorterConfig {
    int level = 0;
    int stage = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int priceType = 0;
    std::string priceValue;
    double speedRatio = 0.0;
    std::string speed;
    int capacity = 0;
    int quantity = 0;
    std::string effectTypeKey;
    int effectValue = 0;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("stage", stage, Rule::AtLeast(1));
        v("minLevel", minLevel, Rule::AtLeast(1));
        v("maxLevel", maxLevel, Rule::AtLeast(1));
        v("priceType", priceType,
          Rule::OneOf(Rule::LevelCurrencies, "must be gold (level-ups are paid in gold)"));
        v("priceValue", priceValue, Rule::Digits);
        v("speedRatio", speedRatio, Rule::Positive);
        v("speed", speed);
        v("capacity", capacity, Rule::AtLeast(1));
        v("quantity", quantity, Rule::AtLeast(1));
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
    }
};

}  // namespace Brenlow::UI
