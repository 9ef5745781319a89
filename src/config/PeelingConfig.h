/*
 * Extends the shared level row with peeling speeds, build time, price and effect. The inherited
 * fields are visited first, through LevelFields.
 */
#pragma once

#include <string>

#include "config/AreaLevelRow.h"
#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One peeling machine level (asset "Peeling").
struct PeelingConfig : AreaLevelRow {
    int buildTime = 0;
    double speedRatio = 0.0;
    double peelSpeed = 0.0;
    std::string goldValue;
    std::string effectTypeKey;
    int effectValue = 0;
    // Both description fields end in Key, in JSON too, while HarvestConfig and PlanterConfig use
    // descCurrentValue and descNextLevel.
    std::string descCurrentValueKey;
    std::string descNextLevelKey;

    template <class V>
    void JsonFields(V& v) {
        LevelFields(v);
        // Zero is a valid build time, but speedRatio and peelSpeed must be above zero.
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
