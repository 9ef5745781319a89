#pragma once

#include <string>
#include <vector>

#include "save/TaskInfo.h"

namespace Brenlow::UI {

// Tasks. So far what the save system calls for the tasks it creates; the task rules complete it.
struct TaskHelper {
    // Brings a new task up to the state of the game, without saving or publishing: built areas and area
    // levels, the progression level; counted tasks start from 0.
    static void CheckTaskComplete(TaskInfo& info);
    // A saved area's record of its kind is built (level at least 1, not under construction).
    static bool IsTarAreaBuild(const std::string& areaID);
    // That record's level; 0 for kinds without one.
    static int GetTarAreaLevel(const std::string& areaID);
    // Reports one happening of a kind ("orderdone" with {"1"}); the task rules count it once they run.
    static void ExecuteTask(TaskType type, const std::vector<std::string>& subs);
};

}  // namespace Brenlow::UI
