/*
 * Holds the values of one order template: ranges, reward, limits, weight and waiting time.
 * JsonFields only names the fields; the sorting by progressionLimit is a property of the table,
 * not something this struct enforces.
 */
#pragma once

#include <vector>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One customer order template (asset "BrenlowOrderRandom"), sorted by `progressionLimit`.
struct OrderRandomConfig {
    int id = 0;
    int progressionLimit = 0;
    int orderLevel = 0;
    // The type does not fix how many entries a range has, unlike limitMin and limitMax, which are
    // two separate ints.
    std::vector<int> charLevelRange;
    std::vector<int> brenlowNumRange;
    double rewardRatio = 0.0;
    int rewardFame = 0;
    int weight = 0;
    int limitMin = 0;
    int limitMax = 0;
    int waitTime = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("progressionLimit", progressionLimit);
        v("orderLevel", orderLevel, Rule::AtLeast(1));
        v("charLevelRange", charLevelRange);
        v("brenlowNumRange", brenlowNumRange);
        v("rewardRatio", rewardRatio);
        v("rewardFame", rewardFame, Rule::AtLeast(0));
        // A weight of 0 passes, whereas a waitTime of 0 does not.
        v("weight", weight, Rule::AtLeast(0));
        v("limitMin", limitMin);
        v("limitMax", limitMax);
        v("waitTime", waitTime, Rule::Positive);
    }
};

}  // namespace Brenlow::UI
