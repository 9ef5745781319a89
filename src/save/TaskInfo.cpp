/*
 * Turns task configuration rows into TaskInfo records and converts task types to and from their
 * names. The constructor goes through FromRow, which resolves the type first because the type
 * decides which entries are read and where.
 */
#include "save/TaskInfo.h"

#include "config/ConfigCheck.h"
#include "config/TaskConfig.h"
#include "engine/io/Log.h"

namespace Brenlow::UI {

namespace {

// Indexed by TaskType value, so the order must match the enum; the bound 6 in both functions below
// must match the length.
constexpr const char* kTaskTypeNames[] = {"build", "levelup", "make", "orderdone", "orderup", "progress"};

}  // namespace

std::string ToString(TaskType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? kTaskTypeNames[i] : std::to_string(i);
}

std::optional<TaskType> ParseTaskType(std::string_view name) {
    for (int i = 0; i < 6; ++i)
        if (name == kTaskTypeNames[i]) return static_cast<TaskType>(i);
    return std::nullopt;
}

TaskInfo::TaskInfo(const TaskConfig& config) {
    if (std::optional<TaskInfo> task = FromRow(config.id, config.taskType, config.taskInfos)) {
        *this = std::move(*task);
    } else {
        // FromRow has already logged the reason; the task keeps its id, with type build and tarNum
        // 0.
        id = config.id;
        state = TaskState::Uncomplete;
    }
}

std::optional<TaskInfo> TaskInfo::FromRow(int id, std::string_view taskType,
                                          const std::vector<std::string>& taskInfos) {
    auto fail = [&](const std::string& why) {
        Engine::Log::Error("task row " + std::to_string(id) + " cannot become a task: " + why);
        return std::nullopt;
    };
    std::optional<TaskType> type = ParseTaskType(taskType);
    if (!type) return fail("unknown task type \"" + std::string(taskType) + "\"");

    TaskInfo task;
    task.id = id;
    task.state = TaskState::Uncomplete;
    task.type = *type;
    // The bounds check comes first, so a missing entry fails just like a non-integer one.
    auto entry = [&](size_t i, int& out) {
        return i < taskInfos.size() && ConfigCheck::ParseInt(taskInfos[i], out);
    };
    switch (*type) {
        case TaskType::orderdone:
        case TaskType::orderup:
        case TaskType::progress:
            if (!entry(0, task.tarNum)) return fail("entry 0 is not an integer");
            break;
        case TaskType::build:
        case TaskType::levelup:
            if (taskInfos.size() < 3 || !entry(2, task.tarNum)) return fail("entry 2 is not an integer");
            // Entries "x", "A", "3" give tarAreaID "A" and tarNum 3; entry 0 is not read.
            task.tarAreaID = taskInfos[1];
            break;
        case TaskType::make:
            // Here the target comes second: "12", "5" give tarPropID 12 and tarNum 5.
            if (!entry(1, task.tarNum)) return fail("entry 1 is not an integer");
            if (!entry(0, task.tarPropID)) return fail("entry 0 is not an integer");
            break;
    }
    return task;
}

}  // namespace Brenlow::UI
