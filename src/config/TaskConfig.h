/*
 * Describes one task: its kind as a word, text lists for its details and jump target, and a reward
 * split into type and amount. JsonFields checks the kind against the Kinds list.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One task, in task order (asset "Task").
struct TaskConfig {
    // A new kind needs its word here, or rows using it fail the taskType rule. The views point at
    // string literals, which live for the whole run.
    static constexpr std::string_view Kinds[] = {"build",     "levelup", "make",
                                                 "orderdone", "orderup", "progress"};

    int id = 0;
    int progLimit = 0;
    std::string taskDescKey;
    std::string taskType;
    // Strings for every kind of task, so a number in the list is still text.
    std::vector<std::string> taskInfos;
    std::vector<std::string> jumpTarget;
    int rewardType = 0;
    std::string rewardValue;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("progLimit", progLimit);
        v("taskDescKey", taskDescKey, Rule::TextKey);
        v("taskType", taskType, Rule::OneOfNames(Kinds, "a task kind"));
        v("taskInfos", taskInfos);
        v("jumpTarget", jumpTarget);
        v("rewardType", rewardType, Rule::OneOf(Rule::RewardKinds, "must be 1 (gold) or 2 (diamonds)"));
        v("rewardValue", rewardValue, Rule::Digits);
    }
};

}  // namespace Brenlow::UI
