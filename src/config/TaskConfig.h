#pragma once

#include <string>
#include <vector>

namespace Brenlow::UI {

// One task, in task order (asset "Task").
struct TaskConfig {
    int id = 0;
    int progLimit = 0;
    std::string taskDescKey;
    std::string taskType;
    std::vector<std::string> taskInfos;
    std::vector<std::string> jumpTarget;
    int rewardType = 0;
    std::string rewardValue;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("progLimit", progLimit);
        v("taskDescKey", taskDescKey);
        v("taskType", taskType);
        v("taskInfos", taskInfos);
        v("jumpTarget", jumpTarget);
        v("rewardType", rewardType);
        v("rewardValue", rewardValue);
    }
};

}  // namespace Brenlow::UI
