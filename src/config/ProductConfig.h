/*
 * Combines a product's price, time cost, lumber need and text keys in one row. MachineLevelConfig
 * points at a product through productId, so changing an id here also touches the machine rows.
 */
#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One furniture product (asset "Product").
struct ProductConfig {
    int id = 0;
    std::string pricetagValue;
    int costTime = 0;
    int lumberType = 0;
    int lumberValue = 0;
    std::string resKey;
    std::string descKey;
    std::string nameKey;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("pricetagValue", pricetagValue, Rule::Digits);
        v("costTime", costTime, Rule::Positive);
        v("lumberType", lumberType);
        // Must be above 0, so a product cannot be listed as needing no lumber.
        v("lumberValue", lumberValue, Rule::Positive);
        v("resKey", resKey);
        v("descKey", descKey, Rule::TextKey);
        v("nameKey", nameKey, Rule::TextKey);
    }
};

}  // namespace Brenlow::UI
