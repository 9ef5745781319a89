#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/NullableString.h"

namespace Brenlow::UI {

struct TaskConfig;

enum class TaskType {
    build = 0,
    levelup = 1,
    make = 2,
    orderdone = 3,
    orderup = 4,
    progress = 5,
};

enum class TaskState {
    Uncomplete = 0,
    Complete = 1,
};

std::string ToString(TaskType type);
// The type of that exact name (case-sensitive), or none.
std::optional<TaskType> ParseTaskType(std::string_view name);

// One active task.
struct TaskInfo {
    int id = 0;  // task configuration id
    TaskType type = TaskType::build;
    TaskState state = TaskState::Uncomplete;
    int curNum = 0;  // progress
    int tarNum = 0;  // target
    NullableString tarAreaID;
    int tarPropID = 0;

    TaskInfo() = default;
    // A new task from its configuration row. A row that cannot become a task (unknown type, missing or
    // non-integer entries) is logged as an error and gives a task with no target.
    explicit TaskInfo(const TaskConfig& config);

    // The same from the row's fields; none (and an error log) for a row that cannot become a task.
    static std::optional<TaskInfo> FromRow(int id, std::string_view taskType,
                                           const std::vector<std::string>& taskInfos);

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("type", type);
        v("state", state);
        v("curNum", curNum);
        v("tarNum", tarNum);
        v("tarAreaID", tarAreaID);
        v("tarPropID", tarPropID);
    }
};

}  // namespace Brenlow::UI
