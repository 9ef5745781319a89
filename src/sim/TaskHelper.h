#pragma once

#include <string>
#include <vector>

#include "save/TaskInfo.h"

namespace Brenlow::UI {

struct TaskConfig;
struct TaskDetailInfo;

// The player's task list: at most three tasks from the Task table, taken in table order and once only.
// Game actions report progress to ExecuteTask; the task window claims complete tasks with CompleteTask,
// which pays the row's reward and appends the next eligible row.
//
//   TaskHelper::ExecuteTask(TaskType::make, {"101001", "1"});   // a log was made
//   TaskHelper::ExecuteTask(TaskType::orderdone, {"1"});
//   if (info.state == TaskState::Complete) TaskHelper::CompleteTask(info.id);
struct TaskHelper {
    static constexpr int TASK_MAX = 3;

    // One happening of a kind; see the reporters for what `subs` holds. Every active task of that kind takes
    // it; touched tasks are saved once and announced, and the red dot lights when one reached its target.
    static void ExecuteTask(TaskType type, const std::vector<std::string>& subs);
    // Claims an active task in state Complete: removes it, appends the next row, pays the reward. Any other
    // id (not active, or not complete yet) is refused with an error log, so a double tap pays once.
    static bool CompleteTask(int id);
    // Whether a task the window lists (ShownTasks) is complete: what the HUD's red dot shows.
    static bool HasCompleteTask();

    // Whether every area the task names is on this map (in the saved area table): the area a build or
    // level-up task is about, and the area its Go leads to. A row offered before its map (the table runs
    // ahead of the level) waits in the list, unlisted, until a map with its area loads.
    static bool IsTargetOnMap(const TaskInfo& task);
    // The active tasks the task window lists, in list order: those whose target is on this map.
    static std::vector<const TaskInfo*> ShownTasks();

    // Brings a new task up to the state of the game, without saving or publishing: built areas and area
    // levels, the progression level; counted tasks start from 0.
    static void CheckTaskComplete(TaskInfo& info);
    // A saved area's record of its kind is built (level at least 1, not under construction).
    static bool IsTarAreaBuild(const std::string& areaID);
    // That record's level; 0 for kinds without one.
    static int GetTarAreaLevel(const std::string& areaID);

    // Makes a task from the row, brings it up to date and appends it (with its log lines).
    static void AppendTask(TaskDetailInfo& tasks, const TaskConfig& row);
    // Appends the next row after `index` that the progression level still allows, skipping the others for
    // good; false when the table is used up.
    static bool AddNextTask(TaskDetailInfo& tasks, int progressionLevel);
};

}  // namespace Brenlow::UI
