/*
 * Keeps the saved list of active tasks in step with the game. A report runs through Apply for each
 * task of its kind, and when one changed, the list is saved before the events go out. Claiming
 * removes a complete task, appends the next table row and then pays. A new row is first checked
 * against the current state of the game, because its goal may already be met. The saved `index`
 * marks the last table row considered, and AddNextTask only moves it forward.
 */
#include "sim/TaskHelper.h"

#include <algorithm>
#include <optional>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "config/TaskConfig.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "events/RedDotEvent.h"
#include "events/TaskEvent.h"
#include "media/AudioManager.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

// The saved record of the area in the set of its kind; null for other kinds or an unknown area.
const BaseDetailInfo* DetailOf(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const AreaInfoSet* areas = save ? save->AreaInfo_Save() : nullptr;
    const BaseAreaInfo* area = areas ? areas->TryGet(areaID) : nullptr;
    if (!area) return nullptr;
    // The sets hold different record types, so a generic lambda does the lookup and hands back the
    // shared base pointer. A missing set gives null, just like a missing record.
    auto find = [&](auto* set) -> const BaseDetailInfo* { return set ? set->TryGet(areaID) : nullptr; };
    switch (area->type) {
        case AreaType::Harvest:
            return find(save->HarvestInfo_Save());
        case AreaType::Planter:
            return find(save->PlanterInfo_Save());
        case AreaType::Forest:
            return find(save->ForestInfo_Save());
        case AreaType::Peeling:
            return find(save->PeelingInfo_Save());
        case AreaType::Porter:
            return find(save->PorterInfo_Save());
        case AreaType::Cutting:
            return find(save->CuttingInfo_Save());
        case AreaType::Storage:
            return find(save->StorageInfo_Save());
        default:
            return nullptr;
    }
}

// An entry typed Invaild is treated like an absent one. Unlike DetailOf, this needs no detail
// record, so an area of a kind without one can still be known.
bool KnownArea(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const AreaInfoSet* areas = save ? save->AreaInfo_Save() : nullptr;
    const BaseAreaInfo* area = areas ? areas->TryGet(areaID) : nullptr;
    return area && area->type != AreaType::Invaild;
}

// The integer of a report entry; none, with an error log, for a text that is not one.
std::optional<int> Entry(TaskType type, const std::string& text) {
    int value = 0;
    if (ConfigCheck::ParseInt(text, value)) return value;
    Debuger::LogError("task report " + ToString(type) + ": \"" + text + "\" is not a whole number");
    return std::nullopt;
}

// Null while the save manager or the task record is absent; the callers below treat that as having
// no tasks.
TaskDetailInfo* Tasks() {
    SaveInfoManager* save = SaveInfoManager::I();
    return save ? save->TaskInfo_Save() : nullptr;
}

// Applies one report to one task; true when the task changed. `reached` tells whether it hit its target.
bool Apply(TaskInfo& task, const std::vector<std::string>& subs, bool& reached) {
    // Gives a report entry by position, or null when the report is shorter, so that no case
    // indexes past the end.
    auto sub = [&](size_t i) -> const std::string* { return i < subs.size() ? &subs[i] : nullptr; };
    switch (task.type) {
        // A build report completes the task at once: tarNum is not consulted, and the case returns
        // before the shared target check below.
        case TaskType::build:
            if (!sub(0) || *sub(0) != task.tarAreaID.str()) return false;
            task.state = TaskState::Complete;
            task.curNum = 1;
            reached = true;
            Debuger::LogFormat(1, "任务 触发建造完成任务id:{0}  区域ID:{1} ", task.id, *sub(0));
            return true;
        case TaskType::levelup: {
            if (!sub(0) || *sub(0) != task.tarAreaID.str() || !sub(1)) return false;
            std::optional<int> level = Entry(task.type, *sub(1));
            if (!level) return false;
            // The report carries the level reached, not a step, so it replaces curNum: a report of
            // 4 on a curNum of 2 gives 4, where the make case would give 6.
            task.curNum = *level;
            break;
        }
        case TaskType::make: {
            if (!sub(0) || *sub(0) != std::to_string(task.tarPropID)) return false;
            // A make report without a count means one piece. A count that cannot be parsed rejects
            // the whole report instead of falling back to one.
            int count = 1;
            if (sub(1)) {
                std::optional<int> n = Entry(task.type, *sub(1));
                if (!n) return false;
                count = *n;
            }
            task.curNum += count;
            break;
        }
        case TaskType::orderdone: {
            // Here the count is required: a report without one leaves the task unchanged.
            std::optional<int> n = sub(0) ? Entry(task.type, *sub(0)) : std::nullopt;
            if (!n) return false;
            task.curNum += *n;
            break;
        }
        case TaskType::orderup:
            task.curNum += 1;
            break;
        case TaskType::progress:
            // subs is ignored: the level is read from the player, so the report only says that it
            // is time to look.
            task.curNum = PlayerHelper::GetProgressionLevel();
            break;
    }
    // Caps progress at the target: with tarNum 10 and curNum 8, a make report of 5 gives 13, which
    // is stored as 10 with state Complete. `reached` is set but not cleared here, so one flag can
    // serve all tasks of a report.
    if (task.curNum >= task.tarNum) {
        task.state = TaskState::Complete;
        task.curNum = task.tarNum;
        reached = true;
    }
    // The task is already updated at this point. The rest only builds log text, which is skipped
    // when debugging is off.
    if (!Debuger::EnableDebug()) return true;
    switch (task.type) {
        case TaskType::levelup:
            Debuger::Log(StringFormat::Format("任务 触发升级任务id:{0}  区域ID:{1} 当前等级:{2}", task.id,
                                              task.tarAreaID.str(), task.curNum),
                         1);
            break;
        case TaskType::make:
            Debuger::Log(StringFormat::Format("任务 触发制造任务id:{0}  目标物品ID:{1} 已完成数量:{2}",
                                              task.id, task.tarPropID, task.curNum),
                         1);
            break;
        case TaskType::orderdone:
            Debuger::Log(
                StringFormat::Format("任务 触发订单完成任务id:{0}  已完成数量:{1}", task.id, task.curNum), 1);
            break;
        case TaskType::orderup:
            Debuger::Log(
                StringFormat::Format("任务 触发订单优先任务id:{0}  已完成数量:{1}", task.id, task.curNum), 1);
            break;
        case TaskType::progress:
            Debuger::Log(StringFormat::Format("任务 工厂升级任务id:{0}  当前等级:{1} 目标等级:{2}", task.id,
                                              task.curNum, task.tarNum),
                         1);
            break;
        case TaskType::build:
            break;
    }
    return true;
}

}  // namespace

// Updates the whole list first, writes it once and then sends the events, so listeners find every
// task of the report up to date. Ids are collected rather than pointers because they stay usable
// even if a listener changes the list.
void TaskHelper::ExecuteTask(TaskType type, const std::vector<std::string>& subs) {
    TaskDetailInfo* tasks = Tasks();
    if (!tasks) return;
    std::vector<int> touched;
    bool reached = false;
    for (TaskInfo& task : tasks->infos)
        if (task.type == type && Apply(task, subs, reached)) touched.push_back(task.id);
    if (touched.empty()) return;
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Task);
    for (int id : touched) TaskEvent::Trigger(TaskEventType::StateChange, id);
    if (reached) RedDotEvent::Trigger(RedDotType::Task, true);
}

bool TaskHelper::CompleteTask(int id) {
    TaskDetailInfo* tasks = Tasks();
    if (!tasks) return false;
    auto it =
        std::find_if(tasks->infos.begin(), tasks->infos.end(), [&](const TaskInfo& t) { return t.id == id; });
    if (it == tasks->infos.end() || it->state != TaskState::Complete) {
        Debuger::LogError("CompleteTask: task " + std::to_string(id) +
                          (it == tasks->infos.end() ? " is not active" : " is not complete") +
                          "; nothing paid");
        return false;
    }
    // Copied before the erase, which invalidates the iterator.
    const std::string kind = ToString(it->type);
    tasks->infos.erase(it);
    NativeBridge::DKHelper::SendMissionReport(id, kind);
    // Comes after the erase, so the new task takes the freed place, and before the write, so one
    // save holds both changes. When the table is used up the list just gets shorter.
    AddNextTask(*tasks, PlayerHelper::GetProgressionLevel());
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Task);

    // The reward is not read from the saved task but from its table row, found by id. Without a
    // row the claim still stands: the task is gone and the result is true, with an error log and
    // no payment.
    const TaskConfig* row = ConfigManager::I() ? ConfigManager::I()->GetTaskConfig(id) : nullptr;
    if (!row) {
        Debuger::LogError("CompleteTask: no task row " + std::to_string(id) + "; nothing paid");
    } else {
        const char* rewardName = row->rewardType == 1 ? "Gold" : row->rewardType == 2 ? "Diamond" : "";
        Debuger::LogFormat(1, "任务 完成任务id:{0} 奖励类型:{1} 奖励数量:{2}", id, rewardName,
                           row->rewardValue);
        // A reward type other than 1 or 2 pays nothing.
        if (row->rewardType == 1) {
            PropsHelper::AddGoldNum(BigNum(row->rewardValue));
        } else if (row->rewardType == 2) {
            PropsHelper::AddDiamondNum(BigNum(row->rewardValue), false);
            AudioManager::PlayAudioFromKey(AudioClipKey::Se_Diamond);
        }
    }
    // Asked after the next task was appended, because that one may be complete from the start; the
    // red dot then stays lit.
    if (!HasCompleteTask()) RedDotEvent::Trigger(RedDotType::Task, false);
    return true;
}

bool TaskHelper::HasCompleteTask() {
    for (const TaskInfo* task : ShownTasks())
        if (task->state == TaskState::Complete) return true;
    return false;
}

// Checks two areas: the one the task is about and the one its row's jump target names. Incomplete
// jump data does not hide a task: a missing row, fewer than two entries, an empty area id or an
// unreadable kind all give true.
bool TaskHelper::IsTargetOnMap(const TaskInfo& task) {
    if ((task.type == TaskType::build || task.type == TaskType::levelup) && !KnownArea(task.tarAreaID))
        return false;
    const ConfigManager* config = ConfigManager::I();
    const TaskConfig* row = config ? config->GetTaskConfig(task.id) : nullptr;
    if (!row || row->jumpTarget.size() < 2 || row->jumpTarget[1].empty()) return true;
    // Kind 0 leads to the expansion window, no area.
    int kind = 0;
    if (!ConfigCheck::ParseInt(row->jumpTarget[0], kind) || kind == 0) return true;
    return KnownArea(row->jumpTarget[1]);
}

// The pointers lead into the saved list. Use them at once and fetch them again after a task was
// appended or claimed.
std::vector<const TaskInfo*> TaskHelper::ShownTasks() {
    std::vector<const TaskInfo*> shown;
    if (const TaskDetailInfo* tasks = Tasks())
        for (const TaskInfo& task : tasks->infos)
            if (IsTargetOnMap(task)) shown.push_back(&task);
    return shown;
}

void TaskHelper::AppendTask(TaskDetailInfo& tasks, const TaskConfig& row) {
    TaskInfo task(row);
    Debuger::LogFormat(1, "任务 新增任务id:{0} 任务类型:{1}", task.id, ToString(task.type));
    // Runs before the task joins the list, so one whose goal is already met goes in as Complete
    // and can be claimed right away.
    CheckTaskComplete(task);
    if (task.state == TaskState::Complete)
        Debuger::LogFormat(1, "任务 新增任务id:{0} 任务类型:{1} 已完成", task.id, ToString(task.type));
    // A null list is not the same as an empty one and is replaced before the push. The task is
    // moved from in the next step, so the log lines have to come earlier.
    if (tasks.infos.IsNull()) tasks.infos = SaveList<TaskInfo>::Empty();
    tasks.infos.push_back(std::move(task));
}

bool TaskHelper::AddNextTask(TaskDetailInfo& tasks, int progressionLevel) {
    const ConfigManager* config = ConfigManager::I();
    if (!config) return false;
    const std::vector<TaskConfig>& rows = config->Task_Configs;
    // The size is cast to int before 1 is subtracted, so an empty table gives -1 and not a huge
    // unsigned number. With 3 rows and index 1, row 2 is tried and then the loop ends.
    while (tasks.index < static_cast<int>(rows.size()) - 1) {
        ++tasks.index;
        const TaskConfig& row = rows[static_cast<size_t>(tasks.index)];
        // -1 means no limit. Otherwise the limit itself is still allowed: a row with progLimit 5
        // is taken at level 5 and skipped at level 6. The index has already moved on, so a skipped
        // row is not tried again.
        if (row.progLimit != -1 && progressionLevel > row.progLimit) continue;
        AppendTask(tasks, row);
        return true;
    }
    return false;
}

bool TaskHelper::IsTarAreaBuild(const std::string& areaID) {
    const BaseDetailInfo* d = DetailOf(areaID);
    // An area of level 1 or more still counts as not built while its state is Build.
    return d && d->level >= 1 && d->state != UIBuildingState::Build;
}

int TaskHelper::GetTarAreaLevel(const std::string& areaID) {
    const BaseDetailInfo* d = DetailOf(areaID);
    return d ? d->level : 0;
}

void TaskHelper::CheckTaskComplete(TaskInfo& info) {
    switch (info.type) {
        case TaskType::levelup: {
            // An area that is not on this map leaves the task as its row made it, instead of
            // recording level 0.
            if (!KnownArea(info.tarAreaID)) return;
            const int level = GetTarAreaLevel(info.tarAreaID);
            // With tarNum 3, level 2 gives curNum 2 and the task stays open; level 5 gives curNum
            // 3 and Complete.
            if (level < info.tarNum) {
                info.curNum = level;
            } else {
                info.state = TaskState::Complete;
                info.curNum = info.tarNum;
            }
            return;
        }
        case TaskType::build:
            if (KnownArea(info.tarAreaID) && IsTarAreaBuild(info.tarAreaID)) {
                info.state = TaskState::Complete;
                info.curNum = 1;
            }
            return;
        case TaskType::progress:
            info.curNum = PlayerHelper::GetProgressionLevel();
            if (info.curNum >= info.tarNum) info.state = TaskState::Complete;
            return;
        // What was done before the task was added does not count for these kinds; their progress
        // comes from the reports to ExecuteTask.
        case TaskType::make:
        case TaskType::orderdone:
        case TaskType::orderup:
            info.curNum = 0;
            return;
    }
}

}  // namespace Brenlow::UI
