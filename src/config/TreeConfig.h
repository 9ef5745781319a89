/*
 * Gives one tree kind its hp, wood ratio and growing time. These three must be above zero;
 * woodRatio is fractional, so 0.5 is valid there.
 */
#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One tree kind (asset "Tree").
struct TreeConfig {
    int id = 0;
    int hp = 0;
    double woodRatio = 0.0;
    int woodType = 0;
    int growTime = 0;
    std::string descKey;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("hp", hp, Rule::Positive);
        v("woodRatio", woodRatio, Rule::Positive);
        v("woodType", woodType);
        v("growTime", growTime, Rule::Positive);
        v("descKey", descKey);
    }
};

}  // namespace Brenlow::UI
