#pragma once

#include "save/SaveList.h"
#include "save/TaskInfo.h"

namespace Brenlow::UI {

// The task list, alone in its file.
struct TaskDetailInfo {
    int index = 0;  // position in the task table of the last task taken
    SaveList<TaskInfo> infos;

    template <class V>
    void JsonFields(V& v) {
        v("index", index);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
