/*
 * Describes a skin as a row of its own, linked to its manager by managerId. JsonFields names the
 * fields for a visitor, which may write to them since they are passed by reference.
 */
#pragma once

#include <string>
#include <vector>

#include "config/ConfigTypes.h"

#include "config/ConfigRule.h"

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
        v("id", id, Rule::Id);
        v("nameKey", nameKey);
        v("resChara", resChara);
        v("managerId", managerId);
        // The price is split over two keys: this one picks the currency, and priceValue gives the
        // amount as text.
        v("priceType", priceType, Rule::OneOf(Rule::SkinCurrencies, "must be gold, diamonds or tickets"));
        v("priceValue", priceValue, Rule::Digits);
        v("buffs", buffs);
    }
};

}  // namespace Brenlow::UI
