#include "sim/TaskHelper.h"

#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"

namespace Brenlow::UI {

namespace {

// The saved record of the area in the set of its kind; null for other kinds or an unknown area.
const BaseDetailInfo* DetailOf(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const AreaInfoSet* areas = save ? save->AreaInfo_Save() : nullptr;
    const BaseAreaInfo* area = areas ? areas->TryGet(areaID) : nullptr;
    if (!area) return nullptr;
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

bool KnownArea(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const AreaInfoSet* areas = save ? save->AreaInfo_Save() : nullptr;
    const BaseAreaInfo* area = areas ? areas->TryGet(areaID) : nullptr;
    return area && area->type != AreaType::Invaild;
}

}  // namespace

bool TaskHelper::IsTarAreaBuild(const std::string& areaID) {
    const BaseDetailInfo* d = DetailOf(areaID);
    return d && d->level >= 1 && d->state != UIBuildingState::Build;
}

int TaskHelper::GetTarAreaLevel(const std::string& areaID) {
    const BaseDetailInfo* d = DetailOf(areaID);
    return d ? d->level : 0;
}

void TaskHelper::CheckTaskComplete(TaskInfo& info) {
    switch (info.type) {
        case TaskType::levelup: {
            if (!KnownArea(info.tarAreaID)) return;
            const int level = GetTarAreaLevel(info.tarAreaID);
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
        case TaskType::make:
        case TaskType::orderdone:
        case TaskType::orderup:
            info.curNum = 0;
            return;
    }
}

void TaskHelper::ExecuteTask(TaskType, const std::vector<std::string>&) {}

}  // namespace Brenlow::UI
