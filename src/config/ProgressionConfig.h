/*
 * Sets, for one progression level, the conditions and prices of an upgrade, a series of limits and
 * a list of areas to remove. JsonFields treats the limits in two ways: the lvLimit fields and
 * limitForklift go without a rule, while the capLimit fields must be at least 1.
 */
#pragma once

#include <string>
#include <vector>

#include "config/ConfigTypes.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One progression level of the business (asset "Progression").
struct ProgressionConfig {
    int level = 0;
    // A list, so one level can carry several conditions; the price below works the same way.
    std::vector<StringKeyValue> upgradeCondition;
    std::vector<StringKeyValue> upgradePrice;
    int lvLimitHarvest = 0;
    int lvLimitCarrier = 0;
    int lvLimitTrack = 0;
    int lvLimitLogtruck = 0;
    int lvLimitPeeling = 0;
    // Has no lv prefix, in the JSON key either, so a search for lvLimit misses it.
    int limitForklift = 0;
    int lvLimitCutting = 0;
    int capLimitHarvest = 0;
    int capLimitTrack = 0;
    int capLimitPeeling = 0;
    int capLimitBrenlow1 = 0;
    int capLimitBrenlow2 = 0;
    // May stay empty, as no rule asks for an entry.
    std::vector<std::string> removeArea;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("upgradeCondition", upgradeCondition);
        v("upgradePrice", upgradePrice);
        v("lvLimitHarvest", lvLimitHarvest);
        v("lvLimitCarrier", lvLimitCarrier);
        v("lvLimitTrack", lvLimitTrack);
        v("lvLimitLogtruck", lvLimitLogtruck);
        v("lvLimitPeeling", lvLimitPeeling);
        v("limitForklift", limitForklift);
        v("lvLimitCutting", lvLimitCutting);
        v("capLimitHarvest", capLimitHarvest, Rule::AtLeast(1));
        v("capLimitTrack", capLimitTrack, Rule::AtLeast(1));
        v("capLimitPeeling", capLimitPeeling, Rule::AtLeast(1));
        v("capLimitBrenlow1", capLimitBrenlow1, Rule::AtLeast(1));
        v("capLimitBrenlow2", capLimitBrenlow2, Rule::AtLeast(1));
        v("removeArea", removeArea);
    }
};

}  // namespace Brenlow::UI
