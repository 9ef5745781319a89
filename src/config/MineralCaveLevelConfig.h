/*
 * Gives one cave level its mineralCap and a price made of a currency code and an amount.
 */
#pragma once

#include <string>

#include "config/ConfigRule.h"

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
        // Two rules go with the same text, so changing its format means satisfying both CountText
        // and Digits.
        v("mineralCap", mineralCap, Rule::CountText, Rule::Digits);
        v("priceType", priceType, Rule::OneOf(Rule::Currencies, "must be gold, diamonds, fame or tickets"));
        v("priceValue", priceValue, Rule::Digits);
    }
};

}  // namespace Brenlow::UI
