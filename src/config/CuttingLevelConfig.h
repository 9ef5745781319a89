/*
 * Holds the figures of one cutting machine level and pairs them with the rules they must keep.
 */
#pragma once

#include <string>

#include "config/AreaLevelRow.h"
#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One level of a cutting machine kind (rows of `CuttingConfig::infos`).
struct CuttingLevelConfig : AreaLevelRow {
    double speedRatio = 0.0;
    double cutSpeed = 0.0;
    std::string goldValue;
    std::string effectTypeKey;
    int effectValue = 0;

    template <class V>
    void JsonFields(V& v) {
        LevelFields(v);
        v("speedRatio", speedRatio, Rule::Positive);
        v("cutSpeed", cutSpeed, Rule::Positive);
        // Kept as text: "2500" passes, while "", "-5" and "2.5" each break the rule.
        v("goldValue", goldValue, Rule::Digits);
        v("effectTypeKey", effectTypeKey);
        v("effectValue", effectValue);
    }
};

}  // namespace Brenlow::UI
