/*
 * Carries one level's digAtk and its price, the latter split into a currency code and an amount.
 */
#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One miner level (rows of `MinerConfig::infos`).
struct MinerLevelConfig {
    int level = 0;
    // Held as text, yet listed with both IntText and Digits, while priceValue has Digits alone.
    std::string digAtk;
    int priceType = 0;
    std::string priceValue;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("digAtk", digAtk, Rule::IntText, Rule::Digits);
        v("priceType", priceType, Rule::OneOf(Rule::Currencies, "must be gold, diamonds, fame or tickets"));
        v("priceValue", priceValue, Rule::Digits);
    }
};

}  // namespace Brenlow::UI
