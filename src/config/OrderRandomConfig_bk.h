/*
 * Maps an order template layout to JSON keys with no rules at all, unlike OrderRandomConfig. It
 * has orderGroup, productKindCount and productPerRange, where the other form has progressionLimit,
 * brenlowNumRange and rewardFame.
 */
#pragma once

#include <vector>

namespace Brenlow::UI {

// Older order template form; no table reads it.
struct OrderRandomConfig_bk {
    int id = 0;
    int orderGroup = 0;
    int orderLevel = 0;
    std::vector<int> charLevelRange;
    int waitTime = 0;
    double rewardRatio = 0.0;
    int limitMin = 0;
    int limitMax = 0;
    int weight = 0;
    int productKindCount = 0;
    std::vector<int> productPerRange;
    // An int and not a bool, so a visitor sees a number here.
    int canFinish = 0;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("orderGroup", orderGroup);
        v("orderLevel", orderLevel);
        v("charLevelRange", charLevelRange);
        v("waitTime", waitTime);
        v("rewardRatio", rewardRatio);
        v("limitMin", limitMin);
        v("limitMax", limitMax);
        v("weight", weight);
        v("productKindCount", productKindCount);
        v("productPerRange", productPerRange);
        v("canFinish", canFinish);
    }
};

}  // namespace Brenlow::UI
