/*
 * Shapes a hut level like HarvestConfig does, with plantTime in place of the two attack fields.
 */
#pragma once

#include <string>

#include "config/AreaLevelRow.h"
#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One planter hut level (asset "Planter").
struct PlanterConfig : AreaLevelRow {
    std::string goldValue;
    int plantTime = 0;
    int quantity = 0;
    std::string effectTypeKey;
    int effectValue = 0;
    std::string descCurrentValue;
    std::string descNextLevel;

    template <class V>
    void JsonFields(V& v) {
        // The base fields are visited only because of this call; without it the inherited part of
        // the row would be left out.
        LevelFields(v);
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
